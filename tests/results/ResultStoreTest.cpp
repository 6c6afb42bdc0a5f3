#include "results/ResultStore.h"

#include "lessons/LessonCatalogue.h"
#include "runner/LessonOutcome.h"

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

// The store as the summary fills it: each finished lesson added with its mark, the returned result being
// the row the summary hands on to the results window.
class Store : public testing::Test {
  protected:
    TResultStore Results;
    std::vector<std::pair<TLessonResult, std::int32_t>> Rows;

    const TLessonResult& FinishLesson(int Lesson, const std::string& Name, int Errors, int Whole,
                                      int Reduction, int Grade) {
        const TLessonResult& Result = Results.Add({Lesson, Errors, Whole, Reduction, Name}, Grade);
        Rows.emplace_back(Result, Results.Count());
        return Result;
    }
};

TEST_F(Store, AResultCarriesTheLessonNumberItWasHanded) {
    for (int Lesson = 1; Lesson <= LessonCount; ++Lesson) {
        FinishLesson(Lesson, "Маша", 0, 0, 0, 5);
        EXPECT_EQ(Results.Result(Results.Count()).LessonNumber, Lesson) << LessonTitleOf(Lesson);
    }
    // The two-digit numbers are where a number read back from the title would go wrong.
    ASSERT_EQ(Results.Count(), LessonCount);
    EXPECT_EQ(Results.Result(10).LessonNumber, 10);
    EXPECT_EQ(Results.Result(LessonCount).LessonNumber, LessonCount);
}

TEST_F(Store, AResultKeepsTheCountersInOrderAndIsTheRowHandedOn) {
    const std::string LongName = Repeat("Ё", 150) + Repeat("\U0001F44B\U0001F3FD", 60);
    const TLessonResult& Added = FinishLesson(7, LongName, 2, 3, 1, 3);
    ASSERT_EQ(Results.Count(), 1);
    const TLessonResult& Result = Results.Result(1);
    EXPECT_EQ(&Result, &Added) << "the returned result is the stored one";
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
    std::vector<const TLessonResult*> Slots;
    for (int K = 1; K <= 17; ++K)
        Slots.push_back(&FinishLesson(1 + K % 19, "Ученик " + std::to_string(K), K, 0, 0, 2));
    EXPECT_EQ(Results.Count(), 17);
    // Slots 1 and 2 now hold results 16 and 17; slots 3..15 still hold results 3..15.
    EXPECT_EQ(&Results.Result(16), Slots[0]);
    EXPECT_EQ(&Results.Result(17), Slots[1]);
    EXPECT_EQ(Slots[0]->Name, "Ученик 16");
    EXPECT_EQ(Slots[1]->Name, "Ученик 17");
    EXPECT_EQ(Slots[2]->Name, "Ученик 3");
    for (int K = 3; K <= 17; ++K) {
        EXPECT_EQ(Results.Result(K).Name, "Ученик " + std::to_string(K));
        EXPECT_EQ(Results.Result(K).Errors, K);
        if (K <= 15) {
            EXPECT_EQ(&Results.Result(K), Slots[static_cast<std::size_t>(K - 1)]) << "nothing shifted";
        }
    }
    ASSERT_EQ(Rows.size(), 17u);
    for (std::size_t I = 0; I < Rows.size(); ++I) {
        EXPECT_EQ(Rows[I].second, static_cast<std::int32_t>(I + 1));
        EXPECT_EQ(Rows[I].first.Errors, static_cast<std::int32_t>(I + 1));
    }
}

// Each program start makes its own store; one must not see another's results.
TEST_F(Store, ANewStoreStartsTheCountAnew) {
    FinishLesson(3, "Маша", 0, 0, 0, 5);
    TResultStore Fresh;
    EXPECT_EQ(Fresh.Count(), 0);
    Fresh.Add({4, 1, 0, 0, "Петя"}, 4);
    EXPECT_EQ(Fresh.Count(), 1);
    EXPECT_EQ(Fresh.Result(1).Name, "Петя");
    EXPECT_EQ(Results.Count(), 1);
    EXPECT_EQ(Results.Result(1).Name, "Маша");
}

} // namespace
