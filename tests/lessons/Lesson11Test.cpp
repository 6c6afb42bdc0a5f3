// Lesson 11 through the runner: the shape of every kind in every variant that the run count and the two
// values drawn at lesson start choose, and the denominators that must differ within a lesson. Shapes are
// read off the operands and Solution, not taken from the generator's own helpers. The draws themselves,
// of the kinds on recipes shared with lessons 1 to 10 too, are pinned by golden/lesson11.txt.

#include "lessons/Lesson11.h"

#include "support/GeneratorBench.h"
#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {

// Lessons of lesson 11 from two seeds, each lesson's eight examples handed to Check together.
void SampleLessons(const std::function<void(const TLessonExamples&)>& Check) {
    for (std::uint32_t Seed : {11u, 20260111u}) SampleLessons(11, Seed, SoakRuns(2000), Check);
}

// What the lesson keeps, as it stands after the examples of E's lesson.
const Lesson11::TState& StateOf(const TSampledExample& E) {
    return UnitOf<Lesson11::TUnit>(E).State;
}

#define TRACE_EXAMPLE(E)                                                                                     \
    SCOPED_TRACE(testing::Message() << "kind " << (E).Kind << " run " << (E).RunCount << " equal-numerator " \
                                    << StateOf(E).EqualNumeratorKind << " reducible "                        \
                                    << StateOf(E).ReducibleKind << ": " << (E).A << (E).Sign << (E).B        \
                                    << " = " << (E).Solution)

enum class TDens { None, Same, Coprime, Multiple, CommonDivisor };

TDens Relation(const TMixedNumber& A, const TMixedNumber& B) {
    if (A.Num == 0 || B.Num == 0) return TDens::None;
    if (A.Den == B.Den) return TDens::Same;
    const std::int32_t g = std::gcd(A.Den, B.Den);
    if (g == 1) return TDens::Coprime;
    return g == A.Den || g == B.Den ? TDens::Multiple : TDens::CommonDivisor;
}

enum class TMaybe { No, Yes, Either };

void ExpectMaybe(TMaybe Expected, bool Actual, const char* What) {
    if (Expected != TMaybe::Either) {
        EXPECT_EQ(Actual, Expected == TMaybe::Yes) << What;
    }
}

TMaybe YesIf(bool Condition) {
    return Condition ? TMaybe::Yes : TMaybe::No;
}

struct TSpan {
    std::int32_t Low, High;
};

// What a kind shows in one lesson start. Variant names the recipe in use: the whole part and denominator
// spans belong to it and are reached at both ends over many lessons.
struct TShape {
    std::string Variant;
    bool WholeNumberLeft = false, WholeNumberRight = false;
    TDens Dens = TDens::None;
    TMaybe Crossing = TMaybe::Either; // a carry into, or a borrow from, the whole part
    TMaybe EqualNumerators = TMaybe::Either;
    TMaybe Reduces = TMaybe::Either;
    bool ReducesBelowBoth = false;
    bool WholeResult = false;
    std::int32_t MaxDenProduct = 24 * 24;
    // The whole parts of the whole-number operand (or A) and of the other operand, and the denominator of
    // a single-denominator kind; a Low above High means the span is not checked.
    TSpan First{1, 0}, Second{1, 0}, Den{1, 0};
};

TShape ExpectedShape(const TSampledExample& E) {
    const bool Odd = E.RunCount % 2 == 1;
    const std::int32_t q = E.RunCount % 4, t = E.RunCount % 3;
    const std::int32_t EqualKind = StateOf(E).EqualNumeratorKind, ReducibleKind = StateOf(E).ReducibleKind;
    TShape S;
    switch (E.Kind) {
    case 1:
        if (Odd) {
            S = {.Variant = "whole number and fraction",
                 .WholeNumberLeft = q != 3,
                 .WholeNumberRight = q == 3,
                 .Crossing = TMaybe::No,
                 .Reduces = TMaybe::No,
                 .First = {1, 6},
                 .Second = {0, 5},
                 .Den = {6, 21}};
        } else {
            S = {.Variant = "sum of one",
                 .Dens = TDens::Same,
                 .WholeResult = true,
                 .First = {0, 5},
                 .Second = {0, 5},
                 .Den = {10, 21}};
        }
        break;
    case 2:
        if (Odd) {
            S = {.Variant = "same denominator",
                 .Dens = TDens::Same,
                 .Crossing = YesIf(q == 1),
                 .EqualNumerators = YesIf(t == 1),
                 .First = {0, 5},
                 .Second = {0, 5},
                 .Den = {3, 21}};
        } else {
            S = {.Variant = "coprime",
                 .Dens = TDens::Coprime,
                 .Crossing = YesIf(q == 2),
                 .EqualNumerators = YesIf(t == 1),
                 .MaxDenProduct = 130,
                 .First = {0, 5},
                 .Second = {0, 5}};
        }
        break;
    case 3:
        S = {.Variant = "multiple",
             .Dens = TDens::Multiple,
             .Crossing = YesIf(Odd),
             .EqualNumerators = YesIf(t == 2),
             .ReducesBelowBoth = q <= 1,
             .MaxDenProduct = 200,
             .First = {0, 5},
             .Second = {0, 5}};
        break;
    case 4:
        S = {.Variant = "common divisor",
             .Dens = TDens::CommonDivisor,
             .Crossing = YesIf(!Odd),
             .EqualNumerators = YesIf(t == 0),
             .Reduces = q >= 2 ? TMaybe::Yes : TMaybe::Either,
             .MaxDenProduct = 200,
             .First = {0, 5},
             .Second = {0, 5}};
        break;
    case 5:
        if (Odd) {
            // B's fraction is A's: the whole-number result with one denominator shows it.
            S = {.Variant = "equal fractional parts",
                 .Dens = TDens::Same,
                 .WholeResult = true,
                 .First = {1, 5},
                 .Second = {0, 4},
                 .Den = {6, 21}};
        } else {
            S = {.Variant = "whole number taken from a mixed number",
                 .WholeNumberRight = true,
                 .First = {1, 5},
                 .Second = {2, 5},
                 .Den = {6, 21}};
        }
        break;
    case 6:
        S = {.Variant = "fraction taken from a whole number",
             .WholeNumberLeft = true,
             .First = {1, 6},
             .Second = {0, 5},
             .Den = {5, 21}};
        break;
    case 7:
        if (Odd) {
            S = {.Variant = "multiple",
                 .Dens = TDens::Multiple,
                 .Crossing = YesIf(q == 3),
                 .EqualNumerators = YesIf(EqualKind == 7),
                 .Reduces = ReducibleKind == 7 ? TMaybe::Yes : TMaybe::Either,
                 .First = {1, 5},
                 .Second = {0, 4}};
        } else {
            S = {.Variant = q == 2 ? "same denominator without borrow" : "same denominator with borrow",
                 .Dens = TDens::Same,
                 .Crossing = YesIf(q == 0),
                 .EqualNumerators = TMaybe::No,
                 .Reduces = ReducibleKind == 7 ? TMaybe::Yes : TMaybe::Either,
                 .First = q == 2 ? TSpan{0, 5} : TSpan{1, 5},
                 .Second = q == 2 ? TSpan{0, 5} : TSpan{0, 4},
                 .Den = {q == 2 ? 3 : 4, 22}};
        }
        break;
    default:
        S = {.Variant = "common divisor",
             .Dens = TDens::CommonDivisor,
             .Crossing = YesIf(q == 1 || q == 2),
             .EqualNumerators = EqualKind == 8 ? TMaybe::Yes : TMaybe::Either,
             .Reduces = ReducibleKind == 8 ? TMaybe::Yes : TMaybe::Either,
             .First = {1, 5},
             .Second = {0, 4}};
        break;
    }
    S.Variant = std::to_string(E.Kind) + " " + S.Variant;
    return S;
}

struct TReach {
    TSpan First{99, -1}, Second{99, -1}, Den{99, -1};
};

void Widen(TSpan& Reached, std::int32_t Value) {
    Reached.Low = std::min(Reached.Low, Value);
    Reached.High = std::max(Reached.High, Value);
}

void ExpectIn(TSpan Span, std::int32_t Value, const char* What) {
    if (Span.Low > Span.High) return;
    EXPECT_GE(Value, Span.Low) << What;
    EXPECT_LE(Value, Span.High) << What;
}

TEST(Lesson11, EveryKindKeepsItsShapeInEveryVariant) {
    std::map<std::string, std::pair<TShape, TReach>> Variants;
    std::set<std::tuple<int, std::int32_t, std::int32_t, std::int32_t>>
        RunStates; // kind, run mod 12, 7/8 kinds
    SampleLessons([&](const TLessonExamples& Lesson) {
        ASSERT_EQ(Lesson.size(), 8u);
        for (const TSampledExample& E : Lesson) {
            TRACE_EXAMPLE(E);
            ASSERT_EQ(E.Sign, SignTextOf(E.Kind <= 4 ? TOperation::Add : TOperation::Subtract));
            const bool Addition = E.Kind <= 4;
            const TShape S = ExpectedShape(E);
            RunStates.insert(
                {E.Kind, E.RunCount % 12, StateOf(E).EqualNumeratorKind, StateOf(E).ReducibleKind});

            ASSERT_EQ(E.A.Num == 0, S.WholeNumberLeft) << "whole number on the left";
            ASSERT_EQ(E.B.Num == 0, S.WholeNumberRight) << "whole number on the right";
            ASSERT_EQ(Relation(E.A, E.B), S.Dens);
            EXPECT_LE(E.A.Den * E.B.Den, S.MaxDenProduct);

            const std::int32_t WholeOfFractions = Addition ? E.Solution.Whole - E.A.Whole - E.B.Whole
                                                           : E.A.Whole - E.B.Whole - E.Solution.Whole;
            ASSERT_TRUE(WholeOfFractions == 0 || WholeOfFractions == 1);
            if (S.Dens != TDens::None) ExpectMaybe(S.Crossing, WholeOfFractions == 1, "carry or borrow");
            if (S.WholeNumberLeft != S.WholeNumberRight) {
                // A whole number and a fraction: the fraction comes through unchanged, or, taken from a
                // whole number, as its complement to 1.
                const TMixedNumber& Fraction = S.WholeNumberLeft ? E.B : E.A;
                const bool Complement = !Addition && S.WholeNumberLeft;
                EXPECT_EQ(E.Solution.Num, Complement ? Fraction.Den - Fraction.Num : Fraction.Num);
                EXPECT_EQ(E.Solution.Den, Fraction.Den);
            }

            if (S.Dens != TDens::None) {
                ExpectMaybe(S.EqualNumerators, E.A.Num == E.B.Num, "equal numerators");
                if (E.A.Num == E.B.Num && S.EqualNumerators == TMaybe::Yes) {
                    EXPECT_GT(E.A.Num, 1) << "equal numerators of 1";
                }
                const std::int32_t Lcd = std::lcm(E.A.Den, E.B.Den);
                if (!S.WholeResult) {
                    ASSERT_GT(E.Solution.Num, 0);
                    ExpectMaybe(S.Reduces, E.Solution.Den < Lcd, "reduces");
                }
                if (S.ReducesBelowBoth) {
                    EXPECT_LT(E.Solution.Den, std::min(E.A.Den, E.B.Den))
                        << "reduces below both denominators";
                }
            }
            if (S.WholeResult) {
                EXPECT_EQ(E.Solution.Num, 0) << "whole-number result";
                EXPECT_EQ(E.Solution.Whole, Addition ? E.A.Whole + E.B.Whole + 1 : E.A.Whole - E.B.Whole);
            }

            // The whole number, or A, first; the other operand second.
            const TMixedNumber& First = S.WholeNumberRight ? E.B : E.A;
            const TMixedNumber& Second = S.WholeNumberRight ? E.A : E.B;
            ExpectIn(S.First, First.Whole, "first whole part");
            ExpectIn(S.Second, Second.Whole, "second whole part");
            const std::int32_t SingleDen = S.WholeNumberLeft ? E.B.Den : E.A.Den;
            ExpectIn(S.Den, SingleDen, "denominator");
            if (!Addition) {
                EXPECT_GE(E.A.Whole - E.B.Whole, WholeOfFractions) << "the minuend is the larger";
            }

            auto& [Shape, Reach] = Variants[S.Variant];
            Shape = S;
            Widen(Reach.First, First.Whole);
            Widen(Reach.Second, Second.Whole);
            Widen(Reach.Den, SingleDen);
        }
    });
    // Every kind met every combination of run count mod 12 and the two kinds drawn at lesson start that
    // its lessons can have: mod 12 with both 7 and 8 as the reducible kind, and in odd runs both 7 and 8 as
    // the equal-numerator kind.
    EXPECT_EQ(RunStates.size(), 8u * (6 * 2 + 6 * 2 * 2));
    EXPECT_EQ(Variants.size(), 13u);
    for (const auto& [Name, Entry] : Variants) {
        SCOPED_TRACE(Name);
        const auto& [Shape, Reach] = Entry;
        for (const auto& [Span, Reached] :
             {std::pair{Shape.First, Reach.First}, {Shape.Second, Reach.Second}, {Shape.Den, Reach.Den}}) {
            if (Span.Low > Span.High) continue;
            EXPECT_EQ(Reached.Low, Span.Low);
            EXPECT_EQ(Reached.High, Span.High);
        }
    }
}

// The single denominator of a kind that keeps it off the others', 0 for a variant that records nothing.
std::int32_t SingleDenominator(const TSampledExample& E) {
    const bool Odd = E.RunCount % 2 == 1;
    switch (E.Kind) {
    case 1:
        return E.A.Num == 0 ? E.B.Den : E.A.Den;
    case 2:
        return Odd ? E.A.Den : 0;
    case 5:
        return E.A.Den;
    case 6:
        return E.B.Den;
    case 7:
        return Odd ? 0 : E.A.Den;
    default:
        return 0;
    }
}

TEST(Lesson11, SingleDenominatorsArePairwiseDifferentWithinALesson) {
    SampleLessons([&](const TLessonExamples& Lesson) {
        std::set<std::int32_t> Seen;
        std::array<std::int32_t, 5> Expected{};
        for (const TSampledExample& E : Lesson) {
            TRACE_EXAMPLE(E);
            const std::int32_t Den = SingleDenominator(E);
            if (Den == 0) continue;
            EXPECT_TRUE(Seen.insert(Den).second) << "denominator " << Den << " used twice in a lesson";
            Expected[Lesson11::UsedDenSlot(E.Kind)] = Den;
        }
        EXPECT_EQ(StateOf(Lesson.back()).UsedDen, Expected) << "recorded denominators";
    });
}

TEST(Lesson11, PreparationResetsTheStateAndDrawsTheKindsInOrder) {
    for (std::int32_t RunCount = 1; RunCount <= 40; ++RunCount) {
        SCOPED_TRACE(testing::Message() << "run " << RunCount);
        const std::uint32_t Seed = 700u + static_cast<std::uint32_t>(RunCount);
        TRandomSource Reference(Seed);
        const std::int32_t First = Reference.Random(2) + 7, Second = Reference.Random(2) + 7;
        TGeneratorBench Bench(Seed, RunCount);
        TGenerator Gen = Bench.Generator(11, 0);
        // A unit left as an earlier lesson might leave it, every field off its fresh value.
        Lesson11::TUnit Unit;
        Unit.State = {.UsedDen = {5, 6, 7, 8, 9}, .EqualNumeratorKind = 0, .ReducibleKind = 0};
        const std::uint64_t Before = Bench.Source.DrawCount();
        Unit.PrepareLesson(Gen);
        EXPECT_EQ(Unit.State.UsedDen, (std::array<std::int32_t, 5>{}));
        if (RunCount % 2 == 1) {
            EXPECT_EQ(Bench.Source.DrawCount() - Before, 2u);
            EXPECT_EQ(Unit.State.EqualNumeratorKind, First);
            EXPECT_EQ(Unit.State.ReducibleKind, Second);
        } else {
            EXPECT_EQ(Bench.Source.DrawCount() - Before, 1u) << "an even run draws no equal-numerator kind";
            EXPECT_EQ(Unit.State.EqualNumeratorKind, 8);
            EXPECT_EQ(Unit.State.ReducibleKind, First);
        }
    }
}

} // namespace
