// Lesson 13 through the runner: proper fractions, and proper fractions times whole numbers, with the
// whole number first in exactly one of kinds 3 and 4 of each run.

#include "lessons/Lesson13.h"

#include "ProductShapes.h"
#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Two seeds make each property hold on two separate random sequences; the 2000 lesson starts per
// seed are what SoakRuns may raise.
void SampleLessons(const std::function<void(const TSampledExample&)>& Check) {
    for (std::uint32_t Seed : {13u, 31337u}) SampleExamples(13, Seed, SoakRuns(2000), Check);
}

#define TRACE_EXAMPLE(E)                                                                                     \
    SCOPED_TRACE(testing::Message() << "kind " << (E).Kind << " run " << (E).RunCount << ": " << (E).A       \
                                    << " * " << (E).B)

// Splits the kinds for the tests below: 3, 4 and 5 pair a fraction with a whole number, while 1,
// 2, 6, 7 and 8 multiply two proper fractions.
bool HasWholeNumber(int Kind) {
    return Kind >= 3 && Kind <= 5;
}

TEST(Lesson13, KindsThreeToFiveTakeAWholeNumberAndTheOthersTwoFractions) {
    SampleLessons([](const TSampledExample& E) {
        TRACE_EXAMPLE(E);
        ASSERT_EQ(E.Operation, TOperation::Multiply);
        if (!HasWholeNumber(E.Kind)) {
            ASSERT_EQ(FactorForm(E.A), TFactorForm::Proper);
            ASSERT_EQ(FactorForm(E.B), TFactorForm::Proper);
            return;
        }
        // Naming the operands by form lets one set of checks serve both orders. If neither operand
        // or both were whole, one of the two form assertions below would fail.
        const bool WholeFirst = FactorForm(E.A) == TFactorForm::Whole;
        const TMixedNumber &Fraction = WholeFirst ? E.B : E.A, &Number = WholeFirst ? E.A : E.B;
        ASSERT_EQ(FactorForm(Fraction), TFactorForm::Proper);
        ASSERT_EQ(FactorForm(Number), TFactorForm::Whole);
        // g tells how the whole number k meets the denominator d: for 4 and 6 it is 2, equal to
        // neither, while for 3 and 6 it is 3, so k would divide d.
        const std::int32_t k = Number.Whole, d = Fraction.Den, g = Gcd(k, d);
        EXPECT_TRUE(k >= 2 && k <= 6);
        switch (E.Kind) {
        case 3:
            // When d divides k the denominator cancels away, as in 6 * 2/3 = 4, and the solution
            // has no fraction left.
            EXPECT_EQ(k % d, 0);
            EXPECT_EQ(E.Solution.Num, 0);
            break;
        case 4: // 4 with sixths, never 3 with sixths or 2 with quarters
            EXPECT_TRUE(g > 1 && g != k && g != d);
            break;
        default:
            EXPECT_EQ(g, 1);
            break;
        }
    });
}

TEST(Lesson13, WholeFirstFlagPutsTheWholeNumberFirstInExactlyOneOfKindsThreeAndFour) {
    std::map<std::int32_t, int> Flags;
    int KindFiveWholeFirst = 0, KindFiveCount = 0;
    SampleLessons([&](const TSampledExample& E) {
        TRACE_EXAMPLE(E);
        const bool WholeFirst = FactorForm(E.A) == TFactorForm::Whole;
        const std::int32_t WholeFirstFlag = UnitOf<Lesson13::TUnit>(E).State.WholeFirstFlag;
        if (E.Kind == 3) {
            // Only the keys matter later: two entries show that the flag took two values over the
            // sample.
            ++Flags[WholeFirstFlag];
            EXPECT_EQ(WholeFirst, WholeFirstFlag == 1);
        } else if (E.Kind == 4) {
            EXPECT_EQ(WholeFirst, WholeFirstFlag == 0);
        } else if (E.Kind == 5) {
            // Kind 5 is not tied to the flag, so only its frequency is checked: of 4000 such
            // examples between 1600 and 2400 may start with the whole number.
            ++KindFiveCount;
            KindFiveWholeFirst += WholeFirst ? 1 : 0;
        }
    });
    EXPECT_EQ(Flags.size(), 2u) << "WholeFirstFlag took a single value";
    EXPECT_NEAR(KindFiveWholeFirst, KindFiveCount / 2, KindFiveCount / 10)
        << "kind 5 swaps about half the time";
}

TEST(Lesson13, FractionKindsFollowTheRunCount) {
    SampleLessons([](const TSampledExample& E) {
        if (HasWholeNumber(E.Kind)) return;
        TRACE_EXAMPLE(E);
        const TMixedNumber &A = E.A, &B = E.B;
        // g1 pairs A's numerator with B's denominator, g2 B's numerator with A's denominator; a
        // value above 1 means that this pair cancels.
        const std::int32_t g1 = FirstCrossGcd(A, B), g2 = SecondCrossGcd(A, B);
        switch (E.Kind) {
        case 1:
            EXPECT_EQ(ProductOf(A, B), TProduct::Irreducible);
            break;
        case 2:
            EXPECT_EQ(ProductOf(A, B), TProduct::Irreducible);
            if (E.RunCount % 3 == 0) {
                EXPECT_TRUE(A.Den == B.Den && A.Num != B.Num);
            }
            if (E.RunCount % 3 == 1) {
                EXPECT_TRUE(A.Num == B.Num && A.Den != B.Den);
            }
            if (E.RunCount % 3 == 2) {
                EXPECT_EQ(A, B);
            }
            break;
        case 6: {
            // One cancellation, on either side; n over d is the pair that cancels.
            ASSERT_TRUE((g1 > 1) != (g2 > 1)) << "exactly one cross pair cancels";
            // For 4/5 * 1/6, g1 is 2 and g2 is 1, so n = 4 and d = 6; neither divides the other,
            // which belongs to a run count divisible by 4.
            const std::int32_t n = g1 > 1 ? A.Num : B.Num, d = g1 > 1 ? B.Den : A.Den;
            switch (E.RunCount % 4) {
            case 0:
                EXPECT_TRUE(n % d != 0 && d % n != 0);
                break;
            case 1:
                EXPECT_TRUE(n > d && n % d == 0);
                break;
            case 2:
                EXPECT_TRUE(d > n && d % n == 0);
                break;
            default:
                EXPECT_EQ(n, d);
                break;
            }
            break;
        }
        default:
            ASSERT_TRUE(g1 > 1 && g2 > 1);
            // A gcd equal to one of its own two numbers means that this number divides the other.
            // 2/3 * 3/4 has g1 = 2 = A.Num and fits kind 7; 4/15 * 9/10 has g1 = 2 and g2 = 3,
            // equal to none of the four, and fits kind 8.
            EXPECT_EQ(g1 == A.Num || g1 == B.Den || g2 == A.Den || g2 == B.Num, E.Kind == 7);
            break;
        }
    });
}

} // namespace
