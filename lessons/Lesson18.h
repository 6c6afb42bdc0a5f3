#pragma once
// Lesson 18: multiplication (kinds 1 to 4) and division (kinds 5 to 8) together.

#include "lessons/LessonContract.h"

#include <cstdint>

namespace Lesson18 {

// What the lesson keeps across its eight examples.
struct TState {
    // Drawn by PrepareLesson for the eight examples of a run.
    std::int32_t MulVariant = 0; // 0 or 1: which variants multiplication kinds 1, 2 and 4 show
    std::int32_t DivVariant = 5; // 5 or 6: which variants division kinds 5 and 6 show

    // The whole numbers that kinds 1 and 5 showed in this run, 0 until the kind has run; whichever of the
    // two comes later avoids the other's.
    std::int32_t MulWhole = 0;
    std::int32_t DivWhole = 0;
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

} // namespace Lesson18
