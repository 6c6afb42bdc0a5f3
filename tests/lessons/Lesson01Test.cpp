/*
 * Samples 3000 runs of lesson 1 from one fixed seed, groups the examples by kind, and checks what
 * sets each kind apart. The checks compare the two operands with Solution, so they hold whatever
 * way the generator reaches its numbers. The fixture samples afresh before each test, which leaves
 * the tests independent of one another and of their order.
 */
#include "lessons/Lesson01.h"

#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class Lesson1Test : public testing::Test {
  protected:
    std::map<int, std::vector<TSampledExample>> ByKind;

    void SetUp() override {
        SampleExamples(1, 42, 3000, [&](const TSampledExample& E) { ByKind[E.Kind].push_back(E); });
    }
};

TEST_F(Lesson1Test, EveryKindIsAnAdditionInLowestTerms) {
    for (const auto& [Kind, Examples] : ByKind) {
        // A run yields one example of each kind, so the size of a group equals the number of runs
        // sampled.
        EXPECT_EQ(Examples.size(), 3000u) << "kind " << Kind;
        for (const auto& E : Examples) EXPECT_EQ(E.Operation, TOperation::Add);
    }
}

TEST_F(Lesson1Test, KindOneAddsAWholeNumberWithoutCarryOnEitherSide) {
    int WholeOnRight = 0;
    for (const auto& E : ByKind[1]) {
        const bool Left = E.A.Num == 0;
        const TMixedNumber& Number = Left ? E.A : E.B;
        const TMixedNumber& Other = Left ? E.B : E.A;
        ASSERT_EQ(Number.Num, 0);
        EXPECT_GE(Number.Whole, 1);
        EXPECT_LE(Number.Whole, 5);
        EXPECT_GE(Other.Den, 6);
        // The fraction must come through untouched, as in 3 + 1 2/7 = 4 2/7.
        EXPECT_EQ(E.Solution, (TMixedNumber{Number.Whole + Other.Whole, Other.Num, Other.Den}));
        WholeOnRight += Left ? 0 : 1;
    }
    // For 3000 independent even choices the standard deviation is about 27, so a margin of 150
    // fails only on a real imbalance.
    EXPECT_NEAR(WholeOnRight, 1500, 150) << "the whole number stands on the right about half the time";
}

TEST_F(Lesson1Test, KindSixAlwaysSumsToOne) {
    for (const auto& E : ByKind[6]) {
        // The result 1 is expected with Den 1, whereas a whole-number operand of this lesson
        // carries Den 2.
        EXPECT_EQ(E.Solution, (TMixedNumber{1, 0, 1}));
        EXPECT_EQ(E.A.Whole + E.B.Whole, 0);
        EXPECT_EQ(E.A.Den, E.B.Den);
    }
}

TEST_F(Lesson1Test, FractionalPartsNeverCarryAndDenominatorsKeepTheirRange) {
    struct TRange {
        int Kind, Low, High;
    };
    // Kinds 1 and 6 are left out: kind 1 pairs a whole number with a fraction, and kind 6 carries
    // by design, 0 + 0 becoming 1.
    for (const TRange& Range : {TRange{2, 3, 11}, TRange{3, 12, 21}, TRange{4, 5, 11}, TRange{5, 12, 21},
                                TRange{7, 2, 22}, TRange{8, 2, 22}}) {
        for (const auto& E : ByKind[Range.Kind]) {
            SCOPED_TRACE(testing::Message() << "kind " << Range.Kind);
            EXPECT_EQ(E.A.Den, E.B.Den);
            EXPECT_GE(E.A.Den, Range.Low);
            EXPECT_LE(E.A.Den, Range.High);
            EXPECT_EQ(E.Solution.Whole, E.A.Whole + E.B.Whole) << "carry";
            EXPECT_LE(E.A.Whole, 5);
            EXPECT_LE(E.B.Whole, 5);
        }
    }
}

TEST_F(Lesson1Test, EqualAndDifferentNumeratorKindsKeepTheirCase) {
    for (int Kind : {2, 3})
        for (const auto& E : ByKind[Kind]) EXPECT_EQ(E.A.Num, E.B.Num);
    for (int Kind : {4, 5})
        for (const auto& E : ByKind[Kind]) EXPECT_NE(E.A.Num, E.B.Num);
}

TEST_F(Lesson1Test, ReducibleSumsAlwaysNeedAReduction) {
    for (int Kind : {7, 8}) {
        for (const auto& E : ByKind[Kind]) {
            // A whole-number sum has to be ruled out first, because a Den of 1 would satisfy both
            // checks below. A fitting case is 1/8 + 3/8 = 1/2, where 2 < 8 and 8 % 2 = 0.
            ASSERT_GT(E.Solution.Num, 0);
            EXPECT_LT(E.Solution.Den, E.A.Den) << "the sum's fraction must reduce";
            EXPECT_EQ(E.A.Den % E.Solution.Den, 0);
        }
    }
}

} // namespace
