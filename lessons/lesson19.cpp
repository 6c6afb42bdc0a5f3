#include "lessons/lesson19.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

#include <cstddef>

namespace lesson19 {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

std::int32_t RunMod3() {
    return LessonRunCount % 3;
}

std::int32_t RunMod4() {
    return LessonRunCount % 4;
}

// The fractional parts add up to SumNumerator() / SumDenominator(): more than 1 means a carry.
std::int32_t SumNumerator() {
    return A.Num * B.Den + B.Num * A.Den;
}

std::int32_t SumDenominator() {
    return A.Den * B.Den;
}

// Negative when A's fraction is the smaller one, so that A - B borrows a unit from the whole part.
std::int32_t FractionDifference() {
    return A.Num * B.Den - A.Den * B.Num;
}

std::int32_t LeastCommonDenominator() {
    return A.Den * B.Den / Gcd(A.Den, B.Den);
}

bool OneDenominatorDividesTheOther() {
    const std::int32_t g = Gcd(A.Den, B.Den);
    return g == A.Den || g == B.Den;
}

// A common factor, and neither denominator divides the other.
bool DenominatorsShareAFactorOnly() {
    const std::int32_t g = Gcd(A.Den, B.Den);
    return g != A.Den && g != B.Den && g > 1;
}

bool NumeratorsRejected(bool EqualNumerators) {
    return EqualNumerators ? A.Num != B.Num : A.Num == B.Num;
}

bool UsedByTheOtherKind(std::size_t First, std::size_t Second) {
    for (std::int32_t Den : {A.Den, B.Den})
        if (Den == UsedDenominators[First] || Den == UsedDenominators[Second]) return true;
    return false;
}

// The numerator over L of 1 + A's fraction - B's fraction. Adding the unit changes nothing when there is
// no borrow, because t and t - L share the same divisors with L, and it keeps t positive either way.
bool DifferenceReducesOverL() {
    const std::int32_t L = LeastCommonDenominator();
    const std::int32_t t = (L / A.Den) * (A.Num + A.Den) - (L / B.Den) * B.Num;
    return Gcd(t, L) > 1;
}

// B's fraction over Den with numerator Num, normalised. A numerator that is not below Den turns B into a
// whole or mixed number, which the callers' tests on B.Den or B.Num reject.
void SetFractionB(std::int32_t Num, std::int32_t Den) {
    B = {0, Num, Den};
    Norm(B);
}

// Loop M of AddMultipleDenominators and AddSharedFactorDenominators: a denominator 4..21 whose product
// with A's stays near 200 at most.
std::int32_t SecondDenominator() {
    std::int32_t Den = 0;
    do {
        Den = Random(200 / A.Den) + 1;
    } while (Den <= 3 || Den >= 22);
    return Den;
}

// Loop L of the reducing equal-denominator differences, first half: a fraction p/q below 1 with q at most
// 11 and a multiplier m with m * q at most 22. D = m * q is the common denominator, S = m * p the
// numerator of the difference before it reduces by m.
struct TReducingFrame {
    std::int32_t D, S;
};

TReducingFrame DrawReducingFrame() {
    for (;;) {
        A.Whole = 0;
        A.Den = Random(10) + 2;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        const std::int32_t p = A.Num, q = A.Den;
        if (q >= 12) continue;
        std::int32_t m = 0;
        do {
            m = Random(6) + 2;
        } while (m * q >= 23);
        return {m * q, m * p};
    }
}

} // namespace

void AddSameDenominators(bool EqualNumerators, bool Carry) {
    A.Whole = Random(5);
    for (;;) {
        A.Den = Random(19) + 3;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 5) continue;
        B.Whole = Random(5);
        B.Den = A.Den;
        B.Num = Random(B.Den - 1) + 1;
        Norm(B);
        if (B.Den != A.Den) continue;
        if (NumeratorsRejected(EqualNumerators)) continue;
        // A sum of exactly 1 counts as a carry here.
        if (Carry ? SumNumerator() < SumDenominator() : SumNumerator() >= SumDenominator()) continue;
        return;
    }
}

void AddMultipleDenominators(bool EqualNumerators, bool Carry, bool Reduce) {
    A.Whole = Random(5);
    for (;;) {
        A.Den = Random(20) + 2;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 2) continue;
        const std::int32_t Den = SecondDenominator();
        SetFractionB(EqualNumerators ? A.Num : Random(Den - 1) + 1, Den);
        B.Whole = Random(5);
        if (B.Den <= 2 || B.Den == A.Den || !OneDenominatorDividesTheOther()) continue;
        if (NumeratorsRejected(EqualNumerators)) continue;
        const std::int32_t s = SumNumerator(), p = SumDenominator();
        if (Carry ? s <= p : s >= p) continue;
        if (Reduce) {
            const std::int32_t g = Gcd(s, p);
            if (g <= A.Den || g <= B.Den) continue;
        }
        return;
    }
}

void AddSharedFactorDenominators(bool EqualNumerators, bool Carry) {
    A.Whole = Random(5);
    for (;;) {
        A.Den = Random(18) + 4;
        A.Num = Random(A.Den - 3) + 1;
        Norm(A);
        if (A.Den <= 3) continue;
        const std::int32_t Den = SecondDenominator();
        SetFractionB(EqualNumerators ? A.Num : Random(Den - 1) + 1, Den);
        B.Whole = Random(5);
        if (B.Den <= 3 || !DenominatorsShareAFactorOnly() || UsedByTheOtherKind(3, 4)) continue;
        if (NumeratorsRejected(EqualNumerators)) continue;
        if (Carry ? SumNumerator() <= SumDenominator() : SumNumerator() >= SumDenominator()) continue;
        return;
    }
}

void AddReducingSum(bool Carry) {
    A.Whole = Random(5);
    for (;;) {
        A.Den = Random(11) + 2;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 2) continue;
        do {
            B.Den = Random(200 / A.Den) + 2;
            B.Num = Random(B.Den - 1) + 1;
            B.Whole = Random(5);
            Norm(B);
        } while (B.Den <= 2 || B.Den >= 22);
        if (B.Den == A.Den || (A.Num == 1 && B.Num == 1) || UsedByTheOtherKind(3, 4)) continue;
        if (!DenominatorsShareAFactorOnly()) continue;
        const std::int32_t L = LeastCommonDenominator();
        const std::int32_t t = (L / A.Den) * A.Num + (L / B.Den) * B.Num;
        if (Gcd(t, L) <= 1) continue;
        if (Carry ? SumNumerator() <= SumDenominator() : SumNumerator() >= SumDenominator()) continue;
        break;
    }
    // Drawn once more after the loop; this value replaces the one drawn with B's fraction.
    B.Whole = Random(5);
}

void SubFractionFromWhole() {
    A = {Random(6) + 1, 0, 2};
    // Replaced below; drawn here all the same, so the sequence of draws stays that of the lesson.
    B.Whole = Random(A.Whole);
    do {
        B.Den = Random(17) + 5;
        B.Num = Random(B.Den - 1) + 1;
        Norm(B);
    } while (B.Den <= 4);
    B.Whole = Random(A.Whole);
}

void SubMultipleDenominators(bool EqualNumerators, bool Borrow, bool Reduce) {
    for (;;) {
        A = {0, 0, Random(19) + 3};
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 2) continue;
        const std::int32_t Den = Random(19) + 3;
        SetFractionB(EqualNumerators ? A.Num : Random(Den - 1) + 1, Den);
        if (B.Den <= 2) continue;
        if (EqualNumerators && A.Num != B.Num) continue;
        if (B.Den == A.Den || !OneDenominatorDividesTheOther()) continue;
        if (Borrow ? FractionDifference() >= 0 : FractionDifference() <= 0) continue;
        if (Reduce && !DifferenceReducesOverL()) continue;
        break;
    }
    A.Whole = Random(5) + 1;
    B.Whole = Random(A.Whole);
}

void SubSameDenominators(bool Reduce) {
    // Replaced below; drawn here all the same, so the sequence of draws stays that of the lesson.
    A.Whole = Random(6);
    if (!Reduce) {
        for (;;) {
            A.Den = Random(19) + 3;
            A.Num = Random(A.Den - 2) + 2;
            Norm(A);
            if (A.Den <= 2 || A.Num <= 1) continue;
            SetFractionB(Random(A.Num - 1) + 1, A.Den);
            if (B.Den != A.Den) continue;
            break;
        }
    } else {
        for (;;) {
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

void SubSameDenominatorsBorrow(bool Reduce) {
    if (!Reduce) {
        for (;;) {
            A = {0, 0, Random(19) + 3};
            A.Num = Random(A.Den - 2) + 2;
            Norm(A);
            if (A.Den <= 2 || A.Num <= 1) continue;
            // A.n = A.d - 1 leaves only B.n = A.d, a whole B that the test rejects.
            SetFractionB(Random(A.Den - A.Num - 1) + A.Num + 1, A.Den);
            if (B.Den != A.Den) continue;
            break;
        }
    } else {
        for (;;) {
            const TReducingFrame Frame = DrawReducingFrame();
            B = {0, Random(Frame.D - 2) + 2, Frame.D};
            // With the borrowed unit the difference is (D + A.n - B.n) / D = S / D.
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

void SubSharedFactorDenominators(bool EqualNumerators, bool Borrow, bool Reduce) {
    for (;;) {
        A = {0, 0, Random(18) + 4};
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 3) continue;
        const std::int32_t Den = Random(18) + 4;
        SetFractionB(EqualNumerators ? A.Num : Random(Den - 1) + 1, Den);
        if (B.Den <= 3) continue;
        if (EqualNumerators && A.Num != B.Num) continue;
        if (!DenominatorsShareAFactorOnly()) continue;
        if (UsedByTheOtherKind(1, 2)) continue;
        if (Borrow ? FractionDifference() >= 0 : FractionDifference() <= 0) continue;
        if (Reduce && !DifferenceReducesOverL()) continue;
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
    do {
        ReducedResultKind = Random(4) + 1;
    } while ((ReducedResultKind == 1 && m3 == 1) || (ReducedResultKind == 3 && m3 == 0));
    do {
        EqualNumeratorsKind = Random(4) + 1;
    } while ((EqualNumeratorsKind == 2 && ReducedResultKind == 2) || (EqualNumeratorsKind == 3 && m3 != 1));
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
            AddSameDenominators(EqualNumeratorsKind == 1, CarryKind == 1);
        else
            AddMultipleDenominators(EqualNumeratorsKind == 1, CarryKind == 1, ReducedResultKind == 1);
        break;
    case 2:
        SignText = SignPlus;
        if (ReducedResultKind == 2)
            AddReducingSum(CarryKind == 2);
        else
            AddSharedFactorDenominators(EqualNumeratorsKind == 2, CarryKind == 2);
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
            SubMultipleDenominators(EqualNumeratorsKind == 3, BorrowKind == 3, ReducedResultKind == 3);
            break;
        default:
            if (BorrowKind == 3)
                SubSameDenominatorsBorrow(ReducedResultKind == 3);
            else
                SubSameDenominators(ReducedResultKind == 3);
            break;
        }
        break;
    case 4:
        SignText = SignMinus;
        SubSharedFactorDenominators(EqualNumeratorsKind == 4, BorrowKind == 4, ReducedResultKind == 4);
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
            DivMixedPair(CancelKindOf67 == 6, TQuotientWholePartRule::None, CancelKindOf67 == 7);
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
