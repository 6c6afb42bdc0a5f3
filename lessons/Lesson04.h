#pragma once
// Lesson 4: addition of fractions with different denominators, with and without a carry. No state; every
// kind shows one variant in a run with an odd lesson run count and the complementary one in an even run.

#include "lessons/LessonContract.h"

namespace Lesson04 {

class TUnit final : public TLessonUnit {
  public:
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
};

} // namespace Lesson04
