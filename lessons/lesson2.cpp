#include "lessons/lesson2.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/Lesson1.h"
#include "lessons/LessonContract.h"

namespace lesson2 {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

void SumEqualToOne() {
    A.Whole = Random(5) + 1;
    B.Whole = Random(5);
    AdditionRecipes::FractionsSummingToOne(4);
}

void EqualFractionsBelowHalf() {
    A.Whole = Random(6);
    B.Whole = Random(5);
    // Numerators below half the denominator stay below half after the reduction, so every draw is kept.
    DrawFraction(A, 19, 3, TNumeratorRange::BelowHalf);
    B.Num = A.Num;
    B.Den = A.Den;
}

void EqualFractionsAboveHalf() {
    A.Whole = Random(5);
    B.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 19, 3, TNumeratorRange::AtLeastTwo);
        if (A.Den <= 2 || A.Num <= A.Den / 2) continue;
        break;
    }
    B.Num = A.Num;
    B.Den = A.Den;
}

void DifferentNumerators(TCarry Carry) {
    A.Whole = Carry == TCarry::With ? Random(5) : Random(6);
    B.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 17, 5);
        if (A.Den <= 4) continue;
        DrawFractionOver(B, A.Den);
        if (B.Den != A.Den || B.Num == A.Num) continue;
        if (Carry == TCarry::With ? A.Num + B.Num <= A.Den : A.Num + B.Num >= A.Den) continue;
        break;
    }
}

// The fractions add up to 1 + p/q over D = m * q: one whole is carried and the rest reduces by m.
void ReducibleSumWithCarry() {
    A.Whole = Random(4) + 1;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        const auto [D, S] = DrawReducingFrame();
        const std::int32_t T = S + D;
        A.Den = D;
        B = {0, 0, D};
        // Ends: D - S >= 2, so A.Num = D - 1 always leaves B.Num below D.
        TRejectionLoop NumLoop;
        do {
            A.Num = Random(D - 2) + 2;
            B.Num = T - A.Num;
        } while (DrawAgainIf(NumLoop, B.Num >= D));
        Norm(A);
        if (A.Den != D) continue;
        Norm(B);
        if (B.Den != D) continue;
        break;
    }
    B.Whole = Random(5);
}

} // namespace

void MakeExample(int ExampleKind) {
    SignText = SignPlus;
    switch (ExampleKind) {
    case 1:
        Lesson1::WholeNumberPlusFraction();
        SwapOnHeads();
        break;
    case 2:
        SumEqualToOne();
        break;
    case 3:
        EqualFractionsBelowHalf();
        break;
    case 4:
        EqualFractionsAboveHalf();
        break;
    case 5:
        DifferentNumerators(TCarry::Without);
        break;
    case 6:
        DifferentNumerators(TCarry::With);
        break;
    case 7:
        Lesson1::ReducibleSum();
        break;
    default:
        ReducibleSumWithCarry();
        break;
    }
}

} // namespace lesson2
