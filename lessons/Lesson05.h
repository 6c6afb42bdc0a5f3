#pragma once
// Lesson 5: addition of fractions, all cases together. The examples of a group complement each other:
// the second of kinds 2 and 3 and the third of kinds 4 to 6 show the numerator case and the carry case
// that an earlier one of the group did not show.

#include "lessons/LessonContract.h"

#include <cstdint>

namespace Lesson05 {

// Which cases an example showed: exactly one of the first two and exactly one of the last two.
struct TExampleCases {
    bool EqualNumerators = false;
    bool DifferentNumerators = false;
    bool Carry = false;   // the fractions add up to more than 1
    bool NoCarry = false; // they add up to at most 1
};

// What the lesson keeps across its eight examples.
struct TState {
    std::int32_t SameDenCount = 0; // examples of kinds 2 and 3 made in the running lesson
    std::int32_t DiffDenCount = 0; // examples of kinds 4, 5 and 6 made in the running lesson
    // A denominator that the next example of kind 2, 3 or 7 must not use; 0 for none.
    std::int32_t AvoidDen = 0;
    TExampleCases SameDenCases; // what the first example of kinds 2 and 3 showed
    TExampleCases DiffDenCases; // what the second example of kinds 4, 5 and 6 showed
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

} // namespace Lesson05
