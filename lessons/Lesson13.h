#pragma once
// Lesson 13: products of two proper fractions, and of a proper fraction and a whole number.

#include "lessons/LessonContract.h"

#include <cstdint>

namespace Lesson13 {

// What the lesson keeps across its eight examples.
struct TState {
    // 1: kind 3 shows the whole number first; 0: kind 4 does. Drawn by PrepareLesson.
    std::int32_t WholeFirstFlag = 0;
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

} // namespace Lesson13
