#include "lessons/lesson19.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

#include <cstddef>

namespace lesson19 {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

bool NumeratorsRejected(TNumerators Numerators) {
    return Numerators == TNumerators::Equal ? A.Num != B.Num : A.Num == B.Num;
}

// The sum fails the carry rule. A sum of exactly 1 counts as a carry only where SumOfOneCarries.
bool CarryRuleFails(TCarry Carry, bool SumOfOneCarries = false) {
    const int Sum = CompareFractionSumWithOne(A, B);
    if (Carry == TCarry::With) return SumOfOneCarries ? Sum < 0 : Sum <= 0;
    return Sum >= 0;
}

// The difference A - B fails the borrow rule.
bool BorrowRuleFails(TBorrow Borrow) {
    return Borrow == TBorrow::With ? !FractionExceeds(B, A) : !FractionExceeds(A, B);
}

// With the borrow form of the numerator, which reduces exactly when the plain form does and stays positive
// whichever fraction is larger.
bool DifferenceRuleFails(TReduction Reduction) {
    return Reduction == TReduction::Required && !DifferenceReduces(A, B, true);
}

bool UsedByTheOtherKind(std::size_t First, std::size_t Second) {
    for (std::int32_t Den : {A.Den, B.Den})
        if (Den == UsedDenominators[First] || Den == UsedDenominators[Second]) return true;
    return false;
}

// B's fraction over Den by the numerator rule, normalised. A numerator that is not below Den turns B into
// a whole or mixed number, which the callers' tests on B.Den or B.Num reject.
void DrawSecondFraction(TNumerators Numerators, std::int32_t Den) {
    SetFraction(B, Numerators == TNumerators::Equal ? A.Num : Random(Den - 1) + 1, Den);
}

// The cases that the lesson's switches give the sum or difference of kind Kind.
TNumerators NumeratorsOf(int Kind) {
    return EqualNumeratorsKind == Kind ? TNumerators::Equal : TNumerators::Different;
}
TCarry CarryOf(int Kind) {
    return CarryKind == Kind ? TCarry::With : TCarry::Without;
}
TBorrow BorrowOf(int Kind) {
    return BorrowKind == Kind ? TBorrow::With : TBorrow::Without;
}
TReduction ReductionOf(int Kind) {
    return ReducedResultKind == Kind ? TReduction::Required : TReduction::Any;
}

} // namespace

void AddSameDenominators(TNumerators Numerators, TCarry Carry) {
    A.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 19, 3);
        if (A.Den <= 5) continue;
        B.Whole = Random(5);
        DrawFractionOver(B, A.Den);
        if (B.Den != A.Den) continue;
        if (NumeratorsRejected(Numerators)) continue;
        if (CarryRuleFails(Carry, true)) continue;
        return;
    }
}

void AddMultipleDenominators(TNumerators Numerators, TCarry Carry, TReduction Reduction) {
    A.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        DrawSecondFraction(Numerators, DrawSecondDenominator(A.Den));
        B.Whole = Random(5);
        if (B.Den <= 2 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (NumeratorsRejected(Numerators) || CarryRuleFails(Carry)) continue;
        if (Reduction == TReduction::Required && !SumReducesBelowBothDenominators(A, B)) continue;
        return;
    }
}

void AddSharedFactorDenominators(TNumerators Numerators, TCarry Carry) {
    A.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 18, 4, TNumeratorRange::AtMostDenMinus3);
        if (A.Den <= 3) continue;
        DrawSecondFraction(Numerators, DrawSecondDenominator(A.Den));
        B.Whole = Random(5);
        if (B.Den <= 3 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (UsedByTheOtherKind(3, 4)) continue;
        if (NumeratorsRejected(Numerators) || CarryRuleFails(Carry)) continue;
        return;
    }
}

void AddReducingSum(TCarry Carry) {
    A.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 11, 2);
        if (A.Den <= 2) continue;
        TRejectionLoop BLoop;
        do {
            DrawFraction(B, 200 / A.Den, 2);
            B.Whole = Random(5);
        } while (DrawAgainIf(BLoop, B.Den <= 2 || B.Den >= 22));
        if (B.Den == A.Den || (A.Num == 1 && B.Num == 1) || UsedByTheOtherKind(3, 4)) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (!SumReduces(A, B) || CarryRuleFails(Carry)) continue;
        break;
    }
    // Drawn once more after the loop; this value replaces the one drawn with B's fraction.
    B.Whole = Random(5);
}

void SubFractionFromWhole() {
    A = {Random(6) + 1, 0, 2};
    // Replaced below; drawn here all the same, so the sequence of draws stays that of the lesson.
    B.Whole = Random(A.Whole);
    TRejectionLoop Loop;
    do {
        DrawFraction(B, 17, 5);
    } while (DrawAgainIf(Loop, B.Den <= 4));
    B.Whole = Random(A.Whole);
}

void SubMultipleDenominators(TNumerators Numerators, TBorrow Borrow, TReduction Reduction) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        A.Whole = 0;
        DrawFraction(A, 19, 3);
        if (A.Den <= 2) continue;
        DrawSecondFraction(Numerators, Random(19) + 3);
        // Different numerators may still come out equal here.
        if (B.Den <= 2 || (Numerators == TNumerators::Equal && A.Num != B.Num)) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (BorrowRuleFails(Borrow) || DifferenceRuleFails(Reduction)) continue;
        break;
    }
    A.Whole = Random(5) + 1;
    B.Whole = Random(A.Whole);
}

void SubSameDenominators(TReduction Reduction) {
    // Replaced below; drawn here all the same, so the sequence of draws stays that of the lesson.
    A.Whole = Random(6);
    if (Reduction == TReduction::Any) {
        for (TRejectionLoop Loop;; DrawAgain(Loop)) {
            DrawFraction(A, 19, 3, TNumeratorRange::AtLeastTwo);
            if (A.Den <= 2 || A.Num <= 1) continue;
            SetFraction(B, Random(A.Num - 1) + 1, A.Den);
            if (B.Den != A.Den) continue;
            break;
        }
    } else {
        for (TRejectionLoop Loop;; DrawAgain(Loop)) {
            const TReducingFrame Frame = DrawReducingFrame();
            A.Den = Frame.D;
            A.Num = Random(Frame.D - Frame.S - 1) + Frame.S + 1;
            B = {0, A.Num - Frame.S, Frame.D};
            Norm(A);
            if (A.Den != Frame.D) continue;
            Norm(B);
            if (B.Den != Frame.D) continue;
            break;
        }
    }
    A.Whole = Random(6);
    B.Whole = Random(A.Whole + 1);
}

void SubSameDenominatorsBorrow(TReduction Reduction) {
    if (Reduction == TReduction::Any) {
        for (TRejectionLoop Loop;; DrawAgain(Loop)) {
            A.Whole = 0;
            DrawFraction(A, 19, 3, TNumeratorRange::AtLeastTwo);
            if (A.Den <= 2 || A.Num <= 1) continue;
            // A.Num = A.Den - 1 leaves only B.Num = A.Den, a whole B that the test rejects.
            SetFraction(B, Random(A.Den - A.Num - 1) + A.Num + 1, A.Den);
            if (B.Den != A.Den) continue;
            break;
        }
    } else {
        for (TRejectionLoop Loop;; DrawAgain(Loop)) {
            const TReducingFrame Frame = DrawReducingFrame();
            B = {0, Random(Frame.D - 2) + 2, Frame.D};
            // With the borrowed unit the difference is (D + A.Num - B.Num) / D = S / D.
            A = {0, Frame.S - Frame.D + B.Num, Frame.D};
            if (A.Num <= 0) continue;
            Norm(A);
            if (A.Den != Frame.D) continue;
            Norm(B);
            if (B.Den != Frame.D) continue;
            break;
        }
    }
    B.Whole = Random(5);
    A.Whole = Random(5 - B.Whole) + B.Whole + 1;
}

void SubSharedFactorDenominators(TNumerators Numerators, TBorrow Borrow, TReduction Reduction) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        A.Whole = 0;
        DrawFraction(A, 18, 4);
        if (A.Den <= 3) continue;
        DrawSecondFraction(Numerators, Random(18) + 4);
        if (B.Den <= 3 || (Numerators == TNumerators::Equal && A.Num != B.Num)) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (UsedByTheOtherKind(1, 2)) continue;
        if (BorrowRuleFails(Borrow) || DifferenceRuleFails(Reduction)) continue;
        break;
    }
    A.Whole = Random(5) + 1;
    B.Whole = Random(A.Whole);
}

void PrepareLesson() {
    const std::int32_t m3 = RunMod3();
    // Each switch lands on a kind that consults it in this run: kind 1 has no reducing variant when m3 = 1,
    // kind 3 none when m3 = 0 (a whole number minus a fraction), kind 2's reducing variant has no equal
    // numerators, and kind 3 shows equal numerators only when m3 = 1.
    TRejectionLoop ReducedLoop;
    do {
        ReducedResultKind = Random(4) + 1;
    } while (
        DrawAgainIf(ReducedLoop, (ReducedResultKind == 1 && m3 == 1) || (ReducedResultKind == 3 && m3 == 0)));
    TRejectionLoop EqualLoop;
    do {
        EqualNumeratorsKind = Random(4) + 1;
    } while (DrawAgainIf(EqualLoop, (EqualNumeratorsKind == 2 && ReducedResultKind == 2) ||
                                        (EqualNumeratorsKind == 3 && m3 != 1)));
    BorrowKind = Random(2) + 3;
    // Kind 3 subtracts from a whole number when m3 = 0, which always borrows.
    if (m3 == 0) BorrowKind = 3;
    CarryKind = Random(2) + 1;
    CancelKindOf58 = Random(2) * 3 + 5;
    CancelKindOf67 = Random(2) + 6;
    UsedDenominators = {};
}

void MakeExample(int ExampleKind) {
    using namespace DivisionRecipes;
    using namespace MultiplicationRecipes;
    switch (ExampleKind) {
    case 1:
        SignText = SignPlus;
        if (RunMod3() == 1)
            AddSameDenominators(NumeratorsOf(1), CarryOf(1));
        else
            AddMultipleDenominators(NumeratorsOf(1), CarryOf(1), ReductionOf(1));
        break;
    case 2:
        SignText = SignPlus;
        if (ReducedResultKind == 2)
            AddReducingSum(CarryOf(2));
        else
            AddSharedFactorDenominators(NumeratorsOf(2), CarryOf(2));
        UsedDenominators[1] = A.Den;
        UsedDenominators[2] = B.Den;
        break;
    case 3:
        SignText = SignMinus;
        switch (RunMod3()) {
        case 0:
            SubFractionFromWhole();
            break;
        case 1:
            SubMultipleDenominators(NumeratorsOf(3), BorrowOf(3), ReductionOf(3));
            break;
        default:
            if (BorrowKind == 3)
                SubSameDenominatorsBorrow(ReductionOf(3));
            else
                SubSameDenominators(ReductionOf(3));
            break;
        }
        break;
    case 4:
        SignText = SignMinus;
        SubSharedFactorDenominators(NumeratorsOf(4), BorrowOf(4), ReductionOf(4));
        UsedDenominators[3] = A.Den;
        UsedDenominators[4] = B.Den;
        break;
    case 5:
        SignText = SignTimes;
        if (RunMod4() <= 1)
            MulMixedToWhole();
        else if (CancelKindOf58 == 5)
            MulMixedCancel();
        else
            MulMixedNoCancel();
        break;
    case 6:
        SignText = SignTimes;
        switch (RunMod4()) {
        case 0:
            if (CancelKindOf67 == 6)
                MulMixedByFractionPartial();
            else
                MulMixedByFractionNoCancel();
            SwapIfRandomGives(1);
            break;
        case 1:
            MulMixedByWhole(CancelKindOf67 == 6);
            SwapIfRandomGives(0);
            break;
        case 2:
            MulMixedByFractionToWhole();
            SwapIfRandomGives(0);
            break;
        default:
            MulMixedByWholeToWhole();
            SwapIfRandomGives(0);
            break;
        }
        break;
    case 7:
        SignText = SignDivide;
        if (RunMod4() <= 1)
            DivMixedPair(CancelKindOf67 == 6 ? TDenominatorPair::Coprime : TDenominatorPair::Any,
                         TQuotientWholePartRule::None,
                         CancelKindOf67 == 7 ? TCancellation::Required : TCancellation::Excluded);
        else
            DivMixedToWhole();
        break;
    default:
        SignText = SignDivide;
        // This lesson avoids no whole numbers.
        switch (RunMod4()) {
        case 0:
            // The dividend is the whole number; the recipes write its (k, 0, 1) themselves.
            if (CancelKindOf58 == 8)
                DivWholeByFractionToWhole({});
            else if (Random(2) == 0)
                DivWholeByMixed(TQuotientDirection::None, {});
            else
                DivWholeByFraction({});
            break;
        case 1:
            if (CancelKindOf58 == 8)
                DivMixedByFractionToWhole();
            else
                DivMixedByFraction();
            break;
        case 2:
            DivMixedByWhole(TDividendForm::MixedNumber, TWholePartOrder::None, CancelKindOf58 == 8, {});
            break;
        default:
            DivFractionByMixed(CancelKindOf58 == 8);
            break;
        }
        break;
    }
}

} // namespace lesson19
