/*
 * Turns an example kind into one call of a shared multiplication recipe and, for the later kinds,
 * settles which factor is shown first. Nothing is remembered between examples; the variety across
 * runs comes from the run count and from random swaps.
 */
#include "lessons/Lesson12.h"

#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

namespace Lesson12 {

using namespace MultiplicationRecipes;

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Multiply);
    switch (ExampleKind) {
    case 1:
        MulNoCancel(Gen);
        break;
    case 2:
        MulSameNumerators(Gen);
        break;
    case 3:
        MulSameDenominators(Gen);
        break;
    case 4:
        MulSquare(Gen);
        break;
    case 5:
        // Kinds 5 and 6 swap on opposite parities, so each run shows the cancelling denominator first in
        // exactly one of them.
        MulNumeratorIsDenominator(Gen);
        if (Gen.OddRun()) Gen.SwapOperands();
        break;
    case 6:
        // The remainder by 3 and the parity are independent, so the three recipes, each in both
        // orders, take six runs to come round.
        switch (Gen.RunMod3()) {
        case 0:
            MulCommonFactor(Gen);
            break;
        case 1:
            MulNumeratorMultiple(Gen);
            break;
        default:
            MulDenominatorMultiple(Gen);
            break;
        }
        if (!Gen.OddRun()) Gen.SwapOperands();
        break;
    case 7:
        MulTwoCancelsDivisible(Gen);
        Gen.SwapIfRandomGives(1);
        break;
    default:
        MulTwoCancelsCommon(Gen);
        Gen.SwapIfRandomGives(1);
        break;
    }
}

} // namespace Lesson12
