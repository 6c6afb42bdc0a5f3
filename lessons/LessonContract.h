#pragma once
// What every lesson generator is given and leaves behind: the example it fills, the random source it draws
// from, the order of the kinds and the run counter it may read, and the drawing conventions all generators
// share.

#include "arith/MixedNumber.h"
#include "random/RandomSource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum class TOperation { Add, Subtract, Multiply, Divide };

// Blank, operation sign, blank, as the example is written: " + ", " - ", " · " (a middle dot), " : ".
const std::string& SignTextOf(TOperation Operation);

// One example of a lesson: the two operands, the operation between them and its exact result.
struct TExample {
    TMixedNumber OperandA;
    TMixedNumber OperandB;
    // The runner writes the normal form of the result after the generator has returned, so a generator
    // may use it as scratch.
    TMixedNumber Solution;
    TOperation Operation = TOperation::Add;
};

// OperandA Operation OperandB, exactly, in normal form.
TMixedNumber ComputeSolution(const TExample& Example);

// A permutation of the kinds 1..8, indexed 1..8 (element 0 is unused). Example j of a lesson is of kind
// ExampleOrder[j].
using TExampleOrder = std::array<std::uint8_t, 9>;

// Replaces X by its normal form in place.
inline void Norm(TMixedNumber& X) {
    NormalizeMixed(X, X);
}

// X := (0, Num, Den), then Norm(X). A numerator of Den or more turns X into a whole or mixed number, and
// one that shares a divisor with Den comes out smaller: callers compare X.Num or X.Den afterwards.
inline void SetFraction(TMixedNumber& X, std::int32_t Num, std::int32_t Den) {
    X = {0, Num, Den};
    Norm(X);
}

// The numerators a fraction's draw can give over a denominator d, before the norm.
enum class TNumeratorRange {
    Any,             // 1..d - 1
    AtLeastTwo,      // 2..d - 1; over d = 2 this is 2/2, which the norm turns into one whole
    BelowHalf,       // 1..(d - 1) div 2, which stays below half after the norm
    AtMostDenMinus3, // 1..d - 3, leaving room above it
};

// The frame of a sum or difference that is to reduce; see TGenerator::DrawReducingFrame.
struct TReducingFrame {
    std::int32_t D, S;
};

// A caller's further test of an attempt that a recipe has made in the operands; true rejects the attempt.
// A recipe asks it only where it names it, so a caller's rejection never changes which values come before
// that point. An empty test rejects nothing.
using TExtraTest = std::function<bool()>;

inline bool RejectedByCaller(const TExtraTest& ExtraTest) {
    return ExtraTest && ExtraTest();
}

// The attempts of one rejection loop. Every loop of a generator counts its attempts here, written so that a
// rejection cannot pass by the count:
//     for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) { ...; if (test fails) continue; ...; break; }
//     do { ... } while (Gen.DrawAgainIf(Loop, test fails));
// A loop whose tests can no longer all pass in the lesson's state would never end; builds with assertions
// stop it after RejectionLoopCap attempts with a message that names the lesson and the kind.
struct TRejectionLoop {
    std::int64_t Attempts = 1;
};

// Far above the longest loop the lessons reach (some 122,000 draws in one example).
inline constexpr std::int64_t RejectionLoopCap = 1'000'000;

// The generator at work on one example (or on a lesson's preparation): the example it fills, the source it
// draws from, and what it may read of the run. Made by the lesson run for each call of a unit and handed to
// every recipe the unit calls; it keeps nothing of its own beyond that call.
class TGenerator {
  public:
    TGenerator(TRandomSource& DrawFrom, TExample& Filled, TExampleOrder& KindsOrder,
               std::int32_t LessonRunCount, std::int32_t AtLessonNo = 0, int AtExampleKind = 0)
        : A(Filled.OperandA), B(Filled.OperandB), Example(Filled), Order(KindsOrder), Source(DrawFrom),
          RunCount(LessonRunCount), LessonNo(AtLessonNo), ExampleKind(AtExampleKind) {}

    TGenerator(const TGenerator&) = delete;
    TGenerator& operator=(const TGenerator&) = delete;

    // The example's operands, as every recipe calls them.
    TMixedNumber& A;
    TMixedNumber& B;
    TExample& Example;
    // The kinds' order of the running lesson; lesson 8 takes it and draws a second one.
    TExampleOrder& Order;

    std::int32_t Random(std::int32_t n) { return Source.Random(n); }
    double RandomReal() { return Source.RandomReal(); }
    TRandomSource& RandomSource() { return Source; }

    // Fills Order with a uniformly random permutation: for each position, draw Random(8) + 1 until the
    // value is not yet placed.
    void BuildExampleOrder();

    void SetOperation(TOperation Operation) { Example.Operation = Operation; }
    void SwapOperands();

    // A coin toss comes up heads when the real drawn is greater than 0.5 (0.5 itself is tails).
    bool CoinHeads() { return RandomReal() > 0.5; }
    void SwapOnHeads() {
        if (CoinHeads()) SwapOperands();
    }
    // The swap of the multiplication and division lessons: draws Random(2) and swaps the operands when it
    // gives Value.
    void SwapIfRandomGives(std::int32_t Value) {
        if (Random(2) == Value) SwapOperands();
    }

    // Lessons started since program start, including the running one; generators vary their kinds by it,
    // by its parity or by its remainder mod 3, 4 or 6. The first lesson of a program run is odd and has
    // remainder 1.
    std::int32_t LessonRunCount() const { return RunCount; }
    bool OddRun() const { return RunCount % 2 != 0; }
    std::int32_t RunMod3() const { return RunCount % 3; }
    std::int32_t RunMod4() const { return RunCount % 4; }
    std::int32_t RunMod6() const { return RunCount % 6; }

    // A fraction over Den: X.Den := Den, a numerator drawn from Range, then Norm(X). X.Whole is kept, and a
    // numerator below Den leaves it as it is.
    void DrawFractionOver(TMixedNumber& X, std::int32_t Den, TNumeratorRange Range = TNumeratorRange::Any);

    // The way every generator draws a fraction: a denominator Random(DenChoices) + LowestDen, then the
    // numerator over it as DrawFractionOver does. The denominator after the norm may be smaller than the one
    // drawn, so a test on it also refuses fractions that reduce too far.
    void DrawFraction(TMixedNumber& X, std::int32_t DenChoices, std::int32_t LowestDen,
                      TNumeratorRange Range = TNumeratorRange::Any) {
        DrawFractionOver(X, Random(DenChoices) + LowestDen, Range);
    }

    // A second denominator 4..21 for a first one of ADen: Random(ProductBound div ADen) + 1 until it falls
    // in that range, so that the product of the two stays at ProductBound at most and the least common
    // denominator stays small.
    std::int32_t DrawSecondDenominator(std::int32_t ADen, std::int32_t ProductBound = 200);

    // The frame of a sum or difference that is to reduce: a fraction p/q drawn into A (denominator 2..11,
    // normalised; A.Whole is kept), then a factor m := 2..7 until m * q <= 22. The two fractions are then
    // built over D = m * q so that their sum or difference has the numerator S = m * p over it, which
    // reduces by m to p/q.
    TReducingFrame DrawReducingFrame();

    void DrawAgain([[maybe_unused]] TRejectionLoop& Loop) {
#ifndef NDEBUG
        if (++Loop.Attempts > RejectionLoopCap) RanAway(Loop);
#endif
    }
    bool DrawAgainIf(TRejectionLoop& Loop, bool Rejected) {
        if (Rejected) DrawAgain(Loop);
        return Rejected;
    }

  private:
    [[noreturn]] void RanAway(const TRejectionLoop& Loop) const;

    TRandomSource& Source;
    std::int32_t RunCount;
    // Which lesson and kind is at work, for the message of a rejection loop that never ends; 0 for a recipe
    // called outside a lesson, and a kind of 0 for a lesson's preparation.
    std::int32_t LessonNo;
    int ExampleKind;
};

// A lesson unit: makes the examples of one lesson. A unit that keeps state across the eight examples of a
// lesson (which cases it has shown, values drawn at the start) keeps it in its own object, which the
// lesson's start resets through PrepareLesson.
class TLessonUnit {
  public:
    virtual ~TLessonUnit() = default;
    // The lesson's start, after the kinds' order is drawn: resets the unit's state (and may draw).
    virtual void PrepareLesson(TGenerator& Gen) { (void)Gen; }
    // Fills Gen.Example (operands and operation) with one example of kind ExampleKind (1..8).
    virtual void MakeExample(TGenerator& Gen, int ExampleKind) = 0;
};

using TLessonUnitMaker = std::unique_ptr<TLessonUnit> (*)();
