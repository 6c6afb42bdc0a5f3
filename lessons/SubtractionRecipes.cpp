/*
 * Draws fractions for subtraction by rejection: each attempt is built in place in the operands,
 * and the first failed test sends the loop round again. The plain pairs pick A first and fit B to
 * it. The reducible differences pick the difference first and place both operands around it.
 */
#include "lessons/SubtractionRecipes.h"

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"

namespace SubtractionRecipes {

namespace {

void Pair(TGenerator& Gen, TBorrow Borrow, const TExtraTest& ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 19, 3, TNumeratorRange::AtLeastTwo);
        // A.Num = 1 would leave no smaller positive numerator for B.
        if (A.Den <= 2 || A.Num <= 1) continue;
        // With a borrow and A.Num = A.Den - 1 this draws B.Num = A.Den, a whole 1 that the test below
        // rejects.
        const std::int32_t Num =
            Borrow == TBorrow::With ? Gen.Random(A.Den - A.Num - 1) + A.Num + 1 : Gen.Random(A.Num - 1) + 1;
        SetFraction(B, Num, A.Den);
        // A changed denominator means B was reducible: for A = 5/8 with a borrow, 6/8 becomes 3/4
        // and is rejected, 7/8 stays.
        if (B.Den != A.Den) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

} // namespace

void FractionWithLargeDenominator(TGenerator& Gen, TMixedNumber& X, const TExtraTest& ExtraTest) {
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(X, 17, 5);
        if (X.Den <= 5) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void PairWithoutBorrow(TGenerator& Gen, const TExtraTest& ExtraTest) {
    Pair(Gen, TBorrow::Without, ExtraTest);
}

void PairWithBorrow(TGenerator& Gen, const TExtraTest& ExtraTest) {
    Pair(Gen, TBorrow::With, ExtraTest);
}

void ReducibleDifferenceWithoutBorrow(TGenerator& Gen, const TExtraTest& ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        const auto [D, S] = Gen.DrawReducingFrame();
        A.Den = D;
        // A.Num lies in S + 1..D - 1, which keeps B.Num positive: D = 12, S = 4 and A.Num = 5 give
        // 5/12 - 1/12 = 4/12.
        A.Num = Gen.Random(D - S - 1) + S + 1;
        B = {0, A.Num - S, D};
        Norm(A);
        if (A.Den != D) continue;
        Norm(B);
        if (B.Den != D) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void ReducibleDifferenceWithBorrow(TGenerator& Gen, const TExtraTest& ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        const auto [D, S] = Gen.DrawReducingFrame();
        B = {0, Gen.Random(D - 2) + 2, D};
        A.Den = D;
        A.Num = S - D + B.Num;
        // B.Num must exceed D - S: with D = 12 and S = 8, B.Num = 4 gives 0 and is rejected, 5
        // gives A.Num = 1.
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
