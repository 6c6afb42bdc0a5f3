#pragma once
// Lesson 14: every kind of product, from two proper fractions up to two mixed numbers.

#include "lessons/LessonContract.h"

#include <cstdint>

namespace Lesson14 {

// What the lesson keeps across its eight examples.
struct TState {
    // Drawn by PrepareLesson for the eight examples of a run.
    std::int32_t ReducibleProductKind = 1; // 1, 3 or 5: the one of these kinds that must cancel
    std::int32_t WholeFirstOf23 = 2;       // 2 or 3: the one of these kinds that shows the whole number first
    std::int32_t WholeFirstOf45 = 4;       // 4 or 5: likewise
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

} // namespace Lesson14
