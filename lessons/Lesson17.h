#pragma once
// Lesson 17: division in all its cases, mixed numbers on either side.

#include "lessons/LessonContract.h"

#include <array>
#include <cstdint>

namespace Lesson17 {

// What the lesson keeps across its eight examples.
struct TState {
    // The one kind of 1 and 2 whose numbers must share a factor (1 or 2); the other kind's must be coprime.
    std::int32_t CommonFactorKind = 1;
    // Whole numbers shown in this run, indexed 1..4 (element 0 is unused): [1] dividend and [2] divisor of
    // kind 1, [3] divisor of kind 2, [4] dividend of kind 3; 0 while the kind has not run.
    std::array<std::int32_t, 5> UsedWholes{};
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

} // namespace Lesson17
