#pragma once
// Lesson 12: products of two proper fractions, through the ways a product can or cannot be cancelled.
// No state, no preparation.

#include "lessons/LessonContract.h"

namespace Lesson12 {

class TUnit final : public TLessonUnit {
  public:
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
};

} // namespace Lesson12
