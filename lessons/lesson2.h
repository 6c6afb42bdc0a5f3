#pragma once
// Lesson 2: addition of fractions with equal denominators, now with a carry into the whole part, a
// whole-number result and a reducible result with a carry. No state, no preparation.

namespace lesson2 {

void MakeExample(int ExampleKind);

} // namespace lesson2
