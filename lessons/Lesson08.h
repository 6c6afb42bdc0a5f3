#pragma once
// Lesson 8: subtraction with different denominators and no borrow in the fractions. The whole parts follow
// a second random permutation of the kinds, and which differences reduce follows the lesson run count.

#include "lessons/LessonContract.h"

#include <array>
#include <cstdint>

namespace Lesson08 {

// What the lesson keeps across its eight examples.
struct TState {
    // A permutation of 1..8, indexed 1..8 (element 0 is unused): WholePartOrder[k] mod 4 is the whole-part
    // pattern of kind k. PrepareLesson takes the runner's kinds' order for it.
    std::array<std::int32_t, 9> WholePartOrder{};
};

class TUnit final : public TLessonUnit {
  public:
    // Keeps the runner's order for the whole parts and draws the order the examples are made in.
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

// Sets A.Whole and B.Whole for kind Kind by its pattern.
void WholePartsByPattern(TGenerator& Gen, const TState& State, int Kind);

} // namespace Lesson08
