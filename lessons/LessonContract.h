#pragma once
// What every lesson generator is given and leaves behind: the sign of the example, the order of the kinds
// and the run counter it may read, and the drawing conventions all generators share.

#include "arith/MixedNumber.h"
#include "random/RandomSource.h"

#include <array>
#include <cstdint>
#include <string>

// Blank, operation sign, blank. The runner picks the operation by comparing with these four texts.
inline const std::string SignPlus = " + ";
inline const std::string SignMinus = " - ";
inline const std::string SignTimes = " \u00b7 "; // middle dot
inline const std::string SignDivide = " : ";

inline std::string SignText = SignPlus;

// A permutation of the kinds 1..8, indexed 1..8 (element 0 is unused). Example j of a lesson is of kind
// ExampleOrder[j]. Kept here, not in the runner, because lesson 8 draws a second order of its own.
inline std::array<std::uint8_t, 9> ExampleOrder{};

// Lessons started since program start, including the running one; generators vary their kinds by it.
inline std::int32_t LessonRunCount = 0;

// Fills ExampleOrder with a uniformly random permutation: for each position, draw Random(8) + 1 until the
// value is not yet placed.
void BuildExampleOrder();

// "norm X": replaces X by its normal form in place.
inline void Norm(TMixedNumber& X) {
    NormalizeMixed(X, X);
}

// A coin toss comes up heads when the real drawn is greater than 0.5 (0.5 itself is tails).
inline bool CoinHeads() {
    return RandomReal() > 0.5;
}

inline void SwapOnHeads() {
    if (CoinHeads()) SwapOperands();
}

// An odd run is a lesson start at which LessonRunCount is odd; the first lesson of a program run is odd.
inline bool OddRun() {
    return LessonRunCount % 2 != 0;
}
inline bool EvenRun() {
    return !OddRun();
}

// The fraction p/q that a sum or difference is to reduce to, and the factor m it reduces by: draws p/q
// into OperandA (denominator 2..11, normalised), then m := 2..7 until m * q <= 22.
struct TReducedFraction {
    std::int32_t D, S; // m * q, the common denominator, and m * p, the numerator over it
};
TReducedFraction DrawReducedFraction();
