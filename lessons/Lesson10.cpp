/*
 * Mixes the subtraction recipes of earlier lessons with its own for kinds 6 to 8. The parity of
 * the run decides which of kinds 4 and 5 uses a reducible recipe and whether kind 6 borrows. Kinds
 * 7 and 8 pass results to each other through State, so whichever is made second is the stricter
 * one, and PrepareLesson must reset State before a lesson starts.
 */
#include "lessons/Lesson10.h"

#include "lessons/FractionRelations.h"
#include "lessons/Lesson06.h"
#include "lessons/Lesson09.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace Lesson10 {

using namespace SubtractionRecipes;

namespace {

// B over Den, with A's numerator for the kind named by the state's EqualNumeratorKind and a random one for
// the others, which may still come out equal by chance. False rejects the attempt.
bool DrawNumeratorOfB(TGenerator& Gen, const TState& State, int Kind, std::int32_t Den) {
    TMixedNumber& B = Gen.B;
    if (Kind != State.EqualNumeratorKind) {
        SetFraction(B, Gen.Random(Den - 1) + 1, Den);
        return true;
    }
    SetFraction(B, Gen.A.Num, Den);
    // The numerator is compared after SetFraction because it may not come out as passed in.
    return B.Num == Gen.A.Num;
}

void CoprimeDenominators(TGenerator& Gen, const TState& State) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        const std::int32_t Den = Gen.Random(20) + 2;
        // The kind is fixed at 6, the one kind that uses this recipe.
        if (!DrawNumeratorOfB(Gen, State, 6, Den)) continue;
        if (A.Den * B.Den >= 130 || Gcd(A.Den, B.Den) != 1) continue;
        // Odd runs want the larger fraction in A and so no borrow, even runs want it in B. Equal
        // fractions fail both ways.
        if (Gen.OddRun() ? !FractionExceeds(A, B) : !FractionExceeds(B, A)) continue;
        break;
    }
    // B.Whole stays below A.Whole in odd runs too, though only the even ones need the unit for a
    // borrow.
    A.Whole = Gen.Random(5) + 1;
    B.Whole = Gen.Random(A.Whole);
}

// The fractions of kinds 7 and 8; false rejects the attempt.
bool DrawFractionsOfKind(TGenerator& Gen, const TState& State, int Kind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    const bool Multiple = Kind == 7;
    const std::int32_t DenChoices = Multiple ? 19 : 18, LowestDen = Multiple ? 3 : 4;
    Gen.DrawFraction(A, DenChoices, LowestDen);
    if (A.Den < LowestDen) return false;
    const std::int32_t Den = Gen.Random(DenChoices) + LowestDen;
    const bool NumeratorAsAsked = DrawNumeratorOfB(Gen, State, Kind, Den);
    if (B.Den < LowestDen || !NumeratorAsAsked) return false;
    return DenominatorRelation(A.Den, B.Den) ==
           (Multiple ? TDenominatorRelation::Multiple : TDenominatorRelation::CommonDivisor);
}

void RelatedDenominators(TGenerator& Gen, TState& State, int Kind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    // Raised before the loop, so the second example sees 2 from its first attempt on, however many
    // attempts the first one took.
    State.Kinds7and8Made += 1;
    bool Borrows = false, Reducible = false;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        if (!DrawFractionsOfKind(Gen, State, Kind)) continue;
        Borrows = FractionExceeds(B, A);
        Reducible = DifferenceReduces(A, B, Borrows);
        // The second of the two kinds shows what the first did not.
        if (State.Kinds7and8Made >= 2) {
            // If the first example borrowed but did not reduce, the second must reduce and is free
            // to borrow or not. If it did neither, the second must do both in one attempt.
            if (!Reducible && !State.ReducibleShown) continue;
            if (!Borrows && State.BorrowsShown == 0) continue;
        }
        break;
    }
    if (Borrows) State.BorrowsShown += 1;
    // This overwrites the flag instead of adding to it, which is enough because only the second
    // example reads it and by then it holds the first one's result.
    State.ReducibleShown = Reducible;
    A.Whole = Gen.Random(5) + 1;
    B.Whole = Gen.Random(A.Whole);
}

} // namespace

void TUnit::PrepareLesson(TGenerator& Gen) {
    // Gives 6, 7 or 8. With 6, kinds 7 and 8 both take random numerators.
    State.EqualNumeratorKind = Gen.Random(3) + 6;
    State.ReducibleShown = false;
    State.Kinds7and8Made = 0;
    State.BorrowsShown = 0;
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    Gen.SetOperation(TOperation::Subtract);
    switch (ExampleKind) {
    case 1:
        Lesson09::WholeNumberMinusFraction(Gen);
        break;
    case 2:
        Lesson09::MixedMinusWholeNumber(Gen);
        break;
    case 3:
        Lesson06::EqualFractionalParts(Gen, 4);
        break;
    case 4:
        // Kinds 4 and 5 test the parity in opposite ways: in an odd run kind 5 gets the reducible
        // recipe, in an even run kind 4 does.
        if (Gen.OddRun())
            PairWithoutBorrow(Gen);
        else
            ReducibleDifferenceWithoutBorrow(Gen);
        A.Whole = Gen.Random(6);
        B.Whole = Gen.Random(A.Whole + 1);
        break;
    case 5:
        if (Gen.OddRun())
            ReducibleDifferenceWithBorrow(Gen);
        else
            PairWithBorrow(Gen);
        B.Whole = Gen.Random(5);
        // A.Whole is above B.Whole and at most 5, so the borrow always finds a unit: B.Whole 3
        // gives 4 or 5.
        A.Whole = Gen.Random(5 - B.Whole) + B.Whole + 1;
        break;
    case 6:
        CoprimeDenominators(Gen, State);
        break;
    default:
        RelatedDenominators(Gen, State, ExampleKind);
        break;
    }
}

} // namespace Lesson10
