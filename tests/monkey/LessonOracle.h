#pragma once
// What a lesson may look like after any action of a pupil: the lesson run's state and what the lesson window
// shows, held against a record of the verdicts seen so far. The monkey asks it after every single action.

#include "arith/MixedNumber.h"
#include "runner/LessonRunner.h"
#include "runner/LessonWindow.h"

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the action just taken could do, worked out before it was taken from what was enabled then.
struct TCommandsGiven {
    bool MayJudge = false, MustJudge = false;   // OK, at the moment the command was given
    bool MayMoveOn = false, MustMoveOn = false; // Next, likewise
    bool MayStart = false;                      // the window was shown for a new lesson
    // The widget a key went to, and the digit if it was one: a field that has just taken the focus (or been
    // clicked into) has its text selected, so the digit replaces it.
    QPointer<QWidget> KeyReceiver;
    QPointer<QWidget> DigitReceiver;
    QChar Digit;
    // The widget a mouse click hit.
    QPointer<QWidget> Clicked;
};

enum class TVerdict { None, Right, Error, WholePart, Reduce };

// The verdict an answer earns, worked out anew from the answer and the exact result (in normal form) alone.
TVerdict VerdictOf(const TMixedNumber& Answer, const TMixedNumber& Result);

class TLessonOracle {
  public:
    // Checks can be left out by name, to look past a known fault: "late-command" (a command acts later than
    // it is given, or not at all), "fields-shown" (the fields show other than what was judged),
    // "digits-only", "fresh-field" (a field that takes the focus keeps its text under the first digit),
    // "stale-example" (a new lesson shows the previous one's example). Lesson is the run the window drives,
    // Chosen what the pupil chose for it.
    TLessonOracle(TLessonWindow& Window, const TLessonRun& Lesson, const TPupilChoice& Chosen,
                  std::vector<std::string> IgnoredChecks)
        : Form(Window), Run(Lesson), Choice(Chosen), Ignored(std::move(IgnoredChecks)) {}

    // Empty when the state after the action is a lawful one; otherwise what is wrong, in words.
    std::string Check(const TCommandsGiven& Given);

    // What a run went through, so that a short run can be seen to reach far enough.
    struct TTally {
        int Lessons = 0, LessonsFinished = 0;
        std::array<int, 5> Verdicts{}; // by TVerdict
    };
    const TTally& Tally() const { return Counted; }

  private:
    struct TExampleRecord {
        bool Error = false, Shortcoming = false, Right = false;
    };
    struct TLessonRecord {
        std::int32_t RunCount = 0;
        std::int32_t ExampleNo = 0;
        std::int32_t Errors = 0, WholePartMisses = 0, ReductionMisses = 0;
        std::array<TExampleRecord, 9> Examples{}; // 1..8
        TVerdict LastVerdict = TVerdict::None;    // of the current example
        bool Over = false;
    };

    std::string CheckStart(const TCommandsGiven& Given);
    std::string CheckVerdicts(const TCommandsGiven& Given);
    std::string CheckVerdictShown(TVerdict Verdict);
    std::string CheckMoveOn(const TCommandsGiven& Given);
    std::string CheckInvariants() const;
    std::string CheckTyping(const TCommandsGiven& Given);
    std::string CheckFieldsAreZero() const;
    QColor MarkColour(int Mark) const;

    bool On(const std::string& Name) const;

    TLessonWindow& Form;
    const TLessonRun& Run;
    const TPupilChoice& Choice;
    const std::vector<std::string> Ignored;
    TLessonRecord Record;
    TTally Counted;
    // Whether an example was ever drawn: only then can a new lesson show a stale one.
    bool ExampleEverDrawn = false;
    // The focused control after the previous action, and the field that took the focus with it.
    QPointer<QWidget> LastFocus;
    QPointer<TSpinEdit> FreshField;
    // The example the fields were last set for: a new one rewrites them, focus or not.
    std::int32_t FieldsExample = 0, FieldsLesson = 0;
};

// Whether a label or a cell that has only so much room shows Name: whole, or its start cut off with "…".
bool ShowsName(const QString& Shown, const QString& Name);

// The answer field a widget belongs to (the spin box or its inner edit); null for any other widget.
TSpinEdit* AnswerFieldOf(const TLessonWindow& Form, const QWidget* Widget);
