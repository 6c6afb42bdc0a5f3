/*
 * Turns the example kind into a multiplication recipe, with three choices drawn beforehand by
 * PrepareLesson deciding which of kinds 1 to 5 must cancel and which show the whole number first.
 * Kinds 6 and up ignore those choices and vary with the run number instead.
 */
#include "lessons/lesson14.h"

#include "lessons/LessonContract.h"
#include "lessons/MultiplicationRecipes.h"

namespace lesson14 {

using namespace MultiplicationRecipes;

void PrepareLesson() {
    // Draws 0, 1 and 2 become 1, 3 and 5, so the even kinds, whose recipes take no such argument,
    // are never chosen.
    ReducibleProductKind = Random(3) * 2 + 1;
    WholeFirstOf23 = Random(2) + 2;
    WholeFirstOf45 = Random(2) + 4;
}

void MakeExample(int ExampleKind) {
    SignText = SignTimes;
    switch (ExampleKind) {
    case 1:
        MulProperPair(ReducibleProductKind == 1);
        break;
    case 2:
        MulByWholeToWhole();
        if (WholeFirstOf23 == 2) SwapOperands();
        break;
    case 3:
        MulByWholeShared(ReducibleProductKind == 3);
        if (WholeFirstOf23 == 3) SwapOperands();
        break;
    case 4:
        MulMixedByWholeToWhole();
        if (WholeFirstOf45 == 4) SwapOperands();
        break;
    case 5:
        MulMixedByWhole(ReducibleProductKind == 5);
        if (WholeFirstOf45 == 5) SwapOperands();
        break;
    case 6:
        switch (RunMod3()) {
        case 0:
            MulMixedByFractionToWhole();
            break;
        case 1:
            MulMixedByFractionPartial();
            break;
        default:
            MulMixedByFractionNoCancel();
            break;
        }
        SwapIfRandomGives(1);
        break;
    case 7:
        MulMixedToWhole();
        break;
    default:
        // One run in three shows a cancelling pair here.
        if (RunMod3() == 2)
            MulMixedCancel();
        else
            MulMixedNoCancel();
        break;
    }
}

} // namespace lesson14
