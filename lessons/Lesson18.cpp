/*
 * Makes four products and four quotients per run, choosing the recipe of most kinds from the run
 * count and from a variant drawn by PrepareLesson. MulVariant steers the products and DivVariant
 * the quotients. Kinds 1 and 5 also exchange their whole numbers through the state: each stores
 * its own and avoids the other's, whichever is made first. PrepareLesson must run before the
 * examples to draw the variants and clear both numbers.
 */
#include "lessons/Lesson18.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

namespace Lesson18 {

namespace {

// The caller tests of kind 1, asked by the recipe at its accept points; B is the whole number there.

bool WholeIsDivisionWhole(const TGenerator& Gen, const TState& State) {
    // While kind 5 has not run, DivWhole is 0 and equals no whole factor above 0, so nothing is
    // turned down.
    return Gen.B.Whole == State.DivWhole;
}

// 1/2 · 2 is too plain an example of a whole product.
bool WholeIsDivisionWholeOrHalfTimesTwo(const TGenerator& Gen, const TState& State) {
    // The only proper fraction with denominator 2 is 1/2, so testing the denominator is enough.
    return WholeIsDivisionWhole(Gen, State) || (Gen.B.Whole == 2 && Gen.A.Den == 2);
}

// Even runs read MulVariant here and odd runs aim at a whole product; MixedTimesFractionKind does
// the reverse, so each run has one of each between the two kinds.
void FractionTimesWholeKind(TGenerator& Gen, TState& State) {
    using namespace MultiplicationRecipes;
    const bool MustShare = State.MulVariant == 1;
    // Captures by reference, so each call sees the operands as they stand at that moment, not
    // those from before the recipe began.
    const TExtraTest RepeatsDivisionWhole = [&] { return WholeIsDivisionWhole(Gen, State); };
    switch (Gen.RunMod4()) {
    case 1:
        MulByWholeToWhole(Gen, [&] { return WholeIsDivisionWholeOrHalfTimesTwo(Gen, State); });
        break;
    case 2:
        MulByWholeShared(Gen, MustShare, RepeatsDivisionWhole);
        break;
    case 3:
        MulMixedByWholeToWhole(Gen, RepeatsDivisionWhole);
        break;
    default:
        MulMixedByWhole(Gen, MustShare, RepeatsDivisionWhole);
        break;
    }
    // Must come before the swap, while B is still the whole number: after swapping 2 3/4 · 5 this
    // line would store 2 instead of 5.
    State.MulWhole = Gen.B.Whole;
    Gen.SwapIfRandomGives(0);
}

void MixedTimesFractionKind(TGenerator& Gen, const TState& State) {
    using namespace MultiplicationRecipes;
    if (!Gen.OddRun())
        MulMixedByFractionToWhole(Gen);
    else if (State.MulVariant == 1)
        MulMixedByFractionPartial(Gen);
    else
        MulMixedByFractionNoCancel(Gen);
    Gen.SwapIfRandomGives(1);
}

// None of these recipes swaps, so the whole number stays where the recipe puts it: the divisor when a
// fraction or mixed number is divided, the dividend otherwise.
void DivisionWithWholeKind(TGenerator& Gen, TState& State) {
    using namespace DivisionRecipes;
    // MulWhole is still 0 if kind 1 has not run yet.
    const TAvoidedWholes Avoided{{State.MulWhole}};
    const bool Share = State.DivVariant == 5;
    switch (Gen.RunMod4()) {
    case 1:
        DivMixedByWhole(Gen, TDividendForm::MixedNumber, TWholePartOrder::None, Share, Avoided);
        State.DivWhole = Gen.B.Whole;
        break;
    case 3:
        DivMixedByWhole(Gen, TDividendForm::ProperFraction, TWholePartOrder::None, Share, Avoided);
        State.DivWhole = Gen.B.Whole;
        break;
    case 2:
        // The variant decides between a whole quotient and another one; the direction is drawn
        // only in the second case.
        if (State.DivVariant == 5) {
            DivWholeByMixedToWhole(Gen, Avoided);
        } else {
            const TQuotientDirection Direction =
                Gen.Random(2) == 0 ? TQuotientDirection::Greater : TQuotientDirection::BelowOne;
            DivWholeByMixed(Gen, Direction, Avoided);
        }
        State.DivWhole = Gen.A.Whole;
        break;
    default:
        if (State.DivVariant == 5)
            DivWholeByFractionToWhole(Gen, Avoided);
        else
            DivWholeByFraction(Gen, Avoided);
        State.DivWhole = Gen.A.Whole;
        break;
    }
}

// Tests DivVariant for 6 where DivisionWithWholeKind tests it for 5, so the two kinds never take
// their special variant in the same run.
void FractionAndMixedQuotientKind(TGenerator& Gen, const TState& State) {
    using namespace DivisionRecipes;
    const std::int32_t m4 = Gen.RunMod4();
    if (m4 == 1 || m4 == 2)
        DivFractionByMixed(Gen, State.DivVariant == 6);
    else if (State.DivVariant == 6)
        DivMixedByFractionToWhole(Gen);
    else
        DivMixedByFraction(Gen);
}

void MixedPairKind(TGenerator& Gen) {
    using namespace DivisionRecipes;
    const std::int32_t m4 = Gen.RunMod4();
    // Remainders 1 and 2 differ in parity, so this rule is crossed with the parity tests below:
    // over four runs each whole-part rule meets both denominator pairs.
    const TQuotientWholePartRule Rule =
        m4 == 1 || m4 == 2 ? TQuotientWholePartRule::AtLeastTwo : TQuotientWholePartRule::BelowOne;
    DivMixedPair(Gen, Gen.OddRun() ? TDenominatorPair::Coprime : TDenominatorPair::Any, Rule,
                 Gen.OddRun() ? TCancellation::Excluded : TCancellation::Required);
}

} // namespace

void TUnit::PrepareLesson(TGenerator& Gen) {
    State.MulWhole = 0;
    State.DivWhole = 0;
    State.MulVariant = Gen.Random(2);
    State.DivVariant = Gen.Random(2) + 5;
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(ExampleKind <= 4 ? TOperation::Multiply : TOperation::Divide);
    switch (ExampleKind) {
    case 1:
        FractionTimesWholeKind(Gen, State);
        break;
    case 2:
        MixedTimesFractionKind(Gen, State);
        break;
    case 3:
        MultiplicationRecipes::MulMixedToWhole(Gen);
        break;
    case 4:
        // Reversed against kinds 1 and 2: the value 1 that asks them to cancel gives kind 4 a
        // product that does not.
        if (State.MulVariant == 1)
            MultiplicationRecipes::MulMixedNoCancel(Gen);
        else
            MultiplicationRecipes::MulMixedCancel(Gen);
        break;
    case 5:
        DivisionWithWholeKind(Gen, State);
        break;
    case 6:
        FractionAndMixedQuotientKind(Gen, State);
        break;
    case 7:
        MixedPairKind(Gen);
        break;
    default:
        DivisionRecipes::DivMixedToWhole(Gen);
        break;
    }
}

} // namespace Lesson18
