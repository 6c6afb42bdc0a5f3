#pragma once
// Lesson 7: subtraction with equal denominators, with and without a borrow from the whole part. No state,
// no preparation.

namespace lesson7 {

void MakeExample(int ExampleKind);

} // namespace lesson7
