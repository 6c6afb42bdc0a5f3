/*
 * Draws pairs of fractions for addition examples into Gen.A and Gen.B by rejection: an attempt
 * draws, tests, and on a failed test goes through Gen.DrawAgain(Loop) before drawing afresh. Where
 * a test needs A alone, it mostly runs before B is drawn. Since lessons rely on the same draws in
 * the same order, moving a draw, or a test that stands between two draws, changes which examples
 * come out.
 */
#include "lessons/AdditionRecipes.h"

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"

namespace AdditionRecipes {

namespace {

// B's fraction over Den by the numerator rule, normalised. B.Whole is cleared first: an equal numerator
// of A.Num >= Den turns part of the fraction into a whole, and only the remainder may be compared.
void DrawSecondFraction(TGenerator& Gen, TNumerators Numerators, std::int32_t Den) {
    SetFraction(Gen.B, Numerators == TNumerators::Equal ? Gen.A.Num : Gen.Random(Den - 1) + 1, Den);
}

bool NumeratorRuleFails(const TGenerator& Gen, TNumerators Numerators) {
    // With Equal, 4/9 beside a drawn 4/6 fails because the latter reduces to 2/3. An improper 5/3
    // fails too, as its remainder is 2/3.
    return Numerators == TNumerators::Equal ? Gen.B.Num != Gen.A.Num : Gen.B.Num == Gen.A.Num;
}

bool CarryRuleFails(const TGenerator& Gen, TCarry Carry) {
    const int Sum = CompareFractionSumWithOne(Gen.A, Gen.B);
    // A sum of exactly 1 fails both rules: 1/2 + 1/2 compares as 0, neither above nor below.
    return Carry == TCarry::With ? Sum <= 0 : Sum >= 0;
}

} // namespace

std::int32_t SecondDenominatorUpTo200(TGenerator& Gen, std::int32_t ADen) {
    return Gen.DrawSecondDenominator(ADen);
}

void FractionsSummingToOne(TGenerator& Gen, std::int32_t DenAbove, const TExtraTest& Excluded) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 12, 10);
        // The test reads the reduced denominator: with DenAbove 5, a drawn 4/10 has become 2/5 and
        // is refused.
        if (A.Den <= DenAbove || RejectedByCaller(Excluded)) continue;
        break;
    }
    // A.Num has no divisor in common with A.Den, so neither has A.Den - A.Num: B is in lowest terms.
    B.Num = A.Den - A.Num;
    B.Den = A.Den;
}

void SameDenominatorPair(TGenerator& Gen, const TExtraTest& Excluded, const TExtraTest& ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 19, 3);
        if (A.Den <= 2 || RejectedByCaller(Excluded)) continue;
        B.Whole = Gen.Random(6);
        Gen.DrawFractionOver(B, A.Den);
        // B can lose the common denominator by reducing, as 3/9 becomes 1/3 beside 5/9. Once the
        // denominators match, the numerators alone tell whether the sum is 1.
        if (B.Den != A.Den || A.Num + B.Num == A.Den) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void CoprimePair(TGenerator& Gen, TNumerators Numerators, TCarry Carry, const TExtraTest& ExtraTest,
                 TSecondDenominator SecondDenominator) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        DrawSecondFraction(Gen, Numerators, SecondDenominator(Gen, A.Den));
        // Must follow DrawSecondFraction, which rewrites B and would wipe out a whole part drawn
        // earlier.
        B.Whole = Gen.Random(6);
        if (Gcd(A.Den, B.Den) != 1 || NumeratorRuleFails(Gen, Numerators)) continue;
        if (CarryRuleFails(Gen, Carry) || RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void MultiplePair(TGenerator& Gen, TNumerators Numerators, TCarry Carry, const TExtraTest& ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        DrawSecondFraction(Gen, Numerators, SecondDenominatorUpTo200(Gen, A.Den));
        B.Whole = Gen.Random(6);
        // Either denominator may be the larger: 5/6 beside a drawn 4/12 passes as 6 and 3.
        if (B.Den <= 2 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (NumeratorRuleFails(Gen, Numerators)) continue;
        if (CarryRuleFails(Gen, Carry) || RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void CommonDivisorPair(TGenerator& Gen, TNumerators Numerators, TCarry Carry, const TExtraTest& ExtraTest,
                       bool BWholeEachAttempt) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 18, 4, TNumeratorRange::AtMostDenMinus3);
        if (A.Den <= 3) continue;
        DrawSecondFraction(Gen, Numerators, SecondDenominatorUpTo200(Gen, A.Den));
        if (BWholeEachAttempt) B.Whole = Gen.Random(6);
        if (B.Den <= 3 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (NumeratorRuleFails(Gen, Numerators)) continue;
        if (CarryRuleFails(Gen, Carry) || RejectedByCaller(ExtraTest)) continue;
        return;
    }
}

void ReducibleOverLeastCommonDenominator(TGenerator& Gen, const TExtraTest& ExtraTest) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 11, 2);
        if (A.Den <= 2) continue;
        TRejectionLoop BLoop;
        do {
            // A stays fixed while B is redrawn. For A.Den 12 the range is 2..17; for A.Den 3 it is
            // 2..67, which the cap of 21 then cuts down.
            Gen.DrawFraction(B, 200 / A.Den, 2);
        } while (Gen.DrawAgainIf(BLoop, B.Den < 3 || B.Den > 21));
        if (A.Den == B.Den || (A.Num == 1 && B.Num == 1)) continue;
        if (RejectedByCaller(ExtraTest)) continue;
        // 1/6 + 3/10 = 14/30 passes, since it reduces to 7/15.
        if (!SumReduces(A, B)) continue;
        return;
    }
}

} // namespace AdditionRecipes
