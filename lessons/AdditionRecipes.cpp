#include "lessons/AdditionRecipes.h"

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"

namespace AdditionRecipes {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

bool Rejects(TExtraTest ExtraTest) {
    return ExtraTest != nullptr && ExtraTest();
}

// B's fraction over Den by the numerator rule, normalised. B.Whole is cleared first: an equal numerator
// of A.Num >= Den turns part of the fraction into a whole, and only the remainder may be compared.
void DrawSecondFraction(TNumerators Numerators, std::int32_t Den) {
    B = {0, Numerators == TNumerators::Equal ? A.Num : Random(Den - 1) + 1, Den};
    Norm(B);
}

bool NumeratorRuleFails(TNumerators Numerators) {
    return Numerators == TNumerators::Equal ? B.Num != A.Num : B.Num == A.Num;
}

bool CarryRuleFails(TCarry Carry) {
    const int Sum = CompareFractionSumWithOne(A, B);
    return Carry == TCarry::With ? Sum <= 0 : Sum >= 0;
}

} // namespace

std::int32_t SecondDenominatorUpTo200(std::int32_t ADen) {
    for (;;) {
        const std::int32_t Den = Random(200 / ADen) + 1;
        if (Den >= 4 && Den <= 21) return Den;
    }
}

void FractionsSummingToOne(std::int32_t DenAbove, TDenominatorTest Excluded) {
    for (;;) {
        A.Den = Random(12) + 10;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= DenAbove) continue;
        if (Excluded != nullptr && Excluded(A.Den)) continue;
        break;
    }
    // A.Num has no divisor in common with A.Den, so neither has A.Den - A.Num: B is in lowest terms.
    B.Num = A.Den - A.Num;
    B.Den = A.Den;
}

void SameDenominatorPair(TDenominatorTest Excluded, TExtraTest ExtraTest) {
    for (;;) {
        A.Den = Random(19) + 3;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 2) continue;
        if (Excluded != nullptr && Excluded(A.Den)) continue;
        B.Whole = Random(6);
        B.Den = A.Den;
        B.Num = Random(A.Den - 1) + 1;
        Norm(B);
        if (B.Den != A.Den || A.Num + B.Num == A.Den) continue;
        if (Rejects(ExtraTest)) continue;
        return;
    }
}

void CoprimePair(TNumerators Numerators, TCarry Carry, TExtraTest ExtraTest,
                 TSecondDenominator SecondDenominator) {
    for (;;) {
        A.Den = Random(20) + 2;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        DrawSecondFraction(Numerators, SecondDenominator(A.Den));
        B.Whole = Random(6);
        if (Gcd(A.Den, B.Den) != 1 || NumeratorRuleFails(Numerators)) continue;
        if (CarryRuleFails(Carry) || Rejects(ExtraTest)) continue;
        return;
    }
}

void MultiplePair(TNumerators Numerators, TCarry Carry, TExtraTest ExtraTest) {
    for (;;) {
        A.Den = Random(20) + 2;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 2) continue;
        DrawSecondFraction(Numerators, SecondDenominatorUpTo200(A.Den));
        B.Whole = Random(6);
        if (B.Den <= 2 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (NumeratorRuleFails(Numerators)) continue;
        if (CarryRuleFails(Carry) || Rejects(ExtraTest)) continue;
        return;
    }
}

void CommonDivisorPair(TNumerators Numerators, TCarry Carry, TExtraTest ExtraTest, bool BWholeEachAttempt) {
    for (;;) {
        A.Den = Random(18) + 4;
        A.Num = Random(A.Den - 3) + 1;
        Norm(A);
        if (A.Den <= 3) continue;
        DrawSecondFraction(Numerators, SecondDenominatorUpTo200(A.Den));
        if (BWholeEachAttempt) B.Whole = Random(6);
        if (B.Den <= 3 || DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (NumeratorRuleFails(Numerators)) continue;
        if (CarryRuleFails(Carry) || Rejects(ExtraTest)) continue;
        return;
    }
}

void ReducibleOverLeastCommonDenominator(TExtraTest ExtraTest) {
    for (;;) {
        A.Den = Random(11) + 2;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 2) continue;
        do {
            B.Den = Random(200 / A.Den) + 2;
            B.Num = Random(B.Den - 1) + 1;
            Norm(B);
        } while (B.Den < 3 || B.Den > 21);
        if (A.Den == B.Den || (A.Num == 1 && B.Num == 1)) continue;
        if (Rejects(ExtraTest)) continue;
        if (!SumReduces(A, B)) continue;
        return;
    }
}

} // namespace AdditionRecipes
