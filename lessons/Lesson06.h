#pragma once
// Lesson 6: subtraction with equal denominators and no borrow from the whole part. No state, no preparation.

#include "lessons/LessonContract.h"

#include <cstdint>

namespace Lesson06 {

class TUnit final : public TLessonUnit {
  public:
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
};

// The recipes of kinds 2, 3 and 7, which lessons 7 and 10 reuse.

// Equal fractional parts, a whole-number result: A.Whole := Random(WholeChoices) + 2, B.Whole below it.
void EqualFractionalParts(TGenerator& Gen, std::int32_t WholeChoices);
// A mixed number with whole part 3..5 minus a whole number 2..A.Whole.
void MixedMinusWholeNumber(TGenerator& Gen);
// A reducible difference without a borrow, A.Whole 0..5 and B.Whole below it (0 when A.Whole is 0).
void ReducibleWithoutBorrow(TGenerator& Gen);

} // namespace Lesson06
