// Lesson 11 through the runner: the shape of every kind in every variant that the run count and the two
// values drawn at lesson start choose, the denominators that must differ within a lesson, and, draw for
// draw, the steps of the kinds that run on recipes shared with lessons 1 to 10. Shapes are read off the
// operands and Solution, not taken from the generator's own helpers.

#include "lessons/Lesson11.h"

#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace {

// Lessons of lesson 11 from two seeds, each lesson's eight examples handed to Check together.
void SampleLessons(const std::function<void(const TLessonExamples&)>& Check) {
    for (std::uint32_t Seed : {11u, 20260111u}) SampleLessons(11, Seed, SoakRuns(2000), Check);
}

#define TRACE_EXAMPLE(E)                                                                                     \
    SCOPED_TRACE(testing::Message() << "kind " << (E).Kind << " run " << (E).RunCount << " equal-numerator " \
                                    << Lesson11::EqualNumeratorKind << " reducible "                         \
                                    << Lesson11::ReducibleKind << ": " << (E).A << (E).Sign << (E).B         \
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
    const std::int32_t EqualKind = Lesson11::EqualNumeratorKind, ReducibleKind = Lesson11::ReducibleKind;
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
            ASSERT_EQ(E.Sign, E.Kind <= 4 ? SignPlus : SignMinus);
            const bool Addition = E.Kind <= 4;
            const TShape S = ExpectedShape(E);
            RunStates.insert(
                {E.Kind, E.RunCount % 12, Lesson11::EqualNumeratorKind, Lesson11::ReducibleKind});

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
        EXPECT_EQ(Lesson11::UsedDen, Expected) << "recorded denominators";
    });
}

TEST(Lesson11, PreparationClearsTheDenominatorsAndDrawsTheKindsInOrder) {
    for (std::int32_t RunCount = 1; RunCount <= 40; ++RunCount) {
        SCOPED_TRACE(testing::Message() << "run " << RunCount);
        const std::uint32_t Seed = 700u + static_cast<std::uint32_t>(RunCount);
        SeedRandom(Seed);
        const std::int32_t First = Random(2) + 7, Second = Random(2) + 7;
        LessonRunCount = RunCount;
        Lesson11::UsedDen = {5, 6, 7, 8, 9};
        SeedRandom(Seed);
        const std::uint64_t Before = RandomDrawCount();
        Lesson11::PrepareLesson();
        EXPECT_EQ(Lesson11::UsedDen, (std::array<std::int32_t, 5>{}));
        if (RunCount % 2 == 1) {
            EXPECT_EQ(RandomDrawCount() - Before, 2u);
            EXPECT_EQ(Lesson11::EqualNumeratorKind, First);
            EXPECT_EQ(Lesson11::ReducibleKind, Second);
        } else {
            EXPECT_EQ(RandomDrawCount() - Before, 1u) << "an even run draws no equal-numerator kind";
            EXPECT_EQ(Lesson11::EqualNumeratorKind, 8);
            EXPECT_EQ(Lesson11::ReducibleKind, First);
        }
    }
}

// The steps of the kinds that run on recipes shared with other lessons, written out as the lesson's own
// description gives them, with every draw in its place. A recipe that drew in another order, or tested a
// caller's condition at another point, would make different examples from the same seed.
namespace Replay {

TMixedNumber A, B;

bool Used(int Kind, std::int32_t Den) {
    for (std::size_t Slot = 0; Slot < 5; ++Slot)
        if (Lesson11::RecordingKinds[Slot] != Kind && Lesson11::UsedDen[Slot] == Den) return true;
    return false;
}

bool Odd() {
    return LessonRunCount % 2 == 1;
}
std::int32_t q() {
    return LessonRunCount % 4;
}
std::int32_t t() {
    return LessonRunCount % 3;
}

// The sum's fractions against 1.
int SumAgainstOne() {
    const std::int32_t Sum = A.Num * B.Den + B.Num * A.Den, One = A.Den * B.Den;
    return Sum < One ? -1 : (Sum > One ? 1 : 0);
}

// B's numerator of the additions: equal numerators pass only above 1.
bool DrawBNumerator(bool Equal, std::int32_t Den) {
    if (Equal) {
        B = {0, A.Num, Den};
        Norm(B);
        return B.Num == A.Num && A.Num > 1;
    }
    B = {0, Random(Den - 1) + 1, Den};
    Norm(B);
    return B.Num != A.Num;
}

void Kind1() {
    if (Odd()) {
        A = {Random(6) + 1, 0, 2};
        B.Whole = Random(6);
        do {
            B.Den = Random(17) + 5;
            B.Num = Random(B.Den - 1) + 1;
            Norm(B);
        } while (B.Den <= 5 || Used(1, B.Den));
        if (q() == 3) std::swap(A, B);
    } else {
        A.Whole = Random(6);
        do {
            A.Den = Random(12) + 10;
            A.Num = Random(A.Den - 1) + 1;
            Norm(A);
        } while (A.Den <= 9 || Used(1, A.Den));
        B.Whole = Random(6);
        B = {B.Whole, A.Den - A.Num, A.Den};
    }
}

void Kind2() {
    A.Whole = Random(6);
    for (;;) {
        if (!Odd()) {
            A.Den = Random(20) + 2;
            A.Num = Random(A.Den - 1) + 1;
            Norm(A);
            std::int32_t Den = 0;
            do Den = Random(130 / A.Den) + 1;
            while (Den < 4 || Den > 21 || A.Den * Den >= 150);
            const bool NumeratorRule = DrawBNumerator(t() == 1, Den);
            B.Whole = Random(6);
            if (std::gcd(A.Den, B.Den) != 1 || !NumeratorRule) continue;
            if (q() == 0 ? SumAgainstOne() >= 0 : SumAgainstOne() <= 0) continue;
            return;
        }
        A.Den = Random(19) + 3;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 2 || Used(2, A.Den)) continue;
        B.Whole = Random(6);
        B.Den = A.Den;
        B.Num = Random(A.Den - 1) + 1;
        Norm(B);
        if (B.Den != A.Den || A.Num + B.Num == A.Den) continue;
        if (t() == 1 ? !(B.Num == A.Num && A.Num > 1) : B.Num == A.Num) continue;
        if (q() == 3 ? A.Num + B.Num >= A.Den : A.Num + B.Num <= A.Den) continue;
        return;
    }
}

void Kind3() {
    A.Whole = Random(6);
    for (;;) {
        A.Den = Random(20) + 2;
        A.Num = Random(A.Den - 1) + 1;
        Norm(A);
        if (A.Den <= 2) continue;
        std::int32_t Den = 0;
        do Den = Random(200 / A.Den) + 1;
        while (Den < 4 || Den > 21);
        const bool NumeratorRule = DrawBNumerator(t() == 2, Den);
        B.Whole = Random(6);
        const std::int32_t g = std::gcd(A.Den, B.Den);
        if (B.Den <= 2 || B.Den == A.Den || (g != A.Den && g != B.Den)) continue;
        if (!NumeratorRule) continue;
        if (Odd() ? SumAgainstOne() <= 0 : SumAgainstOne() >= 0) continue;
        if (q() <= 1) {
            const std::int32_t T = A.Num * B.Den + B.Num * A.Den, P = A.Den * B.Den;
            if (!(std::gcd(T, P) > A.Den && std::gcd(T, P) > B.Den)) continue;
        }
        return;
    }
}

void Kind4() {
    A.Whole = Random(6);
    for (;;) {
        A.Den = Random(18) + 4;
        A.Num = Random(A.Den - 3) + 1;
        Norm(A);
        if (A.Den <= 3) continue;
        std::int32_t Den = 0;
        do Den = Random(200 / A.Den) + 1;
        while (Den < 4 || Den > 21);
        const bool NumeratorRule = DrawBNumerator(t() == 0, Den);
        const std::int32_t g = std::gcd(A.Den, B.Den);
        if (B.Den <= 3 || g == 1 || g == A.Den || g == B.Den) continue;
        if (!NumeratorRule) continue;
        if (Odd() ? SumAgainstOne() >= 0 : SumAgainstOne() <= 0) continue;
        if (q() >= 2) {
            const std::int32_t C = std::lcm(A.Den, B.Den);
            const std::int32_t N = C / A.Den * A.Num + C / B.Den * B.Num;
            if (std::gcd(N, C) == 1) continue;
        }
        break;
    }
    B.Whole = Random(6);
}

void Kind5() {
    do {
        A.Den = Random(17) + 5;
        A.Num = Random(A.Den - 1) + 1;
        A.Whole = 0;
        Norm(A);
    } while (A.Den <= 5 || Used(5, A.Den));
    if (Odd()) {
        A.Whole = Random(5) + 1;
        B = {Random(A.Whole), A.Num, A.Den};
    } else {
        A.Whole = Random(4) + 2;
        B = {Random(A.Whole) + 1, 0, 2};
    }
}

void Kind6() {
    A = {Random(6) + 1, 0, 2};
    do {
        B.Den = Random(17) + 5;
        B.Num = Random(B.Den - 1) + 1;
        B.Whole = 0;
        Norm(B);
    } while (B.Den <= 4 || Used(6, B.Den));
    B.Whole = Random(A.Whole);
}

// Kind 7 in an even run: the pair recipes and the reducible-difference recipes of the subtraction lessons.
void Kind7Even() {
    const bool Borrow = q() == 0;
    for (;;) {
        if (Lesson11::ReducibleKind == 8) {
            A = {0, 0, Random(19) + 3};
            A.Num = Random(A.Den - 2) + 2;
            Norm(A);
            if (A.Den <= 2 || A.Num <= 1) continue;
            B = {0, Borrow ? Random(A.Den - A.Num - 1) + A.Num + 1 : Random(A.Num - 1) + 1, A.Den};
            Norm(B);
            if (B.Den != A.Den) continue;
        } else {
            A = {0, 0, Random(10) + 2};
            A.Num = Random(A.Den - 1) + 1;
            Norm(A);
            const std::int32_t p = A.Num, q = A.Den;
            std::int32_t m = 0;
            do m = Random(6) + 2;
            while (m * q > 22);
            const std::int32_t D = m * q, S = m * p;
            if (Borrow) {
                B = {0, Random(D - 2) + 2, D};
                A = {0, S - D + B.Num, D};
                if (A.Num <= 0) continue;
            } else {
                A = {0, Random(D - S - 1) + S + 1, D};
                B = {0, A.Num - S, D};
            }
            Norm(A);
            if (A.Den != D) continue;
            Norm(B);
            if (B.Den != D) continue;
        }
        if (Used(7, A.Den)) continue;
        break;
    }
    if (Borrow) {
        B.Whole = Random(5);
        A.Whole = Random(5 - B.Whole) + B.Whole + 1;
    } else {
        A.Whole = Random(6);
        B.Whole = Random(A.Whole + 1);
    }
}

} // namespace Replay

TEST(Lesson11, KindsOnSharedRecipesDrawExactlyAsTheirStepsSay) {
    using TReplay = void (*)();
    const std::map<int, TReplay> Replays = {{1, Replay::Kind1},    {2, Replay::Kind2}, {3, Replay::Kind3},
                                            {4, Replay::Kind4},    {5, Replay::Kind5}, {6, Replay::Kind6},
                                            {7, Replay::Kind7Even}};
    std::minstd_rand Taken(
        5); // the denominators other kinds have taken, drawn apart from the lesson's source
    for (std::int32_t RunCount = 1; RunCount <= 24; ++RunCount) {
        for (const auto& [Kind, Run] : Replays) {
            if (Kind == 7 && RunCount % 2 == 1) continue; // kind 7 of an odd run runs on no shared recipe
            for (std::uint32_t Seed = 1; Seed <= 60; ++Seed) {
                LessonRunCount = RunCount;
                Lesson11::PrepareLesson();
                Lesson11::ReducibleKind = 7 + static_cast<std::int32_t>(Seed % 2);
                for (std::size_t Slot = 0; Slot < 5; ++Slot)
                    if (Lesson11::RecordingKinds[Slot] != Kind)
                        Lesson11::UsedDen[Slot] = static_cast<std::int32_t>(Taken() % 16) + 6;
                const std::array<std::int32_t, 5> TakenDens = Lesson11::UsedDen;
                SCOPED_TRACE(testing::Message() << "kind " << Kind << " run " << RunCount << " seed " << Seed
                                                << " reducible " << Lesson11::ReducibleKind);

                SeedRandom(Seed);
                OperandA = OperandB = {7, 7, 9}; // left over from an earlier example
                Replay::A = Replay::B = {7, 7, 9};
                std::uint64_t Before = RandomDrawCount();
                Run();
                const std::uint64_t ReplayDraws = RandomDrawCount() - Before;

                Lesson11::UsedDen = TakenDens;
                SeedRandom(Seed);
                Before = RandomDrawCount();
                Lesson11::MakeExample(Kind);
                ASSERT_EQ(OperandA, Replay::A);
                ASSERT_EQ(OperandB, Replay::B);
                ASSERT_EQ(RandomDrawCount() - Before, ReplayDraws) << "draw count";
            }
        }
    }
}

} // namespace
