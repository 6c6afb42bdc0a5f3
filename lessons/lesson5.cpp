#include "lessons/lesson5.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/Lesson1.h"
#include "lessons/LessonContract.h"

namespace lesson5 {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

TExampleCases CasesOf(bool Carry) {
    const bool Equal = B.Num == A.Num;
    return {Equal, !Equal, Carry, !Carry};
}

// Every case that Recorded does not hold must be shown by Example.
bool LacksAMissingCase(const TExampleCases& Recorded, const TExampleCases& Example) {
    return (!Recorded.EqualNumerators && !Example.EqualNumerators) ||
           (!Recorded.DifferentNumerators && !Example.DifferentNumerators) ||
           (!Recorded.Carry && !Example.Carry) || (!Recorded.NoCarry && !Example.NoCarry);
}

TExampleCases SameDenominatorCases() {
    return CasesOf(A.Num + B.Num > A.Den);
}

void SameDenominators() {
    SameDenCount += 1;
    if (SameDenCount == 1) SameDenCases = {};
    A.Whole = Random(6);
    AdditionRecipes::SameDenominatorPair(
        [] { return A.Den == AvoidDen; },
        [] { return SameDenCount != 1 && LacksAMissingCase(SameDenCases, SameDenominatorCases()); });
    if (SameDenCount == 1) SameDenCases = SameDenominatorCases();
    // A small denominator recorded here stays: kind 7 never draws one, and it still keeps the other
    // example of this group off it.
    if (AvoidDen == 0 || AvoidDen >= 10) AvoidDen = A.Den;
}

void DrawDiffDenA() {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        return;
    }
}

// One attempt of the kind's own loop; false rejects it and the loop starts again with A.
bool DiffDenAttempt(int ExampleKind) {
    DrawDiffDenA();
    switch (ExampleKind) {
    case 4:
        DrawFraction(B, 8, 2);
        return B.Den > 2 && Gcd(A.Den, B.Den) == 1;
    case 5:
        DrawFraction(B, 20, 2);
        return B.Den > 2 && DenominatorRelation(A.Den, B.Den) == TDenominatorRelation::Multiple;
    default:
        DrawFraction(B, 20, 2);
        return B.Den > 2 && DenominatorRelation(A.Den, B.Den) == TDenominatorRelation::CommonDivisor;
    }
}

void DifferentDenominators(int ExampleKind) {
    DiffDenCount += 1;
    A.Whole = Random(6);
    B.Whole = Random(6);
    if (DiffDenCount == 1) DiffDenCases = {};
    TExampleCases Cases;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        for (TRejectionLoop KindLoop; !DiffDenAttempt(ExampleKind); DrawAgain(KindLoop)) {
        }
        Cases = CasesOf(CompareFractionSumWithOne(A, B) > 0);
        if (DiffDenCount >= 3 && LacksAMissingCase(DiffDenCases, Cases)) continue;
        break;
    }
    if (DiffDenCount == 2) DiffDenCases = Cases;
}

void SumEqualToOne() {
    A.Whole = Random(6);
    AdditionRecipes::FractionsSummingToOne(9, [] { return A.Den == AvoidDen; });
    B.Whole = Random(6);
    if (AvoidDen == 0) AvoidDen = A.Den;
}

// A fraction p/q and a factor m; the fractions over D = m * q add up to p/q, or to 1 + p/q when a whole
// of A moves into them, so the sum always reduces by m.
void ReducibleSum() {
    A.Whole = Random(6);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 11, 2);
        if (A.Den <= 2) continue;
        const std::int32_t p = A.Num, q = A.Den;
        // 2..21 div q for q up to 7; only 2 for q of 8 and more, where the bound is Random(0) or Random(1).
        const std::int32_t m = Random(21 / q - 1) + 2;
        const std::int32_t D = m * q;
        std::int32_t S = m * p;
        // The moved whole stays moved when this attempt is rejected.
        if (A.Whole > 0 && CoinHeads()) {
            A.Whole -= 1;
            S += D;
        }
        A.Den = D;
        B = {0, 0, D};
        TRejectionLoop NumLoop;
        do {
            B.Num = Random(D - 1) + 1;
            A.Num = S - B.Num;
        } while (DrawAgainIf(NumLoop, A.Num < 1 || A.Num >= D));
        Norm(A);
        Norm(B);
        // One of the fractions may have reduced to a smaller denominator, not both.
        if (A.Den != D && B.Den != D) continue;
        break;
    }
    B.Whole = Random(A.Whole);
    A.Whole -= B.Whole;
}

} // namespace

void PrepareLesson() {
    SameDenCount = 0;
    DiffDenCount = 0;
    AvoidDen = 0;
}

void MakeExample(int ExampleKind) {
    SignText = SignPlus;
    switch (ExampleKind) {
    case 1:
        Lesson1::WholeNumberPlusFraction();
        SwapOnHeads();
        break;
    case 2:
    case 3:
        SameDenominators();
        break;
    case 4:
    case 5:
    case 6:
        DifferentDenominators(ExampleKind);
        break;
    case 7:
        SumEqualToOne();
        break;
    default:
        ReducibleSum();
        break;
    }
}

} // namespace lesson5
