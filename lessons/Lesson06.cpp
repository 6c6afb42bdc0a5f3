#include "lessons/Lesson06.h"

#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace Lesson06 {

using namespace SubtractionRecipes;

namespace {

void FractionFromOne(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A = {1, 0, 2};
    Gen.DrawFraction(B, 20, 2);
    B.Whole = 0;
}

} // namespace

void EqualFractionalParts(TGenerator& Gen, std::int32_t WholeChoices) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    FractionWithLargeDenominator(Gen, A);
    A.Whole = Gen.Random(WholeChoices) + 2;
    B = {Gen.Random(A.Whole - 1) + 1, A.Num, A.Den};
}

void MixedMinusWholeNumber(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    FractionWithLargeDenominator(Gen, A);
    A.Whole = Gen.Random(3) + 3;
    // B.Whole may reach A.Whole: the result is then A's fraction alone.
    B = {Gen.Random(A.Whole - 1) + 2, 0, 2};
}

void ReducibleWithoutBorrow(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(6);
    ReducibleDifferenceWithoutBorrow(Gen);
    B.Whole = Gen.Random(A.Whole);
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    Gen.SetOperation(TOperation::Subtract);
    switch (ExampleKind) {
    case 1:
        FractionFromOne(Gen);
        break;
    case 2:
        EqualFractionalParts(Gen, 3);
        break;
    case 3:
        MixedMinusWholeNumber(Gen);
        break;
    case 4:
        PairWithoutBorrow(Gen);
        A.Whole = Gen.Random(5) + 1;
        B.Whole = A.Whole;
        break;
    case 5:
        PairWithoutBorrow(Gen);
        A.Whole = Gen.Random(5) + 1;
        B.Whole = 0;
        break;
    case 6:
        PairWithoutBorrow(Gen);
        A.Whole = Gen.Random(4) + 2;
        B.Whole = Gen.Random(A.Whole - 1) + 1;
        break;
    default: // kinds 7 and 8 share one recipe
        ReducibleWithoutBorrow(Gen);
        break;
    }
}

} // namespace Lesson06
