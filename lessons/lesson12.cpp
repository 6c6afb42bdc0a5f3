/*
 * Maps the example kind to a multiplication recipe that fills the shared operands. Kinds 1 to 4
 * keep the order the recipe gives, and the later ones may exchange the operands afterwards, by run
 * parity or by a random draw.
 */
#include "lessons/lesson12.h"

#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

namespace lesson12 {

using namespace MultiplicationRecipes;

void MakeExample(int ExampleKind) {
    SignText = SignTimes;
    switch (ExampleKind) {
    case 1:
        MulNoCancel();
        break;
    case 2:
        MulSameNumerators();
        break;
    case 3:
        MulSameDenominators();
        break;
    case 4:
        MulSquare();
        break;
    case 5:
        // Kinds 5 and 6 swap on opposite parities, so each run shows the cancelling denominator first in
        // exactly one of them.
        MulNumeratorIsDenominator();
        if (OddRun()) SwapOperands();
        break;
    case 6:
        switch (RunMod3()) {
        case 0:
            MulCommonFactor();
            break;
        case 1:
            MulNumeratorMultiple();
            break;
        default:
            MulDenominatorMultiple();
            break;
        }
        // The swap has to come after the recipe, because it exchanges what the recipe left in the
        // operands.
        if (!OddRun()) SwapOperands();
        break;
    case 7:
        MulTwoCancelsDivisible();
        SwapIfRandomGives(1);
        break;
    default:
        MulTwoCancelsCommon();
        SwapIfRandomGives(1);
        break;
    }
}

} // namespace lesson12
