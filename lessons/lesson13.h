#pragma once
// Lesson 13: products of two proper fractions, and of a proper fraction and a whole number.

#include <cstdint>

namespace lesson13 {

// 1: kind 3 shows the whole number first; 0: kind 4 does. Drawn by PrepareLesson.
inline std::int32_t WholeFirstFlag = 0;

void MakeExample(int ExampleKind);
void PrepareLesson();

} // namespace lesson13
