#pragma once
// The division recipes that lessons 15 to 19 build their quotients from. Each recipe fills OperandA (the
// dividend) and OperandB (the divisor) with one example of its shape by rejection sampling, and nothing
// else except that the recipes that examine the quotient keep it in Solution while they test it (the
// runner recomputes Solution afterwards). A lesson says which recipe a kind uses, with which options; the
// caller sets SignText. Whole numbers are written as (k, 0, 1).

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
void DivWholes(bool DividendGreater, const TAvoidedWholes& Avoided, TWholesRule Rule);

// Proper fraction by proper fraction.
void DivNoCancel(TQuotientDirection Direction);
void DivDenominatorIsNumerator(TQuotientDirection Direction);
void DivNumeratorIsDenominator(TQuotientDirection Direction);
void DivSameDenominators(TQuotientDirection Direction);
void DivSameNumerators(TQuotientDirection Direction);
void DivDenominatorsShareFactor(TQuotientDirection Direction);
void DivNumeratorsShareFactor(TQuotientDirection Direction);
void DivTwoCancels(TQuotientDirection Direction);
void DivTwoCancelsToWhole();

// Proper fraction or mixed number by a whole number 2..6. Share demands that the divisor shares a factor
// with the dividend's numerator (IA for DivMixedByWhole), otherwise it must be prime to it. The Larger
// order needs a mixed dividend: a proper fraction's whole part 0 never exceeds the divisor.
void DivFractionByWhole(bool Share, const TAvoidedWholes& Avoided);
void DivMixedByWhole(TDividendForm Form, TWholePartOrder Order, bool Share, const TAvoidedWholes& Avoided);

// Whole number by proper fraction or mixed number; the avoided numbers apply to the dividend.
void DivWholeByFractionToWhole(const TAvoidedWholes& Avoided);
void DivWholeByFraction(const TAvoidedWholes& Avoided);
void DivWholeByMixedToWhole(const TAvoidedWholes& Avoided);
void DivWholeByMixed(TQuotientDirection Direction, const TAvoidedWholes& Avoided);

// Fractions and mixed numbers whose quotient is examined. DivFractionsByQuotient demands a quotient above 1
// with Greater and below 1 without it. DivMixedToWhole reads the parity of LessonRunCount: in even runs
// the quotient must not come out of the whole parts or the denominators alone.
void DivFractionsToWhole();
void DivFractionsByQuotient(bool Greater);
void DivFractionByMixed(bool Cancel);
void DivMixedByFractionToWhole();
void DivMixedByFraction();
void DivMixedPair(TDenominatorPair Denominators, TQuotientWholePartRule Rule, TCancellation Cancellation);
void DivMixedToWhole();

// The fewest coincidences with Avoided (counted as in TAvoidedWholes, Tolerated ignored) that any example
// of the recipe with these options can have: 0 unless Avoided takes away every example. The recipes'
// whole numbers are few, so this lists every outcome of their draws through the recipes' own tests.
std::int32_t DivWholesLeastClashes(bool DividendGreater, const TAvoidedWholes& Avoided, TWholesRule Rule);
std::int32_t DivWholeByMixedToWholeLeastClashes(const TAvoidedWholes& Avoided);

} // namespace DivisionRecipes
