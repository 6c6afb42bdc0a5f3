#pragma once
// Lesson 16: division of fractions and whole numbers, the whole number on either side.

#include "lessons/LessonContract.h"

#include <array>
#include <cstdint>

namespace Lesson16 {

// What the lesson keeps across its eight examples.
struct TState {
    // As in lesson 15: the one kind of 5 and 6 that works on the denominators.
    std::int32_t DenominatorKind = 5;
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

} // namespace Lesson16
