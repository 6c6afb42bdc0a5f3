// Lesson 14 through the runner: every form of factor, with the run's state choosing the kind that must
// cancel and the kinds that show the whole number first.

#include "lessons/Lesson14.h"

#include "ProductShapes.h"
#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

void SampleLessons(const std::function<void(const TSampledExample&)>& Check) {
    for (std::uint32_t Seed : {14u, 65537u}) SampleExamples(14, Seed, SoakRuns(2000), Check);
}

#define TRACE_EXAMPLE(E)                                                                                     \
    SCOPED_TRACE(testing::Message() << "kind " << (E).Kind << " run " << (E).RunCount << ": " << (E).A       \
                                    << " * " << (E).B)

// The factor forms of each kind, the whole number and the fraction in either order where the kind swaps.
TEST(Lesson14, EveryKindHasItsFactorsAndItsKindOfProduct) {
    using F = TFactorForm;
    // One row of the table: the expected forms of the two operands, and whether they may also
    // appear the other way round.
    struct TKindCase {
        F First, Second;
        bool EitherOrder;
    };
    const std::map<int, TKindCase> Kinds = {
        {1, {F::Proper, F::Proper, false}}, {2, {F::Proper, F::Whole, true}},
        {3, {F::Proper, F::Whole, true}},   {4, {F::Mixed, F::Whole, true}},
        {5, {F::Mixed, F::Whole, true}},    {6, {F::Mixed, F::Proper, true}},
        {7, {F::Mixed, F::Mixed, false}},   {8, {F::Mixed, F::Mixed, false}},
    };
    SampleLessons([&](const TSampledExample& E) {
        TRACE_EXAMPLE(E);
        ASSERT_EQ(E.Operation, TOperation::Multiply);
        // at() throws for a kind outside 1 to 8, so an unexpected kind fails the test instead of
        // being compared with an empty row.
        const TKindCase& Kind = Kinds.at(E.Kind);
        std::pair Forms{FactorForm(E.A), FactorForm(E.B)};
        // Brings a swapped example back to the table's order: 4 * 1/2 in kind 2 gives Whole,
        // Proper and becomes Proper, Whole. The rows that allow this have two different forms, so
        // the swap is unambiguous.
        if (Kind.EitherOrder && Forms.first == Kind.Second) std::swap(Forms.first, Forms.second);
        ASSERT_EQ(Forms.first, Kind.First);
        ASSERT_EQ(Forms.second, Kind.Second);
        const TProduct Product = ProductOf(E.A, E.B);
        const int m3 = E.RunCount % 3;
        switch (E.Kind) {
        case 2:
        case 4:
        case 7:
            EXPECT_EQ(Product, TProduct::Whole);
            break;
        case 1:
        case 3:
        case 5:
            // Whether these three kinds cancel depends on the run's state, which the next test
            // checks; here only a whole product is ruled out.
            EXPECT_NE(Product, TProduct::Whole);
            break;
        case 6:
            // Kind 6 is whole exactly when m3 is 0. With m3 = 1 every product that is not whole
            // passes, and with m3 = 2 nothing may cancel.
            EXPECT_EQ(Product == TProduct::Whole, m3 == 0);
            if (m3 == 2) {
                EXPECT_EQ(Product, TProduct::Irreducible);
            }
            break;
        default:
            EXPECT_EQ(Product, m3 == 2 ? TProduct::Cancels : TProduct::Irreducible);
            // Bounds the product's numerator before cancelling: 2 3/4 * 3 2/5 gives 11 * 17 = 187
            // and passes.
            EXPECT_LT(ImproperNumerator(E.A) * ImproperNumerator(E.B), 200);
            break;
        }
    });
}

TEST(Lesson14, TheRunStateForcesOneCancellationAndOneWholeNumberFirstPerPair) {
    std::map<std::int32_t, int> Reducible;
    int UnforcedIrreducible = 0, UnforcedCancelling = 0;
    SampleLessons([&](const TSampledExample& E) {
        TRACE_EXAMPLE(E);
        const Lesson14::TState& State = UnitOf<Lesson14::TUnit>(E).State;
        const bool WholeFirst = FactorForm(E.A) == TFactorForm::Whole;
        if (E.Kind >= 2 && E.Kind <= 3) {
            // The state holds a kind number, so at most one of kinds 2 and 3 starts with the whole
            // number in a run; kinds 4 and 5 share theirs the same way.
            EXPECT_EQ(WholeFirst, State.WholeFirstOf23 == E.Kind);
        }
        if (E.Kind >= 4 && E.Kind <= 5) {
            EXPECT_EQ(WholeFirst, State.WholeFirstOf45 == E.Kind);
        }
        if (E.Kind != 1 && E.Kind != 3 && E.Kind != 5) return;
        const bool Cancels = ProductOf(E.A, E.B) == TProduct::Cancels;
        if (E.Kind == 1) ++Reducible[State.ReducibleProductKind];
        if (State.ReducibleProductKind == E.Kind) {
            // Only the kind named by the state must cancel. The other two may or may not, and the
            // counters prove at the end that both outcomes really occur.
            EXPECT_TRUE(Cancels) << "the run's reducible kind does not cancel";
        } else {
            (Cancels ? UnforcedCancelling : UnforcedIrreducible) += 1;
        }
    });
    EXPECT_EQ(Reducible.size(), 3u) << "ReducibleProductKind missed one of 1, 3 and 5";
    EXPECT_GT(UnforcedIrreducible, 0);
    EXPECT_GT(UnforcedCancelling, 0);
}

TEST(Lesson14, MixedNumbersStayWithinTheirRanges) {
    std::int32_t LargestDenominator = 0;
    SampleLessons([&](const TSampledExample& E) {
        TRACE_EXAMPLE(E);
        for (const TMixedNumber* X : {&E.A, &E.B}) {
            if (FactorForm(*X) == TFactorForm::Mixed) {
                // Counting one circle per unit and one for a fraction, a mixed number of whole
                // part 5 and a whole number 6 both come to six circles.
                EXPECT_LE(X->Whole, 5);
            }
            if (FactorForm(*X) == TFactorForm::Whole) {
                EXPECT_LE(X->Whole, 6);
            }
            LargestDenominator = std::max(LargestDenominator, X->Den);
        }
    });
    EXPECT_LE(LargestDenominator, 66);
    // The lower bound keeps the upper one meaningful: a generator that drew only small
    // denominators would pass the limit of 66 but fail here.
    EXPECT_GT(LargestDenominator, 50) << "kind 8 reaches the largest denominators of all lessons";
}

} // namespace
