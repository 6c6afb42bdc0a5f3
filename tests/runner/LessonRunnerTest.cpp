/*
 * Plays lessons against a recording view in place of a window and checks verdicts, counters, marks
 * and refused steps. A lesson goes StartLesson, MakeNextExample for the first example, then
 * JudgeAnswer until the answer is right and NextExampleOrFinish to move on; the call after the
 * eighth example finishes it. The runner keeps its state in globals shared by the tests, so
 * LessonNo is set before StartLesson, which zeroes the counters. Type enters an answer in the
 * view, and what the runner shows is read back from there.
 */
#include "runner/LessonRunner.h"

#include "lessons/LessonTable.h"
#include "random/RandomSource.h"
#include "runner/LessonTitles.h"
#include "support/RecordingView.h"

#include "support/MixedNumberPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// A running lesson 1 whose current example has a chosen Solution.
class RunnerFixture : public testing::Test {
  protected:
    TRecordingView View;

    void SetUp() override {
        SeedRandom(7);
        LessonNo = 1;
        PupilName = "Маша";
        BaseFontSize = 24;
        // LessonNo must be set by now. A fatal failure in SetUp keeps googletest from running the
        // test body on a lesson that never started.
        ASSERT_TRUE(StartLesson(View));
        MakeNextExample(View);
    }
};

struct TJudgeCase {
    TMixedNumber Solution, Answer;
    std::string Verdict;
    // SetUp has just zeroed the counters, so these are totals as well as the effect of one answer;
    // at most one of them is 1.
    int Errors, WholeMisses, ReductionMisses;
    TLessonControl Focus;
};

void PrintTo(const TJudgeCase& Case, std::ostream* Out) {
    *Out << "solution " << Case.Solution << ", answer " << Case.Answer << " -> " << Case.Verdict;
}

class JudgeAnswerTest : public RunnerFixture, public testing::WithParamInterface<TJudgeCase> {};

TEST_P(JudgeAnswerTest, GivesOneVerdictAndCountsIt) {
    const TJudgeCase& Case = GetParam();
    // Replaces the solution of the example made in SetUp. JudgeAnswer has to read the global when
    // it is called for the chosen value to count.
    Solution = Case.Solution;
    View.Type(Case.Answer);
    JudgeAnswer(View);

    EXPECT_EQ(View.Message, Case.Verdict) << Case.Answer;
    EXPECT_EQ(ErrorCount, Case.Errors);
    EXPECT_EQ(WholePartMisses, Case.WholeMisses);
    EXPECT_EQ(ReductionMisses, Case.ReductionMisses);
    EXPECT_EQ(View.Focus, Case.Focus);
    EXPECT_EQ(View.MessageColour, TLessonColour::White);
    EXPECT_EQ(View.MessagePointSize, 48 * 3 / 4);

    const bool Right = Case.Verdict == VerdictRight;
    EXPECT_EQ(View.OkEnabled, !Right);
    EXPECT_EQ(View.NextEnabled, Right);
    if (Case.Verdict == VerdictError) {
        EXPECT_EQ(View.PanelColour, TLessonColour::Red);
        EXPECT_TRUE(View.AnswersDrawn.empty()) << "a wrong answer must leave the question mark";
    } else {
        ASSERT_EQ(View.AnswersDrawn.size(), 1u);
        // A right answer is drawn as the solution, a shortcoming exactly as it was entered.
        TMixedNumber Expected = Right ? Case.Solution : Case.Answer;
        EXPECT_EQ(View.AnswersDrawn[0], Expected);
        EXPECT_EQ(View.PanelColour, Right ? TLessonColour::Green : TLessonColour::Fuchsia);
        EXPECT_TRUE(AnswerShown);
    }
}

constexpr auto Whole = TLessonControl::WholePartField;
constexpr auto Numerator = TLessonControl::NumeratorField;
constexpr auto Next = TLessonControl::NextButton;

// Triples are whole, numerator, denominator. 0 3/2 equals 1 1/2 without the whole part taken out,
// 1 2/4 equals it unreduced, and in 0 6/4, which is both, the whole part is judged first. 0 4/2
// and 1 2/2 are both 2 with whole units left in the fraction. A zero denominator is accepted
// beside a zero numerator, as in 2 0/0, but makes 1 5/0 an error.
INSTANTIATE_TEST_SUITE_P(Verdicts, JudgeAnswerTest,
                         testing::Values(TJudgeCase{{1, 1, 2}, {1, 1, 2}, VerdictRight, 0, 0, 0, Next},
                                         TJudgeCase{{1, 1, 2}, {0, 3, 2}, VerdictWholePart, 0, 1, 0, Whole},
                                         TJudgeCase{{1, 1, 2}, {1, 2, 4}, VerdictReduce, 0, 0, 1, Numerator},
                                         // Neither extracted nor reduced: only the whole-part miss counts.
                                         TJudgeCase{{1, 1, 2}, {0, 6, 4}, VerdictWholePart, 0, 1, 0, Whole},
                                         TJudgeCase{{1, 1, 2}, {1, 1, 3}, VerdictError, 1, 0, 0, Whole},
                                         // Zero-numerator rule: the denominator field is ignored.
                                         TJudgeCase{{2, 0, 1}, {2, 0, 0}, VerdictRight, 0, 0, 0, Next},
                                         TJudgeCase{{2, 0, 1}, {2, 0, 7}, VerdictRight, 0, 0, 0, Next},
                                         TJudgeCase{{2, 0, 1}, {0, 4, 2}, VerdictWholePart, 0, 1, 0, Whole},
                                         TJudgeCase{{2, 0, 1}, {1, 2, 2}, VerdictWholePart, 0, 1, 0, Whole},
                                         // A zero denominator is never normalised.
                                         TJudgeCase{{1, 1, 2}, {1, 5, 0}, VerdictError, 1, 0, 0, Whole},
                                         TJudgeCase{{0, 0, 1}, {0, 0, 0}, VerdictRight, 0, 0, 0, Next},
                                         TJudgeCase{{0, 3, 4}, {0, 0, 4}, VerdictError, 1, 0, 0, Whole}),
                         [](const testing::TestParamInfo<TJudgeCase>& Row) {
                             // e.g. Solution_1_1_2_Answer_0_3_2
                             const auto Digits = [](const TMixedNumber& X) {
                                 // Test names may hold only letters, digits and underscores, so a
                                 // negative number in a row would make an invalid name.
                                 return std::to_string(X.Whole) + "_" + std::to_string(X.Num) + "_" +
                                        std::to_string(X.Den);
                             };
                             return "Solution_" + Digits(Row.param.Solution) + "_Answer_" +
                                    Digits(Row.param.Answer);
                         });

// Four examples of one lesson in turn. The counters run on through the lesson, so at the third
// step three errors are already counted, yet its mark must be fuchsia: the colour depends on the
// current example alone, and there an error outweighs a shortcoming.
TEST_F(RunnerFixture, ErrorsAndShortcomingsColourTheMarkWhenMovingOn) {
    struct TStep {
        int WrongChecks;
        bool Shortcoming;
        TLessonColour Mark;
    };
    const TStep Steps[] = {
        {0, false, TLessonColour::Green},
        {3, false, TLessonColour::Red},
        {0, true, TLessonColour::Fuchsia},
        {1, true, TLessonColour::Red},
    };
    int ExpectedErrors = 0, ExpectedShortcomings = 0;
    for (const TStep& Step : Steps) {
        // Kept because NextExampleOrFinish moves ExampleNo on before the mark is read.
        const int Current = ExampleNo;
        for (int Check = 0; Check < Step.WrongChecks; ++Check) {
            // One whole too many with the same fraction, hence wrong for whatever solution was
            // drawn.
            View.Type({Solution.Whole + 1, Solution.Num, Solution.Den});
            JudgeAnswer(View);
            ASSERT_EQ(View.Message, VerdictError);
        }
        // Doubling a zero numerator would leave a right answer, since the denominator is then
        // ignored. A whole solution such as 2 is therefore typed as 1 2/2, and a fraction such as
        // 1/2 as 2/4.
        if (Step.Shortcoming) {
            // The right value, not fully simplified.
            View.Type(Solution.Num == 0 ? TMixedNumber{Solution.Whole - 1, 2, 2}
                                        : TMixedNumber{Solution.Whole, Solution.Num * 2, Solution.Den * 2});
            JudgeAnswer(View);
            ASSERT_NE(View.Message, VerdictError);
            ASSERT_NE(View.Message, VerdictRight);
        }
        EXPECT_FALSE(View.NextEnabled) << "Next before a right answer";
        ExpectedErrors += Step.WrongChecks;
        ExpectedShortcomings += Step.Shortcoming ? 1 : 0;

        View.Type(Solution);
        JudgeAnswer(View);
        ASSERT_EQ(View.Message, VerdictRight);
        NextExampleOrFinish(View);
        EXPECT_EQ(View.Marks[static_cast<std::size_t>(Current)], Step.Mark) << "example " << Current;
        EXPECT_EQ(View.Marks[static_cast<std::size_t>(Current + 1)], TLessonColour::Yellow);
    }
    EXPECT_EQ(ErrorCount, ExpectedErrors);
    // Which of the two counters a shortcoming falls into depends on the solution drawn, so only
    // their sum, here 2, is fixed.
    EXPECT_EQ(WholePartMisses + ReductionMisses, ExpectedShortcomings);
}

TEST(LessonRun, WholeHeadlessLessonOfLessonOne) {
    TRecordingView View;
    SeedRandom(2026);
    LessonNo = 1;
    PupilName = "Петя";
    BaseFontSize = 30;
    // Other tests in the same process raise the run counter too, so only its growth can be
    // checked.
    const int RunsBefore = LessonRunCount;

    ASSERT_TRUE(StartLesson(View));
    EXPECT_EQ(LessonRunCount, RunsBefore + 1);
    EXPECT_EQ(View.Caption, "Урок 1. Сложение обыкновенных дробей");
    EXPECT_EQ(LessonTitle, View.Caption);
    EXPECT_EQ(View.Greeting, "Петя!");
    // The first example is left to the start timer; the test calls MakeNextExample in its place.
    EXPECT_TRUE(View.StartTimerArmed);
    EXPECT_TRUE(View.ScrollerRunning && View.ScrollerRightFirst);
    // Nothing to judge and nowhere to go before the first example is made.
    EXPECT_FALSE(View.OkEnabled);
    EXPECT_FALSE(View.NextEnabled);
    EXPECT_EQ(View.Marks[1], TLessonColour::Yellow);
    for (std::size_t Mark = 2; Mark <= 8; ++Mark) EXPECT_EQ(View.Marks[Mark], TLessonColour::Teal);

    // Eight different kinds in eight examples mean that none came twice.
    std::set<int> Kinds;
    for (int Example = 1; Example <= 8; ++Example) {
        // The first example has its own step; NextExampleOrFinish would be refused while no answer
        // has been judged.
        if (Example == 1)
            MakeNextExample(View);
        else
            NextExampleOrFinish(View);
        EXPECT_EQ(ExampleNo, Example);
        Kinds.insert(ExampleKind);
        EXPECT_EQ(View.ExamplesDrawn, Example);
        EXPECT_EQ(View.Message, PromptText);
        EXPECT_EQ(View.MessagePointSize, 30);
        EXPECT_TRUE(View.OkEnabled);
        EXPECT_FALSE(View.NextEnabled);
        EXPECT_EQ(View.Focus, TLessonControl::WholePartField);
        EXPECT_TRUE(View.RedrawRunning);
        EXPECT_FALSE(AnswerShown);
        EXPECT_EQ(Solution, ComputeSolution()) << "Solution must already be in normal form";

        View.Type(Solution);
        JudgeAnswer(View);
        EXPECT_EQ(View.Message, VerdictRight);
        EXPECT_TRUE(View.NextEnabled);
        // Even the eighth right answer does not end the lesson; that takes one more call of
        // NextExampleOrFinish.
        EXPECT_FALSE(View.Finished);
    }
    EXPECT_EQ(Kinds.size(), 8u);
    NextExampleOrFinish(View);
    EXPECT_TRUE(View.Finished);
    EXPECT_FALSE(View.RedrawRunning);
    EXPECT_EQ(View.Marks[8], TLessonColour::Yellow) << "the eighth mark is never coloured by the outcome";
    EXPECT_EQ(ErrorCount + WholePartMisses + ReductionMisses, 0);
    EXPECT_EQ(ExampleNo, 8);
}

TEST(LessonRun, NewStartDrawsFreshOrderAndZeroesCounters) {
    TRecordingView View;
    SeedRandom(11);
    LessonNo = 1;
    ASSERT_TRUE(StartLesson(View));
    MakeNextExample(View);
    View.Type({99, 9, 9});
    JudgeAnswer(View);
    ASSERT_EQ(ErrorCount, 1);
    const auto FirstOrder = ExampleOrder;

    ASSERT_TRUE(StartLesson(View));
    EXPECT_EQ(ErrorCount, 0);
    EXPECT_EQ(ExampleNo, 0);
    // Two draws could come out alike by chance; the fixed seed makes the outcome repeatable.
    EXPECT_NE(ExampleOrder, FirstOrder);
    auto Sorted = ExampleOrder;
    // Leaves out entry 0, so the comparison also shows that it stayed 0 while entries 1 to 8 are a
    // permutation of 1 to 8.
    std::sort(Sorted.begin() + 1, Sorted.end());
    EXPECT_EQ(Sorted, (std::array<std::uint8_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Whatever the window lets through (a late click, a timer that outlived a new start), a step that the
// lesson's state does not allow changes nothing.
TEST(LessonRun, StepsTheStateDoesNotAllowAreRefused) {
    TRecordingView View;
    SeedRandom(19);
    LessonNo = 1;
    const auto Snapshot = [] {
        return std::make_tuple(ExampleNo, ErrorCount, WholePartMisses, ReductionMisses, LessonStep, Solution);
    };
    // The three steps share one signature, so a single lambda can check that a refused one returns
    // false and leaves both the runner's state and the view as they were.
    const auto Refused = [&](const char* What, bool (*Step)(TLessonView&)) {
        const auto Before = Snapshot();
        const TRecordingView ViewBefore = View;
        EXPECT_FALSE(Step(View)) << What;
        EXPECT_EQ(Snapshot(), Before) << What;
        EXPECT_EQ(View.Message, ViewBefore.Message) << What;
        EXPECT_EQ(View.Marks, ViewBefore.Marks) << What;
        EXPECT_EQ(View.Finished, ViewBefore.Finished) << What;
    };

    ASSERT_TRUE(StartLesson(View));
    Refused("judge before the first example", JudgeAnswer);
    Refused("next before the first example", NextExampleOrFinish);
    ASSERT_TRUE(MakeNextExample(View));
    Refused("a second first example", MakeNextExample);
    Refused("next before any answer", NextExampleOrFinish);
    // The solution is in normal form, its fraction below one, so the next whole number is wrong: 2
    // for 1 1/2.
    View.Type({Solution.Whole + 1, 0, 1});
    ASSERT_TRUE(JudgeAnswer(View));
    Refused("next after a wrong answer", NextExampleOrFinish);
    View.Type(Solution);
    ASSERT_TRUE(JudgeAnswer(View));
    Refused("judge after the right answer", JudgeAnswer);
    Refused("the start timer firing again", MakeNextExample);
    for (int Example = 2; Example <= 8; ++Example) {
        ASSERT_TRUE(NextExampleOrFinish(View));
        View.Type(Solution);
        ASSERT_TRUE(JudgeAnswer(View));
    }
    ASSERT_TRUE(NextExampleOrFinish(View));
    ASSERT_TRUE(View.Finished);
    // Cleared so that a second finish would be seen; if it were still true, setting it again would
    // go unnoticed.
    View.Finished = false;
    Refused("next after the lesson ended", NextExampleOrFinish);
    Refused("judge after the lesson ended", JudgeAnswer);

    // A new start arms a fresh first example again.
    ASSERT_TRUE(StartLesson(View));
    EXPECT_TRUE(MakeNextExample(View));
    EXPECT_EQ(ExampleNo, 1);
}

TEST(LessonRun, UnavailableLessonDoesNotStart) {
    TRecordingView View;
    for (int Number : {0, -1, 20}) {
        LessonNo = Number;
        const int Runs = LessonRunCount;
        EXPECT_FALSE(StartLesson(View));
        EXPECT_EQ(LessonRunCount, Runs);
    }
}

TEST(LessonTitles, EveryTitleHasTheShapeTheSummaryReadsBack) {
    for (int Number = 1; Number <= LessonCount; ++Number) {
        const std::string Prefix = "Урок " + std::to_string(Number) + ". ";
        // rfind from position 0 can match only at the start. The full stop in the prefix keeps
        // lesson 1 from accepting the title of lesson 11.
        EXPECT_EQ(LessonTitleOf(Number).rfind(Prefix, 0), 0u) << Number;
    }
    EXPECT_EQ(LessonTitleOf(11), "Урок 11. Сложение и иычитание обыкновенных дробей");
    EXPECT_EQ(LessonTitleOf(19), "Урок 19. Зорбалит");
    EXPECT_EQ(LessonTitleOf(20), "");
}

TEST(PictureColours, OutlineIsNeverTheFillNorADarkColour) {
    TRecordingView View;
    SeedRandom(3);
    LessonNo = 1;
    std::set<int> Outlines;
    for (int Run = 0; Run < 200; ++Run) {
        StartLesson(View);
        MakeNextExample(View);
        EXPECT_NE(PictureOutlineIndex, PictureFillIndex);
        EXPECT_TRUE(PictureOutlineIndex == 3 || PictureOutlineIndex >= 8) << PictureOutlineIndex;
        EXPECT_LE(PictureOutlineIndex, 15);
        Outlines.insert(PictureOutlineIndex);
    }
    // Index 3 and the indexes 8 to 15 are 1 + 8 = 9 colours, so every allowed one has turned up in
    // the 200 runs.
    EXPECT_EQ(Outlines.size(), 9u);
}

} // namespace
