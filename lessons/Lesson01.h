#pragma once
// Lesson 1: addition of fractions with equal denominators whose fractional parts add up to at most 1.
// No state, no preparation.

#include "lessons/LessonContract.h"

namespace Lesson01 {

class TUnit final : public TLessonUnit {
  public:
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
};

// The recipes of kinds 1 and 7, which later addition lessons reuse unchanged.
void WholeNumberPlusFraction(TGenerator& Gen); // without the final swap
void ReducibleSum(TGenerator& Gen);

} // namespace Lesson01
