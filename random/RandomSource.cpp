/*
 * Maps raw 32-bit engine outputs to bounded integers and reals. All draws share one engine, so
 * adding or reordering calls changes every later value.
 */
#include "random/RandomSource.h"

#include <chrono>

std::int32_t TRandomSource::Random(std::int32_t n) {
    ++Draws;
    // The call has been counted by now, but the engine does not advance.
    if (n <= 0) return 0;
    // Lemire's multiply-and-reject: exactly uniform, and almost always a single engine call.
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = static_cast<std::uint64_t>(Engine()) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        // This is 2^32 mod range: for range 6 it is 4, so low values 0..3 are redrawn, or some
        // results would come up more often.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Engine()) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::int32_t>(product >> 32);
}

double TRandomSource::RandomReal() {
    ++Draws;
    // 53 random bits, the full precision of a double.
    const auto high = static_cast<std::uint32_t>(Engine() >> 5);
    // Separate statements fix the order of the two engine calls.
    const auto low = static_cast<std::uint32_t>(Engine() >> 6);
    return (high * 67108864.0 + low) * (1.0 / 9007199254740992.0);
}

void TRandomSource::Seed(std::uint32_t NewSeed) {
    Engine.seed(NewSeed);
}

void TRandomSource::SeedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}
