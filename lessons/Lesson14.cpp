/*
 * Builds products by handing each kind to a recipe, steered by three switches that PrepareLesson
 * must draw first. Kinds 1 to 5 read the switches, while kinds 6 and 8 choose their recipe by the
 * run count and kind 7 has a single recipe.
 */
#include "lessons/Lesson14.h"

#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

namespace Lesson14 {

using namespace MultiplicationRecipes;

void TUnit::PrepareLesson(TGenerator& Gen) {
    // Random(3) gives 0, 1 or 2, which becomes 1, 3 or 5; kinds 2 and 4 are left out because their
    // recipes aim at a whole product anyway.
    State.ReducibleProductKind = Gen.Random(3) * 2 + 1;
    State.WholeFirstOf23 = Gen.Random(2) + 2;
    State.WholeFirstOf45 = Gen.Random(2) + 4;
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Multiply);
    switch (ExampleKind) {
    case 1:
        MulProperPair(Gen, State.ReducibleProductKind == 1);
        break;
    case 2:
        MulByWholeToWhole(Gen);
        if (State.WholeFirstOf23 == 2) Gen.SwapOperands();
        break;
    case 3:
        MulByWholeShared(Gen, State.ReducibleProductKind == 3);
        if (State.WholeFirstOf23 == 3) Gen.SwapOperands();
        break;
    case 4:
        MulMixedByWholeToWhole(Gen);
        if (State.WholeFirstOf45 == 4) Gen.SwapOperands();
        break;
    case 5:
        MulMixedByWhole(Gen, State.ReducibleProductKind == 5);
        if (State.WholeFirstOf45 == 5) Gen.SwapOperands();
        break;
    case 6:
        switch (Gen.RunMod3()) {
        case 0:
            MulMixedByFractionToWhole(Gen);
            break;
        case 1:
            MulMixedByFractionPartial(Gen);
            break;
        default:
            MulMixedByFractionNoCancel(Gen);
            break;
        }
        Gen.SwapIfRandomGives(1);
        break;
    case 7:
        MulMixedToWhole(Gen);
        break;
    default:
        // Two runs in every three show a product that does not cancel.
        if (Gen.RunMod3() == 2)
            MulMixedCancel(Gen);
        else
            MulMixedNoCancel(Gen);
        break;
    }
}

} // namespace Lesson14
