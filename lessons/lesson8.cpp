/*
 * Builds subtractions without a borrow between fractions of different denominators, plus two kinds
 * where one operand is a whole number. PrepareLesson has to run before MakeExample, because it
 * fills WholePartOrder, from which WholePartsByPattern picks the whole parts. For kinds 3 and up
 * the fractions are drawn first, the larger is put into A, and only then are whole parts added.
 * The run number decides which kinds must reduce and which refuse the numerator 1.
 */
#include "lessons/lesson8.h"

#include "lessons/FractionRelations.h"
#include "lessons/LessonContract.h"
#include "lessons/SubtractionRecipes.h"

namespace lesson8 {

using namespace SubtractionRecipes;

namespace {

TMixedNumber& A = OperandA;
TMixedNumber& B = OperandB;

// Each of kinds 4, 6 and 7 refuses the numerator 1 in one run out of three, a different kind each time.
bool NumeratorOneRefused(int Kind) {
    const std::int32_t t = RunMod3();
    return (Kind == 4 && t == 1) || (Kind == 6 && t == 2) || (Kind == 7 && t == 0);
}

// Two of kinds 5 to 8 reduce in every lesson, and each kind changes over four successive runs.
bool ReductionDemanded(int Kind) {
    // Kinds 5 and 6 take opposite answers, and so do 7 and 8, so each lesson has one reducing pair
    // with multiple denominators and one with a common divisor. For q = 1 these are kinds 5 and 7.
    const std::int32_t q = RunMod4();
    switch (Kind) {
    case 5:
        return q == 1 || q == 3;
    case 6:
        return q == 0 || q == 2;
    case 7:
        return q == 1 || q == 2;
    default:
        return q == 0 || q == 3;
    }
}

void PutLargerFractionFirst() {
    if (FractionExceeds(B, A)) SwapOperands();
}

void WholeNumberMinusFraction() {
    A.Num = 0;
    A.Den = 2;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(B, 17, 5);
        // A draw such as 4/8 reduces to 1/2 and is refused here.
        if (B.Den <= 4) continue;
        break;
    }
    WholePartsByPattern(1);
}

void MixedMinusWholeNumber() {
    FractionWithLargeDenominator(A);
    B.Num = 0;
    B.Den = 2;
    WholePartsByPattern(2);
}

void CoprimeDenominators(bool EqualNumerators) {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        if (EqualNumerators) {
            const std::int32_t Den = Random(20) + 2;
            SetFraction(B, A.Num, Den);
            if (B.Num != A.Num) continue;
        } else {
            DrawFraction(B, 20, 2);
            if (B.Num == A.Num) continue;
        }
        // For coprime denominators the product is the least common denominator, so this keeps it
        // below 130: 10 and 11 pass with 110, 11 and 12 fail with 132.
        if (A.Den * B.Den >= 130 || Gcd(A.Den, B.Den) != 1) continue;
        if (EqualNumerators && A.Num == 1 && NumeratorOneRefused(4)) continue;
        break;
    }
}

void MultipleDenominators(int Kind) {
    const bool EqualNumerators = Kind == 6;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        DrawFraction(A, 20, 2);
        if (A.Den <= 2) continue;
        if (EqualNumerators) {
            const std::int32_t Den = Random(20) + 2;
            SetFraction(B, A.Num, Den);
        } else {
            DrawFraction(B, 20, 2);
        }
        if (B.Den <= 2) continue;
        if (EqualNumerators ? B.Num != A.Num : B.Num == A.Num) continue;
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::Multiple) continue;
        if (EqualNumerators && A.Num == 1 && NumeratorOneRefused(6)) continue;
        // The swap comes before the reduction test so that the test sees the difference in its
        // final order.
        PutLargerFractionFirst();
        // This rejects both ways: when a reduction is demanded, 5/6 - 1/3 = 3/6 passes and 5/9 -
        // 1/3 = 2/9 fails; otherwise the reverse.
        if (DifferenceReduces(A, B, false) != ReductionDemanded(Kind)) continue;
        break;
    }
}

void CommonDivisorDenominators(int Kind) {
    const bool EqualNumerators = Kind == 7;
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        // With equal numerators a numerator close to A.Den would leave B no room.
        DrawFraction(A, 18, 4, EqualNumerators ? TNumeratorRange::AtMostDenMinus3 : TNumeratorRange::Any);
        // Denominators 2 and 3 can never share a factor with another one without dividing it.
        if (A.Den <= 3) continue;
        if (EqualNumerators) {
            const std::int32_t Den = Random(18) + 4;
            SetFraction(B, A.Num, Den);
            if (B.Num != A.Num) continue;
        } else {
            DrawFraction(B, 18, 4);
            if (B.Num == A.Num) continue;
        }
        if (DenominatorRelation(A.Den, B.Den) != TDenominatorRelation::CommonDivisor) continue;
        if (EqualNumerators && A.Num == 1 && NumeratorOneRefused(7)) continue;
        PutLargerFractionFirst();
        if (DifferenceReduces(A, B, false) != ReductionDemanded(Kind)) continue;
        break;
    }
}

} // namespace

void WholePartsByPattern(int Kind) {
    // Entries that differ by 4 select the same pattern, for example 1 and 5.
    const std::int32_t v = WholePartOrder[static_cast<std::size_t>(Kind)] % 4;
    // A has no fraction here, so each pattern keeps A.Whole above B.Whole to have a unit to take
    // B's fraction from.
    if (Kind == 1) {
        switch (v) {
        case 0:
            A.Whole = 1;
            B.Whole = 0;
            break;
        case 1:
            B.Whole = Random(4) + 1;
            A.Whole = B.Whole + 1;
            break;
        case 2:
            A.Whole = Random(4) + 2;
            B.Whole = 0;
            break;
        default:
            B.Whole = Random(3) + 1;
            // At least 1 is left after that unit is taken: B.Whole 1 gives A.Whole 3..5, and 3
            // gives 5.
            A.Whole = Random(4 - B.Whole) + B.Whole + 2;
            break;
        }
        return;
    }
    if (Kind == 2) {
        // B is a whole number of at least 1; with equal whole parts the result is A's fraction alone.
        if (v <= 1) {
            A.Whole = Random(5) + 1;
            B.Whole = A.Whole;
        } else {
            A.Whole = Random(4) + 2;
            B.Whole = Random(A.Whole - 1) + 1;
        }
        return;
    }
    // Equal whole parts, including 0 and 0, rely on A already holding the larger fraction;
    // otherwise the result would be negative.
    switch (v) {
    case 0: // two proper fractions
        A.Whole = 0;
        B.Whole = 0;
        break;
    case 1: // equal whole parts: the result is a proper fraction
        A.Whole = Random(5) + 1;
        B.Whole = A.Whole;
        break;
    case 2: // a mixed number minus a proper fraction
        A.Whole = Random(5) + 1;
        B.Whole = 0;
        break;
    default: // two mixed numbers with different whole parts
        A.Whole = Random(4) + 2;
        B.Whole = Random(A.Whole - 1) + 1;
        break;
    }
}

void PrepareLesson() {
    // The copy is made before BuildExampleOrder, so the patterns follow the order that stood until
    // now.
    for (std::size_t i = 1; i <= 8; ++i) WholePartOrder[i] = ExampleOrder[i];
    BuildExampleOrder();
}

void MakeExample(int ExampleKind) {
    SignText = SignMinus;
    switch (ExampleKind) {
    case 1:
        WholeNumberMinusFraction();
        // Whole parts are already set. Going on would also swap the operands, since B's fraction
        // exceeds A's zero.
        return;
    case 2:
        MixedMinusWholeNumber();
        return;
    case 3:
    case 4:
        CoprimeDenominators(ExampleKind == 4);
        break;
    case 5:
    case 6:
        MultipleDenominators(ExampleKind);
        break;
    default:
        CommonDivisorDenominators(ExampleKind);
        break;
    }
    // Needed for kinds 3 and 4, whose loop does not order the fractions; the other kinds arrive
    // already ordered.
    PutLargerFractionFirst();
    WholePartsByPattern(ExampleKind);
}

} // namespace lesson8
