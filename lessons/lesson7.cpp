/*
 * Builds subtractions with and without a borrow, reusing three recipes of lesson6. MakeExample
 * takes the fractions from a recipe and then fits the whole parts to them: a pair that borrows
 * needs A.Whole above B.Whole, a pair that does not may have them equal.
 */
#include "lessons/lesson7.h"

#include "lessons/lesson6.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace lesson7 {

using namespace SubtractionRecipes;

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

void MixedFromWholeNumber() {
    A = {Random(4) + 2, 0, 2};
    DrawFraction(B, 20, 2);
    B.Whole = Random(A.Whole - 1) + 1;
}

} // namespace

void MakeExample(int ExampleKind) {
    SignText = SignMinus;
    switch (ExampleKind) {
    case 1:
        MixedFromWholeNumber();
        break;
    case 2:
        lesson6::EqualFractionalParts(4);
        break;
    case 3:
        lesson6::MixedMinusWholeNumber();
        break;
    case 4:
        PairWithoutBorrow();
        A.Whole = Random(5) + 1;
        // B.Whole is 0..A.Whole, so it may be absent, smaller or equal.
        B.Whole = Random(A.Whole + 1);
        break;
    case 5:
        PairWithBorrow();
        B.Whole = Random(4);
        A.Whole = Random(4 - B.Whole) + B.Whole + 2; // a whole part is left after the borrow
        break;
    case 6:
        PairWithBorrow();
        B.Whole = Random(4);
        A.Whole = B.Whole + 1; // the borrow uses up the whole part
        break;
    case 7:
        lesson6::ReducibleWithoutBorrow();
        break;
    default:
        ReducibleDifferenceWithBorrow();
        B.Whole = Random(5);
        // B.Whole comes first because A.Whole is drawn from B.Whole + 1 up to 5; for 4 only 5 is
        // left.
        A.Whole = Random(5 - B.Whole) + B.Whole + 1;
        break;
    }
}

} // namespace lesson7
