#include "lessons/Lesson11.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/lesson9.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace Lesson11 {

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

// Kinds 2, 3 and 4 take equal numerators in turn, one kind per run.
bool EqualNumeratorsInAddition(int Kind) {
    switch (Kind) {
    case 2:
        return RunMod3() == 1;
    case 3:
        return RunMod3() == 2;
    default:
        return RunMod3() == 0;
    }
}

TNumerators AdditionNumerators(int Kind) {
    return EqualNumeratorsInAddition(Kind) ? TNumerators::Equal : TNumerators::Different;
}

// Equal numerators of 1 on both sides are too easy a case to count as equal numerators.
template <int Kind> bool NumeratorOneOnBothSides() {
    return EqualNumeratorsInAddition(Kind) && A.Num == 1;
}

// A denominator recorded by another kind of the lesson; an empty slot (0) matches nothing.
bool UsedByAnotherKind(int Kind, std::int32_t Den) {
    for (std::size_t Slot = 0; Slot < UsedDen.size(); ++Slot)
        if (RecordingKinds[Slot] != Kind && UsedDen[Slot] != 0 && UsedDen[Slot] == Den) return true;
    return false;
}

template <int Kind> bool ADenUsedByAnotherKind() {
    return UsedByAnotherKind(Kind, A.Den);
}

template <int Kind> bool BDenUsedByAnotherKind() {
    return UsedByAnotherKind(Kind, B.Den);
}

void Record(int Kind, std::int32_t Den) {
    UsedDen[UsedDenSlot(Kind)] = Den;
}

void WholeNumberAndFraction() {
    if (OddRun()) {
        // The whole number goes up to 6 here, one more than in the addition lessons.
        A = {Random(6) + 1, 0, 2};
        B.Whole = Random(6);
        SubtractionRecipes::FractionWithLargeDenominator(B, BDenUsedByAnotherKind<1>);
        Record(1, B.Den);
        if (RunMod4() == 3) SwapOperands();
    } else {
        A.Whole = Random(6);
        AdditionRecipes::FractionsSummingToOne(9, ADenUsedByAnotherKind<1>);
        B.Whole = Random(6);
        Record(1, A.Den);
    }
}

// B's denominator for the coprime pair. Drawn up to 130 div ADen, it keeps the product of the two
// denominators at 130 at most, so the lesson's bound of 150 on that product always holds.
std::int32_t SecondDenominatorUpTo130(std::int32_t ADen) {
    return DrawSecondDenominator(ADen, 130);
}

// The numerator rule and the carry rule of the equal-denominator pair; true rejects. A sum of exactly 1
// is refused by the recipe itself.
bool SameDenominatorRulesFail() {
    const bool NumeratorsAsAsked =
        EqualNumeratorsInAddition(2) ? B.Num == A.Num && A.Num > 1 : B.Num != A.Num;
    if (!NumeratorsAsAsked) return true;
    const std::int32_t Sum = A.Num + B.Num;
    return RunMod4() == 3 ? Sum >= A.Den : Sum <= A.Den;
}

void SameOrCoprimeDenominatorsSum() {
    A.Whole = Random(6);
    if (OddRun()) {
        AdditionRecipes::SameDenominatorPair(ADenUsedByAnotherKind<2>, SameDenominatorRulesFail);
        Record(2, A.Den);
    } else {
        AdditionRecipes::CoprimePair(AdditionNumerators(2), RunMod4() == 0 ? TCarry::Without : TCarry::With,
                                     NumeratorOneOnBothSides<2>, SecondDenominatorUpTo130);
    }
}

bool MultipleSumRulesFail() {
    if (NumeratorOneOnBothSides<3>()) return true;
    return RunMod4() <= 1 && !SumReducesBelowBothDenominators(A, B);
}

bool CommonDivisorSumRulesFail() {
    if (NumeratorOneOnBothSides<4>()) return true;
    return RunMod4() >= 2 && !SumReduces(A, B);
}

// Equal fractional parts with a whole-number result, or a whole number taken from a mixed number.
void EqualPartsOrWholeNumberTaken() {
    SubtractionRecipes::FractionWithLargeDenominator(A, ADenUsedByAnotherKind<5>);
    if (OddRun()) {
        A.Whole = Random(5) + 1;
        B = {Random(A.Whole), A.Num, A.Den};
    } else {
        A.Whole = Random(4) + 2;
        B = {Random(A.Whole) + 1, 0, 2};
    }
    Record(5, A.Den);
}

// B's fraction over Den by the numerator rule of the subtractions; false rejects the attempt.
bool DrawSubtrahendFraction(bool EqualNumerators, std::int32_t Den) {
    if (EqualNumerators) {
        SetFraction(B, A.Num, Den);
        return B.Num == A.Num && A.Num > 1;
    }
    SetFraction(B, Random(Den - 1) + 1, Den);
    return true;
}

// The difference with the borrow form of the numerator, which reduces exactly when the plain form does
// and stays positive whichever fraction is larger.
bool DifferenceReducesHere() {
    return DifferenceReduces(A, B, true);
}

void MultipleDenominatorsDifference() {
    const bool EqualNumerators = EqualNumeratorKind == 7;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 19, 3);
        if (A.Den <= 2) continue;
        const std::int32_t Den = Random(19) + 3;
        const bool NumeratorsAsAsked = DrawSubtrahendFraction(EqualNumerators, Den);
        if (B.Den <= 2) continue;
        if (!NumeratorsAsAsked || (!EqualNumerators && B.Num == A.Num)) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (RunMod4() == 1 ? !FractionExceeds(A, B) : !FractionExceeds(B, A)) continue;
        if (ReducibleKind == 7 && !DifferenceReducesHere()) continue;
        break;
    }
    A.Whole = Random(5) + 1;
    B.Whole = Random(A.Whole);
}

void MultipleOrSameDenominatorsDifference() {
    using namespace SubtractionRecipes;
    if (OddRun()) {
        MultipleDenominatorsDifference();
        return;
    }
    if (RunMod4() == 2) {
        if (ReducibleKind == 8)
            PairWithoutBorrow(ADenUsedByAnotherKind<7>);
        else
            ReducibleDifferenceWithoutBorrow(ADenUsedByAnotherKind<7>);
        A.Whole = Random(6);
        B.Whole = Random(A.Whole + 1);
    } else {
        if (ReducibleKind == 8)
            PairWithBorrow(ADenUsedByAnotherKind<7>);
        else
            ReducibleDifferenceWithBorrow(ADenUsedByAnotherKind<7>);
        B.Whole = Random(5);
        A.Whole = Random(5 - B.Whole) + B.Whole + 1;
    }
    Record(7, A.Den);
}

void CommonDivisorDifference() {
    const bool EqualNumerators = EqualNumeratorKind == 8;
    const bool Borrow = RunMod4() == 1 || RunMod4() == 2;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 18, 4);
        if (A.Den <= 3) continue;
        const std::int32_t Den = Random(18) + 4;
        // Different numerators may still come out equal here: only the kind with equal numerators tests them.
        const bool NumeratorsAsAsked = DrawSubtrahendFraction(EqualNumerators, Den);
        if (B.Den <= 3) continue;
        if (!NumeratorsAsAsked) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (Borrow ? !FractionExceeds(B, A) : !FractionExceeds(A, B)) continue;
        if (ReducibleKind == 8 && !DifferenceReducesHere()) continue;
        break;
    }
    A.Whole = Random(5) + 1;
    B.Whole = Random(A.Whole);
}

} // namespace

void PrepareLesson() {
    UsedDen.fill(0);
    EqualNumeratorKind = OddRun() ? Random(2) + 7 : 8;
    ReducibleKind = Random(2) + 7;
}

void MakeExample(int ExampleKind) {
    SignText = ExampleKind <= 4 ? SignPlus : SignMinus;
    switch (ExampleKind) {
    case 1:
        WholeNumberAndFraction();
        break;
    case 2:
        SameOrCoprimeDenominatorsSum();
        break;
    case 3:
        A.Whole = Random(6);
        AdditionRecipes::MultiplePair(AdditionNumerators(3), OddRun() ? TCarry::With : TCarry::Without,
                                      MultipleSumRulesFail);
        break;
    case 4:
        A.Whole = Random(6);
        AdditionRecipes::CommonDivisorPair(AdditionNumerators(4), OddRun() ? TCarry::Without : TCarry::With,
                                           CommonDivisorSumRulesFail, false);
        B.Whole = Random(6);
        break;
    case 5:
        EqualPartsOrWholeNumberTaken();
        break;
    case 6:
        lesson9::WholeNumberMinusFraction(BDenUsedByAnotherKind<6>);
        Record(6, B.Den);
        break;
    case 7:
        MultipleOrSameDenominatorsDifference();
        break;
    default:
        CommonDivisorDifference();
        break;
    }
}

} // namespace Lesson11
