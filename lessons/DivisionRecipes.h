#pragma once
// The division recipes that lessons 15 to 19 build their quotients from. Each recipe fills Gen.A (the
// dividend) and Gen.B (the divisor) with one example of its shape by rejection sampling, and nothing else
// except that the recipes that examine the quotient keep it in the example's Solution while they test it
// (the runner recomputes Solution afterwards). A lesson says which recipe a kind uses, with which options;
// the caller sets the operation. Whole numbers are written as (k, 0, 1).

#include "lessons/LessonContract.h"

#include <array>
#include <cstdint>

namespace DivisionRecipes {

// Where the quotient must lie. BelowOne demands A.Num * B.Den < A.Den * B.Num, Greater the opposite strict
// inequality; None tests neither.
enum class TQuotientDirection { None, BelowOne, Greater };

// Below one when Condition holds, above one otherwise.
inline TQuotientDirection BelowOneWhen(bool Condition) {
    return Condition ? TQuotientDirection::BelowOne : TQuotientDirection::Greater;
}

// What the two whole numbers of DivWholes must have in common.
enum class TWholesRule { None, Common, Coprime };

// How the dividend's whole part compares with the whole divisor in DivMixedByWhole.
enum class TWholePartOrder { None, Smaller, Larger };

enum class TDividendForm { ProperFraction, MixedNumber };

// What DivMixedPair demands of the quotient's whole part.
enum class TQuotientWholePartRule { None, AtLeastTwo, BelowOne };

// Which denominators DivMixedPair's first loop keeps: any, or only coprime ones.
enum class TDenominatorPair { Any, Coprime };

// Whether DivMixedPair's quotient cancels: Required, the denominators or the improper numerators share a
// factor; Excluded, the improper numerators are coprime.
enum class TCancellation { Excluded, Required };

// Whole numbers that earlier examples of the run have shown and that a recipe must not show again. A 0
// entry is a slot not yet filled and never matches, since whole numbers are at least 1. Tolerated is the
// number of coincidences (a shown whole number equal to an entry; an entry counts once for each whole
// number of the example that equals it) an example may still have; it stays 0 unless the entries leave
// the recipe no example at all.
struct TAvoidedWholes {
    std::array<std::int32_t, 4> Slots{};
    std::int32_t Tolerated = 0;
};

// How many entries of Avoided equal Whole.
std::int32_t Clashes(const TAvoidedWholes& Avoided, std::int32_t Whole);

// Whole number by whole number, quotient never whole. With DividendGreater the larger number is the
// dividend, otherwise the smaller one.
void DivWholes(TGenerator& Gen, bool DividendGreater, const TAvoidedWholes& Avoided, TWholesRule Rule);

// Proper fraction by proper fraction.
void DivNoCancel(TGenerator& Gen, TQuotientDirection Direction);
void DivDenominatorIsNumerator(TGenerator& Gen, TQuotientDirection Direction);
void DivNumeratorIsDenominator(TGenerator& Gen, TQuotientDirection Direction);
void DivSameDenominators(TGenerator& Gen, TQuotientDirection Direction);
void DivSameNumerators(TGenerator& Gen, TQuotientDirection Direction);
void DivDenominatorsShareFactor(TGenerator& Gen, TQuotientDirection Direction);
void DivNumeratorsShareFactor(TGenerator& Gen, TQuotientDirection Direction);
void DivTwoCancels(TGenerator& Gen, TQuotientDirection Direction);
void DivTwoCancelsToWhole(TGenerator& Gen);

// Proper fraction or mixed number by a whole number 2..6. Share demands that the divisor shares a factor
// with the dividend's numerator (IA for DivMixedByWhole), otherwise it must be prime to it. The Larger
// order needs a mixed dividend: a proper fraction's whole part 0 never exceeds the divisor.
void DivFractionByWhole(TGenerator& Gen, bool Share, const TAvoidedWholes& Avoided);
void DivMixedByWhole(TGenerator& Gen, TDividendForm Form, TWholePartOrder Order, bool Share,
                     const TAvoidedWholes& Avoided);

// Whole number by proper fraction or mixed number; the avoided numbers apply to the dividend.
void DivWholeByFractionToWhole(TGenerator& Gen, const TAvoidedWholes& Avoided);
void DivWholeByFraction(TGenerator& Gen, const TAvoidedWholes& Avoided);
void DivWholeByMixedToWhole(TGenerator& Gen, const TAvoidedWholes& Avoided);
void DivWholeByMixed(TGenerator& Gen, TQuotientDirection Direction, const TAvoidedWholes& Avoided);

// Fractions and mixed numbers whose quotient is examined. DivFractionsByQuotient demands a quotient above 1
// with Greater and below 1 without it. DivMixedToWhole reads the parity of the lesson run count: in even runs
// the quotient must not come out of the whole parts or the denominators alone.
void DivFractionsToWhole(TGenerator& Gen);
void DivFractionsByQuotient(TGenerator& Gen, bool Greater);
void DivFractionByMixed(TGenerator& Gen, bool Cancel);
void DivMixedByFractionToWhole(TGenerator& Gen);
void DivMixedByFraction(TGenerator& Gen);
void DivMixedPair(TGenerator& Gen, TDenominatorPair Denominators, TQuotientWholePartRule Rule,
                  TCancellation Cancellation);
void DivMixedToWhole(TGenerator& Gen);

// The fewest coincidences with Avoided (counted as in TAvoidedWholes, Tolerated ignored) that any example
// of the recipe with these options can have: 0 unless Avoided takes away every example. The recipes'
// whole numbers are few, so this lists every outcome of their draws through the recipes' own tests.
std::int32_t DivWholesLeastClashes(bool DividendGreater, const TAvoidedWholes& Avoided, TWholesRule Rule);
std::int32_t DivWholeByMixedToWholeLeastClashes(const TAvoidedWholes& Avoided);

} // namespace DivisionRecipes
