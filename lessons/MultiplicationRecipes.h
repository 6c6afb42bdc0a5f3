#pragma once
// The multiplication recipes: each fills the example's operands (Gen.A and Gen.B) with one product of a
// given shape and touches nothing else. Every lesson with products (12 to 14, 18, 19) calls these, so a kind
// of one lesson makes exactly the draws, in the same order, as the same recipe in another.
//
// A is the operand the recipe builds first: the fraction or mixed number when a whole number takes part
// (the whole number k is always B, stored as (k, 0, 1)), the mixed number when a proper fraction takes part.
// The recipes never swap; the lessons decide the order shown.
//
// Every recipe accepts a further test of the caller (a TExtraTest of the lesson contract). It runs only on an
// attempt that has passed all of the recipe's own tests, right where the recipe would accept it; when it
// returns true the attempt is rejected exactly as the recipe's own last test would reject it, back to the
// recipe's outer loop, and whatever the recipe draws before that loop stays. Without one the recipe runs
// unchanged.

#include "lessons/LessonContract.h"

#include <cstdint>

namespace MultiplicationRecipes {

// Proper fraction times proper fraction.

// An irreducible product; A.Den != B.Den, A.Num != B.Num, both products of like terms at most 150.
void MulNoCancel(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// The draws of MulNoCancel with its size tests only; with MustCancel a cross pair must share a divisor.
void MulProperPair(TGenerator& Gen, bool MustCancel, TExtraTest ExtraTest = nullptr);
// Equal numerators, no cancellation.
void MulSameNumerators(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// Equal denominators, no cancellation.
void MulSameDenominators(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// A fraction times itself.
void MulSquare(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// A.Num equals B.Den, so they cancel completely.
void MulNumeratorIsDenominator(TGenerator& Gen, TExtraTest ExtraTest = nullptr);

// The step shared by the next five recipes, once A.Num and B.Den have been chosen: draws A.Den above A.Num
// and B.Num below B.Den and normalises both (which may change the chosen A.Num and B.Den).
void CompleteCrossPair(TGenerator& Gen);

// One cancellation of A.Num against B.Den by a common factor, neither dividing the other.
void MulCommonFactor(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// One cancellation, A.Num a multiple of B.Den.
void MulNumeratorMultiple(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// One cancellation, B.Den a multiple of A.Num.
void MulDenominatorMultiple(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// Both cross pairs cancel, and in at least one of them one number divides the other.
void MulTwoCancelsDivisible(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// Both cross pairs cancel, each by a proper common factor.
void MulTwoCancelsCommon(TGenerator& Gen, TExtraTest ExtraTest = nullptr);

// Proper fraction A times whole number B.

// B is a multiple of A.Den, so the product is whole.
void MulByWholeToWhole(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// B and A.Den divide neither each other; with MustShare they also have a common divisor.
void MulByWholeShared(TGenerator& Gen, bool MustShare, TExtraTest ExtraTest = nullptr);
// B prime to A.Den.
void MulByWholeCoprime(TGenerator& Gen, TExtraTest ExtraTest = nullptr);

// Mixed number A times whole number B; A's whole part is drawn once and survives every rejection.

void MulMixedByWholeToWhole(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
void MulMixedByWhole(TGenerator& Gen, bool MustShare, TExtraTest ExtraTest = nullptr);

// Mixed number A times proper fraction B.

// Both cross pairs cancel completely: a whole product.
void MulMixedByFractionToWhole(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// The draws of MulMixedByFractionToWhole, keeping only products that are not whole.
void MulMixedByFractionPartial(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// No cancellation.
void MulMixedByFractionNoCancel(TGenerator& Gen, TExtraTest ExtraTest = nullptr);

// Mixed number times mixed number.

// A whole product.
void MulMixedToWhole(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// No cancellation; the improper numerators multiply to less than 200.
void MulMixedNoCancel(TGenerator& Gen, TExtraTest ExtraTest = nullptr);
// The draws of MulMixedNoCancel; at least one cancellation, but not a whole product.
void MulMixedCancel(TGenerator& Gen, TExtraTest ExtraTest = nullptr);

} // namespace MultiplicationRecipes
