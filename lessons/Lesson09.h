#pragma once
// Lesson 9: subtraction with different denominators, with and without a borrow. Kinds 3 to 8 balance their
// borrows over the lesson, and a late example of kinds 5 to 8 is made to reduce unless an earlier attempt
// already found a reducible difference.

#include "lessons/LessonContract.h"

#include <cstdint>

namespace Lesson09 {

// What the lesson keeps across its eight examples.
struct TState {
    std::int32_t Kinds5to8Made = 0; // examples of kinds 5 to 8 begun in the running lesson
    std::int32_t BorrowCount = 0;   // accepted examples of kinds 3 to 8 whose fractions needed a borrow
    // Some attempt of kinds 5 to 8 in the running lesson, accepted or not, had a difference that reduces.
    bool ReducibleSeen = false;
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

// The recipes of kinds 1 and 2, which lesson 10 reuses.

// A whole number 1..6 minus a fraction or mixed number with a smaller whole part. ExtraTest, when given,
// may refuse B's fraction after the recipe's own test; the fraction is then drawn again (lesson 11 keeps
// denominators of other examples off it).
void WholeNumberMinusFraction(TGenerator& Gen, const TExtraTest& ExtraTest = nullptr);
// A mixed number with whole part 2..5 minus a whole number 1..A.Whole.
void MixedMinusWholeNumber(TGenerator& Gen);

// Gives the whole parts once the fractions stand: with a borrow A.Whole is at least 1 and B.Whole below it,
// without one B.Whole is at most A.Whole.
void WholePartsByBorrow(TGenerator& Gen);

} // namespace Lesson09
