#include "random/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Every lesson's examples follow from these values; a change to the engine, its seeding or the mapping
// to integers and reals changes what every pupil is given from a seed, and shows here first.
TEST(RandomSource, GivesThePinnedValuesForASeed) {
    TRandomSource Source;
    Source.Random(7); // whatever came before, seeding starts the sequence afresh
    Source.Seed(1);
    const std::uint64_t Before = Source.DrawCount();
    std::vector<std::int32_t> Digits, Denominators;
    for (int i = 0; i < 8; ++i) Digits.push_back(Source.Random(10));
    for (int i = 0; i < 8; ++i) Denominators.push_back(Source.Random(17) + 5);
    EXPECT_EQ(Digits, (std::vector<std::int32_t>{4, 9, 7, 9, 0, 1, 3, 9}));
    EXPECT_EQ(Denominators, (std::vector<std::int32_t>{7, 9, 6, 11, 8, 11, 10, 16}));
    EXPECT_EQ(Source.RandomReal(), 0.39676747423066994);
    EXPECT_EQ(Source.RandomReal(), 0.53881673400335695);
    EXPECT_EQ(Source.RandomReal(), 0.4191945144032948);
    EXPECT_EQ(Source.RandomReal(), 0.6852195003967595);
    EXPECT_EQ(Source.Random(std::numeric_limits<std::int32_t>::max()), 439057861);
    EXPECT_EQ(Source.DrawCount() - Before, 21u) << "one draw per call, whichever kind";
}

// The engine is the standard's Mersenne Twister: its 10000th output from the default seed 5489 is fixed
// by the language standard as 4123659995. Random(2^30) is that output's top 30 bits, with no rejection.
TEST(RandomSource, EngineIsTheStandardMersenneTwister) {
    TRandomSource Source(5489);
    std::int32_t Value = 0;
    for (int i = 0; i < 10000; ++i) Value = Source.Random(1 << 30);
    EXPECT_EQ(Value, static_cast<std::int32_t>(4123659995u >> 2));
}

// Recipes draw a whole part as Random(w) with w possibly 0 and count on 0 back; the lessons' sequences
// also count on such a draw leaving the engine where it was.
TEST(RandomSource, ZeroOrNegativeBoundGivesZeroAndLeavesTheSequenceAlone) {
    TRandomSource Source(3);
    const std::int32_t First = Source.Random(1000);
    const std::int32_t Second = Source.Random(1000);

    Source.Seed(3);
    EXPECT_EQ(Source.Random(1000), First);
    const std::uint64_t Before = Source.DrawCount();
    EXPECT_EQ(Source.Random(0), 0);
    EXPECT_EQ(Source.Random(-1), 0);
    EXPECT_EQ(Source.Random(std::numeric_limits<std::int32_t>::min()), 0);
    EXPECT_EQ(Source.DrawCount() - Before, 3u);
    EXPECT_EQ(Source.Random(1000), Second);
}

// Every bound the lessons use (up to 20) and a few beyond: no value outside 0..n-1, and both ends met.
class RandomRangeTest : public testing::TestWithParam<std::int32_t> {};

TEST_P(RandomRangeTest, StaysInsideAndReachesBothEnds) {
    const std::int32_t n = GetParam();
    TRandomSource Source(static_cast<std::uint32_t>(n));
    std::int32_t Low = std::numeric_limits<std::int32_t>::max(),
                 High = std::numeric_limits<std::int32_t>::min();
    for (int i = 0; i < 40 * n + 100; ++i) {
        const std::int32_t Value = Source.Random(n);
        ASSERT_GE(Value, 0);
        ASSERT_LT(Value, n);
        Low = std::min(Low, Value);
        High = std::max(High, Value);
    }
    EXPECT_EQ(Low, 0);
    EXPECT_EQ(High, n - 1);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomRangeTest,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                         20, 21, 24, 31, 32, 33, 100, 997, 1000),
                         [](const testing::TestParamInfo<std::int32_t>& Info) {
                             return std::string("n").append(std::to_string(Info.param));
                         });

TEST(RandomSource, RealStaysInHalfOpenUnitIntervalAndReachesBothEnds) {
    TRandomSource Source(11);
    double Low = 1, High = 0;
    for (int i = 0; i < 20000; ++i) {
        const double Value = Source.RandomReal();
        ASSERT_GE(Value, 0.0);
        ASSERT_LT(Value, 1.0);
        Low = std::min(Low, Value);
        High = std::max(High, Value);
    }
    EXPECT_LT(Low, 0.001);
    EXPECT_GT(High, 0.999);
}

// Pearson's chi-square of Draws values sorted into Bins equal bins, against the upper 0.1 % point of the
// chi-square distribution with Bins - 1 degrees of freedom. The seed is fixed, so each row passes or fails
// the same way every time; a uniform source passes all of them, a biased mapping fails its row by far.
struct TUniformityCase {
    const char* Name;
    std::int32_t Bound; // 0 draws reals, else Source.Random(Bound)
    int Bins;
    int Draws;
    double Critical;
};

void PrintTo(const TUniformityCase& Case, std::ostream* Out) {
    *Out << Case.Name << ": bound " << Case.Bound << ", " << Case.Bins << " bins, " << Case.Draws
         << " draws, critical " << Case.Critical;
}

class UniformityTest : public testing::TestWithParam<TUniformityCase> {};

TEST_P(UniformityTest, ChiSquareStaysBelowTheCriticalValue) {
    const TUniformityCase& Case = GetParam();
    TRandomSource Source(20240501);
    std::vector<long long> Observed(static_cast<std::size_t>(Case.Bins));
    for (int i = 0; i < Case.Draws; ++i) {
        std::int64_t Bin = 0;
        if (Case.Bound == 0)
            Bin = static_cast<std::int64_t>(Source.RandomReal() * Case.Bins);
        else
            Bin = std::int64_t{Source.Random(Case.Bound)} * Case.Bins / Case.Bound;
        ++Observed[static_cast<std::size_t>(Bin)];
    }
    const double Expected = static_cast<double>(Case.Draws) / Case.Bins;
    double ChiSquare = 0;
    for (long long Count : Observed) {
        const double Gap = static_cast<double>(Count) - Expected;
        ChiSquare += Gap * Gap / Expected;
    }
    EXPECT_LT(ChiSquare, Case.Critical);
}

INSTANTIATE_TEST_SUITE_P(
    FixedSeed, UniformityTest,
    testing::Values(TUniformityCase{"Die", 6, 6, 60000, 20.515},
                    TUniformityCase{"Bound17", 17, 17, 170000, 39.252},
                    TUniformityCase{"Bound100", 100, 100, 200000, 148.230},
                    // A bound that is not a power of two, near the top of the range: reducing the engine's
                    // output modulo 1.5 * 2^30 would give the lower two thirds half as much weight again.
                    TUniformityCase{"ThreeHalvesOf2To30", 1610612736, 3, 30000, 13.816},
                    TUniformityCase{"LargestBound", std::numeric_limits<std::int32_t>::max(), 20, 100000,
                                    43.820},
                    TUniformityCase{"Real", 0, 20, 100000, 43.820}),
    [](const testing::TestParamInfo<TUniformityCase>& Info) { return std::string(Info.param.Name); });

} // namespace
