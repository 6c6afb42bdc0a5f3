#pragma once
// Everything a lesson step does to the lesson window, asked of the window through plain calls. The lesson
// window implements it; the examples tool and the tests implement it without a screen.

#include "arith/MixedNumber.h"
#include "runner/LessonOutcome.h"

#include <string>

// The colours the runner asks for by name; the window maps them to its palette.
enum class TLessonColour { ButtonFace, Navy, White, Green, Red, Fuchsia, Yellow, Teal };

enum class TLessonControl { WholePartField, NumeratorField, DenominatorField, NextButton };

struct TLessonView {
    virtual ~TLessonView() = default;

    virtual void SetCaption(const std::string& Caption) = 0;
    // The greeting above the example: the pupil's name, then what follows it ("!"). Kept apart so that a
    // window short of room can shorten the name and keep the rest.
    virtual void ShowGreeting(const std::string& Name, const std::string& After) = 0;
    // Progress mark 1..8.
    virtual void SetProgressMark(int Mark, TLessonColour Colour) = 0;
    // OK and its pop-up item; Next and its pop-up item.
    virtual void EnableCommands(bool OkEnabled, bool NextEnabled) = 0;
    virtual void SetAnswerFieldsToZero() = 0;
    virtual void FocusControl(TLessonControl Control) = 0;
    // The three answer fields: whole part, numerator, denominator.
    virtual TMixedNumber ReadAnswerFields() = 0;

    // Paints both side boxes navy and pictures the example's operands in the colours the runner chose.
    virtual void DrawOperandPictures() = 0;
    virtual void ClearExampleArea() = 0;
    // The example, centred, followed by " = ?".
    virtual void DrawExample() = 0;
    // Replaces what stands after " = " by Answer, in navy.
    virtual void DrawAnswer(const TMixedNumber& Answer) = 0;

    // Message panel: colour, text, its colour and point size; the text is centred and shown.
    virtual void ShowMessage(TLessonColour PanelColour, const std::string& Text, TLessonColour TextColour,
                             int PointSize) = 0;

    // Timer1: fires once, 100 ms later, and the window then calls MakeNextExample.
    virtual void StartStartTimer() = 0;
    // Timer2: the prompt scroller. StartLesson asks it to move right first.
    virtual void StartPromptScroller(bool RightFirst) = 0;
    virtual void StopPromptScroller() = 0;
    // Timer3: the periodic redraw of the example and the pictures.
    virtual void StartPeriodicRedraw() = 0;
    virtual void StopPeriodicRedraw() = 0;

    // After the eighth example: hands the lesson's outcome on, shows the summary and hides the lesson window.
    virtual void FinishLesson(const TLessonOutcome& Outcome) = 0;
};
