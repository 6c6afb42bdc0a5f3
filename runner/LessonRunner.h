#pragma once
// The lesson run: eight examples of one lesson, the answer check and its counters.

#include "lessons/LessonContract.h"
#include "runner/LessonView.h"

#include <cstdint>
#include <memory>
#include <string>

// What the pupil chose before a lesson: the chooser sets the lesson, the greeting the name.
struct TPupilChoice {
    std::int32_t LessonNo = 0; // 0 until the first pick, then 1..LessonCount
    std::string PupilName;
};

// Where the lesson stands; the steps below refuse what it does not allow, whatever the window lets through
// (a late click, a timer that fires after the window was shown anew).
enum class TLessonStep {
    Idle,     // no lesson started
    Starting, // started, the first example not yet made
    Awaiting, // an example waits for its right answer
    Solved,   // the example is answered right; Next is earned
    Over,     // the eighth Next ended the lesson
};

// The lesson being run, and what carries over from one lesson start to the next (the run count). The steps
// below take it and change it; the window and the tests only read it.
struct TLessonRun {
    explicit TLessonRun(TRandomSource& DrawFrom) : Source(DrawFrom) {}
    TLessonRun(const TLessonRun&) = delete;
    TLessonRun& operator=(const TLessonRun&) = delete;

    // The source every example and its pictures draw from.
    TRandomSource& Source;
    // Lessons started since the run was made, including the running one; generators vary their kinds by it.
    std::int32_t LessonRunCount = 0;

    std::int32_t LessonNo = 0;
    std::string LessonTitle;
    std::string PupilName;
    TLessonStep Step = TLessonStep::Idle;

    std::unique_ptr<TLessonUnit> Unit; // the running lesson's unit, with its state
    TExampleOrder ExampleOrder{};
    TExample Example;
    std::int32_t ExampleNo = 0; // 0 before the first example, then 1..8
    std::int32_t ExampleKind = 0;
    // Screen height div 32, in points, as the lesson's start was given it; the example is drawn at twice it.
    std::int32_t BaseFontSize = 0;
    std::int32_t ExampleFontSize = 0;
    // The random draws the generator took for the current example (the pictures' colours not included).
    std::uint64_t ExampleDraws = 0;
    // Indices into PictureColours of the operand pictures' fill and outline, chosen anew for every example.
    std::int32_t PictureFillIndex = 0;
    std::int32_t PictureOutlineIndex = 3;

    std::int32_t ErrorCount = 0;
    std::int32_t WholePartMisses = 0;
    std::int32_t ReductionMisses = 0;
    bool ExampleHadError = false;
    bool ExampleHadShortcoming = false;

    // The answer as typed (a numerator of 0 makes it a whole number), its normal form, and the one drawn
    // after " = " once the value is right.
    TMixedNumber RawAnswer;
    TMixedNumber NormalizedAnswer;
    TMixedNumber ShownAnswer;
    bool AnswerShown = false;

    // The running unit as its own type, for what only that lesson keeps.
    template <class TUnit> const TUnit& UnitAs() const { return dynamic_cast<const TUnit&>(*Unit); }
};

inline const std::string PromptText = "Введи ответ и нажми кнопку \"OK\".";
inline const std::string VerdictRight = "ПРАВИЛЬНО!";
inline const std::string VerdictError = "ОШИБКА!";
inline const std::string VerdictWholePart = "Выдели целую часть!";
inline const std::string VerdictReduce = "Сократи дробь!";

// Resets Run for Choice's lesson and arms its first example. Returns false, doing nothing, when the lesson
// number has no lesson.
bool StartLesson(TLessonRun& Run, TLessonView& View, const TPupilChoice& Choice, std::int32_t BaseFontSize);
// The first example of a started lesson; refused (false) at any other step.
bool MakeNextExample(TLessonRun& Run, TLessonView& View);
// Judges the answer fields; refused (false) unless an example awaits its answer.
bool JudgeAnswer(TLessonRun& Run, TLessonView& View);
// Moves on from a solved example, or after the eighth ends the lesson and hands its outcome to the view;
// refused (false) otherwise.
bool NextExampleOrFinish(TLessonRun& Run, TLessonView& View);
