#pragma once
// Counts of the per-example samples that `stats` summarises. However many examples are made, memory
// stays bounded: draws are kept as a count per distinct value, times as a count per fixed bucket.

#include <array>
#include <cstdint>
#include <map>

// Random draws per example, exactly: the map grows with the number of distinct draw counts only.
struct TDrawCounts {
    std::map<std::uint64_t, std::uint64_t> CountOf;
    std::uint64_t Samples = 0;
    std::uint64_t Sum = 0;
};

void AddDraws(TDrawCounts& Counts, std::uint64_t Draws);
double MeanDraws(const TDrawCounts& Counts);
// The sample at index round(Fraction * (Samples - 1)) of the samples in ascending order. Samples >= 1.
std::uint64_t DrawQuantile(const TDrawCounts& Counts, double Fraction);
std::uint64_t MaxDraws(const TDrawCounts& Counts);

// Nanoseconds per example. Below 128 ns each nanosecond has a bucket of its own; above, every range
// [2^k, 2^(k+1)) is cut into 64 buckets of 2^(k-6) ns, so a bucket is less than 1/64 of the values in it
// wide. Mean and maximum are kept exactly.
inline constexpr int TimeSubBuckets = 64;
inline constexpr int TimeBucketCount = 2 * TimeSubBuckets + (64 - 7) * TimeSubBuckets;

struct TTimeCounts {
    std::array<std::uint64_t, TimeBucketCount> CountOf{};
    std::uint64_t Samples = 0;
    double SumNanos = 0;
    std::uint64_t MaxNanos = 0;
};

int TimeBucket(std::uint64_t Nanos);
// The smallest and largest nanosecond count of a bucket.
std::uint64_t TimeBucketLow(int Bucket);
std::uint64_t TimeBucketHigh(int Bucket);

void AddNanos(TTimeCounts& Counts, std::uint64_t Nanos);
double MeanNanos(const TTimeCounts& Counts);
// As DrawQuantile, read from the buckets: the middle of the bucket that holds that sample, so at most half
// a bucket (1/128 of the value) from it. Samples >= 1.
double NanosQuantile(const TTimeCounts& Counts, double Fraction);
