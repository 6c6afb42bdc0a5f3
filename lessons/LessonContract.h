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

// Replaces X by its normal form in place.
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

// The swap of the multiplication and division lessons: draws Random(2) and swaps the operands when it
// gives Value.
inline void SwapIfRandomGives(std::int32_t Value) {
    if (Random(2) == Value) SwapOperands();
}

// How a lesson varies from one run to the next: by the parity of LessonRunCount or by its remainder mod
// 3, 4 or 6. The first lesson of a program run is odd and has remainder 1.
inline bool OddRun() {
    return LessonRunCount % 2 != 0;
}
inline std::int32_t RunMod3() {
    return LessonRunCount % 3;
}
inline std::int32_t RunMod4() {
    return LessonRunCount % 4;
}
inline std::int32_t RunMod6() {
    return LessonRunCount % 6;
}

// The numerators a fraction's draw can give over a denominator d, before the norm.
enum class TNumeratorRange {
    Any,             // 1..d - 1
    AtLeastTwo,      // 2..d - 1; over d = 2 this is 2/2, which the norm turns into one whole
    BelowHalf,       // 1..(d - 1) div 2, which stays below half after the norm
    AtMostDenMinus3, // 1..d - 3, leaving room above it
};

// A fraction over Den: X.Den := Den, a numerator drawn from Range, then Norm(X). X.Whole is kept, and a
// numerator below Den leaves it as it is.
void DrawFractionOver(TMixedNumber& X, std::int32_t Den, TNumeratorRange Range = TNumeratorRange::Any);

// The way every generator draws a fraction: a denominator Random(DenChoices) + LowestDen, then the
// numerator over it as DrawFractionOver does. The denominator after the norm may be smaller than the one
// drawn, so a test on it also refuses fractions that reduce too far.
inline void DrawFraction(TMixedNumber& X, std::int32_t DenChoices, std::int32_t LowestDen,
                         TNumeratorRange Range = TNumeratorRange::Any) {
    DrawFractionOver(X, Random(DenChoices) + LowestDen, Range);
}

// X := (0, Num, Den), then Norm(X). A numerator of Den or more turns X into a whole or mixed number, and
// one that shares a divisor with Den comes out smaller: callers compare X.Num or X.Den afterwards.
inline void SetFraction(TMixedNumber& X, std::int32_t Num, std::int32_t Den) {
    X = {0, Num, Den};
    Norm(X);
}

// A second denominator 4..21 for a first one of ADen: Random(ProductBound div ADen) + 1 until it falls in
// that range, so that the product of the two stays at ProductBound at most and the least common
// denominator stays small.
std::int32_t DrawSecondDenominator(std::int32_t ADen, std::int32_t ProductBound = 200);

// The frame of a sum or difference that is to reduce: a fraction p/q drawn into OperandA (denominator
// 2..11, normalised; A.Whole is kept), then a factor m := 2..7 until m * q <= 22. The two fractions are
// then built over D = m * q so that their sum or difference has the numerator S = m * p over it, which
// reduces by m to p/q.
struct TReducingFrame {
    std::int32_t D, S;
};
TReducingFrame DrawReducingFrame();

// A caller's further test of an attempt that a recipe has made in OperandA and OperandB; true rejects the
// attempt. A recipe asks it only where it names it, so a caller's rejection never changes which values
// come before that point.
using TExtraTest = bool (*)();

inline bool RejectedByCaller(TExtraTest ExtraTest) {
    return ExtraTest != nullptr && ExtraTest();
}

// The attempts of one rejection loop. Every loop of a generator counts its attempts here, written so that a
// rejection cannot pass by the count:
//     for (TRejectionLoop Loop;; DrawAgain(Loop)) { ...; if (test fails) continue; ...; break; }
//     do { ... } while (DrawAgainIf(Loop, test fails));
// A loop whose tests can no longer all pass in the lesson's state would never end; builds with assertions
// stop it after RejectionLoopCap attempts with a message that names LessonNo and ExampleKind.
struct TRejectionLoop {
    std::int64_t Attempts = 1;
};

// Far above the longest loop the lessons reach (some 122,000 draws in one example).
inline constexpr std::int64_t RejectionLoopCap = 1'000'000;

[[noreturn]] void RejectionLoopRanAway(const TRejectionLoop& Loop);

inline void DrawAgain([[maybe_unused]] TRejectionLoop& Loop) {
#ifndef NDEBUG
    if (++Loop.Attempts > RejectionLoopCap) RejectionLoopRanAway(Loop);
#endif
}

inline bool DrawAgainIf(TRejectionLoop& Loop, bool Rejected) {
    if (Rejected) DrawAgain(Loop);
    return Rejected;
}

// The lesson and kind whose generator is running, for that message; the lesson table sets it around each
// call of a unit's MakeExample (ExampleKind) and PrepareLesson (ExampleKind 0). Both stay 0 when a recipe
// is called directly.
struct TGeneratorAtWork {
    std::int32_t LessonNo = 0;
    int ExampleKind = 0;
};
inline TGeneratorAtWork GeneratorAtWork;
