#pragma once
// Lesson 16: division of fractions and whole numbers, the whole number on either side.

#include <array>
#include <cstdint>

namespace lesson16 {

// As in lesson 15: the one kind of 5 and 6 that works on the denominators.
inline std::int32_t DenominatorKind = 5;

// Whole numbers shown in this run, indexed 1..4 (element 0 is unused): [1] dividend and [2] divisor of
// kind 1, [3] divisor of kind 2, [4] dividend of kind 3; 0 while the kind has not run.
inline std::array<std::int32_t, 5> UsedWholes{};

void PrepareLesson();
void MakeExample(int ExampleKind);

} // namespace lesson16
