#pragma once
// Lesson 2: addition of fractions with equal denominators, now with a carry into the whole part, a
// whole-number result and a reducible result with a carry. No state, no preparation.

#include "lessons/LessonContract.h"

namespace Lesson02 {

class TUnit final : public TLessonUnit {
  public:
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
};

} // namespace Lesson02
