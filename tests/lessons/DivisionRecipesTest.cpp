// The division recipes on their own, with every option combination that a lesson uses.

#include "lessons/DivisionRecipes.h"

#include "lessons/LessonContract.h"
#include "QuotientShapes.h"
#include "support/MixedNumberPrinting.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>
#include <utility>

namespace {

using namespace DivisionRecipes;
using namespace QuotientShapes;

constexpr TQuotientDirection Below = TQuotientDirection::BelowOne;
constexpr TQuotientDirection Above = TQuotientDirection::Greater;
constexpr TDividendForm ProperDividend = TDividendForm::ProperFraction;
constexpr TDividendForm MixedDividend = TDividendForm::MixedNumber;

// Operands left over from another example, so that a recipe that forgets a field is caught.
void SpoilOperands() {
    // Both fractions can be reduced (55/99 by 11, 66/98 by 2) and the whole parts are far above 6,
    // so a field that a recipe leaves unwritten stands out in the shape check instead of passing
    // for a plausible value.
    OperandA = {77, 55, 99};
    OperandB = {88, 66, 98};
}

// One row of the table: Make runs a recipe with fixed options, and Shape describes what those
// options promise about the two operands.
struct TRecipeCase {
    std::string Name;
    // Returns nothing, because a recipe leaves its example in the globals OperandA and OperandB.
    // They have to be read before the next call overwrites them.
    std::function<void()> Make;
    TShape Shape;
    // Goes into LessonRunCount before the first draw. It matters for DivMixedToWhole, whose
    // expected shape differs between run 1 and run 2.
    std::int32_t RunCount = 1;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TRecipeCase. With it a failing case is reported by its name and not as a dump of the struct's
// bytes.
void PrintTo(const TRecipeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class RecipeShape : public testing::TestWithParam<TRecipeCase> {};

// Runs once per row of RecipeCases. The run count is fixed for the whole test, then each of two
// seeds gives 3000 examples, so a row is checked on up to 6000 examples that are the same in every
// run.
TEST_P(RecipeShape, EveryExampleHasTheRecipesShape) {
    const TRecipeCase& Case = GetParam();
    LessonRunCount = Case.RunCount;
    for (std::uint32_t Seed : {1u, 77u}) {
        SeedRandom(Seed);
        for (int Sample = 0; Sample < 3000; ++Sample) {
            // Has to come before each Make, not just once per seed: after the first sample the
            // operands would otherwise hold a well-formed earlier example, and a field that was
            // not written could pass unnoticed.
            SpoilOperands();
            Case.Make();
            ExpectShape(Case.Shape, OperandA, OperandB);
            // A failed expectation inside ExpectShape does not end this loop by itself. Returning
            // here reports the first bad example and spares thousands of repeats of the same
            // failure.
            if (HasFailure()) return;
        }
    }
}

// The inner braces fill Slots, the list of numbers to avoid. The count of tolerated clashes that
// can follow them, as in {{2, 6}, 1} further down, is left at its default here.
const TAvoidedWholes Avoid25{{2, 5}};
const TAvoidedWholes Avoid234{{2, 3, 4}};

// Each row states the same options twice, once for the recipe and once for the shape, and the two
// must be changed together. The flags do not all read alike: true stands for a greater dividend in
// Wholes and FractionsByQuotient, but for a quotient below one in NoCancel and the other shapes
// paired with Below. Numbers replace the enums: Wholes takes 0, 1, 2 for None, Common, Coprime,
// and MixedByWhole takes -1, 0, 1 for Smaller, None, Larger. Avoided numbers are repeated as a
// plain list.
const std::vector<TRecipeCase> RecipeCases{
    {"DivWholesGreater", [] { DivWholes(true, {}, TWholesRule::None); }, Wholes(true, 0)},
    {"DivWholesSmaller", [] { DivWholes(false, {}, TWholesRule::None); }, Wholes(false, 0)},
    {"DivWholesGreaterCommon", [] { DivWholes(true, {}, TWholesRule::Common); }, Wholes(true, 1)},
    {"DivWholesSmallerCommon", [] { DivWholes(false, {}, TWholesRule::Common); }, Wholes(false, 1)},
    {"DivWholesGreaterCoprime", [] { DivWholes(true, {}, TWholesRule::Coprime); }, Wholes(true, 2)},
    {"DivWholesSmallerCoprime", [] { DivWholes(false, {}, TWholesRule::Coprime); }, Wholes(false, 2)},
    {"DivWholesAvoiding", [] { DivWholes(true, Avoid25, TWholesRule::None); }, Wholes(true, 0, {2, 5})},
    {"DivNoCancelBelow", [] { DivNoCancel(Below); }, NoCancel(true)},
    {"DivNoCancelAbove", [] { DivNoCancel(Above); }, NoCancel(false)},
    {"DivDenominatorIsNumeratorBelow", [] { DivDenominatorIsNumerator(Below); },
     DenominatorIsNumerator(true)},
    {"DivDenominatorIsNumeratorAbove", [] { DivDenominatorIsNumerator(Above); },
     DenominatorIsNumerator(false)},
    {"DivNumeratorIsDenominatorBelow", [] { DivNumeratorIsDenominator(Below); },
     NumeratorIsDenominator(true)},
    {"DivNumeratorIsDenominatorAbove", [] { DivNumeratorIsDenominator(Above); },
     NumeratorIsDenominator(false)},
    {"DivSameDenominatorsBelow", [] { DivSameDenominators(Below); }, SameDenominators(true)},
    {"DivSameDenominatorsAbove", [] { DivSameDenominators(Above); }, SameDenominators(false)},
    {"DivSameNumeratorsBelow", [] { DivSameNumerators(Below); }, SameNumerators(true)},
    {"DivSameNumeratorsAbove", [] { DivSameNumerators(Above); }, SameNumerators(false)},
    {"DivDenominatorsShareFactorBelow", [] { DivDenominatorsShareFactor(Below); },
     DenominatorsShareFactor(true)},
    {"DivDenominatorsShareFactorAbove", [] { DivDenominatorsShareFactor(Above); },
     DenominatorsShareFactor(false)},
    {"DivNumeratorsShareFactorBelow", [] { DivNumeratorsShareFactor(Below); }, NumeratorsShareFactor(true)},
    {"DivNumeratorsShareFactorAbove", [] { DivNumeratorsShareFactor(Above); }, NumeratorsShareFactor(false)},
    {"DivTwoCancels", [] { DivTwoCancels(TQuotientDirection::None); }, TwoCancels(TSide::Any)},
    {"DivTwoCancelsBelow", [] { DivTwoCancels(Below); }, TwoCancels(TSide::BelowOne)},
    {"DivTwoCancelsAbove", [] { DivTwoCancels(Above); }, TwoCancels(TSide::AboveOne)},
    {"DivTwoCancelsToWhole", [] { DivTwoCancelsToWhole(); }, TwoCancelsToWhole()},
    {"DivFractionByWholeShare", [] { DivFractionByWhole(true, {}); }, FractionByWhole(true)},
    {"DivFractionByWholeCoprime", [] { DivFractionByWhole(false, {}); }, FractionByWhole(false)},
    {"DivFractionByWholeAvoiding", [] { DivFractionByWhole(true, Avoid234); },
     FractionByWhole(true, {2, 3, 4})},
    {"DivMixedByWholeProperSmallerShare",
     [] { DivMixedByWhole(ProperDividend, TWholePartOrder::Smaller, true, {}); },
     MixedByWhole(false, -1, true)},
    {"DivMixedByWholeProperSmaller",
     [] { DivMixedByWhole(ProperDividend, TWholePartOrder::Smaller, false, {}); },
     MixedByWhole(false, -1, false)},
    {"DivMixedByWholeProperShare", [] { DivMixedByWhole(ProperDividend, TWholePartOrder::None, true, {}); },
     MixedByWhole(false, 0, true)},
    {"DivMixedByWholeMixedSmallerShare",
     [] { DivMixedByWhole(MixedDividend, TWholePartOrder::Smaller, true, {}); },
     MixedByWhole(true, -1, true)},
    {"DivMixedByWholeMixedSmaller",
     [] { DivMixedByWhole(MixedDividend, TWholePartOrder::Smaller, false, {}); },
     MixedByWhole(true, -1, false)},
    {"DivMixedByWholeMixedLargerShare",
     [] { DivMixedByWhole(MixedDividend, TWholePartOrder::Larger, true, {}); }, MixedByWhole(true, 1, true)},
    {"DivMixedByWholeMixedLarger", [] { DivMixedByWhole(MixedDividend, TWholePartOrder::Larger, false, {}); },
     MixedByWhole(true, 1, false)},
    {"DivMixedByWholeMixed", [] { DivMixedByWhole(MixedDividend, TWholePartOrder::None, false, {}); },
     MixedByWhole(true, 0, false)},
    {"DivMixedByWholeAvoiding",
     [] { DivMixedByWhole(MixedDividend, TWholePartOrder::Larger, true, Avoid234); },
     MixedByWhole(true, 1, true, {2, 3, 4})},
    {"DivWholeByFractionToWhole", [] { DivWholeByFractionToWhole({}); }, WholeByFractionToWhole()},
    {"DivWholeByFractionToWholeAvoiding", [] { DivWholeByFractionToWhole(Avoid234); },
     WholeByFractionToWhole({2, 3, 4})},
    {"DivWholeByFraction", [] { DivWholeByFraction({}); }, WholeByFraction()},
    {"DivWholeByFractionAvoiding", [] { DivWholeByFraction(Avoid25); }, WholeByFraction({2, 5})},
    {"DivWholeByMixedToWhole", [] { DivWholeByMixedToWhole({}); }, WholeByMixedToWhole()},
    {"DivWholeByMixedToWholeAvoiding", [] { DivWholeByMixedToWhole(Avoid25); }, WholeByMixedToWhole({2, 5})},
    {"DivWholeByMixedAbove", [] { DivWholeByMixed(Above, {}); }, WholeByMixed(TSide::AboveOne)},
    {"DivWholeByMixedBelow", [] { DivWholeByMixed(Below, {}); }, WholeByMixed(TSide::BelowOne)},
    {"DivWholeByMixed", [] { DivWholeByMixed(TQuotientDirection::None, {}); }, WholeByMixed(TSide::Any)},
    {"DivWholeByMixedAvoiding", [] { DivWholeByMixed(Above, Avoid234); },
     WholeByMixed(TSide::AboveOne, {2, 3, 4})},
    {"DivFractionsToWhole", [] { DivFractionsToWhole(); }, FractionsToWhole()},
    {"DivFractionsByQuotientGreater", [] { DivFractionsByQuotient(true); }, FractionsByQuotient(true)},
    {"DivFractionsByQuotientBelow", [] { DivFractionsByQuotient(false); }, FractionsByQuotient(false)},
    {"DivFractionByMixedCancel", [] { DivFractionByMixed(true); }, FractionByMixed(true)},
    {"DivFractionByMixed", [] { DivFractionByMixed(false); }, FractionByMixed(false)},
    {"DivMixedByFractionToWhole", [] { DivMixedByFractionToWhole(); }, MixedByFractionToWhole()},
    {"DivMixedByFraction", [] { DivMixedByFraction(); }, MixedByFraction()},
    {"DivMixedPairCoprimeAtLeastTwo",
     [] {
         // The six DivMixedPair rows use two pairings, Coprime with Excluded and Any with
         // Required. In the shape the first flag asks for coprime denominators and the last for a
         // cancellation, so these two flags are opposite in each of the rows.
         DivMixedPair(TDenominatorPair::Coprime, TQuotientWholePartRule::AtLeastTwo, TCancellation::Excluded);
     },
     MixedPair(true, 2, false)},
    {"DivMixedPairCoprimeBelowOne",
     [] {
         // The middle argument of the shape stands for the rule on the quotient: -1 for BelowOne,
         // 2 for AtLeastTwo and 0 for None.
         DivMixedPair(TDenominatorPair::Coprime, TQuotientWholePartRule::BelowOne, TCancellation::Excluded);
     },
     MixedPair(true, -1, false)},
    {"DivMixedPairCoprime",
     [] { DivMixedPair(TDenominatorPair::Coprime, TQuotientWholePartRule::None, TCancellation::Excluded); },
     MixedPair(true, 0, false)},
    {"DivMixedPairCancelAtLeastTwo",
     [] { DivMixedPair(TDenominatorPair::Any, TQuotientWholePartRule::AtLeastTwo, TCancellation::Required); },
     MixedPair(false, 2, true)},
    {"DivMixedPairCancelBelowOne",
     [] { DivMixedPair(TDenominatorPair::Any, TQuotientWholePartRule::BelowOne, TCancellation::Required); },
     MixedPair(false, -1, true)},
    {"DivMixedPairCancel",
     [] { DivMixedPair(TDenominatorPair::Any, TQuotientWholePartRule::None, TCancellation::Required); },
     MixedPair(false, 0, true)},
    {"DivMixedToWholeOddRun", [] { DivMixedToWhole(); }, MixedToWhole(false), 1},
    {"DivMixedToWholeEvenRun", [] { DivMixedToWhole(); }, MixedToWhole(true), 2},
};

// The row's name becomes the last part of the test's name, so it must be unique in the table and
// hold only letters, digits and underscores; GoogleTest refuses to run with a duplicate or invalid
// name.
INSTANTIATE_TEST_SUITE_P(DivisionRecipes, RecipeShape, testing::ValuesIn(RecipeCases),
                         [](const testing::TestParamInfo<TRecipeCase>& Info) { return Info.param.Name; });

// The extremes that the recipes are meant to reach; an over-eager test would cut them off.
TEST(DivisionRecipes, ReachTheirExtremeOperands) {
    struct TReach {
        const char* What;
        std::function<void()> Make;
        // Looks at the globals that Make has just filled, so it is meaningful only straight after
        // that call.
        std::function<bool()> Seen;
        std::int32_t RunCount = 1;
    };
    // The last condition compares integer division of the whole parts with the whole part of the
    // true quotient. 4 1/2 : 2 1/4 would meet it, since 4 / 2 = 2 and the quotient is 2; 5 1/4 : 1
    // 3/4 would not, since 5 / 1 = 5 but the quotient is 3. It divides by OperandB.Whole, so the
    // divisor needs a whole part of at least 1.
    const std::vector<TReach> Cases{
        {"a divisor over 22", [] { DivWholeByFractionToWhole({}); }, [] { return OperandB.Den == 22; }},
        {"a divisor with whole part 7", [] { DivWholeByMixed(Below, {}); },
         [] { return OperandB.Whole == 7; }},
        {"a dividend 6 n/d", [] { DivMixedByWhole(MixedDividend, TWholePartOrder::Larger, false, {}); },
         [] { return OperandA.Whole == 6; }},
        {"whole parts that divide to the quotient, in an odd run", [] { DivMixedToWhole(); },
         [] { return OperandA.Whole / OperandB.Whole == QuotientOf(OperandA, OperandB).Whole; }},
    };
    for (const TReach& Case : Cases) {
        LessonRunCount = Case.RunCount;
        // Seeding again for each row keeps its draws independent of the rows before it, so adding
        // or reordering rows does not change whether another one succeeds.
        SeedRandom(5);
        bool Seen = false;
        // Stops at the first hit, so 20000 is only the limit for an extreme that does not turn up.
        for (int Sample = 0; Sample < 20000 && !Seen; ++Sample) {
            Case.Make();
            Seen = Case.Seen();
        }
        // An expectation and not an assertion, so one extreme that is missed does not hide the
        // result of the rows after it.
        EXPECT_TRUE(Seen) << Case.What;
    }
}

using TPair = std::pair<std::int32_t, std::int32_t>;

// Collects the distinct pairs of whole parts that a recipe produces. Comparing the set for
// equality checks both directions at once: a forbidden pair adds an element, and an allowed pair
// that never comes up leaves one out. The fixed seed makes the result repeatable, and 5000 draws
// are plenty for the longest expected list, which has 15 pairs.
std::set<TPair> WholePairsShown(const std::function<void()>& Make) {
    std::set<TPair> Shown;
    SeedRandom(3);
    for (int Sample = 0; Sample < 5000; ++Sample) {
        Make();
        Shown.insert({OperandA.Whole, OperandB.Whole});
    }
    return Shown;
}

TEST(DivisionRecipes, DivWholesShowsEveryPairWithAFractionalQuotientAndNoOther) {
    // 6 : 3 and 4 : 4 are refused, 6 : 4 is allowed; 1 can only be a dividend, below its divisor.
    const std::set<TPair> Greater{{3, 2}, {5, 2}, {4, 3}, {5, 3}, {5, 4}, {6, 4}, {6, 5}};
    EXPECT_EQ(WholePairsShown([] { DivWholes(true, {}, TWholesRule::None); }), Greater);
    std::set<TPair> Smaller;
    // With the smaller number first the quotient is a fraction below one whatever the pair, so
    // nothing is refused for dividing evenly, and all 5 + 4 + 3 + 2 + 1 = 15 pairs from 1 to 6 are
    // expected.
    for (std::int32_t a = 1; a <= 5; ++a)
        for (std::int32_t b = a + 1; b <= 6; ++b) Smaller.insert({a, b});
    EXPECT_EQ(WholePairsShown([] { DivWholes(false, {}, TWholesRule::None); }), Smaller);
}

// The two checks complement each other: the test inside the loop rejects a fifth example, and the
// size of the set at the end shows that none of the four is missing. Their quotients are whole: 4
// : 1 1/3 = 3, 5 : 1 1/4 = 4, 5 : 1 2/3 = 3 and 6 : 1 1/5 = 5.
TEST(DivisionRecipes, DivWholeByMixedToWholeShowsOnlyItsFourExamples) {
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> Shown;
    SeedRandom(11);
    for (int Sample = 0; Sample < 5000; ++Sample) {
        SpoilOperands();
        DivWholeByMixedToWhole({});
        EXPECT_TRUE(IsOneOfTheFourWholeByMixed(OperandA, OperandB)) << OperandA << " : " << OperandB;
        // The divisor's fraction is part of the key because 5 : 1 1/4 and 5 : 1 2/3 have the same
        // whole parts and would otherwise count as one.
        Shown.insert({OperandA.Whole, OperandB.Whole, OperandB.Num, OperandB.Den});
    }
    EXPECT_EQ(Shown.size(), 4u) << "4 : 1 1/3, 5 : 1 1/4, 5 : 1 2/3 and 6 : 1 1/5 all come up";
}

struct TLeastClashesCase {
    bool DividendGreater;
    TWholesRule Rule;
    TAvoidedWholes Avoided;
    // The smallest number of operands that any pair allowed by the rule must take from the avoided
    // numbers: 0 if some pair misses them all, 2 if even the best pair repeats both.
    std::int32_t Least;
};

TEST(DivisionRecipes, DivWholesLeastClashesCountsWhatTheAvoidedNumbersLeave) {
    const TWholesRule Common = TWholesRule::Common, Coprime = TWholesRule::Coprime, None = TWholesRule::None;
    // For a greater dividend with a common factor only 6 : 4 is allowed, so avoiding 4 costs 1 and
    // avoiding 6 and 4 costs 2. With a smaller dividend 2 : 4, 2 : 6, 3 : 6 and 4 : 6 are allowed,
    // so avoiding 2 and 4 costs nothing thanks to 3 : 6. The order of the avoided numbers makes no
    // difference, as the rows with 3, 5 and 5, 3 show.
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
    // The possible dividends are 4, 5 and 6. With all three avoided one clash cannot be helped,
    // while leaving 6 free brings the count back to 0.
    EXPECT_EQ(DivWholeByMixedToWholeLeastClashes({{4, 5, 6}}), 1);
    EXPECT_EQ(DivWholeByMixedToWholeLeastClashes({{4, 5, 3}}), 0);
    // The divisors all have whole part 1, yet avoiding 1 costs nothing: only the dividend is
    // counted.
    EXPECT_EQ(DivWholeByMixedToWholeLeastClashes({{1, 2, 3}}), 0);
}

TEST(DivisionRecipes, ToleratedClashesLetThroughOnlyTheLeastRepetition) {
    // 2 and 6 both taken: of 2 : 4, 2 : 6, 3 : 6 and 4 : 6 only 2 : 6 repeats both.
    EXPECT_EQ(WholePairsShown([] {
                  // The 1 after the avoided numbers is the number of clashes let through, here
                  // equal to what DivWholesLeastClashes gives for the same options.
                  DivWholes(false, {{2, 6}, 1}, TWholesRule::Common);
              }),
              (std::set<TPair>{{2, 4}, {3, 6}, {4, 6}}));
    EXPECT_EQ(WholePairsShown([] {
                  // 6 : 4 is the only pair the rule allows and it repeats both numbers, so nothing
                  // could be drawn with fewer than 2 tolerated clashes.
                  DivWholes(true, {{4, 6}, 2}, TWholesRule::Common);
              }),
              (std::set<TPair>{{6, 4}}));
    EXPECT_EQ(WholePairsShown([] {
                  // Of the six coprime pairs only 5 : 3 repeats both numbers and drops out. The
                  // other five repeat exactly one.
                  DivWholes(true, {{3, 5}, 1}, TWholesRule::Coprime);
              }),
              (std::set<TPair>{{3, 2}, {5, 2}, {4, 3}, {5, 4}, {6, 5}}));
    std::set<std::int32_t> Dividends;
    SeedRandom(4);
    for (int Sample = 0; Sample < 3000; ++Sample) {
        // Every dividend is avoided, so each example clashes once. Tolerating one clash must bring
        // all three dividends back, not just one of them.
        DivWholeByMixedToWhole({{4, 5, 6}, 1});
        Dividends.insert(OperandA.Whole);
    }
    EXPECT_EQ(Dividends, (std::set<std::int32_t>{4, 5, 6}));
}

} // namespace
