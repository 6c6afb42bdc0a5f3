#include "lessons/lesson17.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/LessonContract.h"

namespace lesson17 {

using namespace DivisionRecipes;

namespace {

// Kinds 1 and 3 admit so few whole numbers that the kinds made before them in the run can have used up
// all of them, and the rejection loop would then never end. So each first counts, over every example its
// shape admits, the fewest repetitions of the run's earlier whole numbers; that is 0 unless they are all
// used up, and the example may then repeat that many and no more.

void WholesKind() {
    const bool DividendGreater = !OddRun();
    const TWholesRule Rule = CommonFactorKind == 1 ? TWholesRule::Common : TWholesRule::Coprime;
    TAvoidedWholes Avoided{{UsedWholes[3], UsedWholes[4]}};
    Avoided.Tolerated = DivWholesLeastClashes(DividendGreater, Avoided, Rule);
    DivWholes(DividendGreater, Avoided, Rule);
    UsedWholes[1] = OperandA.Whole;
    UsedWholes[2] = OperandB.Whole;
}

void MixedByWholeKind() {
    const TDividendForm Form = OddRun() ? TDividendForm::ProperFraction : TDividendForm::MixedNumber;
    const TWholePartOrder Order = RunMod4() == 0 ? TWholePartOrder::Larger : TWholePartOrder::Smaller;
    DivMixedByWhole(Form, Order, CommonFactorKind == 2, {{UsedWholes[1], UsedWholes[2], UsedWholes[4]}});
    UsedWholes[3] = OperandB.Whole;
}

void WholeByFractionKind() {
    TAvoidedWholes Avoided{{UsedWholes[1], UsedWholes[2], UsedWholes[3]}};
    switch (RunMod6()) {
    case 1:
        Avoided.Tolerated = DivWholeByMixedToWholeLeastClashes(Avoided);
        DivWholeByMixedToWhole(Avoided);
        break;
    case 2:
        DivWholeByFraction(Avoided);
        break;
    case 3:
        DivWholeByMixed(TQuotientDirection::BelowOne, Avoided);
        break;
    case 5:
        DivWholeByMixed(TQuotientDirection::Greater, Avoided);
        break;
    default: // 0 and 4
        DivWholeByFractionToWhole(Avoided);
        break;
    }
    UsedWholes[4] = OperandA.Whole;
}

} // namespace

void PrepareLesson() {
    UsedWholes = {};
    CommonFactorKind = Random(2) + 1;
}

void MakeExample(int ExampleKind) {
    SignText = SignDivide;
    switch (ExampleKind) {
    case 1:
        WholesKind();
        break;
    case 2:
        MixedByWholeKind();
        break;
    case 3:
        WholeByFractionKind();
        break;
    case 4:
        if (!OddRun())
            DivFractionsToWhole();
        else
            DivFractionsByQuotient(RunMod4() == 1);
        break;
    case 5:
        DivFractionByMixed(OddRun());
        break;
    case 6:
        if (!OddRun())
            DivMixedByFraction();
        else
            DivMixedByFractionToWhole();
        break;
    case 7: {
        const TQuotientWholePartRule Rule =
            RunMod4() >= 2 ? TQuotientWholePartRule::AtLeastTwo : TQuotientWholePartRule::BelowOne;
        DivMixedPair(OddRun() ? TDenominatorPair::Coprime : TDenominatorPair::Any, Rule,
                     OddRun() ? TCancellation::Excluded : TCancellation::Required);
        break;
    }
    default:
        DivMixedToWhole();
        break;
    }
}

} // namespace lesson17
