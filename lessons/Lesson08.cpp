/*
 * Builds subtractions by drawing fractions again and again until denominators, numerators and
 * reducibility suit the kind. For kinds 3 to 8 the larger fraction then goes first and the whole
 * parts follow by pattern; that order matters, because a later swap could put the smaller whole
 * part first. PrepareLesson has to run before the examples, as it stores the permutation from
 * which the patterns are read.
 */
#include "lessons/Lesson08.h"

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace Lesson08 {

using namespace SubtractionRecipes;

namespace {

// Each of kinds 4, 6 and 7 refuses the numerator 1 in one run out of three, a different kind each time.
bool NumeratorOneRefused(const TGenerator& Gen, int Kind) {
    const std::int32_t t = Gen.RunMod3();
    return (Kind == 4 && t == 1) || (Kind == 6 && t == 2) || (Kind == 7 && t == 0);
}

// Two of kinds 5 to 8 reduce in every lesson, and each kind changes over four successive runs.
bool ReductionDemanded(const TGenerator& Gen, int Kind) {
    // Remainder 0 makes kinds 6 and 8 reduce, 1 kinds 5 and 7, 2 kinds 6 and 7, and 3 kinds 5 and
    // 8.
    const std::int32_t q = Gen.RunMod4();
    switch (Kind) {
    case 5:
        return q == 1 || q == 3;
    case 6:
        return q == 0 || q == 2;
    case 7:
        return q == 1 || q == 2;
    default:
        return q == 0 || q == 3;
    }
}

// This is what rules out a borrow. Equal fractions stay as they are, since the comparison is
// strict.
void PutLargerFractionFirst(TGenerator& Gen) {
    if (FractionExceeds(Gen.B, Gen.A)) Gen.SwapOperands();
}

void WholeNumberMinusFraction(TGenerator& Gen, const TState& State) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    // A whole number is held as 0 over 2, so its denominator is never zero.
    A.Num = 0;
    A.Den = 2;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(B, 17, 5);
        if (B.Den <= 4) continue;
        break;
    }
    // A has no fraction to subtract from, so the patterns of kind 1 keep A.Whole above B.Whole.
    WholePartsByPattern(Gen, State, 1);
}

void MixedMinusWholeNumber(TGenerator& Gen, const TState& State) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    FractionWithLargeDenominator(Gen, A);
    B.Num = 0;
    B.Den = 2;
    WholePartsByPattern(Gen, State, 2);
}

void CoprimeDenominators(TGenerator& Gen, bool EqualNumerators) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        if (EqualNumerators) {
            const std::int32_t Den = Gen.Random(20) + 2;
            SetFraction(B, A.Num, Den);
            // SetFraction may leave B with a numerator other than the one passed in, so equality
            // is tested on the result. The continue still runs the loop's DrawAgain step.
            if (B.Num != A.Num) continue;
        } else {
            Gen.DrawFraction(B, 20, 2);
            if (B.Num == A.Num) continue;
        }
        // The common denominator of coprime fractions is their product, so this also bounds the
        // size of the sum to work out: 10 and 11 give 110 and pass, 11 and 12 give 132 and are
        // refused.
        if (A.Den * B.Den >= 130 || Gcd(A.Den, B.Den) != 1) continue;
        if (EqualNumerators && A.Num == 1 && NumeratorOneRefused(Gen, 4)) continue;
        break;
    }
}

void MultipleDenominators(TGenerator& Gen, int Kind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    const bool EqualNumerators = Kind == 6;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        if (EqualNumerators) {
            const std::int32_t Den = Gen.Random(20) + 2;
            SetFraction(B, A.Num, Den);
        } else {
            Gen.DrawFraction(B, 20, 2);
        }
        if (B.Den <= 2) continue;
        if (EqualNumerators ? B.Num != A.Num : B.Num == A.Num) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (EqualNumerators && A.Num == 1 && NumeratorOneRefused(Gen, 6)) continue;
        // The swap comes before the reduction test because that test is asked for the form without
        // a borrow, which needs the larger fraction in A. A rejected attempt redraws both
        // fractions, so its swap leaves no trace.
        PutLargerFractionFirst(Gen);
        // The match works both ways: a kind not asked to reduce in this run rejects differences
        // that do.
        if (DifferenceReduces(A, B, false) != ReductionDemanded(Gen, Kind)) continue;
        break;
    }
}

void CommonDivisorDenominators(TGenerator& Gen, int Kind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    const bool EqualNumerators = Kind == 7;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        // With equal numerators a numerator close to A.Den would leave B no room.
        Gen.DrawFraction(A, 18, 4, EqualNumerators ? TNumeratorRange::AtMostDenMinus3 : TNumeratorRange::Any);
        if (A.Den <= 3) continue;
        if (EqualNumerators) {
            const std::int32_t Den = Gen.Random(18) + 4;
            SetFraction(B, A.Num, Den);
            if (B.Num != A.Num) continue;
        } else {
            Gen.DrawFraction(B, 18, 4);
            if (B.Num == A.Num) continue;
        }
        // Kind 7 takes equal numerators and kind 8 different ones; both need denominators that
        // share a divisor without being in the Multiple relation.
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (EqualNumerators && A.Num == 1 && NumeratorOneRefused(Gen, 7)) continue;
        PutLargerFractionFirst(Gen);
        if (DifferenceReduces(A, B, false) != ReductionDemanded(Gen, Kind)) continue;
        break;
    }
}

} // namespace

// The fractions must be in their final order first, since some patterns of kinds 3 to 8 give equal
// whole parts and rely on A's fraction being the larger. As the stored values are a permutation of
// 1..8, a remainder turns up for two kinds per lesson: a stored 6 for kind 5 gives pattern 2, a
// mixed number minus a proper fraction.
void WholePartsByPattern(TGenerator& Gen, const TState& State, int Kind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    const std::int32_t v = State.WholePartOrder[static_cast<std::size_t>(Kind)] % 4;
    if (Kind == 1) {
        switch (v) {
        case 0:
            A.Whole = 1;
            B.Whole = 0;
            break;
        case 1:
            B.Whole = Gen.Random(4) + 1;
            // One unit of difference is used up by the borrow, so the result is a proper fraction.
            A.Whole = B.Whole + 1;
            break;
        case 2:
            A.Whole = Gen.Random(4) + 2;
            B.Whole = 0;
            break;
        default:
            B.Whole = Gen.Random(3) + 1;
            // The gap is at least 2, so a whole part survives the borrow: B.Whole 3 gives A.Whole
            // 5, B.Whole 1 gives 3..5.
            A.Whole = Gen.Random(4 - B.Whole) + B.Whole + 2;
            break;
        }
        return;
    }
    if (Kind == 2) {
        // B is a whole number of at least 1; with equal whole parts the result is A's fraction alone.
        if (v <= 1) {
            A.Whole = Gen.Random(5) + 1;
            B.Whole = A.Whole;
        } else {
            A.Whole = Gen.Random(4) + 2;
            B.Whole = Gen.Random(A.Whole - 1) + 1;
        }
        return;
    }
    switch (v) {
    case 0: // two proper fractions
        A.Whole = 0;
        B.Whole = 0;
        break;
    case 1: // equal whole parts: the result is a proper fraction
        A.Whole = Gen.Random(5) + 1;
        B.Whole = A.Whole;
        break;
    case 2: // a mixed number minus a proper fraction
        A.Whole = Gen.Random(5) + 1;
        B.Whole = 0;
        break;
    default: // two mixed numbers with different whole parts
        A.Whole = Gen.Random(4) + 2;
        B.Whole = Gen.Random(A.Whole - 1) + 1;
        break;
    }
}

void TUnit::PrepareLesson(TGenerator& Gen) {
    State.WholePartOrder = {};
    // The copy has to come before BuildExampleOrder, which draws the order the examples are made
    // in.
    for (std::size_t i = 1; i <= 8; ++i) State.WholePartOrder[i] = Gen.Order[i];
    Gen.BuildExampleOrder();
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Subtract);
    switch (ExampleKind) {
    case 1:
        WholeNumberMinusFraction(Gen, State);
        // Returning here skips the swap below, which would see 0 over 2 as the smaller fraction
        // and turn the whole number into the subtrahend.
        return;
    case 2:
        MixedMinusWholeNumber(Gen, State);
        return;
    case 3:
    case 4:
        CoprimeDenominators(Gen, ExampleKind == 4);
        break;
    case 5:
    case 6:
        MultipleDenominators(Gen, ExampleKind);
        break;
    default:
        CommonDivisorDenominators(Gen, ExampleKind);
        break;
    }
    PutLargerFractionFirst(Gen);
    WholePartsByPattern(Gen, State, ExampleKind);
}

} // namespace Lesson08
