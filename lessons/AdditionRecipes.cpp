/*
 * Fills OperandA and OperandB with fraction pairs for addition by drawing at random and rejecting.
 * A recipe draws A's fraction first, since B's denominator or numerator is derived from it, then
 * tests the pair in its reduced form; a failed test sends control through DrawAgain to a fresh
 * attempt. The helpers for the numerator and carry rules are shared by the three recipes that take
 * those rules as parameters.
 */
#include "lessons/AdditionRecipes.h"

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"

namespace AdditionRecipes {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

// B's fraction over Den by the numerator rule, normalised. B.Whole is cleared first: an equal numerator
// of A.Num >= Den turns part of the fraction into a whole, and only the remainder may be compared.
void DrawSecondFraction(TNumerators Numerators, std::int32_t Den) {
    // Equal spends no random draw on the numerator.
    SetFraction(B, Numerators == TNumerators::Equal ? A.Num : Random(Den - 1) + 1, Den);
}

bool NumeratorRuleFails(TNumerators Numerators) {
    // Tested after the reduction: with A.Num = 3, a drawn 3/9 has become 1/3 and fails Equal. An
    // improper fraction fails too, as its remainder is below Den and so below A.Num.
    return Numerators == TNumerators::Equal ? B.Num != A.Num : B.Num == A.Num;
}

bool CarryRuleFails(TCarry Carry) {
    // A sum of exactly 1, such as 1/2 + 1/2, fails under both rules.
    const int Sum = CompareFractionSumWithOne(A, B);
    return Carry == TCarry::With ? Sum <= 0 : Sum >= 0;
}

} // namespace

std::int32_t SecondDenominatorUpTo200(std::int32_t ADen) {
    // A function pointer carries no default arguments, so this wrapper gives the default bound the
    // TSecondDenominator signature.
    return DrawSecondDenominator(ADen);
}

void FractionsSummingToOne(std::int32_t DenAbove, TExtraTest Excluded) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 12, 10);
        // The drawn denominator can shrink in the reduction, as 10/20 does to 1/2, so the limit is
        // checked on the result.
        if (A.Den <= DenAbove || RejectedByCaller(Excluded)) continue;
        break;
    }
    // A.Num has no divisor in common with A.Den, so neither has A.Den - A.Num: B is in lowest terms.
    B.Num = A.Den - A.Num;
    B.Den = A.Den;
}

void SameDenominatorPair(TExtraTest Excluded, TExtraTest ExtraTest) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 19, 3);
        if (A.Den <= 2 || RejectedByCaller(Excluded)) continue;
        B.Whole = Random(6);
        DrawFractionOver(B, A.Den);
        // B may reduce away from A's denominator, as 3/12 does to 1/4.
        if (B.Den != A.Den || A.Num + B.Num == A.Den) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void CoprimePair(TNumerators Numerators, TCarry Carry, TExtraTest ExtraTest,
                 TSecondDenominator SecondDenominator) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        DrawSecondFraction(Numerators, SecondDenominator(A.Den));
        // Drawn after the fraction, whose drawing clears B.Whole.
        B.Whole = Random(6);
        if (Gcd(A.Den, B.Den) != 1 || NumeratorRuleFails(Numerators)) continue;
        if (CarryRuleFails(Carry) || RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void MultiplePair(TNumerators Numerators, TCarry Carry, TExtraTest ExtraTest) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        DrawSecondFraction(Numerators, SecondDenominatorUpTo200(A.Den));
        B.Whole = Random(6);
        if (B.Den <= 2 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (NumeratorRuleFails(Numerators)) continue;
        if (CarryRuleFails(Carry) || RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void CommonDivisorPair(TNumerators Numerators, TCarry Carry, TExtraTest ExtraTest, bool BWholeEachAttempt) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 18, 4, TNumeratorRange::AtMostDenMinus3);
        if (A.Den <= 3) continue;
        DrawSecondFraction(Numerators, SecondDenominatorUpTo200(A.Den));
        if (BWholeEachAttempt) B.Whole = Random(6);
        if (B.Den <= 3 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (NumeratorRuleFails(Numerators)) continue;
        if (CarryRuleFails(Carry) || RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void ReducibleOverLeastCommonDenominator(TExtraTest ExtraTest) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 11, 2);
        if (A.Den <= 2) continue;
        TRejectionLoop BLoop;
        do {
            // With A.Den = 12 the range is 2..17; with 3 it is 2..67, which the loop cuts to 3..21
            // while A stays.
            DrawFraction(B, 200 / A.Den, 2);
        } while (DrawAgainIf(BLoop, B.Den < 3 || B.Den > 21));
        if (A.Den == B.Den || (A.Num == 1 && B.Num == 1)) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        // 1/6 + 3/10 passes: 14/30 reduces to 7/15.
        if (!SumReduces(A, B)) continue;
        return;
    }
}

} // namespace AdditionRecipes
