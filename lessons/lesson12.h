#pragma once
// Lesson 12: products of two proper fractions, through the ways a product can or cannot be cancelled.
// No state, no preparation.

namespace lesson12 {

void MakeExample(int ExampleKind);

} // namespace lesson12
