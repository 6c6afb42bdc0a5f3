#pragma once
// The lesson run: eight examples of one lesson, the answer check and its counters.

#include "arith/MixedNumber.h"
#include "lessons/LessonContract.h"
#include "runner/LessonView.h"

#include <cstdint>
#include <string>

// Set by the chooser (0 until the first pick, then 1..19).
inline std::int32_t LessonNo = 0;
// Set by the greeting window.
inline std::string PupilName;
// Screen height div 32, in points; set when the greeting window is created.
inline std::int32_t BaseFontSize = 0;

inline std::int32_t ExampleNo = 0; // 0 before the first example, then 1..8
inline std::int32_t ExampleKind = 0;
inline std::int32_t ExampleFontSize = 0;
inline std::int32_t ErrorCount = 0;
inline std::int32_t WholePartMisses = 0;
inline std::int32_t ReductionMisses = 0;
inline bool ExampleHadError = false;
inline bool ExampleHadShortcoming = false;
inline TMixedNumber RawAnswer;
inline TMixedNumber NormalizedAnswer;
inline TMixedNumber ShownAnswer;
inline bool AnswerShown = false;
inline std::string LessonTitle;

// Where the lesson stands; the steps below refuse what it does not allow, whatever the window lets through
// (a late click, a timer that fires after the window was shown anew).
enum class TLessonStep {
    Idle,     // no lesson started
    Starting, // started, the first example not yet made
    Awaiting, // an example waits for its right answer
    Solved,   // the example is answered right; Next is earned
    Over,     // the eighth Next ended the lesson
};
inline TLessonStep LessonStep = TLessonStep::Idle;

// The random draws the generator took for the current example (the pictures' colours not included).
inline std::uint64_t ExampleDraws = 0;

// Indices into PictureColours, chosen anew for every example.
inline std::int32_t PictureFillIndex = 0;
inline std::int32_t PictureOutlineIndex = 3;

inline const std::string PromptText = "Введи ответ и нажми кнопку \"OK\".";
inline const std::string VerdictRight = "ПРАВИЛЬНО!";
inline const std::string VerdictError = "ОШИБКА!";
inline const std::string VerdictWholePart = "Выдели целую часть!";
inline const std::string VerdictReduce = "Сократи дробь!";

// Resets the lesson of LessonNo and arms its first example. Returns false, doing nothing, when LessonNo
// has no lesson unit.
bool StartLesson(TLessonView& View);
// The first example of a started lesson; refused (false) at any other step.
bool MakeNextExample(TLessonView& View);
// Judges the answer fields; refused (false) unless an example awaits its answer.
bool JudgeAnswer(TLessonView& View);
// Moves on from a solved example or ends the lesson after the eighth; refused (false) otherwise.
bool NextExampleOrFinish(TLessonView& View);

// The exact result of OperandA SignText OperandB, in normal form.
TMixedNumber ComputeSolution();
