// The multiplication recipes called directly: each keeps the shape its name promises, and a caller's
// further test joins the recipe's own tests without disturbing its draws.

#include "lessons/MultiplicationRecipes.h"

#include "ProductShapes.h"
#include "support/GeneratorBench.h"
#include "support/MixedNumberPrinting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace MultiplicationRecipes;
using TShape = bool (*)(const TMixedNumber& A, const TMixedNumber& B);
using TRecipe = void (*)(TGenerator& Gen, TExtraTest ExtraTest);

// One row of the catalogue: a recipe and everything Keeps checks about its A and B. Call is a
// plain function pointer, so a recipe with an additional bool parameter is wrapped in a lambda
// without captures that fixes the flag, and each flag value gets its own row.
struct TRecipeCase {
    const char* Name;
    TRecipe Call;
    TFactorForm AForm, BForm;
    TProduct Product;
    TShape Shape;                 // what the name promises beyond the forms and the product
    bool AWholeDrawnOnce = false; // A's whole part is drawn before the recipe's loop
};

bool ProductsAtMost150(const TMixedNumber& A, const TMixedNumber& B) {
    // The limits hold for the products before any cancelling. Only B.Den is bounded on its own; a
    // row that also needs a bound on A.Den adds it itself.
    return A.Den * B.Den <= 150 && A.Num * B.Num <= 150 && B.Den <= 21;
}

// gcd(A.d, k) for a whole number k in B: above 1, and neither divides the other.
bool SharesProperly(const TMixedNumber& A, const TMixedNumber& B) {
    // A.Den = 6 with k = 4 gives g = 2 and passes; A.Den = 6 with k = 3 gives g = 3 = k and fails.
    const std::int32_t g = Gcd(A.Den, B.Whole);
    return g > 1 && g != B.Whole && g != A.Den;
}

// Looser than SharesProperly: a gcd of 1 is accepted too, so A.Den = 5 with 4 passes, while 6 with
// 3 still fails. It serves the rows whose flag is false, where sharing a factor is allowed but not
// demanded.
bool DividesNeither(const TMixedNumber& A, const TMixedNumber& B) {
    const std::int32_t g = Gcd(A.Den, B.Whole);
    return g != B.Whole && g != A.Den;
}

// Limit is exclusive. In a mixed number the improper numerator is larger than the denominator, so
// for two mixed factors the limit also keeps A.Den * B.Den below it.
bool ImproperProductBelow(const TMixedNumber& A, const TMixedNumber& B, std::int32_t Limit) {
    return ImproperNumerator(A) * ImproperNumerator(B) < Limit && A.Den <= 66;
}

// The table drives every RecipeTest, so a new row is picked up by all three parameterized tests.
// Name becomes part of the test name and must therefore be unique and made of letters, digits or
// underscores.
const std::vector<TRecipeCase> Cases = {
    {"MulNoCancel", MulNoCancel, TFactorForm::Proper, TFactorForm::Proper, TProduct::Irreducible,
     [](const TMixedNumber& A, const TMixedNumber& B) {
         // Equal denominators and equal numerators are excluded here because they have rows of
         // their own below.
         return A.Den != B.Den && A.Num != B.Num && A.Den <= 21 && ProductsAtMost150(A, B);
     }},
    {"MulProperPair", [](TGenerator& G, TExtraTest T) { MulProperPair(G, false, T); }, TFactorForm::Proper,
     TFactorForm::Proper, TProduct::NotWhole, ProductsAtMost150},
    {"MulProperPairMustCancel", [](TGenerator& G, TExtraTest T) { MulProperPair(G, true, T); },
     TFactorForm::Proper, TFactorForm::Proper, TProduct::Cancels, ProductsAtMost150},
    {"MulSameNumerators", MulSameNumerators, TFactorForm::Proper, TFactorForm::Proper, TProduct::Irreducible,
     [](const TMixedNumber& A, const TMixedNumber& B) {
         // Unit fractions are ruled out by A.Num >= 2. A.Den may reach 22, but then B.Den is at
         // most 6, since 22 * 7 = 154 breaks the limit of 150; 3/22 * 3/4 passes with 9 and 88.
         return A.Num == B.Num && A.Den != B.Den && A.Num >= 2 && A.Den <= 22 && ProductsAtMost150(A, B);
     }},
    {"MulSameDenominators", MulSameDenominators, TFactorForm::Proper, TFactorForm::Proper,
     TProduct::Irreducible,
     [](const TMixedNumber& A, const TMixedNumber& B) {
         // ProductsAtMost150 is not used because the squared denominator may go past 150: 3/20 *
         // 7/20 is accepted with 21 over 400.
         return A.Den == B.Den && A.Num != B.Num && A.Den <= 20 && A.Num * B.Num <= 150;
     }},
    {"MulSquare", MulSquare, TFactorForm::Proper, TFactorForm::Proper, TProduct::Irreducible,
     [](const TMixedNumber& A, const TMixedNumber& B) { return A == B && A.Num >= 2 && A.Den <= 22; }},
    {"MulNumeratorIsDenominator", MulNumeratorIsDenominator, TFactorForm::Proper, TFactorForm::Proper,
     TProduct::Cancels,
     [](const TMixedNumber& A, const TMixedNumber& B) {
         // The first cross pair cancels completely and the second not at all, as in 3/5 * 2/3,
         // where the 3s vanish and gcd(5, 2) = 1.
         return A.Num == B.Den && A.Den >= 5 && SecondCrossGcd(A, B) == 1;
     }},
    {"MulCommonFactor", MulCommonFactor, TFactorForm::Proper, TFactorForm::Proper, TProduct::Cancels,
     [](const TMixedNumber& A, const TMixedNumber& B) {
         const std::int32_t g = FirstCrossGcd(A, B);
         // The shared factor must be smaller than both numbers of the pair, so neither divides the
         // other: 4/7 * 5/6 has g = 2 against 4 and 6.
         return g > 1 && g != A.Num && g != B.Den && SecondCrossGcd(A, B) == 1;
     }},
    {"MulNumeratorMultiple", MulNumeratorMultiple, TFactorForm::Proper, TFactorForm::Proper,
     TProduct::Cancels,
     [](const TMixedNumber& A, const TMixedNumber& B) {
         // The strict comparison leaves the equal pair to MulNumeratorIsDenominator. 6/7 * 2/3
         // passes: 6 is a multiple of 3 and gcd(7, 2) = 1.
         return A.Num > B.Den && A.Num % B.Den == 0 && SecondCrossGcd(A, B) == 1;
     }},
    {"MulDenominatorMultiple", MulDenominatorMultiple, TFactorForm::Proper, TFactorForm::Proper,
     TProduct::Cancels,
     [](const TMixedNumber& A, const TMixedNumber& B) {
         // The mirror of the row above, for example 2/5 * 3/4. A.Num >= 2 is needed because 1
         // divides every denominator without cancelling anything.
         return B.Den > A.Num && A.Num >= 2 && B.Den % A.Num == 0 && SecondCrossGcd(A, B) == 1;
     }},
    {"MulTwoCancelsDivisible", MulTwoCancelsDivisible, TFactorForm::Proper, TFactorForm::Proper,
     TProduct::Cancels,
     [](const TMixedNumber& A, const TMixedNumber& B) {
         const std::int32_t g1 = FirstCrossGcd(A, B), g2 = SecondCrossGcd(A, B);
         // Both cross pairs cancel, and in at least one of them one number divides the other. 3/4
         // * 2/9 gives g1 = 3, which is A.Num, and g2 = 2.
         return g1 > 1 && g2 > 1 && (g1 == A.Num || g1 == B.Den || g2 == A.Den || g2 == B.Num);
     }},
    {"MulTwoCancelsCommon", MulTwoCancelsCommon, TFactorForm::Proper, TFactorForm::Proper, TProduct::Cancels,
     [](const TMixedNumber& A, const TMixedNumber& B) {
         const std::int32_t g1 = FirstCrossGcd(A, B), g2 = SecondCrossGcd(A, B);
         // The counterpart of MulTwoCancelsDivisible: both pairs cancel but no number divides its
         // partner. 10/21 * 14/15 gives g1 = 5 and g2 = 7.
         return g1 > 1 && g2 > 1 && g1 != A.Num && g1 != B.Den && g2 != A.Den && g2 != B.Num;
     }},
    {"MulByWholeToWhole", MulByWholeToWhole, TFactorForm::Proper, TFactorForm::Whole, TProduct::Whole,
     [](const TMixedNumber& A, const TMixedNumber&) { return A.Den <= 6; }},
    {"MulByWholeShared", [](TGenerator& G, TExtraTest T) { MulByWholeShared(G, false, T); },
     TFactorForm::Proper, TFactorForm::Whole, TProduct::NotWhole, DividesNeither},
    {"MulByWholeSharedMustShare", [](TGenerator& G, TExtraTest T) { MulByWholeShared(G, true, T); },
     TFactorForm::Proper, TFactorForm::Whole, TProduct::Cancels, SharesProperly},
    {"MulByWholeCoprime", MulByWholeCoprime, TFactorForm::Proper, TFactorForm::Whole, TProduct::Irreducible,
     [](const TMixedNumber& A, const TMixedNumber& B) { return Gcd(A.Den, B.Whole) == 1; }},
    {"MulMixedByWholeToWhole", MulMixedByWholeToWhole, TFactorForm::Mixed, TFactorForm::Whole,
     TProduct::Whole, [](const TMixedNumber& A, const TMixedNumber&) { return A.Den <= 6; }, true},
    {"MulMixedByWhole", [](TGenerator& G, TExtraTest T) { MulMixedByWhole(G, false, T); }, TFactorForm::Mixed,
     TFactorForm::Whole, TProduct::NotWhole, DividesNeither, true},
    {"MulMixedByWholeMustShare", [](TGenerator& G, TExtraTest T) { MulMixedByWhole(G, true, T); },
     TFactorForm::Mixed, TFactorForm::Whole, TProduct::Cancels, SharesProperly, true},
    {"MulMixedByFractionToWhole", MulMixedByFractionToWhole, TFactorForm::Mixed, TFactorForm::Proper,
     TProduct::Whole,
     [](const TMixedNumber& A, const TMixedNumber& B) { return A.Den <= 21 && B.Den <= 21; }},
    {"MulMixedByFractionPartial", MulMixedByFractionPartial, TFactorForm::Mixed, TFactorForm::Proper,
     TProduct::NotWhole,
     [](const TMixedNumber& A, const TMixedNumber& B) { return A.Den <= 21 && B.Den <= 21; }},
    {"MulMixedByFractionNoCancel", MulMixedByFractionNoCancel, TFactorForm::Mixed, TFactorForm::Proper,
     TProduct::Irreducible,
     [](const TMixedNumber& A, const TMixedNumber& B) { return ImproperNumerator(A) * B.Num < 130; }},
    {"MulMixedToWhole", MulMixedToWhole, TFactorForm::Mixed, TFactorForm::Mixed, TProduct::Whole,
     [](const TMixedNumber& A, const TMixedNumber& B) { return A.Den <= 6 && B.Den <= 21; }},
    {"MulMixedNoCancel", MulMixedNoCancel, TFactorForm::Mixed, TFactorForm::Mixed, TProduct::Irreducible,
     [](const TMixedNumber& A, const TMixedNumber& B) { return ImproperProductBelow(A, B, 200); }},
    {"MulMixedCancel", MulMixedCancel, TFactorForm::Mixed, TFactorForm::Mixed, TProduct::Cancels,
     [](const TMixedNumber& A, const TMixedNumber& B) { return ImproperProductBelow(A, B, 200); }},
};

// Mixed numbers of the catalogue have whole parts 1..5, its whole numbers are 2..6.
bool InRange(const TMixedNumber& X) {
    // The lower bound of 1 needs no test here, since FactorForm reports Mixed only for a whole
    // part of at least 1.
    if (FactorForm(X) == TFactorForm::Mixed) return X.Whole <= 5;
    if (FactorForm(X) == TFactorForm::Whole) return X.Whole >= 2 && X.Whole <= 6;
    return true;
}

bool Keeps(const TRecipeCase& Case, const TMixedNumber& A, const TMixedNumber& B) {
    // The order of the conditions matters. The forms named in the table guarantee denominators of
    // at least 1, so ProductIs, which takes a remainder by A.Den * B.Den, is reached only when
    // that divisor is not zero.
    return FactorForm(A) == Case.AForm && FactorForm(B) == Case.BForm && InRange(A) && InRange(B) &&
           ProductIs(Case.Product, A, B) && Case.Shape(A, B);
}

// gtest shows a failing case by its name instead of its bytes.
void PrintTo(const TRecipeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class RecipeTest : public testing::TestWithParam<TRecipeCase> {};

// Runs the recipe alone, without a caller's test. One generator serves all calls of a seed, so
// each call starts with the A and B left by the previous one and the shape must hold regardless.
TEST_P(RecipeTest, KeepsTheShapeItsNamePromises) {
    const TRecipeCase& Case = GetParam();
    for (std::uint32_t Seed : {1u, 777u}) {
        TGeneratorBench Bench(Seed);
        TGenerator Gen = Bench.Generator();
        for (int Call = 0; Call < 10000; ++Call) {
            Case.Call(Gen, nullptr);
            // The assertion ends the test for this recipe at the first bad question; the seed and
            // call number in the message are enough to reach it again.
            ASSERT_TRUE(Keeps(Case, Gen.A, Gen.B))
                << Gen.A << " * " << Gen.B << " seed " << Seed << " call " << Call;
        }
    }
}

// A caller's further test that rejects its first RejectFirst questions and records what it has seen.
struct TCallerTest {
    // Both members are references: the generator is read at the moment of each ask, so the test
    // sees the current attempt and not a copy from before the call.
    const TRecipeCase& Case;
    const TGenerator& Gen;
    int RejectFirst = 0;
    int Asks = 0, AskedUnfinished = 0, WholePartChanged = 0;
    std::int32_t FirstWholePart = 0;

    // The returned function captures this, so the TCallerTest must outlive the recipe call and
    // must not be moved or copied away meanwhile.
    TExtraTest Test() {
        return [this] {
            // Counting comes first, because the first-ask check and the result below both rely on
            // Asks including the current ask.
            ++Asks;
            if (!Keeps(Case, Gen.A, Gen.B)) ++AskedUnfinished;
            if (Asks == 1) FirstWholePart = Gen.A.Whole;
            if (Gen.A.Whole != FirstWholePart) ++WholePartChanged;
            // True means reject. With RejectFirst = 3, asks 1 to 3 return true and ask 4 returns
            // false, so a recipe that stops at the first acceptance leaves Asks at 4.
            return Asks <= RejectFirst;
        };
    }
};

// Runs the recipe twice from the same seed, with and without a caller's test, and compares the
// results. A recipe that asked the caller before its own tests would show more than one ask
// whenever it rejected an attempt itself.
TEST_P(RecipeTest, AnAcceptingCallerTestIsAskedOnceAndChangesNoDraw) {
    const TRecipeCase& Case = GetParam();
    for (std::uint32_t Seed = 1; Seed <= 200; ++Seed) {
        TGeneratorBench Plain(Seed);
        TGenerator PlainGen = Plain.Generator();
        Case.Call(PlainGen, nullptr);

        TGeneratorBench Bench(Seed);
        TGenerator Gen = Bench.Generator();
        // RejectFirst stays 0, so the very first ask is accepted.
        TCallerTest Caller{Case, Gen};
        Case.Call(Gen, Caller.Test());
        ASSERT_EQ(Caller.Asks, 1) << "seed " << Seed;
        // Equal questions alone would not show a surplus draw at the end; the draw count does.
        ASSERT_EQ(Bench.Source.DrawCount(), Plain.Source.DrawCount()) << "seed " << Seed;
        ASSERT_EQ(Gen.A, PlainGen.A) << "seed " << Seed;
        ASSERT_EQ(Gen.B, PlainGen.B) << "seed " << Seed;
    }
}

TEST_P(RecipeTest, ARejectingCallerTestSeesOnlyFinishedAttemptsAndTheRecipeDrawsAgain) {
    const TRecipeCase& Case = GetParam();
    // WholePartSurvived counts the seeds for which A's whole part was the same at all four asks.
    // Both totals are judged after the loop, over all 200 seeds.
    int AskedUnfinished = 0, WholePartSurvived = 0;
    for (std::uint32_t Seed = 1; Seed <= 200; ++Seed) {
        TGeneratorBench Bench(Seed);
        TGenerator Gen = Bench.Generator();
        TCallerTest Caller{Case, Gen, 3};
        Case.Call(Gen, Caller.Test());
        // Three rejections and one acceptance: each rejection must lead to exactly one further
        // ask.
        ASSERT_EQ(Caller.Asks, 4) << "seed " << Seed;
        ASSERT_TRUE(Keeps(Case, Gen.A, Gen.B)) << Gen.A << " * " << Gen.B << " seed " << Seed;
        AskedUnfinished += Caller.AskedUnfinished;
        WholePartSurvived += Caller.WholePartChanged == 0 ? 1 : 0;
    }
    EXPECT_EQ(AskedUnfinished, 0) << "the caller was asked about an attempt the recipe itself rejects";
    if (Case.AWholeDrawnOnce) {
        EXPECT_EQ(WholePartSurvived, 200) << "A's whole part was drawn again after a rejection";
    } else if (Case.AForm == TFactorForm::Mixed) {
        // A redraw can give the same whole part by chance, so a single seed proves nothing; it is
        // enough that one of the 200 shows a change. Proper factors are not checked, as their
        // whole part is 0 throughout.
        EXPECT_LT(WholePartSurvived, 200) << "A's whole part never changed between attempts";
    }
}

// The lambda names each instance after its row, giving names such as
// Catalogue/RecipeTest.KeepsTheShapeItsNamePromises/MulSquare instead of an index.
INSTANTIATE_TEST_SUITE_P(Catalogue, RecipeTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TRecipeCase>& Info) { return Info.param.Name; });

// Rare corners the ranges of the recipes reach; a range off by one loses them.
TEST(MultiplicationRecipes, RangesReachTheirCorners) {
    // What labels the failure message, Call runs one recipe without a caller's test, and Seen
    // tells whether the resulting A and B are the wanted corner.
    struct TCorner {
        const char* What;
        void (*Call)(TGenerator& Gen);
        TShape Seen;
    };
    // Shared by three corners. It captures nothing, which is what lets it convert to the function
    // pointer type TShape.
    const auto TwentyOneOverTwentyTwo = [](const TMixedNumber& A, const TMixedNumber&) {
        return A == TMixedNumber{0, 21, 22};
    };
    const TCorner Corners[] = {
        {"MulSameNumerators A.d = 22", [](TGenerator& G) { MulSameNumerators(G); },
         [](const TMixedNumber& A, const TMixedNumber&) { return A.Den == 22; }},
        {"MulSquare A.d = 22", [](TGenerator& G) { MulSquare(G); },
         [](const TMixedNumber& A, const TMixedNumber&) { return A.Den == 22; }},
        {"MulNumeratorMultiple A = 21/22", [](TGenerator& G) { MulNumeratorMultiple(G); },
         TwentyOneOverTwentyTwo},
        {"MulTwoCancelsDivisible A = 21/22", [](TGenerator& G) { MulTwoCancelsDivisible(G); },
         TwentyOneOverTwentyTwo},
        {"MulTwoCancelsCommon A = 21/22", [](TGenerator& G) { MulTwoCancelsCommon(G); },
         TwentyOneOverTwentyTwo},
        {"MulByWholeToWhole 2/3 * 6", [](TGenerator& G) { MulByWholeToWhole(G); },
         [](const TMixedNumber& A, const TMixedNumber& B) {
             // 2/3 * 6 is 12/3 = 4, a whole product with B at the top of its range 2..6.
             return A == TMixedNumber{0, 2, 3} && B.Whole == 6;
         }},
        {"MulByWholeShared must-share 4 with sixths", [](TGenerator& G) { MulByWholeShared(G, true); },
         [](const TMixedNumber& A, const TMixedNumber& B) { return A.Den == 6 && B.Whole == 4; }},
        {"MulMixedCancel A.d above 60", [](TGenerator& G) { MulMixedCancel(G); },
         [](const TMixedNumber& A, const TMixedNumber&) { return A.Den > 60; }},
    };
    // All corners share one generator, and each stops drawing at its first hit, so adding,
    // removing or reordering a corner shifts the draws of those after it.
    TGeneratorBench Bench(2027);
    TGenerator Gen = Bench.Generator();
    for (const TCorner& Corner : Corners) {
        int Seen = 0;
        // The 100000 calls are an upper limit; the search ends as soon as the corner has been seen
        // once.
        for (int Call = 0; Call < 100000 && Seen == 0; ++Call) {
            Corner.Call(Gen);
            Seen += Corner.Seen(Gen.A, Gen.B) ? 1 : 0;
        }
        // A non-fatal check, so one missing corner does not hide the result of the others.
        EXPECT_GT(Seen, 0) << Corner.What << " never came up";
    }
}

} // namespace
