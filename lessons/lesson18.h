#pragma once
// Lesson 18: multiplication (kinds 1 to 4) and division (kinds 5 to 8) together.

#include <cstdint>

namespace lesson18 {

// Drawn by PrepareLesson for the eight examples of a run.
inline std::int32_t MulVariant = 0; // 0 or 1: which variants multiplication kinds 1, 2 and 4 show
inline std::int32_t DivVariant = 5; // 5 or 6: which variants division kinds 5 and 6 show

// The whole numbers that kinds 1 and 5 showed in this run, 0 until the kind has run; whichever of the two
// comes later avoids the other's.
inline std::int32_t MulWhole = 0;
inline std::int32_t DivWhole = 0;

void PrepareLesson();
void MakeExample(int ExampleKind);

} // namespace lesson18
