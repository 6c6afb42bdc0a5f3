#pragma once
// Lesson 8: subtraction with different denominators and no borrow in the fractions. The whole parts follow
// a second random permutation of the kinds, and which differences reduce follows LessonRunCount.

#include <array>
#include <cstdint>

namespace lesson8 {

// A permutation of 1..8, indexed 1..8 (element 0 is unused): WholePartOrder[k] mod 4 is the whole-part
// pattern of kind k. PrepareLesson takes the runner's ExampleOrder for it.
inline std::array<std::int32_t, 9> WholePartOrder{};

// Sets A.Whole and B.Whole for kind Kind by its pattern.
void WholePartsByPattern(int Kind);

void MakeExample(int ExampleKind);
void PrepareLesson();

} // namespace lesson8
