/*
 * Builds one subtraction example in the shared operands that A and B refer to. Kinds 1 to 5 leave
 * the fractions to recipes shared with other lessons, while the higher kinds draw them here in a
 * rejection loop and set the whole parts only once the fractions are accepted. PrepareLesson has
 * to run before the first example of a lesson, because kinds 7 and 8 steer by what the earlier of
 * the two left in the counters.
 */
#include "lessons/lesson10.h"

#include "lessons/FractionRelations.h"
#include "lessons/lesson6.h"
#include "lessons/lesson9.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace lesson10 {

using namespace SubtractionRecipes;

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

// B over Den, with A's numerator for the kind named by EqualNumeratorKind and a random one for the others,
// which may still come out equal by chance. False rejects the attempt.
bool DrawNumeratorOfB(int Kind, std::int32_t Den) {
    if (Kind != EqualNumeratorKind) {
        SetFraction(B, Random(Den - 1) + 1, Den);
        return true;
    }
    // SetFraction reduces, so the numerator can change: with A = 2/5 and Den = 4, B becomes 1/2
    // and the attempt is rejected.
    SetFraction(B, A.Num, Den);
    return B.Num == A.Num;
}

void CoprimeDenominators() {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        const std::int32_t Den = Random(20) + 2;
        if (!DrawNumeratorOfB(6, Den)) continue;
        // The common denominator of coprime denominators is their product, so the bound keeps it
        // below 130: 9 and 14 give 126 and pass, 11 and 12 give 132 and do not.
        if (A.Den * B.Den >= 130 || Gcd(A.Den, B.Den) != 1) continue;
        if (OddRun() ? !FractionExceeds(A, B) : !FractionExceeds(B, A)) continue;
        break;
    }
    A.Whole = Random(5) + 1;
    // B's whole part stays below A's, so the difference is positive even when a unit must be
    // borrowed.
    B.Whole = Random(A.Whole);
}

// The fractions of kinds 7 and 8; false rejects the attempt.
bool DrawFractionsOfKind(int Kind) {
    const bool Multiple = Kind == 7;
    const std::int32_t DenChoices = Multiple ? 19 : 18, LowestDen = Multiple ? 3 : 4;
    DrawFraction(A, DenChoices, LowestDen);
    if (A.Den < LowestDen) return false;
    const std::int32_t Den = Random(DenChoices) + LowestDen;
    const bool NumeratorAsAsked = DrawNumeratorOfB(Kind, Den);
    if (B.Den < LowestDen || !NumeratorAsAsked) return false;
    return DenominatorRelation(A.Den, B.Den) ==
           (Multiple ? TDenominatorRelation::Multiple : TDenominatorRelation::CommonDivisor);
}

void RelatedDenominators(int Kind) {
    Kinds7and8Made += 1;
    bool Borrows = false, Reducible = false;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        if (!DrawFractionsOfKind(Kind)) continue;
        Borrows = FractionExceeds(B, A);
        Reducible = DifferenceReduces(A, B, Borrows);
        // The second of the two kinds shows what the first did not.
        if (Kinds7and8Made >= 2) {
            // Both flags still describe the first example here, since they are updated only after
            // the loop. If that one borrowed but did not reduce, this one must reduce and is free
            // to borrow or not.
            if (!Reducible && !ReducibleShown) continue;
            if (!Borrows && BorrowsShown == 0) continue;
        }
        break;
    }
    if (Borrows) BorrowsShown += 1;
    ReducibleShown = Reducible;
    A.Whole = Random(5) + 1;
    B.Whole = Random(A.Whole);
}

} // namespace

void PrepareLesson() {
    EqualNumeratorKind = Random(3) + 6;
    ReducibleShown = false;
    Kinds7and8Made = 0;
    BorrowsShown = 0;
}

void MakeExample(int ExampleKind) {
    SignText = SignMinus;
    switch (ExampleKind) {
    case 1:
        lesson9::WholeNumberMinusFraction();
        break;
    case 2:
        lesson9::MixedMinusWholeNumber();
        break;
    case 3:
        lesson6::EqualFractionalParts(4);
        break;
    case 4:
        if (OddRun())
            PairWithoutBorrow();
        else
            ReducibleDifferenceWithoutBorrow();
        A.Whole = Random(6);
        B.Whole = Random(A.Whole + 1);
        break;
    case 5:
        if (OddRun())
            ReducibleDifferenceWithBorrow();
        else
            PairWithBorrow();
        B.Whole = Random(5);
        // B.Whole = 3 leaves 4 or 5 for A.Whole, so there is a unit to borrow.
        A.Whole = Random(5 - B.Whole) + B.Whole + 1;
        break;
    case 6:
        CoprimeDenominators();
        break;
    default:
        RelatedDenominators(ExampleKind);
        break;
    }
}

} // namespace lesson10
