#pragma once
// The one pseudo-random sequence of the program, shared by the lessons, the runner and the pictures.
// The engine is the standard's Mersenne Twister, whose output is fixed by the language standard; the
// mapping to integers and reals is our own, so a seed gives the same draws with every compiler and library.

#include <cstdint>

// A uniform integer 0..n-1; 0 when n is 0 or negative. Counts as one draw.
std::int32_t Random(std::int32_t n);

// A uniform real in [0, 1). Counts as one draw.
double RandomReal();

// Restarts the sequence from a fixed seed (tests and tools).
void SeedRandom(std::uint32_t seed);

// Seeds the sequence from the time of day.
void Randomize();

// Draws made since program start; callers take differences.
std::uint64_t RandomDrawCount();
