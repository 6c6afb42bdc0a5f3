#pragma once
// Lesson 17: division in all its cases, mixed numbers on either side.

#include <array>
#include <cstdint>

namespace lesson17 {

// The one kind of 1 and 2 whose numbers must share a factor (1 or 2); the other kind's must be coprime.
inline std::int32_t CommonFactorKind = 1;

// Whole numbers shown in this run, indexed 1..4 (element 0 is unused): [1] dividend and [2] divisor of
// kind 1, [3] divisor of kind 2, [4] dividend of kind 3; 0 while the kind has not run.
inline std::array<std::int32_t, 5> UsedWholes{};

void PrepareLesson();
void MakeExample(int ExampleKind);

} // namespace lesson17
