#pragma once
// Lesson 15: division of whole numbers and proper fractions, through the cancellations a quotient of two
// fractions can have.

#include <cstdint>

namespace lesson15 {

// The one kind of 5 and 6 that works on the denominators (5 or 6); the other works on the numerators.
inline std::int32_t DenominatorKind = 5;

void PrepareLesson();
void MakeExample(int ExampleKind);

// Kinds 5 and 6 with a given DenominatorKind, which lesson 16 repeats with its own.
void EqualPartsQuotient(std::int32_t LessonDenominatorKind);
void OneCancellationQuotient(std::int32_t LessonDenominatorKind);

} // namespace lesson15
