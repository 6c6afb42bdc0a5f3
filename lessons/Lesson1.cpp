/*
 * Builds one addition example whose fractional parts share a denominator. MakeExample sets the
 * sign and picks a recipe by kind; the recipe redraws until its tests pass. Recipes write straight
 * into the shared operands through A and B, so a field left unset would keep its previous value.
 */
#include "lessons/Lesson1.h"

#include "lessons/LessonContract.h"

namespace Lesson1 {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

void EqualFractions(int ExampleKind) {
    A.Whole = Random(6);
    B.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 19, 3, TNumeratorRange::BelowHalf);
        // Kind 2 keeps denominators up to 11, kind 3 those from 12. B copies this fraction, so a
        // numerator below half keeps the sum under 1.
        if (ExampleKind == 2 ? A.Den >= 12 : A.Den <= 11) continue;
        break;
    }
    B.Num = A.Num;
    B.Den = A.Den;
}

void DifferentNumerators(int ExampleKind) {
    A.Whole = Random(5);
    B.Whole = Random(6);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 17, 5);
        if (A.Den <= 4) continue;
        if (ExampleKind == 4 ? A.Den >= 12 : A.Den <= 11) continue;
        DrawFractionOver(B, A.Den);
        // A changed denominator means B reduced: 2/12 becomes 1/6.
        if (B.Den != A.Den || B.Num == A.Num || A.Num + B.Num >= A.Den) continue;
        break;
    }
}

void SumEqualToOne() {
    A.Whole = 0;
    B.Whole = 0;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 12, 10);
        if (A.Den <= 4) continue;
        break;
    }
    // The complement stays in lowest terms when A is: 5/12 gives 7/12.
    B = {0, A.Den - A.Num, A.Den};
}

} // namespace

void WholeNumberPlusFraction() {
    A = {Random(5) + 1, 0, 2};
    B.Whole = Random(6);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(B, 17, 5);
        if (B.Den <= 5) continue;
        break;
    }
}

void ReducibleSum() {
    A.Whole = Random(5);
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        const auto [D, S] = DrawReducingFrame();
        A.Den = D;
        // Leaves at least 1 of S for B.
        A.Num = Random(S - 1) + 1;
        B.Den = D;
        B.Num = S - A.Num;
        Norm(A);
        // Both addends must be irreducible over D: with D = 8, S = 4, 1/8 + 3/8 passes, 2/8 + 2/8
        // fails.
        if (A.Den != D) continue;
        Norm(B);
        if (B.Den != D) continue;
        break;
    }
    B.Whole = Random(6);
}

void MakeExample(int ExampleKind) {
    SignText = SignPlus;
    switch (ExampleKind) {
    case 1:
        WholeNumberPlusFraction();
        SwapOnHeads();
        break;
    case 2:
    case 3:
        EqualFractions(ExampleKind);
        break;
    case 4:
    case 5:
        DifferentNumerators(ExampleKind);
        break;
    case 6:
        SumEqualToOne();
        break;
    default: // kinds 7 and 8 share one recipe
        ReducibleSum();
        break;
    }
}

} // namespace Lesson1
