/*
 * Mixes multiplication and division examples, choosing recipes by example kind, run number and two
 * variants drawn in PrepareLesson. Kinds 1 and 5 each store the whole number they showed and steer
 * clear of the other's: kind 1 through test functions handed to the recipe, kind 5 through a list
 * of numbers to avoid. PrepareLesson must come first in a run, or numbers from the previous run
 * would still be excluded.
 */
#include "lessons/lesson18.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

namespace lesson18 {

namespace {

// The caller tests of kind 1, asked by the recipe at its accept points; B is the whole number there.

bool WholeIsDivisionWhole() {
    return OperandB.Whole == DivWhole;
}

// 1/2 · 2 is too plain an example of a whole product.
bool WholeIsDivisionWholeOrHalfTimesTwo() {
    // In a recipe with a proper fraction, a denominator of 2 can only mean 1/2, so the numerator
    // needs no test.
    return WholeIsDivisionWhole() || (OperandB.Whole == 2 && OperandA.Den == 2);
}

void FractionTimesWholeKind() {
    using namespace MultiplicationRecipes;
    // Only the second and last recipes below consult this; the other two give a whole product
    // whatever the variant.
    const bool MustShare = MulVariant == 1;
    switch (RunMod4()) {
    case 1:
        MulByWholeToWhole(WholeIsDivisionWholeOrHalfTimesTwo);
        break;
    case 2:
        MulByWholeShared(MustShare, WholeIsDivisionWhole);
        break;
    case 3:
        MulMixedByWholeToWhole(WholeIsDivisionWhole);
        break;
    default:
        MulMixedByWhole(MustShare, WholeIsDivisionWhole);
        break;
    }
    // Read before the swap, which may move the whole number from B to A.
    MulWhole = OperandB.Whole;
    SwapIfRandomGives(0);
}

void MixedTimesFractionKind() {
    using namespace MultiplicationRecipes;
    // Even runs show a whole product; the variant matters only in odd ones.
    if (!OddRun())
        MulMixedByFractionToWhole();
    else if (MulVariant == 1)
        MulMixedByFractionPartial();
    else
        MulMixedByFractionNoCancel();
    SwapIfRandomGives(1);
}

// None of these recipes swaps, so the whole number stays where the recipe puts it: the divisor when a
// fraction or mixed number is divided, the dividend otherwise.
void DivisionWithWholeKind() {
    using namespace DivisionRecipes;
    const TAvoidedWholes Avoided{{MulWhole}};
    // Variant 5 asks for the common factor here and variant 6 asks for it in kind 6, so one of the
    // two kinds has it and the other does not.
    const bool Share = DivVariant == 5;
    switch (RunMod4()) {
    case 1:
        DivMixedByWhole(TDividendForm::MixedNumber, TWholePartOrder::None, Share, Avoided);
        DivWhole = OperandB.Whole;
        break;
    case 3:
        DivMixedByWhole(TDividendForm::ProperFraction, TWholePartOrder::None, Share, Avoided);
        DivWhole = OperandB.Whole;
        break;
    case 2:
        if (DivVariant == 5) {
            DivWholeByMixedToWhole(Avoided);
        } else {
            const TQuotientDirection Direction =
                Random(2) == 0 ? TQuotientDirection::Greater : TQuotientDirection::BelowOne;
            DivWholeByMixed(Direction, Avoided);
        }
        // The whole number is the dividend in this case, so it is in A.
        DivWhole = OperandA.Whole;
        break;
    default:
        if (DivVariant == 5)
            DivWholeByFractionToWhole(Avoided);
        else
            DivWholeByFraction(Avoided);
        DivWhole = OperandA.Whole;
        break;
    }
}

void FractionAndMixedQuotientKind() {
    using namespace DivisionRecipes;
    const std::int32_t m4 = RunMod4();
    if (m4 == 1 || m4 == 2)
        DivFractionByMixed(DivVariant == 6);
    else if (DivVariant == 6)
        DivMixedByFractionToWhole();
    else
        DivMixedByFraction();
}

void MixedPairKind() {
    using namespace DivisionRecipes;
    const std::int32_t m4 = RunMod4();
    // Over four successive runs this pairs both rules with both parities: remainders 0 and 3 give
    // a quotient below one, in an even and an odd run, and 1 and 2 give at least two, in an odd
    // and an even run.
    const TQuotientWholePartRule Rule =
        m4 == 1 || m4 == 2 ? TQuotientWholePartRule::AtLeastTwo : TQuotientWholePartRule::BelowOne;
    DivMixedPair(OddRun() ? TDenominatorPair::Coprime : TDenominatorPair::Any, Rule,
                 OddRun() ? TCancellation::Excluded : TCancellation::Required);
}

} // namespace

void PrepareLesson() {
    // Zero stands for no whole number shown yet, so whichever of kinds 1 and 5 comes first has
    // nothing to avoid.
    MulWhole = 0;
    DivWhole = 0;
    MulVariant = Random(2);
    DivVariant = Random(2) + 5;
}

void MakeExample(int ExampleKind) {
    SignText = ExampleKind <= 4 ? SignTimes : SignDivide;
    switch (ExampleKind) {
    case 1:
        FractionTimesWholeKind();
        break;
    case 2:
        MixedTimesFractionKind();
        break;
    case 3:
        MultiplicationRecipes::MulMixedToWhole();
        break;
    case 4:
        // Variant 1 excludes cancelling here but asks for a partial one in odd runs of kind 2, so
        // those runs show both cases.
        if (MulVariant == 1)
            MultiplicationRecipes::MulMixedNoCancel();
        else
            MultiplicationRecipes::MulMixedCancel();
        break;
    case 5:
        DivisionWithWholeKind();
        break;
    case 6:
        FractionAndMixedQuotientKind();
        break;
    case 7:
        MixedPairKind();
        break;
    default:
        DivisionRecipes::DivMixedToWhole();
        break;
    }
}

} // namespace lesson18
