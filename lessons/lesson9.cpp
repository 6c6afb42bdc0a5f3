#include "lessons/lesson9.h"

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace lesson9 {

using namespace SubtractionRecipes;

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

bool NeedsBorrow() {
    return FractionExceeds(B, A);
}

// Kinds 3 and 4 must borrow only as the first borrow of the lesson, kinds 5 and 6 up to the second, kinds 7
// and 8 up to the third; each must not borrow otherwise. So the first of kinds 3 to 8 always borrows and a
// lesson shows two or three borrows among them.
bool MeetsBalance(int Kind, bool Borrows) {
    const std::int32_t c = BorrowCount;
    const bool MustBorrow = Kind <= 4 ? c == 0 : (Kind <= 6 ? c < 2 : c < 3);
    return Borrows == MustBorrow;
}

void Accept(bool Borrows) {
    if (Borrows) BorrowCount += 1;
    WholePartsByBorrow();
}

void CoprimeDenominators(int Kind) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        if (Kind == 4) {
            // B's denominator starts above A.Num, so that the equal numerator can stay proper over it.
            const std::int32_t Den = Random(20 - A.Num) + A.Num + 1;
            SetFraction(B, A.Num, Den);
            if (B.Num != A.Num) continue;
        } else {
            DrawFraction(B, 20, 2);
            if (B.Num == A.Num) continue;
        }
        if (A.Den * B.Den >= 130 || Gcd(A.Den, B.Den) != 1) continue;
        if (!MeetsBalance(Kind, NeedsBorrow())) continue;
        break;
    }
    Accept(NeedsBorrow());
}

// The fractions of kinds 5 to 8; false rejects the attempt.
bool DrawFractionsOfKind(int Kind) {
    const bool Multiple = Kind <= 6;
    const bool EqualNumerators = Kind == 6 || Kind == 7;
    const std::int32_t DenChoices = Multiple ? 19 : 18, LowestDen = Multiple ? 3 : 4;
    DrawFraction(A, DenChoices, LowestDen);
    if (A.Den < LowestDen) return false;
    if (EqualNumerators) {
        const std::int32_t Den = Random(DenChoices) + LowestDen;
        SetFraction(B, A.Num, Den);
    } else {
        DrawFraction(B, DenChoices, LowestDen);
    }
    if (B.Den < LowestDen) return false;
    if (EqualNumerators ? B.Num != A.Num : B.Num == A.Num) return false;
    const TDenominatorRelation Relation = DenominatorRelation(A.Den, B.Den);
    return Relation == (Multiple ? TDenominatorRelation::Multiple : TDenominatorRelation::CommonDivisor);
}

void RelatedDenominators(int Kind) {
    Kinds5to8Made += 1;
    bool Borrows = false;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        if (!DrawFractionsOfKind(Kind)) continue;
        Borrows = NeedsBorrow();
        // Kept even if this attempt is rejected below.
        if (DifferenceReduces(A, B, Borrows)) ReducibleSeen = true;
        if (Kinds5to8Made >= 4 && !ReducibleSeen) continue;
        if (!MeetsBalance(Kind, Borrows)) continue;
        break;
    }
    Accept(Borrows);
}

} // namespace

void WholeNumberMinusFraction(TExtraTest ExtraTest) {
    A = {Random(6) + 1, 0, 2};
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(B, 17, 5);
        if (B.Den <= 4) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        break;
    }
    B.Whole = Random(A.Whole);
}

void MixedMinusWholeNumber() {
    FractionWithLargeDenominator(A);
    B.Num = 0;
    B.Den = 2;
    A.Whole = Random(4) + 2;
    B.Whole = Random(A.Whole) + 1;
}

void WholePartsByBorrow() {
    if (NeedsBorrow()) {
        A.Whole = Random(5) + 1;
        B.Whole = Random(A.Whole);
    } else {
        A.Whole = Random(6);
        B.Whole = Random(A.Whole + 1);
    }
}

void PrepareLesson() {
    Kinds5to8Made = 0;
    ReducibleSeen = false;
    BorrowCount = 0;
}

void MakeExample(int ExampleKind) {
    SignText = SignMinus;
    switch (ExampleKind) {
    case 1:
        WholeNumberMinusFraction();
        break;
    case 2:
        MixedMinusWholeNumber();
        break;
    case 3:
    case 4:
        CoprimeDenominators(ExampleKind);
        break;
    default:
        RelatedDenominators(ExampleKind);
        break;
    }
}

} // namespace lesson9
