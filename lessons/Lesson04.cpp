#include "lessons/Lesson04.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/Lesson01.h"
#include "lessons/LessonContract.h"

namespace Lesson04 {

using namespace AdditionRecipes;

namespace {

// The variant of an odd run, or of an even run.
template <typename T> T ByRun(const TGenerator& Gen, T Odd, T Even) {
    return Gen.OddRun() ? Odd : Even;
}

bool NotCommonDivisorInEvenRun(const TGenerator& Gen) {
    return !Gen.OddRun() && DenominatorRelation(Gen.A.Den, Gen.B.Den) != TDenominatorRelation::CommonDivisor;
}

} // namespace

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    Gen.SetOperation(TOperation::Add);
    // The order of the operands is fixed by the kind: no coin is tossed for it.
    switch (ExampleKind) {
    case 1:
        Lesson01::WholeNumberPlusFraction(Gen);
        if (!Gen.OddRun()) Gen.SwapOperands();
        break;
    case 2:
        A.Whole = Gen.Random(5);
        CoprimePair(Gen, TNumerators::Equal, ByRun(Gen, TCarry::With, TCarry::Without));
        break;
    case 3:
        A.Whole = Gen.Random(5);
        MultiplePair(Gen, ByRun(Gen, TNumerators::Equal, TNumerators::Different), TCarry::With);
        break;
    case 4:
        A.Whole = Gen.Random(5);
        CoprimePair(Gen, TNumerators::Different, ByRun(Gen, TCarry::Without, TCarry::With));
        break;
    case 5:
        A.Whole = Gen.Random(5);
        MultiplePair(Gen, ByRun(Gen, TNumerators::Different, TNumerators::Equal), TCarry::Without);
        break;
    case 6:
        A.Whole = Gen.Random(6);
        CommonDivisorPair(Gen, TNumerators::Equal, ByRun(Gen, TCarry::With, TCarry::Without));
        break;
    case 7:
        A.Whole = Gen.Random(6);
        CommonDivisorPair(Gen, TNumerators::Different, ByRun(Gen, TCarry::Without, TCarry::With));
        break;
    default:
        // Any relation of the denominators in an odd run, and with or without a carry in both.
        A.Whole = Gen.Random(5);
        ReducibleOverLeastCommonDenominator(Gen, [&] { return NotCommonDivisorInEvenRun(Gen); });
        B.Whole = Gen.Random(5);
        break;
    }
}

} // namespace Lesson04
