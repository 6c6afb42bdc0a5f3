#pragma once
// A pseudo-random sequence, handed to whoever draws. The program owns the one that the pupil's lessons
// and pictures use; tools and tests make their own, seeded. The engine is the standard's Mersenne Twister,
// whose output is fixed by the language standard; the mapping to integers and reals is our own, so a seed
// gives the same draws with every compiler and library.

#include <cstdint>
#include <random>

class TRandomSource {
  public:
    // The engine's default seed, 5489, until Seed or SeedFromClock is called.
    TRandomSource() = default;
    explicit TRandomSource(std::uint32_t Seed) : Engine(Seed) {}

    // A uniform integer 0..n-1; 0 when n is 0 or negative. Counts as one draw.
    std::int32_t Random(std::int32_t n);

    // A uniform real in [0, 1). Counts as one draw.
    double RandomReal();

    // Restarts the sequence from a fixed seed. The draw count goes on.
    void Seed(std::uint32_t Seed);

    // Restarts the sequence from the time of day.
    void SeedFromClock();

    // Draws made since this source was made; callers take differences.
    std::uint64_t DrawCount() const { return Draws; }

  private:
    std::mt19937 Engine{5489u};
    std::uint64_t Draws = 0;
};
