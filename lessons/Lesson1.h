#pragma once
// Lesson 1: addition of fractions with equal denominators whose fractional parts add up to at most 1.
// No state, no preparation.

namespace Lesson1 {

void MakeExample(int ExampleKind);

// The recipes of kinds 1 and 7, which later addition lessons reuse unchanged.
void WholeNumberPlusFraction(); // without the final swap
void ReducibleSum();

} // namespace Lesson1
