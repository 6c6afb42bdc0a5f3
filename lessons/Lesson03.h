#pragma once
// Lesson 3: addition of fractions with different denominators whose fractions add up to less than 1,
// over coprime, multiple and common-divisor denominators. No state, no preparation.

#include "lessons/LessonContract.h"

namespace Lesson03 {

class TUnit final : public TLessonUnit {
  public:
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
};

} // namespace Lesson03
