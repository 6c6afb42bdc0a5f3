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
    A.Den = Random(19) + 3;
    A.Num = Random((A.Den - 1) / 2) + 1;
    Norm(A);
    B.Num = A.Num;
    B.Den = A.Den;
}

void EqualFractionsAboveHalf() {
    A.Whole = Random(5);
    B.Whole = Random(5);
    for (;;) {
        A.Den = Random(19) + 3;
        A.Num = Random(A.Den - 2) + 2;
        Norm(A);
        if (A.Den <= 2 || A.Num <= A.Den / 2) continue;
        break;
    }
    B.Num = A.Num;
    B.Den = A.Den;
}

void DifferentNumerators(bool Carry) {
    A.Whole = Carry ? Random(5) : Random(6);
    B.Whole = Random(5);
    for (;;) {
        A.Den = Random(17) + 5;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 4) continue;
        B.Num = Random(A.Den - 1) + 1;
        B.Den = A.Den;
        Norm(B);
        if (B.Den != A.Den || B.Num == A.Num) continue;
        if (Carry ? A.Num + B.Num <= A.Den : A.Num + B.Num >= A.Den) continue;
        break;
    }
}

// The fractions add up to 1 + p/q over D = m * q: one whole is carried and the rest reduces by m.
void ReducibleSumWithCarry() {
    A.Whole = Random(4) + 1;
    for (;;) {
        const auto [D, S] = DrawReducedFraction();
        const std::int32_t T = S + D;
        A.Den = D;
        B = {0, 0, D};
        // Ends: D - S >= 2, so A.Num = D - 1 always leaves B.Num below D.
        do {
            A.Num = Random(D - 2) + 2;
            B.Num = T - A.Num;
        } while (B.Num >= D);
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
        DifferentNumerators(false);
        break;
    case 6:
        DifferentNumerators(true);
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
