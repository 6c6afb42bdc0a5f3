#pragma once
// Lesson 7: subtraction with equal denominators, with and without a borrow from the whole part. No state,
// no preparation.

#include "lessons/LessonContract.h"

namespace Lesson07 {

class TUnit final : public TLessonUnit {
  public:
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
};

} // namespace Lesson07
