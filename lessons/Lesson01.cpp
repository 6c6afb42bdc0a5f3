#include "lessons/Lesson01.h"

#include "lessons/LessonContract.h"

namespace Lesson01 {

namespace {

void EqualFractions(TGenerator& Gen, int ExampleKind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(6);
    B.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 19, 3, TNumeratorRange::BelowHalf);
        if (ExampleKind == 2 ? A.Den >= 12 : A.Den <= 11) continue;
        break;
    }
    B.Num = A.Num;
    B.Den = A.Den;
}

void DifferentNumerators(TGenerator& Gen, int ExampleKind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    B.Whole = Gen.Random(6);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 17, 5);
        if (A.Den <= 4) continue;
        if (ExampleKind == 4 ? A.Den >= 12 : A.Den <= 11) continue;
        Gen.DrawFractionOver(B, A.Den);
        if (B.Den != A.Den || B.Num == A.Num || A.Num + B.Num >= A.Den) continue;
        break;
    }
}

void SumEqualToOne(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 12, 10);
        if (A.Den <= 4) continue;
        break;
    }
    B = {0, A.Den - A.Num, A.Den};
}

} // namespace

void WholeNumberPlusFraction(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A = {Gen.Random(5) + 1, 0, 2};
    B.Whole = Gen.Random(6);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(B, 17, 5);
        if (B.Den <= 5) continue;
        break;
    }
}

void ReducibleSum(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        const auto [D, S] = Gen.DrawReducingFrame();
        A.Den = D;
        A.Num = Gen.Random(S - 1) + 1;
        B.Den = D;
        B.Num = S - A.Num;
        Norm(A);
        if (A.Den != D) continue;
        Norm(B);
        if (B.Den != D) continue;
        break;
    }
    B.Whole = Gen.Random(6);
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Add);
    switch (ExampleKind) {
    case 1:
        WholeNumberPlusFraction(Gen);
        Gen.SwapOnHeads();
        break;
    case 2:
    case 3:
        EqualFractions(Gen, ExampleKind);
        break;
    case 4:
    case 5:
        DifferentNumerators(Gen, ExampleKind);
        break;
    case 6:
        SumEqualToOne(Gen);
        break;
    default: // kinds 7 and 8 share one recipe
        ReducibleSum(Gen);
        break;
    }
}

} // namespace Lesson01
