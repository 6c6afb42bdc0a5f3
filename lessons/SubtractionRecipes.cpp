/*
 * Draws pairs of proper fractions over one denominator for subtraction, with or without a borrow,
 * and also single fractions with a larger denominator. Pair serves both plain variants, while the
 * two reducible ones start from the frame of DrawReducingFrame, which fixes the result before the
 * operands. A reduction that changes the required denominator rejects the attempt.
 */
#include "lessons/SubtractionRecipes.h"

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"

namespace SubtractionRecipes {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

void Pair(TBorrow Borrow, TExtraTest ExtraTest) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 19, 3, TNumeratorRange::AtLeastTwo);
        if (A.Den <= 2 || A.Num <= 1) continue;
        // With a borrow and A.Num = A.Den - 1 this draws B.Num = A.Den, a whole 1 that the test below
        // rejects.
        const std::int32_t Num =
            Borrow == TBorrow::With ? Random(A.Den - A.Num - 1) + A.Num + 1 : Random(A.Num - 1) + 1;
        SetFraction(B, Num, A.Den);
        if (B.Den != A.Den) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

} // namespace

void FractionWithLargeDenominator(TMixedNumber& X, TExtraTest ExtraTest) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(X, 17, 5);
        // The test is on the reduced denominator: 15/20 becomes 3/4 and is refused.
        if (X.Den <= 5) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void PairWithoutBorrow(TExtraTest ExtraTest) {
    Pair(TBorrow::Without, ExtraTest);
}

void PairWithBorrow(TExtraTest ExtraTest) {
    Pair(TBorrow::With, ExtraTest);
}

void ReducibleDifferenceWithoutBorrow(TExtraTest ExtraTest) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        // The frame is drawn anew on each attempt because some frames can't succeed: with D = 12
        // and S = 3 one of the two numerators is even.
        const auto [D, S] = DrawReducingFrame();
        A.Den = D;
        // S is at most D - m, so there is room above it. D = 9 and S = 6 allow 7/9 - 1/9 = 6/9 =
        // 2/3.
        A.Num = Random(D - S - 1) + S + 1;
        // B must be taken from A.Num before Norm(A) can change it.
        B = {0, A.Num - S, D};
        Norm(A);
        if (A.Den != D) continue;
        Norm(B);
        if (B.Den != D) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void ReducibleDifferenceWithBorrow(TExtraTest ExtraTest) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        const auto [D, S] = DrawReducingFrame();
        B = {0, Random(D - 2) + 2, D};
        A.Den = D;
        // D = 9, S = 6 and B.Num = 5 give A.Num = 2, and 1 2/9 - 5/9 = 6/9. B.Num = 3 would give 0
        // and is refused.
        A.Num = S - D + B.Num;
        if (A.Num <= 0) continue;
        Norm(A);
        if (A.Den != D) continue;
        Norm(B);
        if (B.Den != D) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

} // namespace SubtractionRecipes
