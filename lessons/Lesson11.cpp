#include "lessons/Lesson11.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/Lesson09.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace Lesson11 {

namespace {

// Kinds 2, 3 and 4 take equal numerators in turn, one kind per run.
bool EqualNumeratorsInAddition(const TGenerator& Gen, int Kind) {
    switch (Kind) {
    case 2:
        return Gen.RunMod3() == 1;
    case 3:
        return Gen.RunMod3() == 2;
    default:
        return Gen.RunMod3() == 0;
    }
}

TNumerators AdditionNumerators(const TGenerator& Gen, int Kind) {
    return EqualNumeratorsInAddition(Gen, Kind) ? TNumerators::Equal : TNumerators::Different;
}

// Equal numerators of 1 on both sides are too easy a case to count as equal numerators.
bool NumeratorOneOnBothSides(const TGenerator& Gen, int Kind) {
    return EqualNumeratorsInAddition(Gen, Kind) && Gen.A.Num == 1;
}

// A denominator recorded by another kind of the lesson; an empty slot (0) matches nothing.
bool UsedByAnotherKind(const TState& State, int Kind, std::int32_t Den) {
    for (std::size_t Slot = 0; Slot < State.UsedDen.size(); ++Slot)
        if (RecordingKinds[Slot] != Kind && State.UsedDen[Slot] != 0 && State.UsedDen[Slot] == Den)
            return true;
    return false;
}

TExtraTest ADenUsedByAnotherKind(TGenerator& Gen, const TState& State, int Kind) {
    return [&Gen, &State, Kind] { return UsedByAnotherKind(State, Kind, Gen.A.Den); };
}

TExtraTest BDenUsedByAnotherKind(TGenerator& Gen, const TState& State, int Kind) {
    return [&Gen, &State, Kind] { return UsedByAnotherKind(State, Kind, Gen.B.Den); };
}

void Record(TState& State, int Kind, std::int32_t Den) {
    State.UsedDen[UsedDenSlot(Kind)] = Den;
}

void WholeNumberAndFraction(TGenerator& Gen, TState& State) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    if (Gen.OddRun()) {
        // The whole number goes up to 6 here, one more than in the addition lessons.
        A = {Gen.Random(6) + 1, 0, 2};
        B.Whole = Gen.Random(6);
        SubtractionRecipes::FractionWithLargeDenominator(Gen, B, BDenUsedByAnotherKind(Gen, State, 1));
        Record(State, 1, B.Den);
        if (Gen.RunMod4() == 3) Gen.SwapOperands();
    } else {
        A.Whole = Gen.Random(6);
        AdditionRecipes::FractionsSummingToOne(Gen, 9, ADenUsedByAnotherKind(Gen, State, 1));
        B.Whole = Gen.Random(6);
        Record(State, 1, A.Den);
    }
}

// B's denominator for the coprime pair. Drawn up to 130 div ADen, it keeps the product of the two
// denominators at 130 at most, so the lesson's bound of 150 on that product always holds.
std::int32_t SecondDenominatorUpTo130(TGenerator& Gen, std::int32_t ADen) {
    return Gen.DrawSecondDenominator(ADen, 130);
}

// The numerator rule and the carry rule of the equal-denominator pair; true rejects. A sum of exactly 1
// is refused by the recipe itself.
bool SameDenominatorRulesFail(const TGenerator& Gen) {
    const TMixedNumber& A = Gen.A;
    const TMixedNumber& B = Gen.B;
    const bool NumeratorsAsAsked =
        EqualNumeratorsInAddition(Gen, 2) ? B.Num == A.Num && A.Num > 1 : B.Num != A.Num;
    if (!NumeratorsAsAsked) return true;
    const std::int32_t Sum = A.Num + B.Num;
    return Gen.RunMod4() == 3 ? Sum >= A.Den : Sum <= A.Den;
}

void SameOrCoprimeDenominatorsSum(TGenerator& Gen, TState& State) {
    TMixedNumber& A = Gen.A;
    A.Whole = Gen.Random(6);
    if (Gen.OddRun()) {
        AdditionRecipes::SameDenominatorPair(Gen, ADenUsedByAnotherKind(Gen, State, 2),
                                             [&] { return SameDenominatorRulesFail(Gen); });
        Record(State, 2, A.Den);
    } else {
        AdditionRecipes::CoprimePair(
            Gen, AdditionNumerators(Gen, 2), Gen.RunMod4() == 0 ? TCarry::Without : TCarry::With,
            [&] { return NumeratorOneOnBothSides(Gen, 2); }, SecondDenominatorUpTo130);
    }
}

bool MultipleSumRulesFail(const TGenerator& Gen) {
    if (NumeratorOneOnBothSides(Gen, 3)) return true;
    return Gen.RunMod4() <= 1 && !SumReducesBelowBothDenominators(Gen.A, Gen.B);
}

bool CommonDivisorSumRulesFail(const TGenerator& Gen) {
    if (NumeratorOneOnBothSides(Gen, 4)) return true;
    return Gen.RunMod4() >= 2 && !SumReduces(Gen.A, Gen.B);
}

// Equal fractional parts with a whole-number result, or a whole number taken from a mixed number.
void EqualPartsOrWholeNumberTaken(TGenerator& Gen, TState& State) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    SubtractionRecipes::FractionWithLargeDenominator(Gen, A, ADenUsedByAnotherKind(Gen, State, 5));
    if (Gen.OddRun()) {
        A.Whole = Gen.Random(5) + 1;
        B = {Gen.Random(A.Whole), A.Num, A.Den};
    } else {
        A.Whole = Gen.Random(4) + 2;
        B = {Gen.Random(A.Whole) + 1, 0, 2};
    }
    Record(State, 5, A.Den);
}

// B's fraction over Den by the numerator rule of the subtractions; false rejects the attempt.
bool DrawSubtrahendFraction(TGenerator& Gen, bool EqualNumerators, std::int32_t Den) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    if (EqualNumerators) {
        SetFraction(B, A.Num, Den);
        return B.Num == A.Num && A.Num > 1;
    }
    SetFraction(B, Gen.Random(Den - 1) + 1, Den);
    return true;
}

// The difference with the borrow form of the numerator, which reduces exactly when the plain form does
// and stays positive whichever fraction is larger.
bool DifferenceReducesHere(const TGenerator& Gen) {
    return DifferenceReduces(Gen.A, Gen.B, true);
}

void MultipleDenominatorsDifference(TGenerator& Gen, const TState& State) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    const bool EqualNumerators = State.EqualNumeratorKind == 7;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 19, 3);
        if (A.Den <= 2) continue;
        const std::int32_t Den = Gen.Random(19) + 3;
        const bool NumeratorsAsAsked = DrawSubtrahendFraction(Gen, EqualNumerators, Den);
        if (B.Den <= 2) continue;
        if (!NumeratorsAsAsked || (!EqualNumerators && B.Num == A.Num)) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (Gen.RunMod4() == 1 ? !FractionExceeds(A, B) : !FractionExceeds(B, A)) continue;
        if (State.ReducibleKind == 7 && !DifferenceReducesHere(Gen)) continue;
        break;
    }
    A.Whole = Gen.Random(5) + 1;
    B.Whole = Gen.Random(A.Whole);
}

void MultipleOrSameDenominatorsDifference(TGenerator& Gen, TState& State) {
    using namespace SubtractionRecipes;
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    if (Gen.OddRun()) {
        MultipleDenominatorsDifference(Gen, State);
        return;
    }
    if (Gen.RunMod4() == 2) {
        if (State.ReducibleKind == 8)
            PairWithoutBorrow(Gen, ADenUsedByAnotherKind(Gen, State, 7));
        else
            ReducibleDifferenceWithoutBorrow(Gen, ADenUsedByAnotherKind(Gen, State, 7));
        A.Whole = Gen.Random(6);
        B.Whole = Gen.Random(A.Whole + 1);
    } else {
        if (State.ReducibleKind == 8)
            PairWithBorrow(Gen, ADenUsedByAnotherKind(Gen, State, 7));
        else
            ReducibleDifferenceWithBorrow(Gen, ADenUsedByAnotherKind(Gen, State, 7));
        B.Whole = Gen.Random(5);
        A.Whole = Gen.Random(5 - B.Whole) + B.Whole + 1;
    }
    Record(State, 7, A.Den);
}

void CommonDivisorDifference(TGenerator& Gen, const TState& State) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    const bool EqualNumerators = State.EqualNumeratorKind == 8;
    const bool Borrow = Gen.RunMod4() == 1 || Gen.RunMod4() == 2;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 18, 4);
        if (A.Den <= 3) continue;
        const std::int32_t Den = Gen.Random(18) + 4;
        // Different numerators may still come out equal here: only the kind with equal numerators tests them.
        const bool NumeratorsAsAsked = DrawSubtrahendFraction(Gen, EqualNumerators, Den);
        if (B.Den <= 3) continue;
        if (!NumeratorsAsAsked) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (Borrow ? !FractionExceeds(B, A) : !FractionExceeds(A, B)) continue;
        if (State.ReducibleKind == 8 && !DifferenceReducesHere(Gen)) continue;
        break;
    }
    A.Whole = Gen.Random(5) + 1;
    B.Whole = Gen.Random(A.Whole);
}

} // namespace

void TUnit::PrepareLesson(TGenerator& Gen) {
    State.UsedDen.fill(0);
    State.EqualNumeratorKind = Gen.OddRun() ? Gen.Random(2) + 7 : 8;
    State.ReducibleKind = Gen.Random(2) + 7;
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    Gen.SetOperation(ExampleKind <= 4 ? TOperation::Add : TOperation::Subtract);
    switch (ExampleKind) {
    case 1:
        WholeNumberAndFraction(Gen, State);
        break;
    case 2:
        SameOrCoprimeDenominatorsSum(Gen, State);
        break;
    case 3:
        A.Whole = Gen.Random(6);
        AdditionRecipes::MultiplePair(Gen, AdditionNumerators(Gen, 3),
                                      Gen.OddRun() ? TCarry::With : TCarry::Without,
                                      [&] { return MultipleSumRulesFail(Gen); });
        break;
    case 4:
        A.Whole = Gen.Random(6);
        AdditionRecipes::CommonDivisorPair(
            Gen, AdditionNumerators(Gen, 4), Gen.OddRun() ? TCarry::Without : TCarry::With,
            [&] { return CommonDivisorSumRulesFail(Gen); }, false);
        B.Whole = Gen.Random(6);
        break;
    case 5:
        EqualPartsOrWholeNumberTaken(Gen, State);
        break;
    case 6:
        Lesson09::WholeNumberMinusFraction(Gen, BDenUsedByAnotherKind(Gen, State, 6));
        Record(State, 6, B.Den);
        break;
    case 7:
        MultipleOrSameDenominatorsDifference(Gen, State);
        break;
    default:
        CommonDivisorDifference(Gen, State);
        break;
    }
}

} // namespace Lesson11
