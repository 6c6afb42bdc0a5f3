/*
 * Tallies samples as counts and computes means, quantiles and maxima from them. A quantile becomes
 * a rank through RankOf, then the counts are walked upwards, each subtracted until the rank falls
 * inside one. Times enter through TimeBucket and are read back through TimeBucketLow and
 * TimeBucketHigh, so these three must agree on the bucket layout. Add a sample before asking for
 * any result.
 */
#include "SampleCounts.h"

#include <bit>
#include <cassert>

namespace {

// The index of the sample a quantile names, the nearest rank among Samples values in ascending order.
std::uint64_t RankOf(std::uint64_t Samples, double Fraction) {
    assert(Samples >= 1);
    // Adding 0.5 before the cast rounds to nearest: 10 samples at 0.5 give 4.5, so rank 5, counted
    // from 0.
    return static_cast<std::uint64_t>(Fraction * static_cast<double>(Samples - 1) + 0.5);
}

} // namespace

void AddDraws(TDrawCounts& Counts, std::uint64_t Draws) {
    ++Counts.CountOf[Draws];
    ++Counts.Samples;
    Counts.Sum += Draws;
}

double MeanDraws(const TDrawCounts& Counts) {
    return static_cast<double>(Counts.Sum) / static_cast<double>(Counts.Samples);
}

std::uint64_t DrawQuantile(const TDrawCounts& Counts, double Fraction) {
    std::uint64_t Rank = RankOf(Counts.Samples, Fraction);
    for (const auto& [Value, Count] : Counts.CountOf) {
        if (Rank < Count) return Value;
        Rank -= Count;
    }
    // A rank past the last sample, as from a Fraction above 1, yields the largest value.
    return Counts.CountOf.rbegin()->first;
}

std::uint64_t MaxDraws(const TDrawCounts& Counts) {
    return Counts.CountOf.rbegin()->first;
}

// Buckets 0..127 are the nanoseconds 0..127; from there on, 64 buckets per power of two.
int TimeBucket(std::uint64_t Nanos) {
    if (Nanos < 2 * TimeSubBuckets) return static_cast<int>(Nanos);
    const auto Exponent = static_cast<int>(std::bit_width(Nanos)) - 1; // 7..63
    const int Shift = Exponent - 6;
    // The shift leaves seven significant bits, 64..127: 300 has exponent 8 and shift 2, giving 75,
    // Sub 11 and bucket 203.
    const auto Sub = static_cast<int>(Nanos >> Shift) - TimeSubBuckets; // 0..63
    return 2 * TimeSubBuckets + (Exponent - 7) * TimeSubBuckets + Sub;
}

std::uint64_t TimeBucketLow(int Bucket) {
    if (Bucket < 2 * TimeSubBuckets) return static_cast<std::uint64_t>(Bucket);
    const int Exponent = 7 + (Bucket - 2 * TimeSubBuckets) / TimeSubBuckets;
    const int Sub = (Bucket - 2 * TimeSubBuckets) % TimeSubBuckets;
    return static_cast<std::uint64_t>(TimeSubBuckets + Sub) << (Exponent - 6);
}

std::uint64_t TimeBucketHigh(int Bucket) {
    if (Bucket < 2 * TimeSubBuckets) return static_cast<std::uint64_t>(Bucket);
    const int Exponent = 7 + (Bucket - 2 * TimeSubBuckets) / TimeSubBuckets;
    // Bucket 203 spans 300..303. Adding the width less one keeps the last bucket's top within 64
    // bits.
    return TimeBucketLow(Bucket) + ((std::uint64_t{1} << (Exponent - 6)) - 1);
}

void AddNanos(TTimeCounts& Counts, std::uint64_t Nanos) {
    ++Counts.CountOf[static_cast<std::size_t>(TimeBucket(Nanos))];
    ++Counts.Samples;
    Counts.SumNanos += static_cast<double>(Nanos);
    if (Nanos > Counts.MaxNanos) Counts.MaxNanos = Nanos;
}

double MeanNanos(const TTimeCounts& Counts) {
    return Counts.SumNanos / static_cast<double>(Counts.Samples);
}

double NanosQuantile(const TTimeCounts& Counts, double Fraction) {
    std::uint64_t Rank = RankOf(Counts.Samples, Fraction);
    int Bucket = 0;
    // Stopping at the last bucket keeps the index valid whatever the rank.
    for (; Bucket < TimeBucketCount - 1; ++Bucket) {
        const std::uint64_t Count = Counts.CountOf[static_cast<std::size_t>(Bucket)];
        if (Rank < Count) break;
        Rank -= Count;
    }
    // Converted before adding, since two high bounds could overflow 64 bits.
    return (static_cast<double>(TimeBucketLow(Bucket)) + static_cast<double>(TimeBucketHigh(Bucket))) / 2;
}
