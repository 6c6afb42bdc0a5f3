#include "lessons/Lesson17.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/LessonContract.h"

namespace Lesson17 {

using namespace DivisionRecipes;

namespace {

// Kinds 1 and 3 admit so few whole numbers that the kinds made before them in the run can have used up
// all of them, and the rejection loop would then never end. So each first counts, over every example its
// shape admits, the fewest repetitions of the run's earlier whole numbers; that is 0 unless they are all
// used up, and the example may then repeat that many and no more.

void WholesKind(TGenerator& Gen, TState& State) {
    const bool DividendGreater = !Gen.OddRun();
    const TWholesRule Rule = State.CommonFactorKind == 1 ? TWholesRule::Common : TWholesRule::Coprime;
    TAvoidedWholes Avoided{{State.UsedWholes[3], State.UsedWholes[4]}};
    Avoided.Tolerated = DivWholesLeastClashes(DividendGreater, Avoided, Rule);
    DivWholes(Gen, DividendGreater, Avoided, Rule);
    State.UsedWholes[1] = Gen.A.Whole;
    State.UsedWholes[2] = Gen.B.Whole;
}

void MixedByWholeKind(TGenerator& Gen, TState& State) {
    const TDividendForm Form = Gen.OddRun() ? TDividendForm::ProperFraction : TDividendForm::MixedNumber;
    const TWholePartOrder Order = Gen.RunMod4() == 0 ? TWholePartOrder::Larger : TWholePartOrder::Smaller;
    DivMixedByWhole(Gen, Form, Order, State.CommonFactorKind == 2,
                    {{State.UsedWholes[1], State.UsedWholes[2], State.UsedWholes[4]}});
    State.UsedWholes[3] = Gen.B.Whole;
}

void WholeByFractionKind(TGenerator& Gen, TState& State) {
    TAvoidedWholes Avoided{{State.UsedWholes[1], State.UsedWholes[2], State.UsedWholes[3]}};
    switch (Gen.RunMod6()) {
    case 1:
        Avoided.Tolerated = DivWholeByMixedToWholeLeastClashes(Avoided);
        DivWholeByMixedToWhole(Gen, Avoided);
        break;
    case 2:
        DivWholeByFraction(Gen, Avoided);
        break;
    case 3:
        DivWholeByMixed(Gen, TQuotientDirection::BelowOne, Avoided);
        break;
    case 5:
        DivWholeByMixed(Gen, TQuotientDirection::Greater, Avoided);
        break;
    default: // 0 and 4
        DivWholeByFractionToWhole(Gen, Avoided);
        break;
    }
    State.UsedWholes[4] = Gen.A.Whole;
}

} // namespace

void TUnit::PrepareLesson(TGenerator& Gen) {
    State.UsedWholes = {};
    State.CommonFactorKind = Gen.Random(2) + 1;
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    Gen.SetOperation(TOperation::Divide);
    switch (ExampleKind) {
    case 1:
        WholesKind(Gen, State);
        break;
    case 2:
        MixedByWholeKind(Gen, State);
        break;
    case 3:
        WholeByFractionKind(Gen, State);
        break;
    case 4:
        if (!Gen.OddRun())
            DivFractionsToWhole(Gen);
        else
            DivFractionsByQuotient(Gen, Gen.RunMod4() == 1);
        break;
    case 5:
        DivFractionByMixed(Gen, Gen.OddRun());
        break;
    case 6:
        if (!Gen.OddRun())
            DivMixedByFraction(Gen);
        else
            DivMixedByFractionToWhole(Gen);
        break;
    case 7: {
        const TQuotientWholePartRule Rule =
            Gen.RunMod4() >= 2 ? TQuotientWholePartRule::AtLeastTwo : TQuotientWholePartRule::BelowOne;
        DivMixedPair(Gen, Gen.OddRun() ? TDenominatorPair::Coprime : TDenominatorPair::Any, Rule,
                     Gen.OddRun() ? TCancellation::Excluded : TCancellation::Required);
        break;
    }
    default:
        DivMixedToWhole(Gen);
        break;
    }
}

} // namespace Lesson17
