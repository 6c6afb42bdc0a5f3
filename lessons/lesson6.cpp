/*
 * Builds subtractions in which A's fractional part covers B's, so the whole parts can be
 * subtracted on their own. MakeExample lets a recipe fill the fractions and then sets whole parts
 * with A.Whole at least B.Whole. A whole number is stored with numerator 0 over denominator 2.
 */
#include "lessons/lesson6.h"

#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace lesson6 {

using namespace SubtractionRecipes;

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

void FractionFromOne() {
    A = {1, 0, 2};
    DrawFraction(B, 20, 2);
    B.Whole = 0;
}

} // namespace

void EqualFractionalParts(std::int32_t WholeChoices) {
    FractionWithLargeDenominator(A);
    // With WholeChoices 3, A.Whole is 2..4 and B.Whole is 1..A.Whole - 1, so the result is at
    // least 1.
    A.Whole = Random(WholeChoices) + 2;
    B = {Random(A.Whole - 1) + 1, A.Num, A.Den};
}

void MixedMinusWholeNumber() {
    FractionWithLargeDenominator(A);
    A.Whole = Random(3) + 3;
    // B.Whole may reach A.Whole: the result is then A's fraction alone.
    B = {Random(A.Whole - 1) + 2, 0, 2};
}

void ReducibleWithoutBorrow() {
    A.Whole = Random(6);
    ReducibleDifferenceWithoutBorrow();
    B.Whole = Random(A.Whole);
}

void MakeExample(int ExampleKind) {
    SignText = SignMinus;
    switch (ExampleKind) {
    case 1:
        FractionFromOne();
        break;
    case 2:
        EqualFractionalParts(3);
        break;
    case 3:
        MixedMinusWholeNumber();
        break;
    case 4:
        PairWithoutBorrow();
        // Equal whole parts cancel, leaving only the difference of the fractions.
        A.Whole = Random(5) + 1;
        B.Whole = A.Whole;
        break;
    case 5:
        PairWithoutBorrow();
        A.Whole = Random(5) + 1;
        B.Whole = 0;
        break;
    case 6:
        PairWithoutBorrow();
        A.Whole = Random(4) + 2;
        B.Whole = Random(A.Whole - 1) + 1;
        break;
    default: // kinds 7 and 8 share one recipe
        ReducibleWithoutBorrow();
        break;
    }
}

} // namespace lesson6
