/*
 * Drives the lesson state machine without a window: a TLessonRun holds the state, a recording view
 * supplies typed answers and keeps what the lesson showed. StartLesson resets the run,
 * MakeNextExample makes the first example, JudgeAnswer gives a verdict on what was typed, and
 * NextExampleOrFinish moves on once the answer was right. On the eighth example that last step
 * hands the outcome to the view instead. The tests check the run's counters and the view's record
 * side by side, since both must change together. Fixed seeds keep the random examples the same
 * from one run to the next wherever they matter.
 */
#include "runner/LessonRunner.h"

#include "lessons/LessonCatalogue.h"
#include "random/RandomSource.h"
#include "support/RecordingView.h"

#include "support/MixedNumberPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// A running lesson 1 whose current example has a chosen solution.
class RunnerFixture : public testing::Test {
  protected:
    // Source must stay above Run: members are initialised in declaration order, and Run is
    // constructed from it.
    TRandomSource Source{7};
    TLessonRun Run{Source};
    TRecordingView View;

    // Leaves the lesson at example 1, waiting for an answer. The assertion stops a test whose
    // lesson did not start before it judges anything.
    void SetUp() override {
        ASSERT_TRUE(StartLesson(Run, View, {1, "Маша"}, 24));
        MakeNextExample(Run, View);
    }
};

// The counters are those of a lesson with a single check behind it, so at most one of the three is
// 1 in a row. Focus is the control the pupil should land on after the verdict.
struct TJudgeCase {
    TMixedNumber Solution, Answer;
    std::string Verdict;
    int Errors, WholeMisses, ReductionMisses;
    TLessonControl Focus;
};

void PrintTo(const TJudgeCase& Case, std::ostream* Out) {
    *Out << "solution " << Case.Solution << ", answer " << Case.Answer << " -> " << Case.Verdict;
}

class JudgeAnswerTest : public RunnerFixture, public testing::WithParamInterface<TJudgeCase> {};

TEST_P(JudgeAnswerTest, GivesOneVerdictAndCountsIt) {
    const TJudgeCase& Case = GetParam();
    // Replaces the solution but not the operands, so a row can pass only if the verdict comes from
    // the stored solution and is not recomputed from the example.
    Run.Example.Solution = Case.Solution;
    View.Type(Case.Answer);
    JudgeAnswer(Run, View);

    EXPECT_EQ(View.Message, Case.Verdict) << Case.Answer;
    EXPECT_EQ(Run.ErrorCount, Case.Errors);
    EXPECT_EQ(Run.WholePartMisses, Case.WholeMisses);
    EXPECT_EQ(Run.ReductionMisses, Case.ReductionMisses);
    EXPECT_EQ(View.Focus, Case.Focus);
    EXPECT_EQ(View.MessageColour, TLessonColour::White);
    // Integer arithmetic from left to right: 48 * 3 = 144, then 144 / 4 = 36. With 3 / 4 taken
    // first the result would be 0.
    EXPECT_EQ(View.MessagePointSize, 48 * 3 / 4);

    const bool Right = Case.Verdict == VerdictRight;
    // A right answer swaps the two buttons. After the other verdicts OK stays enabled and Next
    // disabled, so the pupil has to correct the entry before moving on.
    EXPECT_EQ(View.OkEnabled, !Right);
    EXPECT_EQ(View.NextEnabled, Right);
    if (Case.Verdict == VerdictError) {
        EXPECT_EQ(View.PanelColour, TLessonColour::Red);
        EXPECT_TRUE(View.AnswersDrawn.empty()) << "a wrong answer must leave the question mark";
    } else {
        // Fatal on purpose, because element 0 is read below.
        ASSERT_EQ(View.AnswersDrawn.size(), 1u);
        // A right answer is drawn as the solution, a shortcoming exactly as it was entered.
        TMixedNumber Expected = Right ? Case.Solution : Case.Answer;
        EXPECT_EQ(View.AnswersDrawn[0], Expected);
        EXPECT_EQ(View.PanelColour, Right ? TLessonColour::Green : TLessonColour::Fuchsia);
        EXPECT_TRUE(Run.AnswerShown);
    }
}

constexpr auto Whole = TLessonControl::WholePartField;
constexpr auto Numerator = TLessonControl::NumeratorField;
constexpr auto Next = TLessonControl::NextButton;

// Columns: solution, answer, verdict, errors, whole-part misses, reduction misses, focus. An
// answer of equal value in the wrong form is a shortcoming and not an error: for 1 1/2, the entry
// 3/2 misses the whole part and 1 2/4 misses the reduction, while 1 1/3 has another value and
// counts as an error.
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
                                 // Test names may hold only letters, digits and underscores, so
                                 // the fields are joined by underscores; a negative field would
                                 // break the name. Two rows with the same solution and answer
                                 // would clash, as names must be unique within the suite.
                                 return std::to_string(X.Whole) + "_" + std::to_string(X.Num) + "_" +
                                        std::to_string(X.Den);
                             };
                             return "Solution_" + Digits(Row.param.Solution) + "_Answer_" +
                                    Digits(Row.param.Answer);
                         });

// Each mark must reflect its own example, not the running totals: the third step expects Fuchsia
// although three errors were already counted in the second. The last step shows that an error
// outranks a shortcoming. After all four steps the totals are 4 errors and 2 shortcomings.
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
        // Kept before the step, because NextExampleOrFinish advances ExampleNo and the mark to
        // check belongs to the example just left.
        const int Current = Run.ExampleNo;
        for (int Check = 0; Check < Step.WrongChecks; ++Check) {
            const TMixedNumber& Solution = Run.Example.Solution;
            // One whole more than the solution, so the value itself is wrong and no simplification
            // could rescue it.
            View.Type({Solution.Whole + 1, Solution.Num, Solution.Den});
            JudgeAnswer(Run, View);
            ASSERT_EQ(View.Message, VerdictError);
        }
        if (Step.Shortcoming) {
            // The right value, not fully simplified.
            const TMixedNumber& Solution = Run.Example.Solution;
            // 1 1/2 becomes 1 2/4, a reduction miss. Doubling does not work for a whole number,
            // since a zero numerator is accepted with whatever denominator, so 3 becomes 2 2/2, a
            // whole-part miss.
            View.Type(Solution.Num == 0 ? TMixedNumber{Solution.Whole - 1, 2, 2}
                                        : TMixedNumber{Solution.Whole, Solution.Num * 2, Solution.Den * 2});
            JudgeAnswer(Run, View);
            // Either shortcoming verdict may come here, depending on the solution, so the two
            // other verdicts are ruled out instead.
            ASSERT_NE(View.Message, VerdictError);
            ASSERT_NE(View.Message, VerdictRight);
        }
        EXPECT_FALSE(View.NextEnabled) << "Next before a right answer";
        ExpectedErrors += Step.WrongChecks;
        ExpectedShortcomings += Step.Shortcoming ? 1 : 0;

        View.Type(Run.Example.Solution);
        JudgeAnswer(Run, View);
        ASSERT_EQ(View.Message, VerdictRight);
        NextExampleOrFinish(Run, View);
        EXPECT_EQ(View.Marks[static_cast<std::size_t>(Current)], Step.Mark) << "example " << Current;
        EXPECT_EQ(View.Marks[static_cast<std::size_t>(Current + 1)], TLessonColour::Yellow);
    }
    EXPECT_EQ(Run.ErrorCount, ExpectedErrors);
    EXPECT_EQ(Run.WholePartMisses + Run.ReductionMisses, ExpectedShortcomings);

    // The eighth Next hands over the counters the lesson ended with, and nothing before it does.
    while (Run.ExampleNo < 8) {
        // The four steps leave the lesson at example 5. This loop answers 5, 6 and 7 and stops
        // with example 8 made but not yet answered.
        View.Type(Run.Example.Solution);
        JudgeAnswer(Run, View);
        ASSERT_FALSE(View.Finished);
        NextExampleOrFinish(Run, View);
    }
    View.Type(Run.Example.Solution);
    JudgeAnswer(Run, View);
    NextExampleOrFinish(Run, View);
    ASSERT_TRUE(View.Finished);
    EXPECT_EQ(View.Outcome.LessonNo, 1);
    EXPECT_EQ(View.Outcome.ErrorCount, ExpectedErrors);
    EXPECT_EQ(View.Outcome.WholePartMisses, Run.WholePartMisses);
    EXPECT_EQ(View.Outcome.ReductionMisses, Run.ReductionMisses);
    EXPECT_EQ(View.Outcome.PupilName, "Маша");
}

TEST(LessonRun, WholeHeadlessLessonOfLessonOne) {
    TRecordingView View;
    TRandomSource Source(2026);
    TLessonRun Run(Source);
    // Read before the start so that the check below is about the increase and not about an assumed
    // initial value.
    const int RunsBefore = Run.LessonRunCount;

    ASSERT_TRUE(StartLesson(Run, View, {1, "Петя"}, 30));
    EXPECT_EQ(Run.LessonRunCount, RunsBefore + 1);
    EXPECT_EQ(View.Caption, "Урок 1. Сложение обыкновенных дробей");
    EXPECT_EQ(Run.LessonTitle, View.Caption);
    EXPECT_EQ(View.Greeting, "Петя!");
    EXPECT_TRUE(View.StartTimerArmed);
    EXPECT_TRUE(View.ScrollerRunning && View.ScrollerRightFirst);
    // Nothing to judge and nowhere to go before the first example is made.
    EXPECT_FALSE(View.OkEnabled);
    EXPECT_FALSE(View.NextEnabled);
    EXPECT_EQ(View.Marks[1], TLessonColour::Yellow);
    for (std::size_t Mark = 2; Mark <= 8; ++Mark) EXPECT_EQ(View.Marks[Mark], TLessonColour::Teal);

    // Collects the kind of each example; eight distinct values at the end prove that no kind came
    // twice in the lesson.
    std::set<int> Kinds;
    for (int Example = 1; Example <= 8; ++Example) {
        // The first example has no predecessor to leave, so it has its own step; the later ones
        // come from Next, which also colours the mark of the example left behind.
        if (Example == 1)
            MakeNextExample(Run, View);
        else
            NextExampleOrFinish(Run, View);
        EXPECT_EQ(Run.ExampleNo, Example);
        Kinds.insert(Run.ExampleKind);
        EXPECT_EQ(View.ExamplesDrawn, Example);
        EXPECT_EQ(View.Message, PromptText);
        EXPECT_EQ(View.MessagePointSize, 30);
        EXPECT_TRUE(View.OkEnabled);
        EXPECT_FALSE(View.NextEnabled);
        EXPECT_EQ(View.Focus, TLessonControl::WholePartField);
        EXPECT_TRUE(View.RedrawRunning);
        EXPECT_FALSE(Run.AnswerShown);
        // Recomputing from the operands must give the identical whole part, numerator and
        // denominator, not merely an equal value.
        EXPECT_EQ(Run.Example.Solution, ComputeSolution(Run.Example))
            << "the solution must already be in normal form";

        View.Type(Run.Example.Solution);
        JudgeAnswer(Run, View);
        EXPECT_EQ(View.Message, VerdictRight);
        EXPECT_TRUE(View.NextEnabled);
        // Holds for the eighth example too: the right answer alone does not end the lesson, the
        // Next after it does.
        EXPECT_FALSE(View.Finished);
    }
    EXPECT_EQ(Kinds.size(), 8u);
    NextExampleOrFinish(Run, View);
    EXPECT_TRUE(View.Finished);
    EXPECT_EQ(View.Outcome.LessonNo, 1);
    EXPECT_EQ(View.Outcome.PupilName, "Петя");
    EXPECT_FALSE(View.RedrawRunning);
    EXPECT_EQ(View.Marks[8], TLessonColour::Yellow) << "the eighth mark is never coloured by the outcome";
    EXPECT_EQ(Run.ErrorCount + Run.WholePartMisses + Run.ReductionMisses, 0);
    // Finishing does not advance the number to 9.
    EXPECT_EQ(Run.ExampleNo, 8);
}

TEST(LessonRun, NewStartDrawsFreshOrderAndZeroesCounters) {
    TRecordingView View;
    TRandomSource Source(11);
    TLessonRun Run(Source);
    const TPupilChoice Choice{1, "Маша"};
    ASSERT_TRUE(StartLesson(Run, View, Choice, 24));
    MakeNextExample(Run, View);
    // 99 9/9 is 100, far from the solution; the assertion on ErrorCount confirms that it was
    // counted as an error.
    View.Type({99, 9, 9});
    JudgeAnswer(Run, View);
    ASSERT_EQ(Run.ErrorCount, 1);
    // A copy, not a reference, because the second StartLesson overwrites the order in place.
    const auto FirstOrder = Run.ExampleOrder;

    ASSERT_TRUE(View.RedrawRunning);
    ASSERT_TRUE(StartLesson(Run, View, Choice, 24));
    EXPECT_FALSE(View.RedrawRunning) << "the abandoned lesson's redraw would draw its example again";
    EXPECT_EQ(Run.ErrorCount, 0);
    EXPECT_EQ(Run.ExampleNo, 0);
    // Two random orders could coincide by chance; the fixed seed makes this comparison come out
    // the same on each run.
    EXPECT_NE(Run.ExampleOrder, FirstOrder);
    auto Sorted = Run.ExampleOrder;
    // Slot 0 is left out of the sort, so the comparison also proves that it still holds 0; the
    // slots 1 to 8 must be a permutation of 1 to 8.
    std::sort(Sorted.begin() + 1, Sorted.end());
    EXPECT_EQ(Sorted, (std::array<std::uint8_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Whatever the window lets through (a late click, a timer that outlived a new start), a step that the
// lesson's state does not allow changes nothing.
TEST(LessonRun, StepsTheStateDoesNotAllowAreRefused) {
    TRecordingView View;
    TRandomSource Source(19);
    TLessonRun Run(Source);
    const TPupilChoice Choice{1, "Маша"};
    // make_tuple stores copies, so a snapshot taken before a step does not follow the run as it
    // changes.
    const auto Snapshot = [&] {
        return std::make_tuple(Run.ExampleNo, Run.ErrorCount, Run.WholePartMisses, Run.ReductionMisses,
                               Run.Step, Run.Example.Solution);
    };
    // Takes a plain function pointer, which fits the three steps that need nothing beyond the run
    // and the view. A refused step must return false and also leave both sides as they were.
    const auto Refused = [&](const char* What, bool (*Step)(TLessonRun&, TLessonView&)) {
        const auto Before = Snapshot();
        const TRecordingView ViewBefore = View;
        EXPECT_FALSE(Step(Run, View)) << What;
        EXPECT_EQ(Snapshot(), Before) << What;
        EXPECT_EQ(View.Message, ViewBefore.Message) << What;
        EXPECT_EQ(View.Marks, ViewBefore.Marks) << What;
        EXPECT_EQ(View.Finished, ViewBefore.Finished) << What;
    };

    ASSERT_TRUE(StartLesson(Run, View, Choice, 24));
    Refused("judge before the first example", JudgeAnswer);
    Refused("next before the first example", NextExampleOrFinish);
    ASSERT_TRUE(MakeNextExample(Run, View));
    Refused("a second first example", MakeNextExample);
    Refused("next before any answer", NextExampleOrFinish);
    // The solution's fraction is below one, so the next whole number is always larger than it: for
    // 1 1/2 this types 2.
    View.Type({Run.Example.Solution.Whole + 1, 0, 1});
    ASSERT_TRUE(JudgeAnswer(Run, View));
    Refused("next after a wrong answer", NextExampleOrFinish);
    // A wrong answer does not close the example; it can be judged again until it is right.
    View.Type(Run.Example.Solution);
    ASSERT_TRUE(JudgeAnswer(Run, View));
    Refused("judge after the right answer", JudgeAnswer);
    Refused("the start timer firing again", MakeNextExample);
    // Each Next here is allowed only because the example before it was answered correctly.
    for (int Example = 2; Example <= 8; ++Example) {
        ASSERT_TRUE(NextExampleOrFinish(Run, View));
        View.Type(Run.Example.Solution);
        ASSERT_TRUE(JudgeAnswer(Run, View));
    }
    ASSERT_TRUE(NextExampleOrFinish(Run, View));
    ASSERT_TRUE(View.Finished);
    // Cleared so that a second finish would show: with the flag still true, finishing again would
    // look the same as a refusal.
    View.Finished = false;
    Refused("next after the lesson ended", NextExampleOrFinish);
    Refused("judge after the lesson ended", JudgeAnswer);

    // A new start arms a fresh first example again.
    ASSERT_TRUE(StartLesson(Run, View, Choice, 24));
    EXPECT_TRUE(MakeNextExample(Run, View));
    EXPECT_EQ(Run.ExampleNo, 1);
}

TEST(LessonRun, UnavailableLessonDoesNotStart) {
    TRecordingView View;
    TRandomSource Source;
    TLessonRun Run(Source);
    // Numbers from outside both ends of the catalogue; 20 comes right after the last title, 19. A
    // refused start must neither count as a run nor leave the Idle step.
    for (int Number : {0, -1, 20}) {
        const int Runs = Run.LessonRunCount;
        EXPECT_FALSE(StartLesson(Run, View, {Number, "Маша"}, 24));
        EXPECT_EQ(Run.LessonRunCount, Runs);
        EXPECT_EQ(Run.Step, TLessonStep::Idle);
    }
}

TEST(LessonCatalogue, EveryTitleNamesItsLesson) {
    for (int Number = 1; Number <= LessonCount; ++Number) {
        const std::string Prefix = "Урок " + std::to_string(Number) + ". ";
        // rfind with position 0 looks for the prefix at the very beginning only. The full stop in
        // it keeps lesson 1 from matching the title of lesson 11.
        EXPECT_EQ(LessonTitleOf(Number).rfind(Prefix, 0), 0u) << Number;
    }
    EXPECT_EQ(LessonTitleOf(11), "Урок 11. Сложение и иычитание обыкновенных дробей");
    EXPECT_EQ(LessonTitleOf(19), "Урок 19. Зорбалит");
    EXPECT_EQ(LessonTitleOf(20), "");
}

// Outlines may have index 3 or 8 to 15, nine in all. The 200 starts give each of them a chance to
// appear, and the fixed seed makes the outcome repeatable.
TEST(PictureColours, OutlineIsNeverTheFillNorADarkColour) {
    TRecordingView View;
    TRandomSource Source(3);
    TLessonRun Run(Source);
    std::set<int> Outlines;
    for (int Lesson = 0; Lesson < 200; ++Lesson) {
        // A new start is needed in each round, since a second MakeNextExample within the same
        // lesson is refused.
        StartLesson(Run, View, {1, "Маша"}, 24);
        MakeNextExample(Run, View);
        EXPECT_NE(Run.PictureOutlineIndex, Run.PictureFillIndex);
        EXPECT_TRUE(Run.PictureOutlineIndex == 3 || Run.PictureOutlineIndex >= 8) << Run.PictureOutlineIndex;
        EXPECT_LE(Run.PictureOutlineIndex, 15);
        Outlines.insert(Run.PictureOutlineIndex);
    }
    // Together with the range checks above, nine distinct values mean that each allowed index was
    // drawn at least once.
    EXPECT_EQ(Outlines.size(), 9u);
}

} // namespace
