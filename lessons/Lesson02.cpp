#include "lessons/Lesson02.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/Lesson01.h"
#include "lessons/LessonContract.h"

namespace Lesson02 {

namespace {

void SumEqualToOne(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5) + 1;
    B.Whole = Gen.Random(5);
    AdditionRecipes::FractionsSummingToOne(Gen, 4);
}

void EqualFractionsBelowHalf(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(6);
    B.Whole = Gen.Random(5);
    // Numerators below half the denominator stay below half after the reduction, so every draw is kept.
    Gen.DrawFraction(A, 19, 3, TNumeratorRange::BelowHalf);
    B.Num = A.Num;
    B.Den = A.Den;
}

void EqualFractionsAboveHalf(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    B.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 19, 3, TNumeratorRange::AtLeastTwo);
        if (A.Den <= 2 || A.Num <= A.Den / 2) continue;
        break;
    }
    B.Num = A.Num;
    B.Den = A.Den;
}

void DifferentNumerators(TGenerator& Gen, TCarry Carry) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Carry == TCarry::With ? Gen.Random(5) : Gen.Random(6);
    B.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 17, 5);
        if (A.Den <= 4) continue;
        Gen.DrawFractionOver(B, A.Den);
        if (B.Den != A.Den || B.Num == A.Num) continue;
        if (Carry == TCarry::With ? A.Num + B.Num <= A.Den : A.Num + B.Num >= A.Den) continue;
        break;
    }
}

// The fractions add up to 1 + p/q over D = m * q: one whole is carried and the rest reduces by m.
void ReducibleSumWithCarry(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(4) + 1;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        const auto [D, S] = Gen.DrawReducingFrame();
        const std::int32_t T = S + D;
        A.Den = D;
        B = {0, 0, D};
        // Ends: D - S >= 2, so A.Num = D - 1 always leaves B.Num below D.
        TRejectionLoop NumLoop;
        do {
            A.Num = Gen.Random(D - 2) + 2;
            B.Num = T - A.Num;
        } while (Gen.DrawAgainIf(NumLoop, B.Num >= D));
        Norm(A);
        if (A.Den != D) continue;
        Norm(B);
        if (B.Den != D) continue;
        break;
    }
    B.Whole = Gen.Random(5);
}

} // namespace

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Add);
    switch (ExampleKind) {
    case 1:
        Lesson01::WholeNumberPlusFraction(Gen);
        Gen.SwapOnHeads();
        break;
    case 2:
        SumEqualToOne(Gen);
        break;
    case 3:
        EqualFractionsBelowHalf(Gen);
        break;
    case 4:
        EqualFractionsAboveHalf(Gen);
        break;
    case 5:
        DifferentNumerators(Gen, TCarry::Without);
        break;
    case 6:
        DifferentNumerators(Gen, TCarry::With);
        break;
    case 7:
        Lesson01::ReducibleSum(Gen);
        break;
    default:
        ReducibleSumWithCarry(Gen);
        break;
    }
}

} // namespace Lesson02
