/*
 * Chooses a division recipe for each kind and keeps the whole numbers of kinds 1 to 3 from
 * repeating within a run. Each of the three passes the others' entries of UsedWholes to its recipe
 * as numbers to avoid and then stores its own, so they can be made in any order. PrepareLesson
 * must clear the entries first, or the previous run's numbers would still be avoided.
 */
#include "lessons/Lesson16.h"

#include "lessons/DivisionRecipes.h"
#include "lessons/Lesson15.h"
#include "lessons/LessonContract.h"

namespace Lesson16 {

using namespace DivisionRecipes;

void TUnit::PrepareLesson(TGenerator& Gen) {
    State.DenominatorKind = Gen.Random(2) + 5;
    State.UsedWholes = {};
}

void TUnit::MakeExample(TGenerator& Gen, int ExampleKind) {
    std::array<std::int32_t, 5>& UsedWholes = State.UsedWholes;
    Gen.SetOperation(TOperation::Divide);
    switch (ExampleKind) {
    case 1:
        DivWholes(Gen, !Gen.OddRun(), {{UsedWholes[3], UsedWholes[4]}}, TWholesRule::None);
        // Stored only after the recipe has filled the operands, and with no swap in between, since
        // the entries rely on A being the dividend and B the divisor.
        UsedWholes[1] = Gen.A.Whole;
        UsedWholes[2] = Gen.B.Whole;
        break;
    case 2:
        DivFractionByWhole(Gen, !Gen.OddRun(), {{UsedWholes[1], UsedWholes[2], UsedWholes[4]}});
        UsedWholes[3] = Gen.B.Whole;
        break;
    case 3: {
        const TAvoidedWholes Avoided{{UsedWholes[1], UsedWholes[2], UsedWholes[3]}};
        if (!Gen.OddRun())
            DivWholeByFraction(Gen, Avoided);
        else
            DivWholeByFractionToWhole(Gen, Avoided);
        UsedWholes[4] = Gen.A.Whole;
        break;
    }
    case 4: {
        const TQuotientDirection Direction = BelowOneWhen(Gen.OddRun());
        // The parity sets the direction and the remainder by 3 the recipe, so the six pairs come
        // up within six runs.
        switch (Gen.RunMod3()) {
        case 1:
            DivNoCancel(Gen, Direction);
            break;
        case 2:
            DivDenominatorIsNumerator(Gen, Direction);
            break;
        default:
            DivNumeratorIsDenominator(Gen, Direction);
            break;
        }
        break;
    }
    case 5:
        Lesson15::EqualPartsQuotient(Gen, State.DenominatorKind);
        break;
    case 6:
        Lesson15::OneCancellationQuotient(Gen, State.DenominatorKind);
        break;
    case 7:
        DivTwoCancels(Gen, BelowOneWhen(!Gen.OddRun()));
        break;
    default:
        DivTwoCancelsToWhole(Gen);
        break;
    }
}

} // namespace Lesson16
