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
void MakeNextExample(TLessonView& View);
void JudgeAnswer(TLessonView& View);
void NextExampleOrFinish(TLessonView& View);

// The exact result of OperandA SignText OperandB, in normal form.
TMixedNumber ComputeSolution();
