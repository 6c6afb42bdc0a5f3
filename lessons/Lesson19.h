#pragma once
// Lesson 19: all four operations, two examples of each. Kinds 1 and 2 are sums, 3 and 4 differences, 5 and
// 6 products, 7 and 8 quotients. Six switches drawn at lesson start share out the special cases between
// the paired kinds, so that every run shows each case once.

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"

#include <array>
#include <cstdint>

namespace Lesson19 {

// What the lesson keeps across its eight examples.
struct TState {
    // The switches, drawn by PrepareLesson for the eight examples of a run.
    std::int32_t ReducedResultKind = 1;   // 1..4: the sum or difference whose result must reduce
    std::int32_t EqualNumeratorsKind = 1; // 1..4: the sum or difference with equal numerators
    std::int32_t BorrowKind = 3;          // 3 or 4: the difference that borrows a unit; the other does not
    std::int32_t CarryKind = 1;           // 1 or 2: the sum that carries into the whole part
    std::int32_t CancelKindOf58 = 5;      // 5 or 8: the one that cancels or comes out whole
    std::int32_t CancelKindOf67 = 6;      // 6 or 7: the one that cancels

    // Indexed 1..4 (element 0 is unused): [1] and [2] the denominators of A and B in kind 2, [3] and [4]
    // those of kind 4; 0 until the kind has run. Whichever of the two kinds comes second avoids all of them.
    std::array<std::int32_t, 5> UsedDenominators{};
};

class TUnit final : public TLessonUnit {
  public:
    void PrepareLesson(TGenerator& Gen) override;
    void MakeExample(TGenerator& Gen, int ExampleKind) override;
    TState State;
};

// The lesson's own addition and subtraction recipes. Each fills Gen.A and Gen.B, whole parts included; the
// subtractions leave A >= B. Only AddSharedFactorDenominators, AddReducingSum and
// SubSharedFactorDenominators read the lesson's state, for its UsedDenominators.

// Equal denominators. With a carry the fractional parts add up to at least 1 (exactly 1 counts here),
// without one to less.
void AddSameDenominators(TGenerator& Gen, TNumerators Numerators, TCarry Carry);
// One denominator divides the other. A required reduction takes the sum to a denominator below both.
void AddMultipleDenominators(TGenerator& Gen, TNumerators Numerators, TCarry Carry, TReduction Reduction);
// Denominators with a common factor, neither dividing the other, avoiding UsedDenominators[3] and [4].
void AddSharedFactorDenominators(TGenerator& Gen, const TState& State, TNumerators Numerators, TCarry Carry);
// As AddSharedFactorDenominators, and the sum written over the least common
// denominator still reduces; never two unit fractions.
void AddReducingSum(TGenerator& Gen, const TState& State, TCarry Carry);

// A whole number 1..6, stored as (k, 0, 2), minus a fraction or mixed number below it.
void SubFractionFromWhole(TGenerator& Gen);
// One denominator divides the other. A required reduction: the difference over the least common
// denominator reduces. Different numerators are drawn and may still come out equal.
void SubMultipleDenominators(TGenerator& Gen, TNumerators Numerators, TBorrow Borrow, TReduction Reduction);
// Equal denominators, A's fraction the larger.
void SubSameDenominators(TGenerator& Gen, TReduction Reduction);
// Equal denominators, A's fraction the smaller.
void SubSameDenominatorsBorrow(TGenerator& Gen, TReduction Reduction);
// Denominators with a common factor, neither dividing the other, avoiding UsedDenominators[1] and [2].
void SubSharedFactorDenominators(TGenerator& Gen, const TState& State, TNumerators Numerators, TBorrow Borrow,
                                 TReduction Reduction);

} // namespace Lesson19
