/*
 * Picks a multiplication recipe for the example kind and then settles which operand is shown
 * first. PrepareLesson draws that order once for kinds 3 and 4 together, so it must run before
 * them, while kind 5 and the later ones decide it afresh for each example.
 */
#include "lessons/lesson13.h"

#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

namespace lesson13 {

using namespace MultiplicationRecipes;

void PrepareLesson() {
    WholeFirstFlag = Random(2);
}

void MakeExample(int ExampleKind) {
    SignText = SignTimes;
    switch (ExampleKind) {
    case 1:
        MulNoCancel();
        SwapIfRandomGives(1);
        break;
    case 2:
        switch (RunMod3()) {
        case 0:
            MulSameDenominators();
            break;
        case 1:
            MulSameNumerators();
            break;
        default:
            MulSquare();
            break;
        }
        break;
    case 3:
        MulByWholeToWhole();
        // The recipe leaves the whole number in B, so a swap brings it to the front. Kind 4 tests
        // for the opposite value, so exactly one of the two swaps.
        if (WholeFirstFlag == 1) SwapOperands();
        break;
    case 4:
        MulByWholeShared(true);
        if (WholeFirstFlag == 0) SwapOperands();
        break;
    case 5:
        MulByWholeCoprime();
        SwapIfRandomGives(0);
        break;
    case 6:
        switch (RunMod4()) {
        case 0:
            MulCommonFactor();
            break;
        case 1:
            MulNumeratorMultiple();
            break;
        case 2:
            MulDenominatorMultiple();
            break;
        default:
            MulNumeratorIsDenominator();
            break;
        }
        SwapIfRandomGives(1);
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

} // namespace lesson13
