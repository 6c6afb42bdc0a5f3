#pragma once
// Lesson 10: subtraction, all cases. One of kinds 6 to 8, drawn at lesson start, uses equal numerators, and
// the second of kinds 7 and 8 makes up for a borrow or a reduction that the first did not show.

#include "lessons/LessonContract.h"

#include <cstdint>

namespace Lesson10 {

// What the lesson keeps across its eight examples.
struct TState {
    std::int32_t EqualNumeratorKind = 6; // 6..8
    std::int32_t Kinds7and8Made = 0;     // examples of kinds 7 and 8 begun in the running lesson
    std::int32_t BorrowsShown = 0;       // accepted examples of kinds 7 and 8 with a borrow
    bool ReducibleShown = false;         // the last example of kind 7 or 8 had a difference that reduces
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

} // namespace Lesson10
