#include "lessons/lesson4.h"

#include "lessons/AdditionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/Lesson1.h"
#include "lessons/LessonContract.h"

namespace lesson4 {

using namespace AdditionRecipes;

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

// The variant of an odd run, or of an even run.
template <typename T> T ByRun(T Odd, T Even) {
    return OddRun() ? Odd : Even;
}

bool NotCommonDivisorInEvenRun() {
    return !OddRun() && DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor;
}

} // namespace

void MakeExample(int ExampleKind) {
    SignText = SignPlus;
    // The order of the operands is fixed by the kind: no coin is tossed for it.
    switch (ExampleKind) {
    case 1:
        Lesson1::WholeNumberPlusFraction();
        if (!OddRun()) SwapOperands();
        break;
    case 2:
        A.Whole = Random(5);
        CoprimePair(TNumerators::Equal, ByRun(TCarry::With, TCarry::Without));
        break;
    case 3:
        A.Whole = Random(5);
        MultiplePair(ByRun(TNumerators::Equal, TNumerators::Different), TCarry::With);
        break;
    case 4:
        A.Whole = Random(5);
        CoprimePair(TNumerators::Different, ByRun(TCarry::Without, TCarry::With));
        break;
    case 5:
        A.Whole = Random(5);
        MultiplePair(ByRun(TNumerators::Different, TNumerators::Equal), TCarry::Without);
        break;
    case 6:
        A.Whole = Random(6);
        CommonDivisorPair(TNumerators::Equal, ByRun(TCarry::With, TCarry::Without));
        break;
    case 7:
        A.Whole = Random(6);
        CommonDivisorPair(TNumerators::Different, ByRun(TCarry::Without, TCarry::With));
        break;
    default:
        // Any relation of the denominators in an odd run, and with or without a carry in both.
        A.Whole = Random(5);
        ReducibleOverLeastCommonDenominator(NotCommonDivisorInEvenRun);
        B.Whole = Random(5);
        break;
    }
}

} // namespace lesson4
