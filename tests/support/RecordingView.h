#pragma once
// A lesson window without a screen that remembers what the runner asked of it.

#include "runner/LessonRunner.h"
#include "runner/LessonView.h"
#include "support/LessonPrinting.h"

#include <array>
#include <string>
#include <vector>

struct TRecordingView : TLessonView {
    std::string Caption, Greeting, Message;
    TLessonColour PanelColour = TLessonColour::ButtonFace, MessageColour = TLessonColour::Navy;
    int MessagePointSize = 0;
    std::array<TLessonColour, 9> Marks{}; // indexed 1..8
    bool OkEnabled = true, NextEnabled = true;
    TLessonControl Focus = TLessonControl::WholePartField;
    TMixedNumber Fields;
    bool StartTimerArmed = false, ScrollerRunning = false, ScrollerRightFirst = false, RedrawRunning = false;
    bool Finished = false;
    TLessonOutcome Outcome; // what the eighth Next handed over
    int ExamplesDrawn = 0;
    std::vector<TMixedNumber> AnswersDrawn;

    // Types an answer into the three fields.
    void Type(const TMixedNumber& Answer) { Fields = Answer; }

    void SetCaption(const std::string& Text) override { Caption = Text; }
    void ShowGreeting(const std::string& Name, const std::string& After) override { Greeting = Name + After; }
    void SetProgressMark(int Mark, TLessonColour Colour) override {
        Marks.at(static_cast<std::size_t>(Mark)) = Colour;
    }
    void EnableCommands(bool Ok, bool Next) override {
        OkEnabled = Ok;
        NextEnabled = Next;
    }
    void SetAnswerFieldsToZero() override { Fields = {0, 0, 0}; }
    void FocusControl(TLessonControl Control) override { Focus = Control; }
    TMixedNumber ReadAnswerFields() override { return Fields; }
    void DrawOperandPictures() override {}
    void ClearExampleArea() override { AnswersDrawn.clear(); }
    void DrawExample() override { ++ExamplesDrawn; }
    void DrawAnswer(const TMixedNumber& Answer) override { AnswersDrawn.push_back(Answer); }
    void ShowMessage(TLessonColour Panel, const std::string& Text, TLessonColour TextColour,
                     int PointSize) override {
        PanelColour = Panel;
        Message = Text;
        MessageColour = TextColour;
        MessagePointSize = PointSize;
    }
    void StartStartTimer() override { StartTimerArmed = true; }
    void StartPromptScroller(bool RightFirst) override {
        ScrollerRunning = true;
        ScrollerRightFirst = RightFirst;
    }
    void StopPromptScroller() override { ScrollerRunning = false; }
    void StartPeriodicRedraw() override { RedrawRunning = true; }
    void StopPeriodicRedraw() override { RedrawRunning = false; }
    void FinishLesson(const TLessonOutcome& Given) override {
        Finished = true;
        Outcome = Given;
    }
};

// Makes the lesson's next example the way a pupil gets there: the first one as the start timer makes it,
// every later one by the right answer and Next.
inline void AdvanceToNextExample(TLessonRun& Run, TRecordingView& View) {
    if (Run.Step == TLessonStep::Starting) {
        MakeNextExample(Run, View);
        return;
    }
    View.Type(Run.Example.Solution);
    JudgeAnswer(Run, View);
    NextExampleOrFinish(Run, View);
}
