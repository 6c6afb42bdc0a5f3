/*
 * Compares the compact counts of draws and of nanosecond times with the full lists of samples they
 * stand for. Each test feeds the same values to the counts and to a vector, then sorts the vector
 * to get the right answer. Draw quantiles must match exactly; time quantiles may be off by half a
 * bucket, a bound that rests on the bucket widths checked in the tiling test.
 */
#include "SampleCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// The samples at index round(q * (n - 1)) of the ascending order, the rule the counts must follow.
template <typename T> T SortedAt(std::vector<T> Values, double Fraction) {
    // Values is a copy, so the caller's samples keep their order. It must not be empty, since
    // size() - 1 would wrap. For two samples and 0.5 the index is 0.5 * 1 + 0.5 = 1, the upper
    // one.
    std::sort(Values.begin(), Values.end());
    return Values[static_cast<std::size_t>(Fraction * static_cast<double>(Values.size() - 1) + 0.5)];
}

constexpr double Fractions[] = {0.0, 0.01, 0.5, 0.9, 0.99, 1.0};

TEST(DrawCounts, QuantilesAreThoseOfTheSortedSamples) {
    // Long-tailed like the draws of a rejection loop, with many repeated values.
    std::mt19937 Engine(17);
    std::geometric_distribution<std::uint64_t> Tail(0.05);
    // The sizes cover the rounding: a single sample always gives index 0, 100 samples put the
    // median at 49.5, which rounds up to 50, and 101 put it at exactly 50.
    for (std::size_t Size : {1u, 2u, 3u, 100u, 101u, 5000u}) {
        TDrawCounts Counts;
        std::vector<std::uint64_t> Samples;
        for (std::size_t i = 0; i < Size; ++i) {
            // The distribution starts at 0, while a sample takes at least one draw.
            const std::uint64_t Draws = 1 + Tail(Engine);
            Samples.push_back(Draws);
            AddDraws(Counts, Draws);
        }
        EXPECT_EQ(Counts.Samples, Size);
        for (double Fraction : Fractions)
            EXPECT_EQ(DrawQuantile(Counts, Fraction), SortedAt(Samples, Fraction))
                << Size << " samples, quantile " << Fraction;
        EXPECT_EQ(MaxDraws(Counts), *std::max_element(Samples.begin(), Samples.end()));
        double Sum = 0;
        for (std::uint64_t Value : Samples) Sum += static_cast<double>(Value);
        EXPECT_DOUBLE_EQ(MeanDraws(Counts), Sum / static_cast<double>(Size));
    }
}

// The buckets tile the whole range without gap or overlap, and none is wider than 1/64 of its values.
TEST(TimeCounts, BucketsTileTheRangeAndStayNarrow) {
    EXPECT_EQ(TimeBucketLow(0), 0u);
    // Stops one short of the last bucket, which has no successor to compare with; its upper end is
    // checked after the loop.
    for (int Bucket = 0; Bucket + 1 < TimeBucketCount; ++Bucket) {
        ASSERT_EQ(TimeBucketLow(Bucket + 1), TimeBucketHigh(Bucket) + 1) << "bucket " << Bucket;
        const std::uint64_t Width = TimeBucketHigh(Bucket) - TimeBucketLow(Bucket) + 1;
        // Starting at 0 with width 1, the first 128 buckets hold one value each, so the bucket's
        // number is the value. From there a bucket starting at 256, say, may be at most 4 wide.
        if (Bucket < 128)
            ASSERT_EQ(Width, 1u) << "bucket " << Bucket;
        else
            ASSERT_LE(Width * 64, TimeBucketLow(Bucket)) << "bucket " << Bucket;
    }
    EXPECT_EQ(TimeBucketHigh(TimeBucketCount - 1), std::numeric_limits<std::uint64_t>::max());

    std::vector<std::uint64_t> Values{0, 1, 127, 128, 129, 255, 256, 1000, 999999, 20000000};
    // Powers of two and their neighbours probe the edges where a bucket number is most easily off
    // by one. Shifting by 64 would be undefined, so the largest value is added separately.
    for (int Shift = 7; Shift < 64; ++Shift) {
        const std::uint64_t Power = std::uint64_t{1} << Shift;
        Values.insert(Values.end(), {Power - 1, Power, Power + 1});
    }
    Values.push_back(std::numeric_limits<std::uint64_t>::max());
    for (std::uint64_t Nanos : Values) {
        const int Bucket = TimeBucket(Nanos);
        ASSERT_GE(Bucket, 0);
        ASSERT_LT(Bucket, TimeBucketCount);
        EXPECT_LE(TimeBucketLow(Bucket), Nanos);
        EXPECT_GE(TimeBucketHigh(Bucket), Nanos);
    }
}

TEST(TimeCounts, QuantilesAreWithinHalfABucketAndMeanAndMaxExact) {
    std::mt19937 Engine(5);
    std::lognormal_distribution<double> Times(7.0, 1.5); // around a microsecond, a tail to milliseconds
    TTimeCounts Counts;
    std::vector<std::uint64_t> Samples;
    double Sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto Nanos = static_cast<std::uint64_t>(Times(Engine));
        Samples.push_back(Nanos);
        // Sums the truncated value that the counts also receive, not the raw random number, or the
        // means would differ.
        Sum += static_cast<double>(Nanos);
        AddNanos(Counts, Nanos);
    }
    for (double Fraction : Fractions) {
        const auto Exact = static_cast<double>(SortedAt(Samples, Fraction));
        // A bucket is at most 1/64 of its values wide, so half of it is at most 1/128: for an
        // exact 1000 ns the answer may be off by 7.8.
        EXPECT_LE(std::abs(NanosQuantile(Counts, Fraction) - Exact), Exact / 128) << "quantile " << Fraction;
    }
    EXPECT_DOUBLE_EQ(MeanNanos(Counts), Sum / 20000);
    EXPECT_EQ(Counts.MaxNanos, *std::max_element(Samples.begin(), Samples.end()));

    TTimeCounts Short;
    for (std::uint64_t Nanos : {40u, 41u, 41u, 90u}) AddNanos(Short, Nanos);
    // Index 0.5 * 3 + 0.5 = 2 of 40, 41, 41, 90 is the second 41.
    EXPECT_EQ(NanosQuantile(Short, 0.5), 41.0) << "below 128 ns the quantiles are exact";
}

} // namespace
