/*
 * Chooses a division recipe for each kind and uses the parity of the run to decide whether the
 * quotient falls below 1. Kinds 2, 3 and 6 ask for that on even runs, kinds 4 and 5 on odd ones,
 * so a run mixes both directions.
 */
#include "lessons/Lesson15.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/LessonContract.h"

namespace Lesson15 {

using namespace DivisionRecipes;

void TUnit::PrepareLesson(TGenerator& Gen) {
    State.DenominatorKind = Gen.Random(2) + 5;
}

// The equal parts drop out of the quotient: 3/7 ÷ 5/7 = 3/5 with equal denominators, 3/5 ÷ 3/7 =
// 7/5 with equal numerators.
void EqualPartsQuotient(TGenerator& Gen, std::int32_t LessonDenominatorKind) {
    const TQuotientDirection Direction = BelowOneWhen(Gen.OddRun());
    if (LessonDenominatorKind == 5)
        DivSameDenominators(Gen, Direction);
    else
        DivSameNumerators(Gen, Direction);
}

// The parity is the reverse of the one in EqualPartsQuotient, so in one run kinds 5 and 6 ask for
// opposite directions.
void OneCancellationQuotient(TGenerator& Gen, std::int32_t LessonDenominatorKind) {
    const TQuotientDirection Direction = BelowOneWhen(!Gen.OddRun());
    if (LessonDenominatorKind == 6)
        DivDenominatorsShareFactor(Gen, Direction);
    else
        DivNumeratorsShareFactor(Gen, Direction);
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Divide);
    switch (ExampleKind) {
    case 1:
        DivWholes(Gen, !Gen.OddRun(), {}, TWholesRule::None);
        break;
    case 2:
        DivNoCancel(Gen, BelowOneWhen(!Gen.OddRun()));
        break;
    case 3:
        DivDenominatorIsNumerator(Gen, BelowOneWhen(!Gen.OddRun()));
        break;
    case 4:
        DivNumeratorIsDenominator(Gen, BelowOneWhen(Gen.OddRun()));
        break;
    case 5:
        EqualPartsQuotient(Gen, State.DenominatorKind);
        break;
    case 6:
        OneCancellationQuotient(Gen, State.DenominatorKind);
        break;
    case 7:
        DivTwoCancels(Gen, TQuotientDirection::None);
        break;
    default:
        DivTwoCancelsToWhole(Gen);
        break;
    }
}

} // namespace Lesson15
