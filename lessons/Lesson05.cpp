#include "lessons/Lesson05.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/Lesson01.h"
#include "lessons/LessonContract.h"

namespace Lesson05 {

namespace {

TExampleCases CasesOf(const TGenerator& Gen, bool Carry) {
    const bool Equal = Gen.B.Num == Gen.A.Num;
    return {Equal, !Equal, Carry, !Carry};
}

// Every case that Recorded does not hold must be shown by Example.
bool LacksAMissingCase(const TExampleCases& Recorded, const TExampleCases& Example) {
    return (!Recorded.EqualNumerators && !Example.EqualNumerators) ||
           (!Recorded.DifferentNumerators && !Example.DifferentNumerators) ||
           (!Recorded.Carry && !Example.Carry) || (!Recorded.NoCarry && !Example.NoCarry);
}

TExampleCases SameDenominatorCases(const TGenerator& Gen) {
    return CasesOf(Gen, Gen.A.Num + Gen.B.Num > Gen.A.Den);
}

void SameDenominators(TGenerator& Gen, TState& State) {
    TMixedNumber& A = Gen.A;
    State.SameDenCount += 1;
    if (State.SameDenCount == 1) State.SameDenCases = {};
    A.Whole = Gen.Random(6);
    AdditionRecipes::SameDenominatorPair(
        Gen, [&] { return A.Den == State.AvoidDen; },
        [&] {
            return State.SameDenCount != 1 &&
                   LacksAMissingCase(State.SameDenCases, SameDenominatorCases(Gen));
        });
    if (State.SameDenCount == 1) State.SameDenCases = SameDenominatorCases(Gen);
    // A small denominator recorded here stays: kind 7 never draws one, and it still keeps the other
    // example of this group off it.
    if (State.AvoidDen == 0 || State.AvoidDen >= 10) State.AvoidDen = A.Den;
}

void DrawDiffDenA(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        return;
    }
}

// One attempt of the kind's own loop; false rejects it and the loop starts again with A.
bool DiffDenAttempt(TGenerator& Gen, int ExampleKind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    DrawDiffDenA(Gen);
    switch (ExampleKind) {
    case 4:
        Gen.DrawFraction(B, 8, 2);
        return B.Den > 2 && Gcd(A.Den, B.Den) == 1;
    case 5:
        Gen.DrawFraction(B, 20, 2);
        return B.Den > 2 && DenominatorRelation(A.Den, B.Den) == TDenominatorRelation::Multiple;
    default:
        Gen.DrawFraction(B, 20, 2);
        return B.Den > 2 && DenominatorRelation(A.Den, B.Den) == TDenominatorRelation::CommonDivisor;
    }
}

void DifferentDenominators(TGenerator& Gen, TState& State, int ExampleKind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    State.DiffDenCount += 1;
    A.Whole = Gen.Random(6);
    B.Whole = Gen.Random(6);
    if (State.DiffDenCount == 1) State.DiffDenCases = {};
    TExampleCases Cases;
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        for (TRejectionLoop KindLoop; !DiffDenAttempt(Gen, ExampleKind); Gen.DrawAgain(KindLoop)) {
        }
        Cases = CasesOf(Gen, CompareFractionSumWithOne(A, B) > 0);
        if (State.DiffDenCount >= 3 && LacksAMissingCase(State.DiffDenCases, Cases)) continue;
        break;
    }
    if (State.DiffDenCount == 2) State.DiffDenCases = Cases;
}

void SumEqualToOne(TGenerator& Gen, TState& State) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(6);
    AdditionRecipes::FractionsSummingToOne(Gen, 9, [&] { return A.Den == State.AvoidDen; });
    B.Whole = Gen.Random(6);
    if (State.AvoidDen == 0) State.AvoidDen = A.Den;
}

// A fraction p/q and a factor m; the fractions over D = m * q add up to p/q, or to 1 + p/q when a whole
// of A moves into them, so the sum always reduces by m.
void ReducibleSum(TGenerator& Gen) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    A.Whole = Gen.Random(6);
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        Gen.DrawFraction(A, 11, 2);
        if (A.Den <= 2) continue;
        const std::int32_t p = A.Num, q = A.Den;
        // 2..21 div q for q up to 7; only 2 for q of 8 and more, where the bound is Random(0) or Random(1).
        const std::int32_t m = Gen.Random(21 / q - 1) + 2;
        const std::int32_t D = m * q;
        std::int32_t S = m * p;
        // The moved whole stays moved when this attempt is rejected.
        if (A.Whole > 0 && Gen.CoinHeads()) {
            A.Whole -= 1;
            S += D;
        }
        A.Den = D;
        B = {0, 0, D};
        TRejectionLoop NumLoop;
        do {
            B.Num = Gen.Random(D - 1) + 1;
            A.Num = S - B.Num;
        } while (Gen.DrawAgainIf(NumLoop, A.Num < 1 || A.Num >= D));
        Norm(A);
        Norm(B);
        // One of the fractions may have reduced to a smaller denominator, not both.
        if (A.Den != D && B.Den != D) continue;
        break;
    }
    B.Whole = Gen.Random(A.Whole);
    A.Whole -= B.Whole;
}

} // namespace

void TUnit::PrepareLesson(TGenerator& Gen) {
    (void)Gen; // the lesson draws nothing at its start
    State.SameDenCount = 0;
    State.DiffDenCount = 0;
    State.AvoidDen = 0;
    // Each group overwrites its record before it reads it; cleared here so that a fresh lesson keeps
    // nothing of the last one.
    State.SameDenCases = {};
    State.DiffDenCases = {};
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Add);
    switch (ExampleKind) {
    case 1:
        Lesson01::WholeNumberPlusFraction(Gen);
        Gen.SwapOnHeads();
        break;
    case 2:
    case 3:
        SameDenominators(Gen, State);
        break;
    case 4:
    case 5:
    case 6:
        DifferentDenominators(Gen, State, ExampleKind);
        break;
    case 7:
        SumEqualToOne(Gen, State);
        break;
    default:
        ReducibleSum(Gen);
        break;
    }
}

} // namespace Lesson05
