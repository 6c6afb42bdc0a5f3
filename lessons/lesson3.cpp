/*
 * Draws two mixed numbers for an addition whose fractional parts stay below 1. MakeExample picks a
 * recipe by kind, and the recipe leaves its result in OperandA and OperandB. The recipes with a
 * loop of their own draw A.Whole once, then redraw the fractions until numerators, denominators
 * and sum all fit. A closing coin toss may swap the operands, so a recipe can treat A and B
 * differently.
 */
#include "lessons/lesson3.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/Lesson1.h"
#include "lessons/LessonContract.h"

namespace lesson3 {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

// Also handed to ReducibleOverLeastCommonDenominator, where true rejects the draw. A sum of
// exactly 1, such as 1/3 + 2/3, is refused too.
bool AtLeastOne() {
    return CompareFractionSumWithOne(A, B) >= 0;
}

void EqualNumeratorsCoprime() {
    A.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 9, 2);
        // The denominator runs from A.Num + 1 to 21, so B starts as a proper fraction: numerator 3
        // gives Random(18) + 4, which is 4..21.
        SetFraction(B, A.Num, Random(21 - A.Num) + A.Num + 1);
        B.Whole = Random(6);
        if (B.Num != A.Num || Gcd(A.Den, B.Den) != 1 || AtLeastOne()) continue;
        break;
    }
}

void DifferentNumeratorsCoprime() {
    A.Whole = Random(6);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        DrawFraction(B, 9, 2);
        B.Whole = Random(5);
        if (B.Num == A.Num || Gcd(A.Den, B.Den) != 1 || AtLeastOne()) continue;
        break;
    }
}

bool NotMultiple() {
    return DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple;
}

bool NotCommonDivisor() {
    return DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor;
}

void EqualNumeratorsMultiple() {
    A.Whole = Random(6);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        B = {0, A.Num, 0};
        TRejectionLoop DenLoop;
        do {
            B.Den = Random(20) + 2;
        } while (DrawAgainIf(DenLoop, B.Den <= B.Num));
        Norm(B);
        B.Whole = Random(5);
        // Norm may have changed the numerator: 3/9 becomes 1/3 and no longer matches a 3 in A.
        // Halves are refused on both sides.
        if (B.Den <= 2 || B.Num != A.Num || AtLeastOne() || NotMultiple()) continue;
        break;
    }
}

void DifferentNumeratorsMultiple() {
    A.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        DrawFraction(B, 20, 2);
        B.Whole = Random(6);
        if (B.Den <= 2 || B.Num == A.Num || AtLeastOne() || NotMultiple()) continue;
        break;
    }
}

void EqualNumeratorsCommonDivisor() {
    A.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 18, 4, TNumeratorRange::AtMostDenMinus3);
        // 2 and 3 are prime, so another denominator is either a multiple of them or coprime to
        // them, and no B could pass the relation test.
        if (A.Den <= 3) continue;
        SetFraction(B, A.Num, Random(18) + 4);
        B.Whole = Random(5);
        if (B.Num != A.Num || AtLeastOne() || NotCommonDivisor()) continue;
        break;
    }
}

void DifferentNumeratorsCommonDivisor() {
    A.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 18, 4);
        if (A.Den <= 3) continue;
        DrawFraction(B, 18, 4);
        B.Whole = Random(5);
        // 1/6 + 3/4 = 11/12 is kept, while 5/6 + 1/4 = 13/12 is drawn again.
        if (B.Num == A.Num || AtLeastOne() || NotCommonDivisor()) continue;
        break;
    }
}

void ReducibleWithoutCarry() {
    A.Whole = Random(6);
    AdditionRecipes::ReducibleOverLeastCommonDenominator(AtLeastOne);
    B.Whole = Random(5);
}

} // namespace

void MakeExample(int ExampleKind) {
    SignText = SignPlus;
    switch (ExampleKind) {
    case 1:
        Lesson1::WholeNumberPlusFraction();
        break;
    case 2:
        EqualNumeratorsCoprime();
        break;
    case 3:
        DifferentNumeratorsCoprime();
        break;
    case 4:
        EqualNumeratorsMultiple();
        break;
    case 5:
        DifferentNumeratorsMultiple();
        break;
    case 6:
        EqualNumeratorsCommonDivisor();
        break;
    case 7:
        DifferentNumeratorsCommonDivisor();
        break;
    default:
        ReducibleWithoutCarry();
        break;
    }
    // Every kind is symmetric in its operands.
    SwapOnHeads();
}

} // namespace lesson3
