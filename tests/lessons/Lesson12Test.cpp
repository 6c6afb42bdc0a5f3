// Lesson 12 through the runner: two proper fractions in every kind, each kind with its own kind of
// cancellation, and the run parity deciding which of kinds 5 and 6 shows the cancelling denominator first.

#include "ProductShapes.h"
#include "support/LessonSampling.h"

#include <gtest/gtest.h>

namespace {

// Runs lessons of LessonNo from two seeds, the number of starts raised by ZORBALIT_SOAK_RUNS.
void SampleLessons(int Lesson, const std::function<void(const TSampledExample&)>& Check) {
    for (std::uint32_t Seed : {12u, 4096u}) SampleExamples(Lesson, Seed, SoakRuns(2000), Check);
}

#define TRACE_EXAMPLE(E)                                                                                     \
    SCOPED_TRACE(testing::Message() << "kind " << (E).Kind << " run " << (E).RunCount << ": " << (E).A       \
                                    << " * " << (E).B)

TEST(Lesson12, EveryKindMultipliesTwoProperFractionsToLessThanOne) {
    SampleLessons(12, [](const TSampledExample& E) {
        TRACE_EXAMPLE(E);
        ASSERT_EQ(E.Operation, TOperation::Multiply);
        ASSERT_EQ(FactorForm(E.A), TFactorForm::Proper);
        ASSERT_EQ(FactorForm(E.B), TFactorForm::Proper);
        ASSERT_EQ(E.Solution.Whole, 0);
    });
}

TEST(Lesson12, KindsOneToFourNeverCancel) {
    SampleLessons(12, [](const TSampledExample& E) {
        TRACE_EXAMPLE(E);
        const TMixedNumber &A = E.A, &B = E.B;
        switch (E.Kind) {
        case 1:
            EXPECT_TRUE(A.Den != B.Den && A.Num != B.Num);
            EXPECT_TRUE(A.Den * B.Den <= 150 && A.Num * B.Num <= 150);
            break;
        case 2:
            EXPECT_TRUE(A.Num == B.Num && A.Den != B.Den);
            break;
        case 3:
            EXPECT_TRUE(A.Den == B.Den && A.Num != B.Num);
            break;
        case 4:
            EXPECT_EQ(A, B);
            break;
        default:
            return;
        }
        EXPECT_EQ(ProductOf(A, B), TProduct::Irreducible);
    });
}

// Kinds 5 and 6 cancel across one cross pair only; as built it is A's numerator against B's denominator.
TEST(Lesson12, KindsFiveAndSixCancelOnceAndSwapOnOppositeParities) {
    SampleLessons(12, [](const TSampledExample& E) {
        if (E.Kind != 5 && E.Kind != 6) return;
        TRACE_EXAMPLE(E);
        const bool AsBuilt = FirstCrossGcd(E.A, E.B) > 1;
        const TMixedNumber &Top = AsBuilt ? E.A : E.B, &Bottom = AsBuilt ? E.B : E.A;
        ASSERT_GT(Gcd(Top.Num, Bottom.Den), 1);
        ASSERT_EQ(Gcd(Bottom.Num, Top.Den), 1) << "a second cancellation";
        const bool OddRun = E.RunCount % 2 == 1;
        const std::int32_t n = Top.Num, d = Bottom.Den;
        if (E.Kind == 5) {
            EXPECT_EQ(AsBuilt, !OddRun);
            EXPECT_EQ(n, d);
            return;
        }
        EXPECT_EQ(AsBuilt, OddRun);
        switch (E.RunCount % 3) {
        case 0: // a common factor, neither dividing the other
            EXPECT_TRUE(n % d != 0 && d % n != 0);
            break;
        case 1:
            EXPECT_TRUE(n > d && n % d == 0);
            break;
        default:
            EXPECT_TRUE(d > n && d % n == 0);
            break;
        }
    });
}

TEST(Lesson12, KindsSevenAndEightCancelTwice) {
    SampleLessons(12, [](const TSampledExample& E) {
        if (E.Kind < 7) return;
        TRACE_EXAMPLE(E);
        const std::int32_t g1 = FirstCrossGcd(E.A, E.B), g2 = SecondCrossGcd(E.A, E.B);
        ASSERT_TRUE(g1 > 1 && g2 > 1);
        const bool SomeDivides = g1 == E.A.Num || g1 == E.B.Den || g2 == E.A.Den || g2 == E.B.Num;
        EXPECT_EQ(SomeDivides, E.Kind == 7);
    });
}

} // namespace
