#include "lessons/lesson15.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/LessonContract.h"

namespace lesson15 {

using namespace DivisionRecipes;

namespace {

bool RunIsEven() {
    return LessonRunCount % 2 == 0;
}

// Below one when Condition holds, above one otherwise.
TQuotientDirection BelowOneWhen(bool Condition) {
    return Condition ? TQuotientDirection::BelowOne : TQuotientDirection::Greater;
}

} // namespace

void PrepareLesson() {
    DenominatorKind = Random(2) + 5;
}

void EqualPartsQuotient(std::int32_t LessonDenominatorKind) {
    const TQuotientDirection Direction = BelowOneWhen(!RunIsEven());
    if (LessonDenominatorKind == 5)
        DivSameDenominators(Direction);
    else
        DivSameNumerators(Direction);
}

void OneCancellationQuotient(std::int32_t LessonDenominatorKind) {
    const TQuotientDirection Direction = BelowOneWhen(RunIsEven());
    if (LessonDenominatorKind == 6)
        DivDenominatorsShareFactor(Direction);
    else
        DivNumeratorsShareFactor(Direction);
}

void MakeExample(int ExampleKind) {
    SignText = SignDivide;
    switch (ExampleKind) {
    case 1:
        DivWholes(RunIsEven(), {}, TWholesRule::None);
        break;
    case 2:
        DivNoCancel(BelowOneWhen(RunIsEven()));
        break;
    case 3:
        DivDenominatorIsNumerator(BelowOneWhen(RunIsEven()));
        break;
    case 4:
        DivNumeratorIsDenominator(BelowOneWhen(!RunIsEven()));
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
