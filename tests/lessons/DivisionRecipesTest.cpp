// The division recipes on their own, with every option combination that a lesson uses.

#include "lessons/DivisionRecipes.h"

#include "lessons/LessonContract.h"
#include "QuotientShapes.h"
#include "support/GeneratorBench.h"
#include "support/MixedNumberPrinting.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>
#include <utility>

namespace {

using namespace DivisionRecipes;
using namespace QuotientShapes;

// The shape helpers for fractions take a bool instead of the direction, and there true goes with
// Below.
constexpr TQuotientDirection Below = TQuotientDirection::BelowOne;
constexpr TQuotientDirection Above = TQuotientDirection::Greater;
constexpr TDividendForm ProperDividend = TDividendForm::ProperFraction;
constexpr TDividendForm MixedDividend = TDividendForm::MixedNumber;

// Operands left over from another example, so that a recipe that forgets a field is caught.
void SpoilOperands(TGenerator& Gen) {
    // These numbers lie far above the operands named in the tests below, such as a denominator of
    // 22 or a whole part of 7, so a field left over from here stands out.
    Gen.A = {77, 55, 99};
    Gen.B = {88, 66, 98};
}

// One row of the table: a recipe with its options bound in Make, and the shape that its operands
// must have. Name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. RunCount matters only for a recipe that looks at the run, as
// DivMixedToWhole does.
struct TRecipeCase {
    std::string Name;
    std::function<void(TGenerator&)> Make;
    TShape Shape;
    std::int32_t RunCount = 1;
};

// GoogleTest finds this overload through the argument's type and prints the name in failure
// messages; without it, it would dump the bytes of the struct.
void PrintTo(const TRecipeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class RecipeShape : public testing::TestWithParam<TRecipeCase> {};

TEST_P(RecipeShape, EveryExampleHasTheRecipesShape) {
    const TRecipeCase& Case = GetParam();
    // Two seeds with 3000 samples each give 6000 examples per recipe. The generator lives on from
    // sample to sample, so the samples continue one random sequence.
    for (std::uint32_t Seed : {1u, 77u}) {
        TGeneratorBench Bench(Seed, Case.RunCount);
        TGenerator Gen = Bench.Generator();
        for (int Sample = 0; Sample < 3000; ++Sample) {
            // Needed before every sample, not just the first: otherwise a field that the recipe
            // forgets would keep a plausible value from the sample before.
            SpoilOperands(Gen);
            Case.Make(Gen);
            ExpectShape(Case.Shape, Gen.A, Gen.B);
            // Leaves at the first bad example, since a wrong recipe would otherwise report the
            // same fault thousands of times.
            if (HasFailure()) return;
        }
    }
}

// The lambdas of the table use these by name without capturing them, which works because they are
// at namespace scope. No tolerated number of clashes is given, unlike in the last test.
const TAvoidedWholes Avoid25{{2, 5}};
const TAvoidedWholes Avoid234{{2, 3, 4}};

// Each row states the same demand twice, as recipe options and as shape arguments, and the two
// must be changed together. In Wholes the second argument is 0 for no rule, 1 for a common factor
// and 2 for coprime numbers. In MixedByWhole the arguments are a mixed dividend, then -1, 0 or 1
// for a smaller, unrestricted or larger whole part, then a shared factor. Rows that avoid numbers
// repeat the list in the shape, so that the check covers it.
const std::vector<TRecipeCase> RecipeCases{
    {"DivWholesGreater", [](TGenerator& G) { DivWholes(G, true, {}, TWholesRule::None); }, Wholes(true, 0)},
    {"DivWholesSmaller", [](TGenerator& G) { DivWholes(G, false, {}, TWholesRule::None); }, Wholes(false, 0)},
    {"DivWholesGreaterCommon", [](TGenerator& G) { DivWholes(G, true, {}, TWholesRule::Common); },
     Wholes(true, 1)},
    {"DivWholesSmallerCommon", [](TGenerator& G) { DivWholes(G, false, {}, TWholesRule::Common); },
     Wholes(false, 1)},
    {"DivWholesGreaterCoprime", [](TGenerator& G) { DivWholes(G, true, {}, TWholesRule::Coprime); },
     Wholes(true, 2)},
    {"DivWholesSmallerCoprime", [](TGenerator& G) { DivWholes(G, false, {}, TWholesRule::Coprime); },
     Wholes(false, 2)},
    {"DivWholesAvoiding", [](TGenerator& G) { DivWholes(G, true, Avoid25, TWholesRule::None); },
     Wholes(true, 0, {2, 5})},
    {"DivNoCancelBelow", [](TGenerator& G) { DivNoCancel(G, Below); }, NoCancel(true)},
    {"DivNoCancelAbove", [](TGenerator& G) { DivNoCancel(G, Above); }, NoCancel(false)},
    {"DivDenominatorIsNumeratorBelow", [](TGenerator& G) { DivDenominatorIsNumerator(G, Below); },
     DenominatorIsNumerator(true)},
    {"DivDenominatorIsNumeratorAbove", [](TGenerator& G) { DivDenominatorIsNumerator(G, Above); },
     DenominatorIsNumerator(false)},
    {"DivNumeratorIsDenominatorBelow", [](TGenerator& G) { DivNumeratorIsDenominator(G, Below); },
     NumeratorIsDenominator(true)},
    {"DivNumeratorIsDenominatorAbove", [](TGenerator& G) { DivNumeratorIsDenominator(G, Above); },
     NumeratorIsDenominator(false)},
    {"DivSameDenominatorsBelow", [](TGenerator& G) { DivSameDenominators(G, Below); },
     SameDenominators(true)},
    {"DivSameDenominatorsAbove", [](TGenerator& G) { DivSameDenominators(G, Above); },
     SameDenominators(false)},
    {"DivSameNumeratorsBelow", [](TGenerator& G) { DivSameNumerators(G, Below); }, SameNumerators(true)},
    {"DivSameNumeratorsAbove", [](TGenerator& G) { DivSameNumerators(G, Above); }, SameNumerators(false)},
    {"DivDenominatorsShareFactorBelow", [](TGenerator& G) { DivDenominatorsShareFactor(G, Below); },
     DenominatorsShareFactor(true)},
    {"DivDenominatorsShareFactorAbove", [](TGenerator& G) { DivDenominatorsShareFactor(G, Above); },
     DenominatorsShareFactor(false)},
    {"DivNumeratorsShareFactorBelow", [](TGenerator& G) { DivNumeratorsShareFactor(G, Below); },
     NumeratorsShareFactor(true)},
    {"DivNumeratorsShareFactorAbove", [](TGenerator& G) { DivNumeratorsShareFactor(G, Above); },
     NumeratorsShareFactor(false)},
    {"DivTwoCancels", [](TGenerator& G) { DivTwoCancels(G, TQuotientDirection::None); },
     TwoCancels(TSide::Any)},
    {"DivTwoCancelsBelow", [](TGenerator& G) { DivTwoCancels(G, Below); }, TwoCancels(TSide::BelowOne)},
    {"DivTwoCancelsAbove", [](TGenerator& G) { DivTwoCancels(G, Above); }, TwoCancels(TSide::AboveOne)},
    {"DivTwoCancelsToWhole", [](TGenerator& G) { DivTwoCancelsToWhole(G); }, TwoCancelsToWhole()},
    {"DivFractionByWholeShare", [](TGenerator& G) { DivFractionByWhole(G, true, {}); },
     FractionByWhole(true)},
    {"DivFractionByWholeCoprime", [](TGenerator& G) { DivFractionByWhole(G, false, {}); },
     FractionByWhole(false)},
    {"DivFractionByWholeAvoiding", [](TGenerator& G) { DivFractionByWhole(G, true, Avoid234); },
     FractionByWhole(true, {2, 3, 4})},
    {"DivMixedByWholeProperSmallerShare",
     [](TGenerator& G) { DivMixedByWhole(G, ProperDividend, TWholePartOrder::Smaller, true, {}); },
     MixedByWhole(false, -1, true)},
    {"DivMixedByWholeProperSmaller",
     [](TGenerator& G) { DivMixedByWhole(G, ProperDividend, TWholePartOrder::Smaller, false, {}); },
     MixedByWhole(false, -1, false)},
    {"DivMixedByWholeProperShare",
     [](TGenerator& G) { DivMixedByWhole(G, ProperDividend, TWholePartOrder::None, true, {}); },
     MixedByWhole(false, 0, true)},
    {"DivMixedByWholeMixedSmallerShare",
     [](TGenerator& G) { DivMixedByWhole(G, MixedDividend, TWholePartOrder::Smaller, true, {}); },
     MixedByWhole(true, -1, true)},
    {"DivMixedByWholeMixedSmaller",
     [](TGenerator& G) { DivMixedByWhole(G, MixedDividend, TWholePartOrder::Smaller, false, {}); },
     MixedByWhole(true, -1, false)},
    {"DivMixedByWholeMixedLargerShare",
     [](TGenerator& G) { DivMixedByWhole(G, MixedDividend, TWholePartOrder::Larger, true, {}); },
     MixedByWhole(true, 1, true)},
    {"DivMixedByWholeMixedLarger",
     [](TGenerator& G) { DivMixedByWhole(G, MixedDividend, TWholePartOrder::Larger, false, {}); },
     MixedByWhole(true, 1, false)},
    {"DivMixedByWholeMixed",
     [](TGenerator& G) { DivMixedByWhole(G, MixedDividend, TWholePartOrder::None, false, {}); },
     MixedByWhole(true, 0, false)},
    {"DivMixedByWholeAvoiding",
     [](TGenerator& G) { DivMixedByWhole(G, MixedDividend, TWholePartOrder::Larger, true, Avoid234); },
     MixedByWhole(true, 1, true, {2, 3, 4})},
    {"DivWholeByFractionToWhole", [](TGenerator& G) { DivWholeByFractionToWhole(G, {}); },
     WholeByFractionToWhole()},
    {"DivWholeByFractionToWholeAvoiding", [](TGenerator& G) { DivWholeByFractionToWhole(G, Avoid234); },
     WholeByFractionToWhole({2, 3, 4})},
    {"DivWholeByFraction", [](TGenerator& G) { DivWholeByFraction(G, {}); }, WholeByFraction()},
    {"DivWholeByFractionAvoiding", [](TGenerator& G) { DivWholeByFraction(G, Avoid25); },
     WholeByFraction({2, 5})},
    {"DivWholeByMixedToWhole", [](TGenerator& G) { DivWholeByMixedToWhole(G, {}); }, WholeByMixedToWhole()},
    {"DivWholeByMixedToWholeAvoiding", [](TGenerator& G) { DivWholeByMixedToWhole(G, Avoid25); },
     WholeByMixedToWhole({2, 5})},
    {"DivWholeByMixedAbove", [](TGenerator& G) { DivWholeByMixed(G, Above, {}); },
     WholeByMixed(TSide::AboveOne)},
    {"DivWholeByMixedBelow", [](TGenerator& G) { DivWholeByMixed(G, Below, {}); },
     WholeByMixed(TSide::BelowOne)},
    {"DivWholeByMixed", [](TGenerator& G) { DivWholeByMixed(G, TQuotientDirection::None, {}); },
     WholeByMixed(TSide::Any)},
    {"DivWholeByMixedAvoiding", [](TGenerator& G) { DivWholeByMixed(G, Above, Avoid234); },
     WholeByMixed(TSide::AboveOne, {2, 3, 4})},
    {"DivFractionsToWhole", [](TGenerator& G) { DivFractionsToWhole(G); }, FractionsToWhole()},
    {"DivFractionsByQuotientGreater", [](TGenerator& G) { DivFractionsByQuotient(G, true); },
     FractionsByQuotient(true)},
    {"DivFractionsByQuotientBelow", [](TGenerator& G) { DivFractionsByQuotient(G, false); },
     FractionsByQuotient(false)},
    {"DivFractionByMixedCancel", [](TGenerator& G) { DivFractionByMixed(G, true); }, FractionByMixed(true)},
    {"DivFractionByMixed", [](TGenerator& G) { DivFractionByMixed(G, false); }, FractionByMixed(false)},
    {"DivMixedByFractionToWhole", [](TGenerator& G) { DivMixedByFractionToWhole(G); },
     MixedByFractionToWhole()},
    {"DivMixedByFraction", [](TGenerator& G) { DivMixedByFraction(G); }, MixedByFraction()},
    {"DivMixedPairCoprimeAtLeastTwo",
     [](TGenerator& G) {
         // Coprime denominators alone do not rule out cancelling, because the numerators may still
         // share a factor: 2 1/4 : 1 1/5 is 9/4 : 6/5, where 9 and 6 share 3. Hence the separate
         // option Excluded.
         DivMixedPair(G, TDenominatorPair::Coprime, TQuotientWholePartRule::AtLeastTwo,
                      TCancellation::Excluded);
     },
     MixedPair(true, 2, false)},
    {"DivMixedPairCoprimeBelowOne",
     [](TGenerator& G) {
         // The shape writes this rule as -1, because 0 already means that the quotient's whole
         // part is free.
         DivMixedPair(G, TDenominatorPair::Coprime, TQuotientWholePartRule::BelowOne,
                      TCancellation::Excluded);
     },
     MixedPair(true, -1, false)},
    {"DivMixedPairCoprime",
     [](TGenerator& G) {
         DivMixedPair(G, TDenominatorPair::Coprime, TQuotientWholePartRule::None, TCancellation::Excluded);
     },
     MixedPair(true, 0, false)},
    {"DivMixedPairCancelAtLeastTwo",
     [](TGenerator& G) {
         // The denominators are left free here, since a factor that they share is one of the two
         // ways to get something to cancel; the other is a factor shared by the numerators.
         DivMixedPair(G, TDenominatorPair::Any, TQuotientWholePartRule::AtLeastTwo, TCancellation::Required);
     },
     MixedPair(false, 2, true)},
    {"DivMixedPairCancelBelowOne",
     [](TGenerator& G) {
         DivMixedPair(G, TDenominatorPair::Any, TQuotientWholePartRule::BelowOne, TCancellation::Required);
     },
     MixedPair(false, -1, true)},
    {"DivMixedPairCancel",
     [](TGenerator& G) {
         // With no rule for the quotient the shape gets 0, so only the cancelling is left to
         // check.
         DivMixedPair(G, TDenominatorPair::Any, TQuotientWholePartRule::None, TCancellation::Required);
     },
     MixedPair(false, 0, true)},
    {"DivMixedToWholeOddRun", [](TGenerator& G) { DivMixedToWhole(G); }, MixedToWhole(false), 1},
    {"DivMixedToWholeEvenRun", [](TGenerator& G) { DivMixedToWhole(G); }, MixedToWhole(true), 2},
};

INSTANTIATE_TEST_SUITE_P(DivisionRecipes, RecipeShape, testing::ValuesIn(RecipeCases),
                         [](const testing::TestParamInfo<TRecipeCase>& Info) { return Info.param.Name; });

// The extremes that the recipes are meant to reach; an over-eager test would cut them off.
TEST(DivisionRecipes, ReachTheirExtremeOperands) {
    // Seen looks at one example and tells whether it is the extreme in question. Unlike the shape
    // check, which every example must pass, this has to hold only once per case.
    struct TReach {
        const char* What;
        std::function<void(TGenerator&)> Make;
        std::function<bool(const TMixedNumber& A, const TMixedNumber& B)> Seen;
        std::int32_t RunCount = 1;
    };
    // The shape test cannot notice a recipe that has become too narrow, because fewer examples
    // still have the right shape. These cases cover that side.
    const std::vector<TReach> Cases{
        {"a divisor over 22", [](TGenerator& G) { DivWholeByFractionToWhole(G, {}); },
         [](const TMixedNumber&, const TMixedNumber& B) { return B.Den == 22; }},
        {"a divisor with whole part 7", [](TGenerator& G) { DivWholeByMixed(G, Below, {}); },
         [](const TMixedNumber&, const TMixedNumber& B) { return B.Whole == 7; }},
        {"a dividend 6 n/d",
         [](TGenerator& G) { DivMixedByWhole(G, MixedDividend, TWholePartOrder::Larger, false, {}); },
         [](const TMixedNumber& A, const TMixedNumber&) { return A.Whole == 6; }},
        {"whole parts that divide to the quotient, in an odd run", [](TGenerator& G) { DivMixedToWhole(G); },
         [](const TMixedNumber& A, const TMixedNumber& B) {
             // Both divisions must drop the same remainder: 4 2/3 : 2 1/3 is 14/3 : 7/3 = 2, and 4
             // / 2 is 2 as well. The integer division needs a divisor with a whole part of at
             // least 1.
             return A.Whole / B.Whole == QuotientOf(A, B).Whole;
         }},
    };
    for (const TReach& Case : Cases) {
        // The last case depends on the default RunCount of 1, which makes its run odd.
        TGeneratorBench Bench(5, Case.RunCount);
        TGenerator Gen = Bench.Generator();
        bool Seen = false;
        // Stops at the first hit, so the limit of 20000 is used up only when the extreme does not
        // come up. The fixed seed makes the outcome the same each time.
        for (int Sample = 0; Sample < 20000 && !Seen; ++Sample) {
            Case.Make(Gen);
            Seen = Case.Seen(Gen.A, Gen.B);
        }
        EXPECT_TRUE(Seen) << Case.What;
    }
}

using TPair = std::pair<std::int32_t, std::int32_t>;

// Collects the distinct pairs of whole parts from 5000 examples. Numerators and denominators are
// dropped, so the set describes an example fully only for recipes that divide whole numbers.
std::set<TPair> WholePairsShown(const std::function<void(TGenerator&)>& Make) {
    std::set<TPair> Shown;
    TGeneratorBench Bench(3);
    TGenerator Gen = Bench.Generator();
    for (int Sample = 0; Sample < 5000; ++Sample) {
        Make(Gen);
        Shown.insert({Gen.A.Whole, Gen.B.Whole});
    }
    return Shown;
}

TEST(DivisionRecipes, DivWholesShowsEveryPairWithAFractionalQuotientAndNoOther) {
    // 6 : 3 and 4 : 4 are refused, 6 : 4 is allowed; 1 can only be a dividend, below its divisor.
    const std::set<TPair> Greater{{3, 2}, {5, 2}, {4, 3}, {5, 3}, {5, 4}, {6, 4}, {6, 5}};
    // Comparing whole sets catches both a pair that should not appear and one that never does. The
    // seven pairs are those up to 6 with a larger dividend and a divisor of at least 2 that does
    // not divide it.
    EXPECT_EQ(WholePairsShown([](TGenerator& G) { DivWholes(G, true, {}, TWholesRule::None); }), Greater);
    std::set<TPair> Smaller;
    // Gives 5 + 4 + 3 + 2 + 1 = 15 pairs. None has to be taken out, because a dividend below its
    // divisor cannot give a whole quotient.
    for (std::int32_t a = 1; a <= 5; ++a)
        for (std::int32_t b = a + 1; b <= 6; ++b) Smaller.insert({a, b});
    EXPECT_EQ(WholePairsShown([](TGenerator& G) { DivWholes(G, false, {}, TWholesRule::None); }), Smaller);
}

TEST(DivisionRecipes, DivWholeByMixedToWholeShowsOnlyItsFourExamples) {
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> Shown;
    TGeneratorBench Bench(11);
    TGenerator Gen = Bench.Generator();
    for (int Sample = 0; Sample < 5000; ++Sample) {
        SpoilOperands(Gen);
        DivWholeByMixedToWhole(Gen, {});
        // Checks every example against the allowed four, while the set below only counts different
        // ones. Together they show that exactly these four come up: four other examples would
        // satisfy the count alone.
        EXPECT_TRUE(IsOneOfTheFourWholeByMixed(Gen.A, Gen.B)) << Gen.A << " : " << Gen.B;
        // The dividend alone would not tell the examples apart, as 5 occurs with both 1 1/4 and 1
        // 2/3.
        Shown.insert({Gen.A.Whole, Gen.B.Whole, Gen.B.Num, Gen.B.Den});
    }
    EXPECT_EQ(Shown.size(), 4u) << "4 : 1 1/3, 5 : 1 1/4, 5 : 1 2/3 and 6 : 1 1/5 all come up";
}

// Least is the smallest number of avoided numbers that a pair allowed by Rule and DividendGreater
// has to contain; 0 means that some pair avoids them all.
struct TLeastClashesCase {
    bool DividendGreater;
    TWholesRule Rule;
    TAvoidedWholes Avoided;
    std::int32_t Least;
};

TEST(DivisionRecipes, DivWholesLeastClashesCountsWhatTheAvoidedNumbersLeave) {
    const TWholesRule Common = TWholesRule::Common, Coprime = TWholesRule::Coprime, None = TWholesRule::None;
    // A row with a single number leaves the other slot at 0, which stands for no number. With a
    // greater dividend and a common factor only 6 : 4 exists, so avoiding 4 costs 1 and avoiding 6
    // and 4 costs 2. Avoiding 5 and 3 costs 1 under the coprime rule but 0 without a rule, since 6
    // : 4 is then allowed. Swapping the slots must not change the result, hence 3, 5 and 5, 3.
    const std::vector<TLeastClashesCase> Cases{
        {true, Common, {}, 0},         {true, Common, {{4}}, 1},      {true, Common, {{2, 6}}, 1},
        {true, Common, {{6, 4}}, 2},   {true, Common, {{2, 3}}, 0},   {false, Common, {{2, 6}}, 1},
        {false, Common, {{6, 4}}, 1},  {false, Common, {{2, 4}}, 0},  {false, Common, {{6}}, 0},
        {true, Coprime, {{3, 5}}, 1},  {true, Coprime, {{5, 3}}, 1},  {true, Coprime, {{3, 4}}, 0},
        {false, Coprime, {{5, 6}}, 0}, {false, Coprime, {{1, 5}}, 0}, {true, None, {{5, 3}}, 0},
        {false, None, {{2, 6}}, 0},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(DivWholesLeastClashes(Case.DividendGreater, Case.Avoided, Case.Rule), Case.Least)
            << "greater " << Case.DividendGreater << " rule " << static_cast<int>(Case.Rule) << " avoiding "
            << Case.Avoided.Slots[0] << ", " << Case.Avoided.Slots[1];
    }
    // The dividends are 4, 5 and 6, so a clash is forced only when all three are avoided; with 4,
    // 5 and 3 the example 6 : 1 1/5 is left.
    EXPECT_EQ(DivWholeByMixedToWholeLeastClashes({{4, 5, 6}}), 1);
    EXPECT_EQ(DivWholeByMixedToWholeLeastClashes({{4, 5, 3}}), 0);
    EXPECT_EQ(DivWholeByMixedToWholeLeastClashes({{1, 2, 3}}), 0);
}

// The number after the avoided ones is how many of them an example may repeat. It has to match
// what the LeastClashes functions return for the same state: a smaller one would leave no example
// to find, a larger one would let needless repetitions through.
TEST(DivisionRecipes, ToleratedClashesLetThroughOnlyTheLeastRepetition) {
    // 2 and 6 both taken: of 2 : 4, 2 : 6, 3 : 6 and 4 : 6 only 2 : 6 repeats both.
    EXPECT_EQ(WholePairsShown([](TGenerator& G) {
                  DivWholes(G, false, {{2, 6}, 1}, TWholesRule::Common);
              }),
              (std::set<TPair>{{2, 4}, {3, 6}, {4, 6}}));
    EXPECT_EQ(WholePairsShown([](TGenerator& G) {
                  // The only pair contains both avoided numbers, so the tolerance must be 2 for
                  // there to be any example.
                  DivWholes(G, true, {{4, 6}, 2}, TWholesRule::Common);
              }),
              (std::set<TPair>{{6, 4}}));
    EXPECT_EQ(WholePairsShown([](TGenerator& G) {
                  // Of the six coprime pairs with a greater dividend and a divisor of at least 2,
                  // only 5 : 3 repeats both numbers and drops out; the other five repeat one each.
                  DivWholes(G, true, {{3, 5}, 1}, TWholesRule::Coprime);
              }),
              (std::set<TPair>{{3, 2}, {5, 2}, {4, 3}, {5, 4}, {6, 5}}));
    std::set<std::int32_t> Dividends;
    TGeneratorBench Bench(4);
    TGenerator Gen = Bench.Generator();
    for (int Sample = 0; Sample < 3000; ++Sample) {
        // Each possible dividend repeats exactly one avoided number, so a tolerance of 1 must
        // bring back all three and favour none. Only the dividend is recorded, as the divisor's
        // whole part does not count as a repetition.
        DivWholeByMixedToWhole(Gen, {{4, 5, 6}, 1});
        Dividends.insert(Gen.A.Whole);
    }
    EXPECT_EQ(Dividends, (std::set<std::int32_t>{4, 5, 6}));
}

} // namespace
