/*
 * Makes two examples for each of the four operations. PrepareLesson draws switches that hand each
 * feature, such as a carry, a borrow or a reducing result, to one kind of a group, and the small
 * functions ending in "Of" turn a switch into a rule for a given kind. The sums and differences
 * are built here by drawing operands into Gen.A and Gen.B until the rules hold, while products and
 * quotients come from shared recipes. Kinds 2 and 4 also store their denominators so that the
 * later one avoids them. PrepareLesson therefore has to run before the examples of each run.
 */
#include "lessons/Lesson19.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

#include <cstddef>

namespace Lesson19 {

namespace {

// Compares the numerators as they stand after normalising, so a pair drawn equal can still fail:
// 4/9 with 4 over 6 becomes 4/9 and 2/3.
bool NumeratorsRejected(const TGenerator& Gen, TNumerators Numerators) {
    return Numerators == TNumerators::Equal ? Gen.A.Num != Gen.B.Num : Gen.A.Num == Gen.B.Num;
}

// The sum fails the carry rule. A sum of exactly 1 counts as a carry only where SumOfOneCarries.
bool CarryRuleFails(const TGenerator& Gen, TCarry Carry, bool SumOfOneCarries = false) {
    const int Sum = CompareFractionSumWithOne(Gen.A, Gen.B);
    if (Carry == TCarry::With) return SumOfOneCarries ? Sum < 0 : Sum <= 0;
    return Sum >= 0;
}

// The difference A - B fails the borrow rule.
bool BorrowRuleFails(const TGenerator& Gen, TBorrow Borrow) {
    return Borrow == TBorrow::With ? !FractionExceeds(Gen.B, Gen.A) : !FractionExceeds(Gen.A, Gen.B);
}

// With the borrow form of the numerator, which reduces exactly when the plain form does and stays positive
// whichever fraction is larger.
bool DifferenceRuleFails(const TGenerator& Gen, TReduction Reduction) {
    // Adding the common denominator to the numerator keeps their common factors: 5/6 - 1/6 has
    // numerator 4, the borrow form has 10, and both share 2 with 6. TReduction::Any accepts
    // everything, differences that reduce included.
    return Reduction == TReduction::Required && !DifferenceReduces(Gen.A, Gen.B, true);
}

// Kind 2 asks about entries 3 and 4, kind 4 about 1 and 2, so the check works whichever is made
// first. Entries still at 0 match no denominator.
bool UsedByTheOtherKind(const TGenerator& Gen, const TState& State, std::size_t First, std::size_t Second) {
    for (std::int32_t Den : {Gen.A.Den, Gen.B.Den})
        if (Den == State.UsedDenominators[First] || Den == State.UsedDenominators[Second]) return true;
    return false;
}

// B's fraction over Den by the numerator rule, normalised. A numerator that is not below Den turns B into
// a whole or mixed number, which the callers' tests on B.Den or B.Num reject.
void DrawSecondFraction(TGenerator& Gen, TNumerators Numerators, std::int32_t Den) {
    // With different numerators the draw covers 1 to Den - 1, but it may still hit A.Num or
    // reduce, so callers test the result again. With equal numerators nothing is drawn here.
    SetFraction(Gen.B, Numerators == TNumerators::Equal ? Gen.A.Num : Gen.Random(Den - 1) + 1, Den);
}

// The cases that the lesson's switches give the sum or difference of kind Kind.
TNumerators NumeratorsOf(const TState& State, int Kind) {
    return State.EqualNumeratorsKind == Kind ? TNumerators::Equal : TNumerators::Different;
}
// CarryKind is 1 or 2, so exactly one of the two sums of a run is asked to carry.
TCarry CarryOf(const TState& State, int Kind) {
    return State.CarryKind == Kind ? TCarry::With : TCarry::Without;
}
// BorrowKind is 3 or 4, so exactly one of the two differences is asked to borrow.
TBorrow BorrowOf(const TState& State, int Kind) {
    return State.BorrowKind == Kind ? TBorrow::With : TBorrow::Without;
}
TReduction ReductionOf(const TState& State, int Kind) {
    // Any is no ban: the kinds not chosen may still come out with a result that reduces.
    return State.ReducedResultKind == Kind ? TReduction::Required : TReduction::Any;
}

} // namespace

// Takes no reduction rule, which is why PrepareLesson keeps ReducedResultKind off kind 1 in the
// runs that use this function.
void AddSameDenominators(TGenerator& Gen, TNumerators Numerators, TCarry Carry) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 19, 3);
        if (A.Den <= 5) continue;
        B.Whole = Gen.Random(5);
        Gen.DrawFractionOver(B, A.Den);
        // A fraction drawn over A.Den may reduce, as 2/8 does to 1/4, and the denominators would
        // then differ. The retry starts again from a new A.
        if (B.Den != A.Den) continue;
        if (NumeratorsRejected(Gen, Numerators)) continue;
        // The flag lets a fraction sum of exactly 1 count as a carry, which the other sums of this
        // lesson do not allow.
        if (CarryRuleFails(Gen, Carry, true)) continue;
        return;
    }
}

void AddMultipleDenominators(TGenerator& Gen, TNumerators Numerators, TCarry Carry, TReduction Reduction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        // B.Whole is drawn after this call, because writing the fraction can change B's whole
        // part.
        DrawSecondFraction(Gen, Numerators, Gen.DrawSecondDenominator(A.Den));
        B.Whole = Gen.Random(5);
        // The relation is tested on the normalised denominators, since reducing B can destroy the
        // one that was drawn: 3 over 12 next to sixths becomes 1/4, and 4 is no multiple of 6.
        if (B.Den <= 2 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (NumeratorsRejected(Gen, Numerators) || CarryRuleFails(Gen, Carry)) continue;
        // Asks for more than a sum that reduces: 1/6 + 1/3 = 3/6 = 1/2 ends below both 6 and 3,
        // whereas 1/3 + 5/12 = 9/12 = 3/4 reduces but stays above 3.
        if (Reduction == TReduction::Required && !SumReducesBelowBothDenominators(A, B)) continue;
        return;
    }
}

// Serves kind 2 when its sum need not reduce; AddReducingSum takes over when it must.
void AddSharedFactorDenominators(TGenerator& Gen, const TState& State, TNumerators Numerators, TCarry Carry) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 18, 4, TNumeratorRange::AtMostDenMinus3);
        // Nothing is lost by dropping 2 and 3: being prime, they share a factor only with their
        // own multiples, and those do not have the relation wanted here. The smallest pair that
        // has it is 4 and 6.
        if (A.Den <= 3) continue;
        DrawSecondFraction(Gen, Numerators, Gen.DrawSecondDenominator(A.Den));
        B.Whole = Gen.Random(5);
        if (B.Den <= 3 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (UsedByTheOtherKind(Gen, State, 3, 4)) continue;
        if (NumeratorsRejected(Gen, Numerators) || CarryRuleFails(Gen, Carry)) continue;
        return;
    }
}

// Has no numerator rule, so PrepareLesson never gives equal numerators to kind 2 when the sum must
// reduce. An accepted pair is 1/6 + 3/10 = 14/30 = 7/15.
void AddReducingSum(TGenerator& Gen, const TState& State, TCarry Carry) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(5);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 11, 2);
        if (A.Den <= 2) continue;
        TRejectionLoop BLoop;
        do {
            // The limit shrinks as A.Den grows, 66 for 3 and 16 for 12, and the division relies on
            // the test above having ruled out small denominators. The inner loop then keeps B.Den
            // between 3 and 21 without drawing A again.
            Gen.DrawFraction(B, 200 / A.Den, 2);
            B.Whole = Gen.Random(5);
        } while (Gen.DrawAgainIf(BLoop, B.Den <= 2 || B.Den >= 22));
        // Two unit fractions are turned down as a pair, but other equal numerators may pass.
        if (B.Den == A.Den || (A.Num == 1 && B.Num == 1) || UsedByTheOtherKind(Gen, State, 3, 4)) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (!SumReduces(A, B) || CarryRuleFails(Gen, Carry)) continue;
        break;
    }
    // Drawn once more after the loop; this value replaces the one drawn with B's fraction.
    B.Whole = Gen.Random(5);
}

void SubFractionFromWhole(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    // A whole number from 1 to 6 with a zero fraction; being at least 1, it leaves the draws of
    // B.Whole a range that is not empty.
    A = {Gen.Random(6) + 1, 0, 2};
    // Replaced below; drawn here all the same, so the sequence of draws stays that of the lesson.
    B.Whole = Gen.Random(A.Whole);
    TRejectionLoop Loop;
    do {
        Gen.DrawFraction(B, 17, 5);
    } while (Gen.DrawAgainIf(Loop, B.Den <= 4));
    // Stays below A.Whole, so the difference is positive even after the borrow: from 4 the largest
    // whole part is 3, as in 4 - 3 5/7 = 2/7.
    B.Whole = Gen.Random(A.Whole);
}

void SubMultipleDenominators(TGenerator& Gen, TNumerators Numerators, TBorrow Borrow, TReduction Reduction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        // The rules in this loop concern the fractions alone; the whole parts are chosen once a
        // pair has been accepted.
        A.Whole = 0;
        Gen.DrawFraction(A, 19, 3);
        if (A.Den <= 2) continue;
        DrawSecondFraction(Gen, Numerators, Gen.Random(19) + 3);
        // Different numerators may still come out equal here.
        if (B.Den <= 2 || (Numerators == TNumerators::Equal && A.Num != B.Num)) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (BorrowRuleFails(Gen, Borrow) || DifferenceRuleFails(Gen, Reduction)) continue;
        break;
    }
    // A gets 1 to 5 and B strictly less, which leaves room for a borrow: 3 1/4 - 2 1/2 = 3/4.
    A.Whole = Gen.Random(5) + 1;
    B.Whole = Gen.Random(A.Whole);
}

void SubSameDenominators(TGenerator& Gen, TReduction Reduction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    // Replaced below; drawn here all the same, so the sequence of draws stays that of the lesson.
    A.Whole = Gen.Random(6);
    if (Reduction == TReduction::Any) {
        for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
            Gen.DrawFraction(A, 19, 3, TNumeratorRange::AtLeastTwo);
            // A.Num has to be at least 2 so that a smaller positive numerator is left for B. With
            // A = 5/8, B's numerator is drawn from 1 to 4.
            if (A.Den <= 2 || A.Num <= 1) continue;
            SetFraction(B, Gen.Random(A.Num - 1) + 1, A.Den);
            if (B.Den != A.Den) continue;
            break;
        }
    } else {
        for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
            const TReducingFrame Frame = Gen.DrawReducingFrame();
            A.Den = Frame.D;
            // A.Num runs from S + 1 to D - 1, so B.Num = A.Num - S is at least 1 and the
            // difference is S/D. With D = 9 and S = 3, a numerator of 4 gives 4/9 - 1/9 = 3/9 =
            // 1/3.
            A.Num = Gen.Random(Frame.D - Frame.S - 1) + Frame.S + 1;
            B = {0, A.Num - Frame.S, Frame.D};
            Norm(A);
            // A fraction that reduces would lose the common denominator: with D = 9 and S = 3, a
            // numerator of 6 turns A into 2/3, and the pair is drawn again.
            if (A.Den != Frame.D) continue;
            Norm(B);
            if (B.Den != Frame.D) continue;
            break;
        }
    }
    // The whole parts may be equal here, because A's fraction is the larger one and the difference
    // stays positive.
    A.Whole = Gen.Random(6);
    B.Whole = Gen.Random(A.Whole + 1);
}

// The counterpart of SubSameDenominators in which B's fraction is the larger; kind 3 picks between
// the two by BorrowKind, so no borrow test is needed inside.
void SubSameDenominatorsBorrow(TGenerator& Gen, TReduction Reduction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    if (Reduction == TReduction::Any) {
        for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
            A.Whole = 0;
            Gen.DrawFraction(A, 19, 3, TNumeratorRange::AtLeastTwo);
            // B's numerator is drawn above A's: for A = 3/8 it lies between 4 and 7.
            if (A.Den <= 2 || A.Num <= 1) continue;
            // A.Num = A.Den - 1 leaves only B.Num = A.Den, a whole B that the test rejects.
            SetFraction(B, Gen.Random(A.Den - A.Num - 1) + A.Num + 1, A.Den);
            if (B.Den != A.Den) continue;
            break;
        }
    } else {
        for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
            const TReducingFrame Frame = Gen.DrawReducingFrame();
            // B comes first because A is derived from it. With D = 9, S = 3 and a drawn numerator
            // of 8, A is 2/9, and 9 + 2 - 8 = 3 gives 3/9 = 1/3.
            B = {0, Gen.Random(Frame.D - 2) + 2, Frame.D};
            // With the borrowed unit the difference is (D + A.Num - B.Num) / D = S / D.
            A = {0, Frame.S - Frame.D + B.Num, Frame.D};
            // Happens whenever B.Num is at most D - S; in the same frame a drawn 6 would leave A
            // with numerator 0.
            if (A.Num <= 0) continue;
            Norm(A);
            if (A.Den != Frame.D) continue;
            Norm(B);
            if (B.Den != Frame.D) continue;
            break;
        }
    }
    B.Whole = Gen.Random(5);
    // Lies between B.Whole + 1 and 5, so the unit to borrow is there: for B.Whole = 3 it is 4 or
    // 5. As B.Whole is at most 4, the range is never empty.
    A.Whole = Gen.Random(5 - B.Whole) + B.Whole + 1;
}

// Kind 4 in every run; the switches alone vary it. It follows SubMultipleDenominators but wants
// denominators that share a factor without one being a multiple of the other, and avoids those of
// kind 2.
void SubSharedFactorDenominators(TGenerator& Gen, const TState& State, TNumerators Numerators, TBorrow Borrow,
                                 TReduction Reduction) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        A.Whole = 0;
        Gen.DrawFraction(A, 18, 4);
        if (A.Den <= 3) continue;
        DrawSecondFraction(Gen, Numerators, Gen.Random(18) + 4);
        if (B.Den <= 3 || (Numerators == TNumerators::Equal && A.Num != B.Num)) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (UsedByTheOtherKind(Gen, State, 1, 2)) continue;
        if (BorrowRuleFails(Gen, Borrow) || DifferenceRuleFails(Gen, Reduction)) continue;
        break;
    }
    A.Whole = Gen.Random(5) + 1;
    B.Whole = Gen.Random(A.Whole);
}

void TUnit::PrepareLesson(TGenerator& Gen) {
    const std::int32_t m3 = Gen.RunMod3();
    // Each switch lands on a kind that consults it in this run: kind 1 has no reducing variant when m3 = 1,
    // kind 3 none when m3 = 0 (a whole number minus a fraction), kind 2's reducing variant has no equal
    // numerators, and kind 3 shows equal numerators only when m3 = 1.
    TRejectionLoop ReducedLoop;
    do {
        State.ReducedResultKind = Gen.Random(4) + 1;
    } while (Gen.DrawAgainIf(ReducedLoop, (State.ReducedResultKind == 1 && m3 == 1) ||
                                              (State.ReducedResultKind == 3 && m3 == 0)));
    TRejectionLoop EqualLoop;
    // Has to follow the draw of ReducedResultKind, which it depends on. With m3 = 2 and
    // ReducedResultKind = 2, both kinds 2 and 3 are ruled out and the loop ends on 1 or 4.
    do {
        State.EqualNumeratorsKind = Gen.Random(4) + 1;
    } while (Gen.DrawAgainIf(EqualLoop, (State.EqualNumeratorsKind == 2 && State.ReducedResultKind == 2) ||
                                            (State.EqualNumeratorsKind == 3 && m3 != 1)));
    // Drawn even when the next statement overrides it, so the number of draws here does not depend
    // on m3. The override also means that kind 4 does not borrow in those runs.
    State.BorrowKind = Gen.Random(2) + 3;
    // Kind 3 subtracts from a whole number when m3 = 0, which always borrows.
    if (m3 == 0) State.BorrowKind = 3;
    State.CarryKind = Gen.Random(2) + 1;
    // Random(2) gives 0 or 1, which becomes 5 or 8; the next line picks 6 or 7 in the same way.
    State.CancelKindOf58 = Gen.Random(2) * 3 + 5;
    State.CancelKindOf67 = Gen.Random(2) + 6;
    // Without this, kinds 2 and 4 would go on avoiding the previous run's denominators.
    State.UsedDenominators = {};
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    using namespace DivisionRecipes;
    using namespace MultiplicationRecipes;
    switch (ExampleKind) {
    case 1:
        Gen.SetOperation(TOperation::Add);
        if (Gen.RunMod3() == 1)
            AddSameDenominators(Gen, NumeratorsOf(State, 1), CarryOf(State, 1));
        else
            AddMultipleDenominators(Gen, NumeratorsOf(State, 1), CarryOf(State, 1), ReductionOf(State, 1));
        break;
    case 2:
        Gen.SetOperation(TOperation::Add);
        if (State.ReducedResultKind == 2)
            AddReducingSum(Gen, State, CarryOf(State, 2));
        else
            AddSharedFactorDenominators(Gen, State, NumeratorsOf(State, 2), CarryOf(State, 2));
        // Stored after the operands are final, for kind 4 to avoid; kind 4 does the same for this
        // kind in entries 3 and 4.
        State.UsedDenominators[1] = Gen.A.Den;
        State.UsedDenominators[2] = Gen.B.Den;
        break;
    case 3:
        Gen.SetOperation(TOperation::Subtract);
        switch (Gen.RunMod3()) {
        case 0:
            SubFractionFromWhole(Gen);
            break;
        case 1:
            SubMultipleDenominators(Gen, NumeratorsOf(State, 3), BorrowOf(State, 3), ReductionOf(State, 3));
            break;
        default:
            if (State.BorrowKind == 3)
                SubSameDenominatorsBorrow(Gen, ReductionOf(State, 3));
            else
                SubSameDenominators(Gen, ReductionOf(State, 3));
            break;
        }
        break;
    case 4:
        Gen.SetOperation(TOperation::Subtract);
        SubSharedFactorDenominators(Gen, State, NumeratorsOf(State, 4), BorrowOf(State, 4),
                                    ReductionOf(State, 4));
        State.UsedDenominators[3] = Gen.A.Den;
        State.UsedDenominators[4] = Gen.B.Den;
        break;
    case 5:
        Gen.SetOperation(TOperation::Multiply);
        // On remainders 0 and 1 this kind aims at a whole product and CancelKindOf67 settles kinds
        // 6 and 7; on 2 and 3 those two aim at whole results and CancelKindOf58 is read here.
        if (Gen.RunMod4() <= 1)
            MulMixedToWhole(Gen);
        else if (State.CancelKindOf58 == 5)
            MulMixedCancel(Gen);
        else
            MulMixedNoCancel(Gen);
        break;
    case 6:
        Gen.SetOperation(TOperation::Multiply);
        switch (Gen.RunMod4()) {
        case 0:
            if (State.CancelKindOf67 == 6)
                MulMixedByFractionPartial(Gen);
            else
                MulMixedByFractionNoCancel(Gen);
            Gen.SwapIfRandomGives(1);
            break;
        case 1:
            MulMixedByWhole(Gen, State.CancelKindOf67 == 6);
            Gen.SwapIfRandomGives(0);
            break;
        case 2:
            MulMixedByFractionToWhole(Gen);
            Gen.SwapIfRandomGives(0);
            break;
        default:
            MulMixedByWholeToWhole(Gen);
            Gen.SwapIfRandomGives(0);
            break;
        }
        break;
    case 7:
        Gen.SetOperation(TOperation::Divide);
        // The value 6 gives the cancellation to kind 6, so this quotient must have none and gets
        // coprime denominators; the value 7 requires it here.
        if (Gen.RunMod4() <= 1)
            DivMixedPair(Gen, State.CancelKindOf67 == 6 ? TDenominatorPair::Coprime : TDenominatorPair::Any,
                         TQuotientWholePartRule::None,
                         State.CancelKindOf67 == 7 ? TCancellation::Required : TCancellation::Excluded);
        else
            DivMixedToWhole(Gen);
        break;
    default:
        Gen.SetOperation(TOperation::Divide);
        // This lesson avoids no whole numbers.
        switch (Gen.RunMod4()) {
        // Unlike kind 5, this kind reads CancelKindOf58 on every remainder. The extra draw between
        // a mixed and a proper divisor happens only when the switch is 5.
        case 0:
            // The dividend is the whole number; the recipes write its (k, 0, 1) themselves.
            if (State.CancelKindOf58 == 8)
                DivWholeByFractionToWhole(Gen, {});
            else if (Gen.Random(2) == 0)
                DivWholeByMixed(Gen, TQuotientDirection::None, {});
            else
                DivWholeByFraction(Gen, {});
            break;
        case 1:
            if (State.CancelKindOf58 == 8)
                DivMixedByFractionToWhole(Gen);
            else
                DivMixedByFraction(Gen);
            break;
        case 2:
            DivMixedByWhole(Gen, TDividendForm::MixedNumber, TWholePartOrder::None, State.CancelKindOf58 == 8,
                            {});
            break;
        default:
            DivFractionByMixed(Gen, State.CancelKindOf58 == 8);
            break;
        }
        break;
    }
}

} // namespace Lesson19
