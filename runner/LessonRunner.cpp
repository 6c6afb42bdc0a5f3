#include "runner/LessonRunner.h"

#include "lessons/LessonCatalogue.h"
#include "runner/PictureColours.h"

namespace {

TGenerator GeneratorFor(TLessonRun& Run, int ExampleKind) {
    return TGenerator(Run.Source, Run.Example, Run.ExampleOrder, Run.LessonRunCount, Run.LessonNo,
                      ExampleKind);
}

void MakeExample(TLessonRun& Run, TLessonView& View) {
    Run.ExampleNo += 1;
    Run.ExampleKind = Run.ExampleOrder[static_cast<std::size_t>(Run.ExampleNo)];
    const std::uint64_t DrawsBefore = Run.Source.DrawCount();
    {
        TGenerator Gen = GeneratorFor(Run, Run.ExampleKind);
        Run.Unit->MakeExample(Gen, Run.ExampleKind);
    }
    Run.ExampleDraws = Run.Source.DrawCount() - DrawsBefore;
    Run.ExampleFontSize = Run.BaseFontSize * 2;
    View.SetAnswerFieldsToZero();
    View.FocusControl(TLessonControl::WholePartField);
    const TPictureColourPair Colours = ChoosePictureColours(Run.Source);
    Run.PictureFillIndex = Colours.Fill;
    Run.PictureOutlineIndex = Colours.Outline;
    View.DrawOperandPictures();
    View.ClearExampleArea();
    Run.Example.Solution = ComputeSolution(Run.Example);
    Run.AnswerShown = false;
    View.DrawExample();
    View.EnableCommands(true, false);
    View.ShowMessage(TLessonColour::ButtonFace, PromptText, TLessonColour::Navy, Run.ExampleFontSize / 2);
    Run.ExampleHadError = false;
    Run.ExampleHadShortcoming = false;
    Run.Step = TLessonStep::Awaiting;
    View.StartPeriodicRedraw();
}

void ShowVerdict(const TLessonRun& Run, TLessonView& View, TLessonColour PanelColour,
                 const std::string& Text) {
    View.ShowMessage(PanelColour, Text, TLessonColour::White, Run.ExampleFontSize * 3 / 4);
}

} // namespace

bool StartLesson(TLessonRun& Run, TLessonView& View, const TPupilChoice& Choice, std::int32_t BaseFontSize) {
    const TLessonEntry* Entry = FindLesson(Choice.LessonNo);
    if (Entry == nullptr) return false;

    // A lesson left by the close box never reached its end, so its periodic redraw may still run; it would
    // draw the old example over the new lesson's cleared surfaces before the first example is made.
    View.StopPeriodicRedraw();
    Run.LessonNo = Choice.LessonNo;
    Run.PupilName = Choice.PupilName;
    Run.BaseFontSize = BaseFontSize;
    Run.Unit = Entry->MakeUnit();
    // The kinds' order is drawn before the run count goes up and the preparation after it, so each gets a
    // generator of its own: a generator reads the count when it is made.
    {
        TGenerator Gen = GeneratorFor(Run, 0);
        Gen.BuildExampleOrder();
    }
    Run.ExampleNo = 0;
    Run.ErrorCount = 0;
    Run.WholePartMisses = 0;
    Run.ReductionMisses = 0;
    Run.Step = TLessonStep::Starting;
    // The count wraps as the 32-bit counter it is, instead of overflowing.
    Run.LessonRunCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(Run.LessonRunCount) + 1u);
    View.SetCaption(Entry->Title);
    {
        TGenerator Gen = GeneratorFor(Run, 0);
        Run.Unit->PrepareLesson(Gen);
    }
    // Until the first example is made, a press must neither judge against the previous lesson's solution
    // nor move on.
    View.EnableCommands(false, false);
    View.ShowGreeting(Run.PupilName, "!");
    View.StartStartTimer();
    View.StartPromptScroller(true);
    Run.LessonTitle = Entry->Title;
    View.SetProgressMark(1, TLessonColour::Yellow);
    for (int Mark = 2; Mark <= 8; ++Mark) View.SetProgressMark(Mark, TLessonColour::Teal);
    return true;
}

bool MakeNextExample(TLessonRun& Run, TLessonView& View) {
    if (Run.Step != TLessonStep::Starting) return false;
    MakeExample(Run, View);
    return true;
}

bool JudgeAnswer(TLessonRun& Run, TLessonView& View) {
    if (Run.Step != TLessonStep::Awaiting) return false;
    View.StopPromptScroller();
    Run.RawAnswer = View.ReadAnswerFields();
    // A whole-number answer is entered with numerator 0; the denominator field is then ignored.
    if (Run.RawAnswer.Num == 0) Run.RawAnswer.Den = 1;
    const TMixedNumber& Solution = Run.Example.Solution;

    if (Run.RawAnswer == Solution) {
        ShowVerdict(Run, View, TLessonColour::Green, VerdictRight);
        View.DrawAnswer(Solution);
        View.EnableCommands(false, true);
        View.FocusControl(TLessonControl::NextButton);
        Run.AnswerShown = true;
        Run.ShownAnswer = Run.RawAnswer;
        Run.Step = TLessonStep::Solved;
        return true;
    }

    Run.NormalizedAnswer = Run.RawAnswer;
    if (Run.RawAnswer.Den > 0) NormalizeMixed(Run.NormalizedAnswer, Run.NormalizedAnswer);
    if (Run.NormalizedAnswer != Solution) {
        ShowVerdict(Run, View, TLessonColour::Red, VerdictError);
        Run.ErrorCount += 1;
        Run.ExampleHadError = true;
        View.FocusControl(TLessonControl::WholePartField);
        return true;
    }

    // The value is right but the form is not. An answer that lacks both the whole part and the reduction
    // counts only as a whole-part miss.
    Run.ExampleHadShortcoming = true;
    Run.AnswerShown = true;
    Run.ShownAnswer = Run.RawAnswer;
    if (Run.RawAnswer.Num < Run.RawAnswer.Den) {
        ShowVerdict(Run, View, TLessonColour::Fuchsia, VerdictReduce);
        Run.ReductionMisses += 1;
        View.FocusControl(TLessonControl::NumeratorField);
    } else {
        ShowVerdict(Run, View, TLessonColour::Fuchsia, VerdictWholePart);
        Run.WholePartMisses += 1;
        View.FocusControl(TLessonControl::WholePartField);
    }
    View.DrawAnswer(Run.RawAnswer);
    return true;
}

bool NextExampleOrFinish(TLessonRun& Run, TLessonView& View) {
    if (Run.Step != TLessonStep::Solved) return false;
    if (Run.ExampleNo >= 8) {
        Run.Step = TLessonStep::Over;
        View.FinishLesson(
            {Run.LessonNo, Run.ErrorCount, Run.WholePartMisses, Run.ReductionMisses, Run.PupilName});
        View.StopPeriodicRedraw();
        return true;
    }
    const TLessonColour Outcome = Run.ExampleHadError         ? TLessonColour::Red
                                  : Run.ExampleHadShortcoming ? TLessonColour::Fuchsia
                                                              : TLessonColour::Green;
    View.SetProgressMark(Run.ExampleNo, Outcome);
    View.SetProgressMark(Run.ExampleNo + 1, TLessonColour::Yellow);
    MakeExample(Run, View);
    View.StartPromptScroller(false);
    return true;
}
