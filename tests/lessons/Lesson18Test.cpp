// Lesson 18 through the runner: four products and four quotients, the run's two switches choosing the
// variants, and the whole numbers of kinds 1 and 5 kept apart within a run.

#include "lessons/Lesson18.h"

#include "lessons/MultiplicationRecipes.h"
#include "ProductShapes.h"
#include "QuotientShapes.h"
#include "support/GeneratorBench.h"
#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

using namespace QuotientShapes;

// Lessons of lesson 18 from two seeds; ZORBALIT_SOAK_RUNS raises the number of lesson starts per seed.
void SampleLessons(const std::function<void(const TSampledExample&)>& Check) {
    for (std::uint32_t Seed : {18u, 4000037u}) SampleExamples(18, Seed, SoakRuns(3000), Check);
}

// What the lesson keeps, as it stands when the check of E runs.
const Lesson18::TState& StateOf(const TSampledExample& E) {
    return UnitOf<Lesson18::TUnit>(E).State;
}

#define TRACE_EXAMPLE(E)                                                                                     \
    SCOPED_TRACE(testing::Message() << "kind " << (E).Kind << " run " << (E).RunCount << " MulVariant "      \
                                    << StateOf(E).MulVariant << " DivVariant " << StateOf(E).DivVariant      \
                                    << " MulWhole " << StateOf(E).MulWhole << " DivWhole "                   \
                                    << StateOf(E).DivWhole << ": " << (E).A << (E).Sign << (E).B)

// The whole number of a kind-1 or kind-5 example, wherever it stands.
std::int32_t WholeNumberOf(const TSampledExample& E) {
    return E.A.Num == 0 ? E.A.Whole : E.B.Whole;
}

// What a product of kinds 1 to 4 must look like in this run.
struct TProductCase {
    TFactorForm Built, Other; // the recipe's A and B; with EitherOrder they may stand the other way round
    bool EitherOrder;
    TProduct Product;
};

TProductCase ProductCase(int Kind, std::int32_t Run, std::int32_t MulVariant) {
    using F = TFactorForm;
    using P = TProduct;
    const std::int32_t m4 = Run % 4;
    const bool Even = Run % 2 == 0;
    switch (Kind) {
    case 1: {
        const F Factor = m4 == 1 || m4 == 2 ? F::Proper : F::Mixed;
        if (m4 == 1 || m4 == 3) return {Factor, F::Whole, true, P::Whole};
        return {Factor, F::Whole, true, MulVariant == 1 ? P::Cancels : P::NotWhole};
    }
    case 2:
        return {F::Mixed, F::Proper, true,
                Even ? P::Whole : (MulVariant == 1 ? P::NotWhole : P::Irreducible)};
    case 3:
        return {F::Mixed, F::Mixed, false, P::Whole};
    default:
        return {F::Mixed, F::Mixed, false, MulVariant == 1 ? P::Irreducible : P::Cancels};
    }
}

void ExpectProduct(const TSampledExample& E) {
    const Lesson18::TState& State = StateOf(E);
    const TProductCase Case = ProductCase(E.Kind, E.RunCount, State.MulVariant);
    std::pair Forms{FactorForm(E.A), FactorForm(E.B)};
    if (Case.EitherOrder && Forms.first == Case.Other && Forms.second == Case.Built)
        std::swap(Forms.first, Forms.second);
    ASSERT_EQ(Forms.first, Case.Built);
    ASSERT_EQ(Forms.second, Case.Other);
    EXPECT_TRUE(ProductIs(Case.Product, E.A, E.B)) << "product " << E.Solution;
    TMixedNumber Product = MultiplyMixed(E.A, E.B);
    NormalizeMixed(Product, Product);
    EXPECT_EQ(E.Solution, Product);
    if (E.Kind == 1) {
        const std::int32_t Whole = WholeNumberOf(E);
        const TMixedNumber& Factor = E.A.Num == 0 ? E.B : E.A;
        EXPECT_LE(Whole, 6);
        EXPECT_NE(Whole, State.DivWhole) << "kind 1 repeats kind 5's whole number";
        EXPECT_EQ(State.MulWhole, Whole);
        const std::int32_t g = Gcd(Factor.Den, Whole);
        if (E.RunCount % 2 == 0) {
            // Neither the whole number nor the denominator divides the other.
            EXPECT_NE(g, Whole);
            EXPECT_NE(g, Factor.Den);
        }
    }
    if (E.Kind == 4) {
        EXPECT_LT(ImproperNumerator(E.A) * ImproperNumerator(E.B), 200);
    }
}

// What a quotient of kinds 5 to 8 must look like in this run.
TShape QuotientShape(int Kind, std::int32_t Run, std::int32_t DivVariant, std::int32_t MulWhole) {
    const std::int32_t m4 = Run % 4;
    const bool Even = Run % 2 == 0;
    const std::vector<std::int32_t> Avoided{MulWhole};
    switch (Kind) {
    case 5:
        switch (m4) {
        case 1:
            return MixedByWhole(true, 0, DivVariant == 5, Avoided);
        case 3:
            return MixedByWhole(false, 0, DivVariant == 5, Avoided);
        case 2:
            return DivVariant == 5 ? WholeByMixedToWhole(Avoided) : WholeByMixed(TSide::Any, Avoided);
        default:
            return DivVariant == 5 ? WholeByFractionToWhole(Avoided) : WholeByFraction(Avoided);
        }
    case 6:
        if (m4 == 1 || m4 == 2) return FractionByMixed(DivVariant == 6);
        return DivVariant == 6 ? MixedByFractionToWhole() : MixedByFraction();
    case 7:
        return MixedPair(!Even, m4 == 1 || m4 == 2 ? 2 : -1, Even);
    default:
        return MixedToWhole(Even);
    }
}

void ExpectQuotient(const TSampledExample& E) {
    const Lesson18::TState& State = StateOf(E);
    ExpectShape(QuotientShape(E.Kind, E.RunCount, State.DivVariant, State.MulWhole), E.A, E.B);
    EXPECT_EQ(E.Solution, QuotientOf(E.A, E.B));
    if (E.Kind == 5) {
        EXPECT_EQ(State.DivWhole, WholeNumberOf(E));
    }
}

TEST(Lesson18, EveryKindShowsItsShapeForTheRunAndTheSwitches) {
    SampleLessons([](const TSampledExample& E) {
        TRACE_EXAMPLE(E);
        ASSERT_EQ(E.Operation, E.Kind <= 4 ? TOperation::Multiply : TOperation::Divide);
        if (E.Kind <= 4)
            ExpectProduct(E);
        else
            ExpectQuotient(E);
    });
}

// Every combination of kind, run remainder and the two switches comes up, and so do the variants that
// depend on a draw of the example itself: the order of kinds 1 and 2, and the side of 1 on which kind 5's
// quotient lies when a whole number is divided by a mixed number that does not make it whole.
TEST(Lesson18, EveryVariantComesUpAcrossRuns) {
    std::set<std::tuple<int, std::int32_t, std::int32_t, std::int32_t>> Combinations;
    std::set<std::tuple<int, std::int32_t, bool>> Orders; // kind, run mod 4, whole number or fraction first
    std::set<bool> WholeByMixedBelowOne;
    SampleLessons([&](const TSampledExample& E) {
        const Lesson18::TState& State = StateOf(E);
        const std::int32_t m4 = E.RunCount % 4;
        Combinations.insert({E.Kind, m4, State.MulVariant, State.DivVariant});
        if (E.Kind == 1) Orders.insert({1, m4, E.A.Num == 0});
        if (E.Kind == 2) Orders.insert({2, m4, FactorForm(E.A) == TFactorForm::Proper});
        if (E.Kind == 5 && m4 == 2 && State.DivVariant == 6)
            WholeByMixedBelowOne.insert(E.A.Whole * E.B.Den < ImproperNumerator(E.B));
    });
    EXPECT_EQ(Combinations.size(), 8u * 4 * 2 * 2);
    EXPECT_EQ(Orders.size(), 2u * 4 * 2);
    EXPECT_EQ(WholeByMixedBelowOne.size(), 2u);
}

// Kind 1 in runs with LessonRunCount mod 4 = 1 multiplies a fraction by a whole number to a whole product,
// but never shows the plainest one, 1/2 · 2. Since 2 is a multiple of no other denominator, 2 never appears
// at all; the other whole numbers do.
TEST(Lesson18, KindOneNeverShowsAHalfTimesTwo) {
    std::set<std::int32_t> Wholes;
    SampleLessons([&](const TSampledExample& E) {
        if (E.Kind != 1 || E.RunCount % 4 != 1) return;
        TRACE_EXAMPLE(E);
        const TMixedNumber Half{0, 1, 2}, Two{2, 0, 1};
        EXPECT_FALSE((E.A == Half && E.B == Two) || (E.A == Two && E.B == Half));
        Wholes.insert(WholeNumberOf(E));
    });
    EXPECT_EQ(Wholes, (std::set<std::int32_t>{3, 4, 5, 6}));
}

// Whichever of kinds 1 and 5 comes first, the later one avoids its whole number, in every variant; the
// record of both starts empty at each lesson start.
TEST(Lesson18, KindsOneAndFiveShowDifferentWholeNumbersWhicheverComesFirst) {
    TRecordingView View;
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, bool>> Seen; // m4, switches, 1 first
    const long long Runs = SoakRuns(3000);
    for (std::uint32_t Seed : {1805u, 77u}) {
        TRandomSource Source(Seed);
        TLessonRun Run(Source);
        for (long long Count = 0; Count < Runs && !HasFailure(); ++Count) {
            StartLesson(Run, View, {18, "Маша"}, 32);
            const Lesson18::TState& State = Run.UnitAs<Lesson18::TUnit>().State;
            ASSERT_EQ(State.MulWhole, 0);
            ASSERT_EQ(State.DivWhole, 0);
            std::map<int, std::int32_t> Whole;
            bool KindOneFirst = false;
            for (int Example = 1; Example <= 8; ++Example) {
                AdvanceToNextExample(Run, View);
                const int Kind = Run.ExampleKind;
                if (Kind != 1 && Kind != 5) continue;
                if (Whole.empty()) KindOneFirst = Kind == 1;
                const TMixedNumber &A = Run.Example.OperandA, &B = Run.Example.OperandB;
                Whole[Kind] = A.Num == 0 ? A.Whole : B.Whole;
            }
            SCOPED_TRACE(testing::Message()
                         << "run " << Run.LessonRunCount << (KindOneFirst ? ", kind 1 first" : ""));
            EXPECT_NE(Whole.at(1), Whole.at(5));
            EXPECT_EQ(State.MulWhole, Whole.at(1));
            EXPECT_EQ(State.DivWhole, Whole.at(5));
            Seen.insert({Run.LessonRunCount % 4, State.MulVariant, State.DivVariant, KindOneFirst});
        }
    }
    EXPECT_EQ(Seen.size(), 4u * 2 * 2 * 2) << "every variant pair, in both orders";
}

// The operand pictures have room for six circles. Only a mixed dividend of kind 5 (whole part up to 6) and
// the divisor of a whole number divided by a mixed number (up to 22/3 = 7 1/3) need more, and they do come
// up.
TEST(Lesson18, OnlyTwoVariantsOfKindFiveNeedMoreThanSixCircles) {
    int LargestDividend = 0, LargestDivisor = 0;
    SampleLessons([&](const TSampledExample& E) {
        TRACE_EXAMPLE(E);
        const auto Circles = [](const TMixedNumber& X) { return X.Whole + (X.Num > 0 ? 1 : 0); };
        const std::int32_t m4 = E.RunCount % 4;
        const bool MixedDividend = E.Kind == 5 && m4 == 1;
        const bool WholeByMixed = E.Kind == 5 && m4 == 2 && StateOf(E).DivVariant == 6;
        EXPECT_LE(Circles(E.A), MixedDividend ? 7 : 6);
        EXPECT_LE(Circles(E.B), WholeByMixed ? 8 : 6);
        if (MixedDividend) LargestDividend = std::max(LargestDividend, Circles(E.A));
        if (WholeByMixed) LargestDivisor = std::max(LargestDivisor, Circles(E.B));
    });
    EXPECT_EQ(LargestDividend, 7);
    EXPECT_EQ(LargestDivisor, 8);
}

// The preparation clears the whole numbers of kinds 1 and 5, draws MulVariant and then DivVariant and
// nothing else, and kinds 3 and 4 are their recipes as built, with no draw for a swap: replayed from the
// same seed, the recipe gives the same operands with the same number of draws.
TEST(Lesson18, PreparationResetsTheStateAndKindsThreeAndFourAreNeverSwapped) {
    using TRecipe = void (*)(TGenerator&, TExtraTest);
    struct TReplay {
        int Kind;
        TRecipe Recipe;
    };
    for (std::uint32_t Seed = 1; Seed <= 200; ++Seed) {
        const std::int32_t RunCount = static_cast<std::int32_t>(Seed);
        TRandomSource Reference(Seed);
        const std::int32_t MulVariant = Reference.Random(2), DivVariant = Reference.Random(2) + 5;
        const TReplay Kind4{4, MulVariant == 1 ? MultiplicationRecipes::MulMixedNoCancel
                                               : MultiplicationRecipes::MulMixedCancel};
        for (const TReplay& Replay : {TReplay{3, MultiplicationRecipes::MulMixedToWhole}, Kind4}) {
            SCOPED_TRACE(testing::Message() << "seed " << Seed << " kind " << Replay.Kind);
            TGeneratorBench Bench(Seed, RunCount);
            // A unit left as an earlier lesson might leave it, every field off its fresh value.
            Lesson18::TUnit Unit;
            Unit.State = {.MulVariant = 7, .DivVariant = 9, .MulWhole = 4, .DivWhole = 3};
            const std::uint64_t Start = Bench.Source.DrawCount();
            {
                TGenerator Gen = Bench.Generator(18, 0);
                Unit.PrepareLesson(Gen);
            }
            EXPECT_EQ(Bench.Source.DrawCount() - Start, 2u);
            EXPECT_EQ(Unit.State.MulVariant, MulVariant);
            EXPECT_EQ(Unit.State.DivVariant, DivVariant);
            EXPECT_EQ(Unit.State.MulWhole, 0);
            EXPECT_EQ(Unit.State.DivWhole, 0);
            {
                TGenerator Gen = Bench.Generator(18, Replay.Kind);
                Unit.MakeExample(Gen, Replay.Kind);
            }
            const std::uint64_t Draws = Bench.Source.DrawCount() - Start;

            TGeneratorBench ReplayBench(Seed, RunCount);
            TGenerator Gen = ReplayBench.Generator();
            Gen.Random(2);
            Gen.Random(2);
            Replay.Recipe(Gen, nullptr);
            EXPECT_EQ(Bench.Example.OperandA, ReplayBench.Example.OperandA);
            EXPECT_EQ(Bench.Example.OperandB, ReplayBench.Example.OperandB);
            EXPECT_EQ(Draws, ReplayBench.Source.DrawCount());
        }
    }
}

} // namespace
