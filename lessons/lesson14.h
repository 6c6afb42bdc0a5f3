#pragma once
// Lesson 14: every kind of product, from two proper fractions up to two mixed numbers.

#include <cstdint>

namespace lesson14 {

// Drawn by PrepareLesson for the eight examples of a run.
inline std::int32_t ReducibleProductKind = 1; // 1, 3 or 5: the one of these kinds that must cancel
inline std::int32_t WholeFirstOf23 = 2; // 2 or 3: the one of these kinds that shows the whole number first
inline std::int32_t WholeFirstOf45 = 4; // 4 or 5: likewise

void MakeExample(int ExampleKind);
void PrepareLesson();

} // namespace lesson14
