/*
 * Builds subtractions in which the fractions decide whether a borrow is needed and the whole parts
 * are fitted to that afterwards. Kinds 3 to 8 draw until the borrow agrees with the count kept in
 * State, so the result depends on the order in which the kinds are made. PrepareLesson has to
 * clear that state before the first example of a lesson.
 */
#include "lessons/Lesson09.h"

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace Lesson09 {

using namespace SubtractionRecipes;

namespace {

bool NeedsBorrow(const TGenerator& Gen) {
    return FractionExceeds(Gen.B, Gen.A);
}

// Kinds 3 and 4 must borrow only as the first borrow of the lesson, kinds 5 and 6 up to the second, kinds 7
// and 8 up to the third; each must not borrow otherwise. So the first of kinds 3 to 8 always borrows and a
// lesson shows two or three borrows among them.
bool MeetsBalance(const TState& State, int Kind, bool Borrows) {
    // If kinds 7, 3 and 5 come in that order, 7 borrows and raises the count to 1, 3 must then not
    // borrow, and 5 must, because 1 is still below 2.
    const std::int32_t c = State.BorrowCount;
    const bool MustBorrow = Kind <= 4 ? c == 0 : (Kind <= 6 ? c < 2 : c < 3);
    return Borrows == MustBorrow;
}

// Called once the loop has ended, so rejected attempts do not shift the balance of borrows.
void Accept(TGenerator& Gen, TState& State, bool Borrows) {
    if (Borrows) State.BorrowCount += 1;
    WholePartsByBorrow(Gen);
}

void CoprimeDenominators(TGenerator& Gen, TState& State, int Kind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        if (Kind == 4) {
            // B's denominator starts above A.Num, so that the equal numerator can stay proper over it.
            const std::int32_t Den = Gen.Random(20 - A.Num) + A.Num + 1;
            SetFraction(B, A.Num, Den);
            if (B.Num != A.Num) continue;
        } else {
            Gen.DrawFraction(B, 20, 2);
            if (B.Num == A.Num) continue;
        }
        if (A.Den * B.Den >= 130 || Gcd(A.Den, B.Den) != 1) continue;
        if (!MeetsBalance(State, Kind, NeedsBorrow(Gen))) continue;
        break;
    }
    Accept(Gen, State, NeedsBorrow(Gen));
}

// The fractions of kinds 5 to 8; false rejects the attempt.
bool DrawFractionsOfKind(TGenerator& Gen, int Kind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    const bool Multiple = Kind <= 6;
    const bool EqualNumerators = Kind == 6 || Kind == 7;
    // Both ranges end at 21: 3..21 for multiples and 4..21 for common divisors.
    const std::int32_t DenChoices = Multiple ? 19 : 18, LowestDen = Multiple ? 3 : 4;
    Gen.DrawFraction(A, DenChoices, LowestDen);
    if (A.Den < LowestDen) return false;
    if (EqualNumerators) {
        const std::int32_t Den = Gen.Random(DenChoices) + LowestDen;
        SetFraction(B, A.Num, Den);
    } else {
        Gen.DrawFraction(B, DenChoices, LowestDen);
    }
    if (B.Den < LowestDen) return false;
    if (EqualNumerators ? B.Num != A.Num : B.Num == A.Num) return false;
    const TDenominatorRelation Relation = DenominatorRelation(A.Den, B.Den);
    return Relation == (Multiple ? TDenominatorRelation::Multiple : TDenominatorRelation::CommonDivisor);
}

void RelatedDenominators(TGenerator& Gen, TState& State, int Kind) {
    // Counted once per example and before the loop; inside it, rejected attempts would count too
    // and bring the reduction rule below into force early.
    State.Kinds5to8Made += 1;
    bool Borrows = false;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        if (!DrawFractionsOfKind(Gen, Kind)) continue;
        Borrows = NeedsBorrow(Gen);
        // Kept even if this attempt is rejected below.
        if (DifferenceReduces(Gen.A, Gen.B, Borrows)) State.ReducibleSeen = true;
        // From the fourth example on, drawing goes on until some attempt reduces. If the balance
        // then rejects that very attempt, the flag stays set and the next one need not reduce.
        if (State.Kinds5to8Made >= 4 && !State.ReducibleSeen) continue;
        if (!MeetsBalance(State, Kind, Borrows)) continue;
        break;
    }
    Accept(Gen, State, Borrows);
}

} // namespace

void WholeNumberMinusFraction(TGenerator& Gen, const TExtraTest& ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    // Set once before the loop, so redrawing B's fraction leaves the whole number alone.
    A = {Gen.Random(6) + 1, 0, 2};
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(B, 17, 5);
        if (B.Den <= 4) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        break;
    }
    // Strictly below A.Whole, as A has no fraction of its own: A.Whole 1 forces B.Whole 0.
    B.Whole = Gen.Random(A.Whole);
}

void MixedMinusWholeNumber(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    FractionWithLargeDenominator(Gen, A);
    B.Num = 0;
    B.Den = 2;
    A.Whole = Gen.Random(4) + 2;
    // B.Whole may equal A.Whole; the result is then A's fraction alone.
    B.Whole = Gen.Random(A.Whole) + 1;
}

void WholePartsByBorrow(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    if (NeedsBorrow(Gen)) {
        A.Whole = Gen.Random(5) + 1;
        // Equal whole parts would make the result negative here, so B.Whole stops at A.Whole - 1.
        B.Whole = Gen.Random(A.Whole);
    } else {
        A.Whole = Gen.Random(6);
        // A.Whole may be 0, and Random(1) then gives B.Whole 0, leaving two plain fractions.
        B.Whole = Gen.Random(A.Whole + 1);
    }
}

// The unit outlives a lesson, so the counts must restart here: a BorrowCount left at 2 would stop
// kinds 3 to 6 from borrowing at all.
void TUnit::PrepareLesson(TGenerator&) {
    State.Kinds5to8Made = 0;
    State.ReducibleSeen = false;
    State.BorrowCount = 0;
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Subtract);
    switch (ExampleKind) {
    case 1:
        WholeNumberMinusFraction(Gen);
        break;
    case 2:
        MixedMinusWholeNumber(Gen);
        break;
    case 3:
    case 4:
        CoprimeDenominators(Gen, State, ExampleKind);
        break;
    default:
        RelatedDenominators(Gen, State, ExampleKind);
        break;
    }
}

} // namespace Lesson09
