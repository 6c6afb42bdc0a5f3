/*
 * Chooses a division recipe for each example kind and uses the run's parity to vary which operand
 * or result is larger. Kinds 5 and 6 go through two helpers that take the denominator kind as an
 * argument, so that another lesson can call them without touching this one's state.
 */
#include "lessons/lesson15.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/LessonContract.h"

namespace lesson15 {

using namespace DivisionRecipes;

void PrepareLesson() {
    DenominatorKind = Random(2) + 5;
}

// With 5, this gives equal denominators and OneCancellationQuotient numerators with a common
// factor; with 6, this gives equal numerators and the other denominators with a common factor.
void EqualPartsQuotient(std::int32_t LessonDenominatorKind) {
    const TQuotientDirection Direction = BelowOneWhen(OddRun());
    if (LessonDenominatorKind == 5)
        DivSameDenominators(Direction);
    else
        DivSameNumerators(Direction);
}

void OneCancellationQuotient(std::int32_t LessonDenominatorKind) {
    const TQuotientDirection Direction = BelowOneWhen(!OddRun());
    if (LessonDenominatorKind == 6)
        DivDenominatorsShareFactor(Direction);
    else
        DivNumeratorsShareFactor(Direction);
}

void MakeExample(int ExampleKind) {
    SignText = SignDivide;
    switch (ExampleKind) {
    case 1:
        DivWholes(!OddRun(), {}, TWholesRule::None);
        break;
    case 2:
        DivNoCancel(BelowOneWhen(!OddRun()));
        break;
    case 3:
        DivDenominatorIsNumerator(BelowOneWhen(!OddRun()));
        break;
    case 4:
        DivNumeratorIsDenominator(BelowOneWhen(OddRun()));
        break;
    case 5:
        EqualPartsQuotient(DenominatorKind);
        break;
    case 6:
        OneCancellationQuotient(DenominatorKind);
        break;
    case 7:
        DivTwoCancels(TQuotientDirection::None);
        break;
    default:
        DivTwoCancelsToWhole();
        break;
    }
}

} // namespace lesson15
