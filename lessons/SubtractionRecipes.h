#pragma once
// The subtraction recipes: each runs its own rejection loop on the generator's operands A and B and leaves
// two proper fractions in lowest terms. Lessons 6 to 11 call these, so a kind of one lesson makes exactly the
// draws, in the same order, as the same recipe in another.
//
// The whole parts are the caller's. The recipes never change A.Whole, so a whole part drawn before the call
// stays; B is written as a proper fraction with B.Whole = 0, to be given its whole part afterwards.
//
// Every recipe accepts a further test of the caller (a TExtraTest of the lesson contract). It runs only on an
// attempt that has passed all of the recipe's own tests, right where the recipe would accept it; when it
// returns true the attempt is rejected exactly as the recipe's own last test would reject it, and everything
// the recipe draws is drawn again. Without one the recipe runs unchanged.

#include "arith/MixedNumber.h"
#include "lessons/LessonContract.h"

#include <cstdint>

namespace SubtractionRecipes {

// X's fraction with a denominator 6..21 after reduction (drawn over 5..21). X.Whole is kept.
void FractionWithLargeDenominator(TGenerator& Gen, TMixedNumber& X, const TExtraTest& ExtraTest = nullptr);

// Two fractions over one denominator 3..21, B's numerator below A's (A.Num at least 2).
void PairWithoutBorrow(TGenerator& Gen, const TExtraTest& ExtraTest = nullptr);

// Two fractions over one denominator 3..21, B's numerator above A's: A - B needs a borrow.
void PairWithBorrow(TGenerator& Gen, const TExtraTest& ExtraTest = nullptr);

// Two fractions over one denominator D = m * q (at most 22) whose difference S / D, S = m * p, reduces by m
// to a fraction p / q drawn first; A's fraction is the larger.
void ReducibleDifferenceWithoutBorrow(TGenerator& Gen, const TExtraTest& ExtraTest = nullptr);

// As above, but A's fraction is the smaller by D - S, so after the borrow the fractional part of the
// difference is S / D.
void ReducibleDifferenceWithBorrow(TGenerator& Gen, const TExtraTest& ExtraTest = nullptr);

} // namespace SubtractionRecipes
