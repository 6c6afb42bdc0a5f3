#include "lessons/SubtractionRecipes.h"

#include "lessons/LessonContract.h"

namespace SubtractionRecipes {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

bool Rejects(TExtraTest ExtraTest) {
    return ExtraTest != nullptr && ExtraTest();
}

void Pair(bool Borrow, TExtraTest ExtraTest) {
    for (;;) {
        A.Den = Random(19) + 3;
        A.Num = Random(A.Den - 2) + 2;
        Norm(A);
        if (A.Den <= 2 || A.Num <= 1) continue;
        // With a borrow and A.Num = A.Den - 1 this draws B.Num = A.Den, a whole 1 that the test below
        // rejects.
        const std::int32_t Num = Borrow ? Random(A.Den - A.Num - 1) + A.Num + 1 : Random(A.Num - 1) + 1;
        B = {0, Num, A.Den};
        Norm(B);
        if (B.Den != A.Den) continue;
        if (Rejects(ExtraTest)) continue;
        return;
    }
}

} // namespace

void DrawFraction(TMixedNumber& X, std::int32_t DenChoices, std::int32_t LowestDen) {
    X.Den = Random(DenChoices) + LowestDen;
    X.Num = Random(X.Den - 1) + 1;
    Norm(X);
}

void DrawFractionWithNumerator(TMixedNumber& X, std::int32_t Num, std::int32_t Den) {
    X = {0, Num, Den};
    Norm(X);
}

void FractionWithLargeDenominator(TMixedNumber& X, TExtraTest ExtraTest) {
    for (;;) {
        DrawFraction(X, 17, 5);
        if (X.Den <= 5) continue;
        if (Rejects(ExtraTest)) continue;
        return;
    }
}

void PairWithoutBorrow(TExtraTest ExtraTest) {
    Pair(false, ExtraTest);
}

void PairWithBorrow(TExtraTest ExtraTest) {
    Pair(true, ExtraTest);
}

void ReducibleDifferenceWithoutBorrow(TExtraTest ExtraTest) {
    for (;;) {
        const auto [D, S] = DrawReducedFraction();
        A.Den = D;
        A.Num = Random(D - S - 1) + S + 1;
        B = {0, A.Num - S, D};
        Norm(A);
        if (A.Den != D) continue;
        Norm(B);
        if (B.Den != D) continue;
        if (Rejects(ExtraTest)) continue;
        return;
    }
}

void ReducibleDifferenceWithBorrow(TExtraTest ExtraTest) {
    for (;;) {
        const auto [D, S] = DrawReducedFraction();
        B = {0, Random(D - 2) + 2, D};
        A.Den = D;
        A.Num = S - D + B.Num;
        if (A.Num <= 0) continue;
        Norm(A);
        if (A.Den != D) continue;
        Norm(B);
        if (B.Den != D) continue;
        if (Rejects(ExtraTest)) continue;
        return;
    }
}

} // namespace SubtractionRecipes
