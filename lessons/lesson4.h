#pragma once
// Lesson 4: addition of fractions with different denominators, with and without a carry. No state; every
// kind shows one variant in a run with an odd LessonRunCount and the complementary one in an even run.

namespace lesson4 {

void MakeExample(int ExampleKind);

} // namespace lesson4
