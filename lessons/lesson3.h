#pragma once
// Lesson 3: addition of fractions with different denominators whose fractions add up to less than 1,
// over coprime, multiple and common-divisor denominators. No state, no preparation.

namespace lesson3 {

void MakeExample(int ExampleKind);

} // namespace lesson3
