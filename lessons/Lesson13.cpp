/*
 * Picks a multiplication recipe for each kind and then settles the order of the factors.
 * PrepareLesson has to run before the examples, because its one draw decides which of kinds 3 and
 * 4 swaps; the other kinds need no state.
 */
#include "lessons/Lesson13.h"

#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

namespace Lesson13 {

using namespace MultiplicationRecipes;

void TUnit::PrepareLesson(TGenerator& Gen) {
    State.WholeFirstFlag = Gen.Random(2);
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Multiply);
    switch (ExampleKind) {
    case 1:
        MulNoCancel(Gen);
        Gen.SwapIfRandomGives(1);
        break;
    case 2:
        switch (Gen.RunMod3()) {
        case 0:
            MulSameDenominators(Gen);
            break;
        case 1:
            MulSameNumerators(Gen);
            break;
        default:
            MulSquare(Gen);
            break;
        }
        break;
    case 3:
        MulByWholeToWhole(Gen);
        // The recipe leaves the whole number in B, so the swap brings it to the front.
        if (State.WholeFirstFlag == 1) Gen.SwapOperands();
        break;
    case 4:
        MulByWholeShared(Gen, true);
        if (State.WholeFirstFlag == 0) Gen.SwapOperands();
        break;
    case 5:
        MulByWholeCoprime(Gen);
        Gen.SwapIfRandomGives(0);
        break;
    case 6:
        switch (Gen.RunMod4()) {
        case 0:
            MulCommonFactor(Gen);
            break;
        case 1:
            MulNumeratorMultiple(Gen);
            break;
        case 2:
            MulDenominatorMultiple(Gen);
            break;
        default:
            MulNumeratorIsDenominator(Gen);
            break;
        }
        // The remainder by 4 also fixes the parity, so a swap by OddRun would tie each recipe to
        // one order; the draw leaves both orders possible.
        Gen.SwapIfRandomGives(1);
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

} // namespace Lesson13
