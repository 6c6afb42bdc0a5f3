#include "lessons/Lesson03.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/Lesson01.h"
#include "lessons/LessonContract.h"

namespace Lesson03 {

namespace {

bool AtLeastOne(const TGenerator& Gen) {
    return CompareFractionSumWithOne(Gen.A, Gen.B) >= 0;
}

void EqualNumeratorsCoprime(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 9, 2);
        SetFraction(B, A.Num, Gen.Random(21 - A.Num) + A.Num + 1);
        B.Whole = Gen.Random(6);
        if (B.Num != A.Num || Gcd(A.Den, B.Den) != 1 || AtLeastOne(Gen)) continue;
        break;
    }
}

void DifferentNumeratorsCoprime(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(6);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        Gen.DrawFraction(B, 9, 2);
        B.Whole = Gen.Random(5);
        if (B.Num == A.Num || Gcd(A.Den, B.Den) != 1 || AtLeastOne(Gen)) continue;
        break;
    }
}

bool NotMultiple(const TGenerator& Gen) {
    return DenominatorRelation(Gen.A.Den, Gen.B.Den) != TDenominatorRelation::Multiple;
}

bool NotCommonDivisor(const TGenerator& Gen) {
    return DenominatorRelation(Gen.A.Den, Gen.B.Den) != TDenominatorRelation::CommonDivisor;
}

void EqualNumeratorsMultiple(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(6);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        B = {0, A.Num, 0};
        TRejectionLoop DenLoop;
        do {
            B.Den = Gen.Random(20) + 2;
        } while (Gen.DrawAgainIf(DenLoop, B.Den <= B.Num));
        Norm(B);
        B.Whole = Gen.Random(5);
        if (B.Den <= 2 || B.Num != A.Num || AtLeastOne(Gen) || NotMultiple(Gen)) continue;
        break;
    }
}

void DifferentNumeratorsMultiple(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        Gen.DrawFraction(B, 20, 2);
        B.Whole = Gen.Random(6);
        if (B.Den <= 2 || B.Num == A.Num || AtLeastOne(Gen) || NotMultiple(Gen)) continue;
        break;
    }
}

void EqualNumeratorsCommonDivisor(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 18, 4, TNumeratorRange::AtMostDenMinus3);
        if (A.Den <= 3) continue;
        SetFraction(B, A.Num, Gen.Random(18) + 4);
        B.Whole = Gen.Random(5);
        if (B.Num != A.Num || AtLeastOne(Gen) || NotCommonDivisor(Gen)) continue;
        break;
    }
}

void DifferentNumeratorsCommonDivisor(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 18, 4);
        if (A.Den <= 3) continue;
        Gen.DrawFraction(B, 18, 4);
        B.Whole = Gen.Random(5);
        if (B.Num == A.Num || AtLeastOne(Gen) || NotCommonDivisor(Gen)) continue;
        break;
    }
}

void ReducibleWithoutCarry(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(6);
    AdditionRecipes::ReducibleOverLeastCommonDenominator(Gen, [&] { return AtLeastOne(Gen); });
    B.Whole = Gen.Random(5);
}

} // namespace

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Add);
    switch (ExampleKind) {
    case 1:
        Lesson01::WholeNumberPlusFraction(Gen);
        break;
    case 2:
        EqualNumeratorsCoprime(Gen);
        break;
    case 3:
        DifferentNumeratorsCoprime(Gen);
        break;
    case 4:
        EqualNumeratorsMultiple(Gen);
        break;
    case 5:
        DifferentNumeratorsMultiple(Gen);
        break;
    case 6:
        EqualNumeratorsCommonDivisor(Gen);
        break;
    case 7:
        DifferentNumeratorsCommonDivisor(Gen);
        break;
    default:
        ReducibleWithoutCarry(Gen);
        break;
    }
    // Every kind is symmetric in its operands.
    Gen.SwapOnHeads();
}

} // namespace Lesson03
