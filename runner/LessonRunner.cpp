/*
 * Runs one lesson of eight examples as a small state machine over LessonStep, with the window
 * reached only through TLessonView. StartLesson resets the counters and arms a timer, whose
 * MakeNextExample call produces the first example. JudgeAnswer may then run repeatedly until the
 * answer is exactly right, and only that lets NextExampleOrFinish make another example or end the
 * lesson. The operands, Solution and the flags of the current example are shared globals, so the
 * order of the assignments matters.
 */
#include "runner/LessonRunner.h"

#include "lessons/LessonTable.h"
#include "random/RandomSource.h"
#include "runner/LessonTitles.h"

namespace {

void ChoosePictureColours() {
    PictureFillIndex = Random(16);
    // Never the fill colour, never navy, purple, teal or gray.
    do {
        // The offset of 3 also rules out black, maroon and green, indices 0 to 2.
        PictureOutlineIndex = Random(13) + 3;
    } while (PictureOutlineIndex == PictureFillIndex ||
             (PictureOutlineIndex >= 4 && PictureOutlineIndex <= 7));
}

// Callers check LessonStep first; FindLesson is not tested here because a lesson leaves Idle only
// after StartLesson has found its unit.
void MakeExample(TLessonView& View) {
    ExampleNo += 1;
    ExampleKind = ExampleOrder[static_cast<std::size_t>(ExampleNo)];
    const std::uint64_t DrawsBefore = RandomDrawCount();
    FindLesson(LessonNo)->MakeExample(ExampleKind);
    // Must be taken before ChoosePictureColours, whose own draws would otherwise be counted.
    ExampleDraws = RandomDrawCount() - DrawsBefore;
    ExampleFontSize = BaseFontSize * 2;
    View.SetAnswerFieldsToZero();
    View.FocusControl(TLessonControl::WholePartField);
    ChoosePictureColours();
    View.DrawOperandPictures();
    View.ClearExampleArea();
    // Needs the operands and sign of the new example, and must precede EnableCommands, since
    // JudgeAnswer compares with it.
    Solution = ComputeSolution();
    AnswerShown = false;
    View.DrawExample();
    View.EnableCommands(true, false);
    View.ShowMessage(TLessonColour::ButtonFace, PromptText, TLessonColour::Navy, ExampleFontSize / 2);
    ExampleHadError = false;
    ExampleHadShortcoming = false;
    LessonStep = TLessonStep::Awaiting;
    View.StartPeriodicRedraw();
}

// With BaseFontSize 24 the example is set at 48 points, the verdict at 36 and the prompt at 24.
void ShowVerdict(TLessonView& View, TLessonColour PanelColour, const std::string& Text) {
    View.ShowMessage(PanelColour, Text, TLessonColour::White, ExampleFontSize * 3 / 4);
}

} // namespace

// Any sign other than minus, divide or times is treated as addition.
TMixedNumber ComputeSolution() {
    TMixedNumber Result;
    if (SignText == SignMinus)
        Result = SubtractMixed(OperandA, OperandB);
    else if (SignText == SignDivide)
        Result = DivideMixed(OperandA, OperandB);
    else if (SignText == SignTimes)
        Result = MultiplyMixed(OperandA, OperandB);
    else
        Result = AddMixed(OperandA, OperandB);
    NormalizeMixed(Result, Result);
    return Result;
}

bool StartLesson(TLessonView& View) {
    const TLessonUnit* Unit = FindLesson(LessonNo);
    if (Unit == nullptr) return false;

    BuildExampleOrder();
    ExampleNo = 0;
    ErrorCount = 0;
    WholePartMisses = 0;
    ReductionMisses = 0;
    LessonStep = TLessonStep::Starting;
    LessonRunCount += 1;
    View.SetCaption(LessonTitleOf(LessonNo));
    if (Unit->PrepareLesson != nullptr) Unit->PrepareLesson();
    // Until the first example is made, a press must neither judge against the previous lesson's Solution
    // nor move on.
    View.EnableCommands(false, false);
    View.ShowGreeting(PupilName + "!");
    View.StartStartTimer();
    View.StartPromptScroller(true);
    LessonTitle = LessonTitleOf(LessonNo);
    View.SetProgressMark(1, TLessonColour::Yellow);
    for (int Mark = 2; Mark <= 8; ++Mark) View.SetProgressMark(Mark, TLessonColour::Teal);
    return true;
}

bool MakeNextExample(TLessonView& View) {
    if (LessonStep != TLessonStep::Starting) return false;
    MakeExample(View);
    return true;
}

bool JudgeAnswer(TLessonView& View) {
    if (LessonStep != TLessonStep::Awaiting) return false;
    View.StopPromptScroller();
    RawAnswer = View.ReadAnswerFields();
    // A whole-number answer is entered with numerator 0; the denominator field is then ignored.
    if (RawAnswer.Num == 0) RawAnswer.Den = 1;

    // Compared as typed, before normalizing, so an equal value in another form does not pass here.
    if (RawAnswer == Solution) {
        ShowVerdict(View, TLessonColour::Green, VerdictRight);
        View.DrawAnswer(Solution);
        View.EnableCommands(false, true);
        View.FocusControl(TLessonControl::NextButton);
        AnswerShown = true;
        ShownAnswer = RawAnswer;
        LessonStep = TLessonStep::Solved;
        return true;
    }

    NormalizedAnswer = RawAnswer;
    // With a zero or negative denominator the copy stays equal to RawAnswer, which has just failed
    // the comparison, so the answer counts as an error.
    if (RawAnswer.Den > 0) NormalizeMixed(NormalizedAnswer, NormalizedAnswer);
    if (NormalizedAnswer != Solution) {
        ShowVerdict(View, TLessonColour::Red, VerdictError);
        // Counts every wrong attempt, while ExampleHadError only records that there was one; the
        // step stays Awaiting for another try.
        ErrorCount += 1;
        ExampleHadError = true;
        View.FocusControl(TLessonControl::WholePartField);
        return true;
    }

    // The value is right but the form is not. An answer that lacks both the whole part and the reduction
    // counts only as a whole-part miss.
    ExampleHadShortcoming = true;
    AnswerShown = true;
    ShownAnswer = RawAnswer;
    // For a solution of 1 1/2, typing 1 2/4 lands here, while 6/4 goes to the whole-part branch.
    if (RawAnswer.Num < RawAnswer.Den) {
        ShowVerdict(View, TLessonColour::Fuchsia, VerdictReduce);
        ReductionMisses += 1;
        View.FocusControl(TLessonControl::NumeratorField);
    } else {
        ShowVerdict(View, TLessonColour::Fuchsia, VerdictWholePart);
        WholePartMisses += 1;
        View.FocusControl(TLessonControl::WholePartField);
    }
    View.DrawAnswer(RawAnswer);
    return true;
}

bool NextExampleOrFinish(TLessonView& View) {
    if (LessonStep != TLessonStep::Solved) return false;
    if (ExampleNo >= 8) {
        LessonStep = TLessonStep::Over;
        View.FinishLesson();
        View.StopPeriodicRedraw();
        return true;
    }
    // An error outranks a shortcoming. This must be read before MakeExample, which clears both
    // flags and advances ExampleNo.
    const TLessonColour Outcome = ExampleHadError         ? TLessonColour::Red
                                  : ExampleHadShortcoming ? TLessonColour::Fuchsia
                                                          : TLessonColour::Green;
    View.SetProgressMark(ExampleNo, Outcome);
    // ExampleNo is at most 7 here, so the mark stays within 1..8.
    View.SetProgressMark(ExampleNo + 1, TLessonColour::Yellow);
    MakeExample(View);
    View.StartPromptScroller(false);
    return true;
}
