#pragma once
// The addition recipes that more than one lesson runs: each is a rejection loop on the example's operands A
// and B, and a lesson that calls one makes exactly the draws, in the same order, that the same recipe makes
// in another lesson. Lessons 2 to 5 and 11 share them.
//
// The whole parts belong to the caller unless a recipe says otherwise: A.Whole is never touched, so a whole
// part drawn before the call stays through all attempts.
//
// The caller's tests (TExtraTest, from the lesson contract) only read what the attempt has drawn; one that
// returns true rejects the attempt and everything the recipe draws is drawn again.
//
// With TNumerators::Equal, B := (0, A.Num, B.Den) is kept only when it neither reduces nor turns improper;
// with Different, B.Num := Random(B.Den - 1) + 1 is refused when it equals A.Num. TCarry::With asks for
// fractions that add up to more than 1, Without for less than 1.

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"

#include <cstdint>

namespace AdditionRecipes {

// Draws B's denominator for a given A.Den by a loop of its own and returns it.
using TSecondDenominator = std::int32_t (*)(TGenerator& Gen, std::int32_t ADen);

// DrawSecondDenominator with its bound of 200 on the product of the denominators.
std::int32_t SecondDenominatorUpTo200(TGenerator& Gen, std::int32_t ADen);

// A's fraction over a denominator drawn from 10..21, refused when it reduces to DenAbove or below or when
// Excluded refuses it (Excluded sees A alone); B gets the fraction that completes A's to 1 over the same
// denominator. Both whole parts are the caller's.
void FractionsSummingToOne(TGenerator& Gen, std::int32_t DenAbove, const TExtraTest& Excluded = {});

// Two fractions over one denominator 3..21 whose sum is not exactly 1, with B.Whole := Random(6) drawn in
// every attempt. Excluded sees A's fraction before B is drawn; ExtraTest sees the whole attempt.
void SameDenominatorPair(TGenerator& Gen, const TExtraTest& Excluded, const TExtraTest& ExtraTest);

// Coprime denominators: A's fraction over 2..21, B's denominator by SecondDenominator, B.Whole :=
// Random(6) in every attempt.
void CoprimePair(TGenerator& Gen, TNumerators Numerators, TCarry Carry, const TExtraTest& ExtraTest = {},
                 TSecondDenominator SecondDenominator = SecondDenominatorUpTo200);

// One denominator a multiple of the other, both at least 3 and different: A's fraction over 3..21, B's
// denominator by SecondDenominatorUpTo200, B.Whole := Random(6) in every attempt.
void MultiplePair(TGenerator& Gen, TNumerators Numerators, TCarry Carry, const TExtraTest& ExtraTest = {});

// Common-divisor denominators of at least 4: A's fraction over 4..21 with A.Num at most A.Den - 3 before
// the reduction, B's denominator by SecondDenominatorUpTo200. B.Whole := Random(6) is drawn in every
// attempt when BWholeEachAttempt holds, and left to the caller otherwise.
void CommonDivisorPair(TGenerator& Gen, TNumerators Numerators, TCarry Carry,
                       const TExtraTest& ExtraTest = {}, bool BWholeEachAttempt = true);

// Two fractions over different denominators, A's 3..12, B's 3..21 with a product of about 200 at most, not
// both with numerator 1, whose sum over the least common denominator reduces. ExtraTest runs before the
// reduction test. Both whole parts are the caller's.
void ReducibleOverLeastCommonDenominator(TGenerator& Gen, const TExtraTest& ExtraTest);

} // namespace AdditionRecipes
