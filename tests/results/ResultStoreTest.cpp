/*
 * Checks how a finished lesson is kept: the pupil's name is cut to 200 visible characters, the
 * lesson number is read back from the title, and the result goes into a ring of 15 slots while the
 * count runs on. The Store fixture takes the place of the results window by installing its own
 * ResultRowAppender, which records each announced row. Results, counters and appender are shared
 * variables, so the fixture clears the store before and after each test.
 */
#include "results/ResultStore.h"

#include "runner/LessonRunner.h"
#include "runner/LessonTitles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

std::string Repeat(const std::string& Piece, std::size_t Times) {
    std::string Text;
    for (std::size_t I = 0; I < Times; ++I) Text += Piece;
    return Text;
}

// One character as the pupil sees it, made of several code points.
struct TClusterCase {
    const char* Name;
    std::string Character;
};

std::ostream& operator<<(std::ostream& Out, const TClusterCase& Case) {
    return Out << Case.Name << " (" << Case.Character.size() << " bytes)";
}

class NameCut : public testing::TestWithParam<TClusterCase> {};

// 199 letters, then the character under test as the 200th, then more: the 200th stays whole, nothing of
// the 201st is kept.
TEST_P(NameCut, TheTwoHundredthCharacterStaysWhole) {
    // Every cluster here has at least two code points, so a cut that counted code points would
    // split it or drop characters before it.
    const std::string& Character = GetParam().Character;
    const std::string Kept = Repeat("ю", 199) + Character;
    // The 201st character repeats the 200th. For the flag this puts four regional indicators in a
    // row, which must be paired two by two before the cut.
    EXPECT_EQ(FirstCharacters(Kept + Character + "z", 200), Kept);
    EXPECT_EQ(FirstCharacters(Kept + "z", 200), Kept);
    EXPECT_EQ(FirstCharacters(Kept, 200), Kept) << "a name of exactly 200 characters stays as it is";
}

TEST_P(NameCut, ANameOfOnlySuchCharactersKeepsTwoHundred) {
    const std::string& Character = GetParam().Character;
    // With flags this is an unbroken run of 460 regional indicators, of which the first 400 must
    // stay.
    EXPECT_EQ(FirstCharacters(Repeat(Character, 230), 200), Repeat(Character, 200));
}

INSTANTIATE_TEST_SUITE_P(
    Clusters, NameCut,
    testing::Values(TClusterCase{"CombiningBreve", "и\u0306"},          // й as и + combining breve
                    TClusterCase{"TwoCombiningMarks", "e\u0301\u0323"}, // e with acute and dot below
                    TClusterCase{"VariationSelector", "\u2764\uFE0F"},  // red heart, emoji style
                    TClusterCase{"SkinTone", "\U0001F44B\U0001F3FD"},   // waving hand, medium skin tone
                    TClusterCase{"ZwjFamily", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"},
                    TClusterCase{"ZwjWithSkinTones",
                                 "\U0001F9D1\U0001F3FB\u200D\U0001F91D\u200D\U0001F9D1\U0001F3FF"},
                    TClusterCase{"RegionalIndicatorFlag", "\U0001F1F7\U0001F1FA"}, // a flag of two letters
                    TClusterCase{"KeycapSequence", "1\uFE0F\u20E3"},
                    TClusterCase{"HangulSyllableOfJamo", "\u1100\u1161\u11A8"}),
    [](const testing::TestParamInfo<TClusterCase>& Info) { return std::string(Info.param.Name); });

// A plain TEST can share the name with the fixture above, because the parameterized tests run
// under the suite name Clusters/NameCut.
TEST(NameCut, FlagsPairUpFromTheStart) {
    // Three regional indicators: one flag and a lone letter; a cut after one character keeps the flag.
    const std::string Three = "\U0001F1F7\U0001F1FA\U0001F1F8";
    EXPECT_EQ(FirstCharacters(Three, 1), "\U0001F1F7\U0001F1FA");
    EXPECT_EQ(FirstCharacters(Three, 2), Three);
}

TEST(NameCut, ShortAndEmptyNamesStayAsTheyAre) {
    EXPECT_EQ(FirstCharacters("", 200), "");
    EXPECT_EQ(FirstCharacters("Маша", 200), "Маша");
    // The limit counts characters, not bytes: the two letters kept take four bytes.
    EXPECT_EQ(FirstCharacters("Маша", 2), "Ма");
}

// The store as the summary fills it.
class Store : public testing::Test {
  protected:
    std::vector<std::pair<TLessonResult, std::int32_t>> Rows;
    // The appender lambda captures nothing, so it finds the running fixture through this pointer.
    static inline Store* Current = nullptr;

    void SetUp() override {
        ClearResults();
        // Set before the appender is installed, which dereferences it on each call.
        Current = this;
        ResultRowAppender = [](const TLessonResult& Result, std::int32_t Count) {
            Current->Rows.emplace_back(Result, Count);
        };
    }
    void TearDown() override {
        // Current still points at this fixture after the test, so the appender is removed before
        // the fixture is destroyed.
        ResultRowAppender = nullptr;
        ClearResults();
    }
    static void FinishLesson(int Lesson, const std::string& Name, int Errors, int Whole, int Reduction,
                             int Grade) {
        // AddLessonResult takes only the mark; title, name and counters reach it through these
        // variables and must be set first. The mark is whatever the test passes, not one worked
        // out from the counters.
        LessonTitle = LessonTitleOf(Lesson);
        PupilName = Name;
        ErrorCount = Errors;
        WholePartMisses = Whole;
        ReductionMisses = Reduction;
        AddLessonResult(Grade);
    }
};

TEST_F(Store, TheLessonNumberIsReadBackFromTheTitle) {
    // Both titles have the same words after the number, so only the digits can tell them apart,
    // and two digits must be read as one number.
    EXPECT_EQ(LessonNumberOfTitle("Урок 9. Вычитание обыкновенных дробей"), 9);
    EXPECT_EQ(LessonNumberOfTitle("Урок 10. Вычитание обыкновенных дробей"), 10);
    for (int Lesson = 1; Lesson <= 19; ++Lesson) {
        FinishLesson(Lesson, "Маша", 0, 0, 0, 5);
        // The loop stores 19 results, more than the 15 slots, so the newest is looked up by the
        // running count and not by a fixed slot.
        EXPECT_EQ(StoredResult(ResultCount).LessonNumber, Lesson) << LessonTitleOf(Lesson);
    }
}

TEST_F(Store, AResultKeepsTheCountersInOrderAndTellsTheResultsWindow) {
    // 150 + 60 = 210 characters, so 50 waving hands remain after the cut. Each is two code points;
    // a cut by code points would leave only 25.
    const std::string LongName = Repeat("Ё", 150) + Repeat("\U0001F44B\U0001F3FD", 60);
    // The three counters differ, so fields filled in the wrong order would show.
    FinishLesson(7, LongName, 2, 3, 1, 3);
    ASSERT_EQ(ResultCount, 1);
    const TLessonResult& Result = StoredResult(1);
    EXPECT_EQ(&Result, &ResultsHistory[0]) << "result 1 sits in slot 1";
    EXPECT_EQ(Result.Name, Repeat("Ё", 150) + Repeat("\U0001F44B\U0001F3FD", 50));
    EXPECT_EQ(Result.LessonNumber, 7);
    EXPECT_EQ(Result.Errors, 2);
    EXPECT_EQ(Result.MissedWholeParts, 3);
    EXPECT_EQ(Result.MissedReductions, 1);
    EXPECT_EQ(Result.Grade, 3);
    ASSERT_EQ(Rows.size(), 1u);
    EXPECT_EQ(Rows[0].second, 1);
    EXPECT_EQ(Rows[0].first.Name, Result.Name) << "the row is the stored, cut result";
}

TEST_F(Store, TheSixteenthResultTakesTheOldestSlotAndTheCountGoesOn) {
    // The number of errors equals K and so marks each result; 1 + K % 19 stays within lessons 2 to
    // 18.
    for (int K = 1; K <= 17; ++K) FinishLesson(1 + K % 19, "Ученик " + std::to_string(K), K, 0, 0, 2);
    EXPECT_EQ(ResultCount, 17);
    // Slots 1 and 2 now hold results 16 and 17; slots 3..15 still hold results 3..15.
    EXPECT_EQ(ResultsHistory[0].Name, "Ученик 16");
    EXPECT_EQ(ResultsHistory[1].Name, "Ученик 17");
    EXPECT_EQ(ResultsHistory[2].Name, "Ученик 3");
    // Results 1 and 2 have been overwritten, so the lookup starts at 3. Result K sits at index (K
    // - 1) % 15: 16 goes to 0 and 17 to 1.
    for (int K = 3; K <= 17; ++K) {
        EXPECT_EQ(StoredResult(K).Name, "Ученик " + std::to_string(K));
        EXPECT_EQ(StoredResult(K).Errors, K);
    }
    ASSERT_EQ(Rows.size(), 17u);
    // The announced rows are not limited to the 15 slots: all 17 arrive in order, each with the
    // count at that moment.
    for (std::size_t I = 0; I < Rows.size(); ++I) {
        EXPECT_EQ(Rows[I].second, static_cast<std::int32_t>(I + 1));
        EXPECT_EQ(Rows[I].first.Errors, static_cast<std::int32_t>(I + 1));
    }
}

TEST_F(Store, ClearingStartsTheCountAnew) {
    FinishLesson(3, "Маша", 0, 0, 0, 5);
    ClearResults();
    EXPECT_EQ(ResultCount, 0);
    // Setting the count back is not enough; the slot itself has to be emptied too.
    EXPECT_EQ(ResultsHistory[0].Name, "");
}

} // namespace
