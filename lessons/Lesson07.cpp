/*
 * Fills Gen.A and Gen.B with one subtraction per call, picking a recipe by kind. Where a recipe
 * settles only the fractions, the case gives the whole parts afterwards, leaving room for the
 * borrow if there is one.
 */
#include "lessons/Lesson07.h"

#include "lessons/Lesson06.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace Lesson07 {

using namespace SubtractionRecipes;

namespace {

void MixedFromWholeNumber(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A = {Gen.Random(4) + 2, 0, 2};
    Gen.DrawFraction(B, 20, 2);
    // A.Whole is 2..5 and B.Whole 1..A.Whole - 1, so a unit is there to borrow: with 2 and 1 the
    // result is a fraction alone.
    B.Whole = Gen.Random(A.Whole - 1) + 1;
}

} // namespace

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    Gen.SetOperation(TOperation::Subtract);
    switch (ExampleKind) {
    case 1:
        MixedFromWholeNumber(Gen);
        break;
    case 2:
        Lesson06::EqualFractionalParts(Gen, 4);
        break;
    case 3:
        Lesson06::MixedMinusWholeNumber(Gen);
        break;
    case 4:
        PairWithoutBorrow(Gen);
        A.Whole = Gen.Random(5) + 1;
        B.Whole = Gen.Random(A.Whole + 1);
        break;
    case 5:
        PairWithBorrow(Gen);
        B.Whole = Gen.Random(4);
        A.Whole = Gen.Random(4 - B.Whole) + B.Whole + 2; // a whole part is left after the borrow
        break;
    case 6:
        PairWithBorrow(Gen);
        B.Whole = Gen.Random(4);
        A.Whole = B.Whole + 1; // the borrow uses up the whole part
        break;
    case 7:
        Lesson06::ReducibleWithoutBorrow(Gen);
        break;
    default:
        ReducibleDifferenceWithBorrow(Gen);
        B.Whole = Gen.Random(5);
        // B.Whole 4 forces A.Whole 5, B.Whole 0 allows 1..5: one unit more at least, for the
        // borrow.
        A.Whole = Gen.Random(5 - B.Whole) + B.Whole + 1;
        break;
    }
}

} // namespace Lesson07
