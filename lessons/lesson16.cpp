/*
 * Selects a division recipe per example kind and records the whole numbers shown, so that kinds 1
 * to 3 do not repeat one another's. PrepareLesson clears that record at the start of a run.
 */
#include "lessons/lesson16.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/lesson15.h"
#include "lessons/LessonContract.h"

namespace lesson16 {

using namespace DivisionRecipes;

void PrepareLesson() {
    DenominatorKind = Random(2) + 5;
    UsedWholes = {};
}

void MakeExample(int ExampleKind) {
    SignText = SignDivide;
    switch (ExampleKind) {
    case 1:
        // Only the entries of the other kinds are passed, so the exclusion works in whichever
        // order kinds 1 to 3 come.
        DivWholes(!OddRun(), {{UsedWholes[3], UsedWholes[4]}}, TWholesRule::None);
        UsedWholes[1] = OperandA.Whole;
        UsedWholes[2] = OperandB.Whole;
        break;
    case 2:
        DivFractionByWhole(!OddRun(), {{UsedWholes[1], UsedWholes[2], UsedWholes[4]}});
        // The whole number is the divisor here, so it is read from B; in kind 3 it is the dividend
        // and comes from A.
        UsedWholes[3] = OperandB.Whole;
        break;
    case 3: {
        const TAvoidedWholes Avoided{{UsedWholes[1], UsedWholes[2], UsedWholes[3]}};
        if (!OddRun())
            DivWholeByFraction(Avoided);
        else
            DivWholeByFractionToWhole(Avoided);
        UsedWholes[4] = OperandA.Whole;
        break;
    }
    case 4: {
        const TQuotientDirection Direction = BelowOneWhen(OddRun());
        switch (RunMod3()) {
        case 1:
            DivNoCancel(Direction);
            break;
        case 2:
            DivDenominatorIsNumerator(Direction);
            break;
        default:
            DivNumeratorIsDenominator(Direction);
            break;
        }
        break;
    }
    case 5:
        // This is lesson 16's own DenominatorKind; lesson 15's variable of the same name is
        // neither read nor changed.
        lesson15::EqualPartsQuotient(DenominatorKind);
        break;
    case 6:
        lesson15::OneCancellationQuotient(DenominatorKind);
        break;
    case 7:
        DivTwoCancels(BelowOneWhen(!OddRun()));
        break;
    default:
        DivTwoCancelsToWhole();
        break;
    }
}

} // namespace lesson16
