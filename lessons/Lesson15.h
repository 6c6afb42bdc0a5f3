#pragma once
// Lesson 15: division of whole numbers and proper fractions, through the cancellations a quotient of two
// fractions can have.

#include "lessons/LessonContract.h"

#include <cstdint>

namespace Lesson15 {

// What the lesson keeps across its eight examples.
struct TState {
    // The one kind of 5 and 6 that works on the denominators (5 or 6); the other works on the numerators.
    std::int32_t DenominatorKind = 5;
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

// Kinds 5 and 6 with a given DenominatorKind, which lesson 16 repeats with its own.
void EqualPartsQuotient(TGenerator& Gen, std::int32_t LessonDenominatorKind);
void OneCancellationQuotient(TGenerator& Gen, std::int32_t LessonDenominatorKind);

} // namespace Lesson15
