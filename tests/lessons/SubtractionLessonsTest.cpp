// Lessons 6 to 10: the shape of every kind (which operand is a whole number, how the denominators relate,
// borrow, reduction, equal numerators, the ranges of whole parts and denominators), and the rules that tie
// the examples of one lesson together. Borrow and reduction are read off the operands and Solution here,
// not taken from the generators' own helpers.

#include "lessons/Lesson08.h"
#include "lessons/Lesson09.h"
#include "lessons/Lesson10.h"
#include "support/GeneratorBench.h"
#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {

// What the unit TUnit keeps, as it stands after the eight examples of the lesson that made Examples.
template <class TUnit> const auto& StateOf(const TLessonExamples& Examples) {
    // Every caller reads this inside the sampling callback, while Examples is still alive; the
    // result is a reference and must not be kept past that.
    return UnitOf<TUnit>(Examples.back()).State;
}

// Cross-multiplies to compare the two fractional parts without division: 1/4 against 2/3 gives 1 *
// 3 = 3 < 2 * 4 = 8, so B's part is larger and a unit must be borrowed. The whole parts play no
// role, and equal fractions do not borrow. Both denominators must be positive.
bool Borrows(const TSampledExample& E) {
    return E.A.Num * E.B.Den < E.B.Num * E.A.Den;
}

// The fractional part of the difference, written over the least common denominator, can be reduced.
bool Reduces(const TSampledExample& E) {
    // Relies on Solution being in lowest terms. 5/6 - 1/3 is 3/6 over the common denominator 6,
    // and Solution has 1/2, so 2 < 6 says it was reduced. A difference with no fractional part
    // left is not counted as a reduction, whatever its denominators were.
    return E.Solution.Num > 0 && E.Solution.Den < std::lcm(E.A.Den, E.B.Den);
}

// How the denominators of two fractional operands relate. WholeNumberTakesPart marks rows in which
// one operand has no fraction; Relation never returns it, and ExpectShape stops before comparing
// denominators there.
enum class TDens { WholeNumberTakesPart, Same, Coprime, Multiple, CommonDivisor };

// The order of the tests matters. Equal numbers must be caught first, since their gcd equals both
// and they would pass as Multiple. Then 4 and 9 have gcd 1 (Coprime), 3 and 6 have gcd 3, which is
// one of them (Multiple), and 4 and 6 have gcd 2, which is neither (CommonDivisor).
TDens Relation(std::int32_t a, std::int32_t b) {
    if (a == b) return TDens::Same;
    const std::int32_t g = std::gcd(a, b);
    if (g == 1) return TDens::Coprime;
    return g == a || g == b ? TDens::Multiple : TDens::CommonDivisor;
}

// Either leaves the property unchecked, for kinds in which it may go both ways or is covered by a
// test of its own.
enum class TMaybe { No, Yes, Either };
// Which lessons a row applies to, by the parity of RunCount.
enum class TRuns { All, Odd, Even };

void ExpectMaybe(TMaybe Expected, bool Actual, const char* What) {
    if (Expected != TMaybe::Either) {
        EXPECT_EQ(Actual, Expected == TMaybe::Yes) << What;
    }
}

// A range of values that the examples of a kind stay within and reach at both ends.
struct TSpan {
    std::int32_t Low, High;
};

// One row of a lesson's table, filled by position, so the order of the fields is the order of the
// columns. A kind may have two rows when Runs splits it into odd and even lessons. In rows with
// WholeNumberTakesPart the fields Borrow, Reduction and EqualNumerators are not read, and the
// tables put Any there.
struct TKindShape {
    int Kind;
    TRuns Runs;
    bool AIsWholeNumber, BIsWholeNumber;
    TDens Dens;
    TMaybe Borrow, Reduction, EqualNumerators;
    TSpan AWhole, WholeDifference, Den; // A.Whole, A.Whole - B.Whole, the Den of every fractional operand
    // The condition on B.Whole is a function because its limits mostly depend on A.Whole, which a
    // fixed TSpan could not express.
    bool (*WholesOk)(const TSampledExample&);
};

bool BWholeZero(const TSampledExample& E) {
    return E.B.Whole == 0;
}
bool BWholeEqual(const TSampledExample& E) {
    return E.B.Whole == E.A.Whole;
}
bool BWholeOneBelow(const TSampledExample& E) {
    return E.B.Whole == E.A.Whole - 1;
}
bool BWholeBelow(const TSampledExample& E) {
    return E.B.Whole >= 0 && E.B.Whole < E.A.Whole;
}
bool BWholeBelowFromOne(const TSampledExample& E) {
    return E.B.Whole >= 1 && E.B.Whole < E.A.Whole;
}
// BWholeBelow alone refuses each example with A.Whole == 0, as no B.Whole from 0 up lies below it.
// The second half admits the pairs of proper fractions, such as 3/4 - 1/4.
bool BWholeBelowOrBothZero(const TSampledExample& E) {
    return BWholeBelow(E) || (E.A.Whole == 0 && E.B.Whole == 0);
}
bool BWholeUpTo(const TSampledExample& E) {
    return E.B.Whole >= 0 && E.B.Whole <= E.A.Whole;
}
bool BWholeFromOneUpTo(const TSampledExample& E) {
    return E.B.Whole >= 1 && E.B.Whole <= E.A.Whole;
}
bool BWholeFromTwoUpTo(const TSampledExample& E) {
    return E.B.Whole >= 2 && E.B.Whole <= E.A.Whole;
}
// Leaves a whole part in the difference even after a borrow: with A.Whole = 5, B.Whole is at most
// 3, and 5 1/5 - 3 2/5 = 1 4/5.
bool BWholeTwoBelowAtLeast(const TSampledExample& E) {
    return E.B.Whole >= 0 && E.B.Whole <= E.A.Whole - 2;
}
// With a borrow A.Whole is at least 1 and B.Whole below it; without one B.Whole may equal A.Whole.
bool WholesByBorrow(const TSampledExample& E) {
    // Without the stricter rule a borrow could make the difference negative: 2 1/4 - 2 3/4 is
    // below zero, while 2 1/4 - 1 3/4 = 1/2 is fine.
    return Borrows(E) ? E.A.Whole >= 1 && BWholeBelow(E) : BWholeUpTo(E);
}

// For Odd and Even two truth values are compared: with RunCount 4 the left side is false, which
// equals Runs == Odd only when Runs is Even. All accepts the example before the parity is looked
// at.
bool RunMatches(TRuns Runs, std::int32_t RunCount) {
    return Runs == TRuns::All || (RunCount % 2 == 1) == (Runs == TRuns::Odd);
}

// Both ends belong to the span. The checks are non-fatal, so one bad example reports all its
// deviations together.
void ExpectIn(TSpan Span, std::int32_t Value, const char* What) {
    EXPECT_GE(Value, Span.Low) << What;
    EXPECT_LE(Value, Span.High) << What;
}

// Checks a single example against its row. Whether the ends of the spans are ever reached cannot
// be seen from one example; ExpectReached settles that after the sampling.
void ExpectShape(const TKindShape& S, const TSampledExample& E) {
    SCOPED_TRACE(testing::Message() << "kind " << E.Kind << " run " << E.RunCount << ": " << E.A << E.Sign
                                    << E.B << " = " << E.Solution);
    EXPECT_EQ(E.Operation, TOperation::Subtract);
    // A zero numerator is what marks an operand as a whole number, here and in the denominator
    // checks below.
    EXPECT_EQ(E.A.Num == 0, S.AIsWholeNumber) << "A's form";
    EXPECT_EQ(E.B.Num == 0, S.BIsWholeNumber) << "B's form";
    ExpectIn(S.AWhole, E.A.Whole, "A's whole part");
    ExpectIn(S.WholeDifference, E.A.Whole - E.B.Whole, "difference of the whole parts");
    EXPECT_TRUE(S.WholesOk(E)) << "B's whole part";
    // The denominator of a whole number says nothing about the fractions of the kind, so it is
    // left out of the range check.
    for (const TMixedNumber* X : {&E.A, &E.B}) {
        if (X->Num != 0) ExpectIn(S.Den, X->Den, "denominator");
    }
    // Borrow, reduction and the relation of denominators describe a pair of fractions; with a
    // whole number on one side there is no such pair to judge.
    if (S.Dens == TDens::WholeNumberTakesPart) return;
    EXPECT_EQ(Relation(E.A.Den, E.B.Den), S.Dens) << "denominators";
    ExpectMaybe(S.Borrow, Borrows(E), "borrow");
    ExpectMaybe(S.Reduction, Reduces(E), "reduction");
    ExpectMaybe(S.EqualNumerators, E.A.Num == E.B.Num, "equal numerators");
}

// Starts inside out, with Low above High and both far outside the values of these lessons, so the
// first Add sets both ends.
struct TSeenSpan {
    std::int32_t Low = 1000, High = -1000;

    void Add(std::int32_t Value) {
        Low = std::min(Low, Value);
        High = std::max(High, Value);
    }
};

// Asks for equality where ExpectIn asks for bounds. A generator that drew A.Whole from 2 to 4
// where the row says 1 to 5 would pass each ExpectIn and fail here.
void ExpectReached(TSpan Expected, TSeenSpan Seen, const char* What) {
    EXPECT_EQ(Seen.Low, Expected.Low) << What;
    EXPECT_EQ(Seen.High, Expected.High) << What;
}

// Samples a lesson many times, checks each example against the rows that match its kind and run,
// and then checks that each row's spans were reached at both ends. An example that matches no row
// is not checked, so a table needs a row for each kind and, where it splits by parity, for both
// parities.
void ExpectShapes(int Lesson, const std::vector<TKindShape>& Shapes) {
    struct TSeen {
        long long Count = 0;
        TSeenSpan AWhole, WholeDifference, Den;
    };
    // Runs parallel to Shapes: Seen[i] gathers what the examples of row i showed. Rows of the same
    // kind keep separate spans.
    std::vector<TSeen> Seen(Shapes.size());
    SampleLessons(Lesson, 1, SoakRuns(3000), [&](const TLessonExamples& Examples) {
        for (const TSampledExample& E : Examples) {
            for (std::size_t i = 0; i < Shapes.size(); ++i) {
                const TKindShape& S = Shapes[i];
                if (S.Kind != E.Kind || !RunMatches(S.Runs, E.RunCount)) continue;
                ExpectShape(S, E);
                TSeen& Row = Seen[i];
                Row.Count += 1;
                Row.AWhole.Add(E.A.Whole);
                Row.WholeDifference.Add(E.A.Whole - E.B.Whole);
                for (const TMixedNumber* X : {&E.A, &E.B}) {
                    if (X->Num != 0) Row.Den.Add(X->Den);
                }
            }
        }
    });
    for (std::size_t i = 0; i < Shapes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "lesson " << Lesson << " kind " << Shapes[i].Kind << " row " << i);
        // Stops before the spans are compared: for a row that no example matched they would still
        // hold their starting values and give three misleading failures.
        ASSERT_GT(Seen[i].Count, 0);
        ExpectReached(Shapes[i].AWhole, Seen[i].AWhole, "A's whole part");
        ExpectReached(Shapes[i].WholeDifference, Seen[i].WholeDifference, "difference of the whole parts");
        ExpectReached(Shapes[i].Den, Seen[i].Den, "denominator");
    }
}

constexpr TRuns All = TRuns::All, Odd = TRuns::Odd, Even = TRuns::Even;
constexpr TMaybe No = TMaybe::No, Yes = TMaybe::Yes, Any = TMaybe::Either;
constexpr TDens WholeNumber = TDens::WholeNumberTakesPart, Same = TDens::Same, Coprime = TDens::Coprime,
                Multiple = TDens::Multiple, CommonDivisor = TDens::CommonDivisor;

// Kind, runs, A whole number, B whole number, denominators, borrow, reduction, equal numerators, A.Whole,
// A.Whole - B.Whole, denominators, B.Whole.

TEST(Lesson6Test, EveryKindHasItsShape) {
    // No kind of this lesson borrows. Kinds 7 and 8 must reduce, and their denominators start at
    // 4: with the same denominator and operands in lowest terms, 3/4 - 1/4 = 2/4 is the smallest
    // case that reduces. The other kinds with unequal numerators start at 3, since halves offer
    // only the numerator 1.
    ExpectShapes(
        6, {
               {1, All, true, false, WholeNumber, Any, Any, Any, {1, 1}, {1, 1}, {2, 21}, BWholeZero},
               {2, All, false, false, Same, No, No, Yes, {2, 4}, {1, 3}, {6, 21}, BWholeBelowFromOne},
               {3, All, false, true, WholeNumber, Any, Any, Any, {3, 5}, {0, 3}, {6, 21}, BWholeFromTwoUpTo},
               {4, All, false, false, Same, No, Any, No, {1, 5}, {0, 0}, {3, 21}, BWholeEqual},
               {5, All, false, false, Same, No, Any, No, {1, 5}, {1, 5}, {3, 21}, BWholeZero},
               {6, All, false, false, Same, No, Any, No, {2, 5}, {1, 4}, {3, 21}, BWholeBelowFromOne},
               {7, All, false, false, Same, No, Yes, No, {0, 5}, {0, 5}, {4, 22}, BWholeBelowOrBothZero},
               {8, All, false, false, Same, No, Yes, No, {0, 5}, {0, 5}, {4, 22}, BWholeBelowOrBothZero},
           });
}

// Three kinds have a difference that can be written down from the operands alone, so Solution is
// compared field by field instead of by its properties.
TEST(Lesson6Test, SmallCasesComeOutExactly) {
    bool WholeNumberTakesAllOfAWhole = false;
    SampleLessons(6, 2, 2000, [&](const TLessonExamples& Examples) {
        for (const TSampledExample& E : Examples) {
            SCOPED_TRACE(testing::Message() << "kind " << E.Kind << ": " << E.A << " - " << E.B);
            if (E.Kind == 1) {
                // A is 1 in this kind, so 1 - 3/8 must be 5/8. No reduction is expected: if B is
                // in lowest terms, Den - Num has no common factor with Den either.
                EXPECT_EQ(E.Solution, (TMixedNumber{0, E.B.Den - E.B.Num, E.B.Den}));
            }
            if (E.Kind == 2) {
                // Equal fractions cancel: 3 5/7 - 1 5/7 = 2, and a result without a fraction is
                // expected as numerator 0 over denominator 1.
                EXPECT_EQ(E.Solution, (TMixedNumber{E.A.Whole - E.B.Whole, 0, 1}));
            }
            if (E.Kind == 3) {
                // The fraction of A passes through untouched: 4 3/8 - 2 = 2 3/8. When B equals A's
                // whole part, as in 3 5/8 - 3, only 5/8 remains.
                EXPECT_EQ(E.Solution, (TMixedNumber{E.A.Whole - E.B.Whole, E.A.Num, E.A.Den}));
                // Remembers whether the sample held at least one such case, so that a generator
                // which never takes all of the whole part is noticed after the loop.
                WholeNumberTakesAllOfAWhole = WholeNumberTakesAllOfAWhole || E.Solution.Whole == 0;
            }
        }
    });
    EXPECT_TRUE(WholeNumberTakesAllOfAWhole) << "kind 3 may take the whole number equal to A's whole part";
}

// Kinds 5 and 6 always borrow and differ in what is left of the whole part: at least 1 in kind 5,
// none in kind 6. Kind 8 must borrow and reduce, and its denominators begin at 4, because a borrow
// turns 1/4 - 3/4 into 5/4 - 3/4 = 2/4.
TEST(Lesson7Test, EveryKindHasItsShape) {
    // A pair with a borrow needs A.Num >= 2 in lowest terms and a larger B.Num below the denominator, so its
    // denominator is at least 5.
    ExpectShapes(
        7, {
               {1, All, true, false, WholeNumber, Any, Any, Any, {2, 5}, {1, 4}, {2, 21}, BWholeBelowFromOne},
               {2, All, false, false, Same, No, No, Yes, {2, 5}, {1, 4}, {6, 21}, BWholeBelowFromOne},
               {3, All, false, true, WholeNumber, Any, Any, Any, {3, 5}, {0, 3}, {6, 21}, BWholeFromTwoUpTo},
               {4, All, false, false, Same, No, Any, No, {1, 5}, {0, 5}, {3, 21}, BWholeUpTo},
               {5, All, false, false, Same, Yes, Any, No, {2, 5}, {2, 5}, {5, 21}, BWholeTwoBelowAtLeast},
               {6, All, false, false, Same, Yes, Any, No, {1, 4}, {1, 1}, {5, 21}, BWholeOneBelow},
               {7, All, false, false, Same, No, Yes, No, {0, 5}, {0, 5}, {4, 22}, BWholeBelowOrBothZero},
               {8, All, false, false, Same, Yes, Yes, No, {1, 5}, {1, 5}, {4, 22}, BWholeBelow},
           });
}

// Lesson 8 takes its whole parts from the pattern WholePartOrder[kind] mod 4, so they are checked apart.
bool WholesByPattern(const TSampledExample&) {
    // Accepts everything, so that ExpectShape can call WholesOk for this lesson as for the others.
    // The spans of A.Whole and of the difference are still checked; how B.Whole depends on the
    // pattern is the matter of WholePartsFollowTheirPattern.
    return true;
}

// In the kinds with equal numerators the larger fraction is the one with the smaller denominator:
// 3/4 has to stand before 3/8.
TEST(Lesson8Test, EveryKindHasItsShape) {
    // Kinds 3 to 8 put the larger fraction first, so none of them borrows.
    ExpectShapes(
        8, {
               {1, All, true, false, WholeNumber, Any, Any, Any, {1, 5}, {1, 5}, {5, 21}, WholesByPattern},
               {2, All, false, true, WholeNumber, Any, Any, Any, {1, 5}, {0, 4}, {6, 21}, WholesByPattern},
               {3, All, false, false, Coprime, No, Any, No, {0, 5}, {0, 5}, {2, 21}, WholesByPattern},
               {4, All, false, false, Coprime, No, Any, Yes, {0, 5}, {0, 5}, {2, 21}, WholesByPattern},
               {5, All, false, false, Multiple, No, Any, No, {0, 5}, {0, 5}, {3, 21}, WholesByPattern},
               {6, All, false, false, Multiple, No, Any, Yes, {0, 5}, {0, 5}, {3, 21}, WholesByPattern},
               {7, All, false, false, CommonDivisor, No, Any, Yes, {0, 5}, {0, 5}, {4, 21}, WholesByPattern},
               {8, All, false, false, CommonDivisor, No, Any, No, {0, 5}, {0, 5}, {4, 21}, WholesByPattern},
           });
}

// For coprime denominators the product is also the least common denominator, so this bounds the
// numbers a pupil has to work with: 9 and 14 give 126 and pass, 11 and 12 give 132 and fail. The
// map lists the kinds whose rows say Coprime in the tables of the three lessons.
TEST(SubtractionLessonsTest, CoprimeDenominatorsKeepTheirProductBelow130) {
    const std::map<int, std::set<int>> CoprimeKinds{{8, {3, 4}}, {9, {3, 4}}, {10, {6}}};
    for (const auto& Entry : CoprimeKinds) {
        const int Lesson = Entry.first;
        const std::set<int>& Kinds = Entry.second;
        SampleLessons(Lesson, 3, 3000, [&](const TLessonExamples& Examples) {
            for (const TSampledExample& E : Examples) {
                if (Kinds.count(E.Kind) == 0) continue;
                EXPECT_LT(E.A.Den * E.B.Den, 130)
                    << "lesson " << Lesson << " kind " << E.Kind << ": " << E.A << " - " << E.B;
            }
        });
    }
}

// An order of kinds, from index 1, as numbers: gtest would show ExampleOrder's bytes as characters.
template <typename T> std::vector<int> Kinds(const std::array<T, 9>& Order) {
    // Converting to int also lets orders with different element types be compared with each other.
    return {Order.begin() + 1, Order.end()};
}

TEST(Lesson8Test, PreparationKeepsTheRunnersOrderForWholePartsAndDrawsAnother) {
    // The bench and the source below share the seed 7, so both yield the same sequence. The two
    // orders built here by hand are therefore the ones that StartLesson should meet: the first
    // from the runner, the second from the lesson's preparation.
    TGeneratorBench Bench(7);
    TGenerator Gen = Bench.Generator();
    Gen.BuildExampleOrder();
    const std::vector<int> RunnersOrder = Kinds(Bench.Order);
    Gen.BuildExampleOrder();
    const std::vector<int> SecondOrder = Kinds(Bench.Order);
    // If the two orders happened to be equal, the last checks could not tell which of them ended
    // up where.
    ASSERT_NE(RunnersOrder, SecondOrder);

    TRandomSource Source(7);
    TLessonRun Run(Source);
    TRecordingView View;
    ASSERT_TRUE(StartLesson(Run, View, {8, "Маша"}, 32));
    EXPECT_EQ(Kinds(Run.UnitAs<Lesson08::TUnit>().State.WholePartOrder), RunnersOrder);
    EXPECT_EQ(Kinds(Run.ExampleOrder), SecondOrder);
}

// The pattern of an example is WholePartOrder[kind] mod 4. With kind 5 and an entry of 6 the
// pattern is 2, so the third row of group 3 applies: A.Whole from 1 to 5 and B.Whole 0.
TEST(Lesson8Test, WholePartsFollowTheirPattern) {
    // Every pattern, as ranges of A.Whole, B.Whole and their difference that are reached at both ends.
    struct TPattern {
        int KindGroup; // 1, 2, or 3 for kinds 3 to 8
        std::set<int> Patterns;
        std::int32_t ALow, AHigh, BLow, BHigh, DiffLow, DiffHigh;
    };
    const std::vector<TPattern> Table{
        {1, {0}, 1, 1, 0, 0, 1, 1}, {1, {1}, 2, 5, 1, 4, 1, 1},    {1, {2}, 2, 5, 0, 0, 2, 5},
        {1, {3}, 3, 5, 1, 3, 2, 4}, {2, {0, 1}, 1, 5, 1, 5, 0, 0}, {2, {2, 3}, 2, 5, 1, 4, 1, 4},
        {3, {0}, 0, 0, 0, 0, 0, 0}, {3, {1}, 1, 5, 1, 5, 0, 0},    {3, {2}, 1, 5, 0, 0, 1, 5},
        {3, {3}, 2, 5, 1, 4, 1, 4},
    };
    // Impossible starting values, replaced by the first example of a row and kind.
    struct TSeen {
        std::int32_t ALow = 99, AHigh = -1, BLow = 99, BHigh = -1, DiffLow = 99, DiffHigh = -99;
    };
    std::map<std::pair<std::size_t, int>, TSeen> Seen; // by row and kind
    SampleLessons(8, 4, 3000, [&](const TLessonExamples& Examples) {
        const std::array<std::int32_t, 9>& WholePartOrder = StateOf<Lesson08::TUnit>(Examples).WholePartOrder;
        std::set<std::int32_t> Order(WholePartOrder.begin() + 1, WholePartOrder.end());
        // In a permutation of 1 to 8 each remainder mod 4 occurs exactly twice, so a lesson shows
        // each pattern in two of its kinds. A failure ends the callback for this lesson, not the
        // sampling.
        ASSERT_EQ(Order, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8})) << "not a permutation";
        for (const TSampledExample& E : Examples) {
            const int Pattern = WholePartOrder[static_cast<std::size_t>(E.Kind)] % 4;
            // Kinds 3 to 8 share their rows, so they all fall into group 3.
            const int Group = std::min(E.Kind, 3);
            for (std::size_t Row = 0; Row < Table.size(); ++Row) {
                const TPattern& P = Table[Row];
                if (P.KindGroup != Group || P.Patterns.count(Pattern) == 0) continue;
                SCOPED_TRACE(testing::Message()
                             << "kind " << E.Kind << " pattern " << Pattern << ": " << E.A << " - " << E.B);
                const std::int32_t Diff = E.A.Whole - E.B.Whole;
                EXPECT_TRUE(E.A.Whole >= P.ALow && E.A.Whole <= P.AHigh);
                EXPECT_TRUE(E.B.Whole >= P.BLow && E.B.Whole <= P.BHigh);
                EXPECT_TRUE(Diff >= P.DiffLow && Diff <= P.DiffHigh);
                // The first access creates the entry with its starting values. The kind is part of
                // the key so that one kind's extremes cannot stand in for another's.
                TSeen& S = Seen[{Row, E.Kind}];
                S.ALow = std::min(S.ALow, E.A.Whole);
                S.AHigh = std::max(S.AHigh, E.A.Whole);
                S.BLow = std::min(S.BLow, E.B.Whole);
                S.BHigh = std::max(S.BHigh, E.B.Whole);
                S.DiffLow = std::min(S.DiffLow, Diff);
                S.DiffHigh = std::max(S.DiffHigh, Diff);
            }
        }
    });
    for (std::size_t Row = 0; Row < Table.size(); ++Row) {
        const TPattern& P = Table[Row];
        const std::vector<int> Kinds =
            P.KindGroup < 3 ? std::vector<int>{P.KindGroup} : std::vector<int>{3, 4, 5, 6, 7, 8};
        // Each kind of group 3 must reach the ends of each pattern by itself.
        for (int Kind : Kinds) {
            SCOPED_TRACE(testing::Message() << "row " << Row << " kind " << Kind);
            // Must come before the lookup below, which would add an empty entry for a missing key
            // and compare its starting values with the table.
            ASSERT_EQ(Seen.count({Row, Kind}), 1u) << "pattern never used";
            const TSeen& S = Seen[{Row, Kind}];
            EXPECT_EQ(S.ALow, P.ALow);
            EXPECT_EQ(S.AHigh, P.AHigh);
            EXPECT_EQ(S.BLow, P.BLow);
            EXPECT_EQ(S.BHigh, P.BHigh);
            EXPECT_EQ(S.DiffLow, P.DiffLow);
            EXPECT_EQ(S.DiffHigh, P.DiffHigh);
        }
    }
}

// Each remainder occurs under exactly two kinds: 0 under 6 and 8, 1 under 5 and 7, 2 under 6 and
// 7, 3 under 5 and 8. Kinds 3 and 4 are skipped: with coprime denominators and operands in lowest
// terms nothing cancels, as in 2/3 - 1/4 = 5/12.
TEST(Lesson8Test, WhichDifferencesReduceFollowsTheRunCountModFour) {
    // Kind -> the values of LessonRunCount mod 4 in which its difference reduces.
    const std::map<int, std::set<int>> ReducesWhen{{5, {1, 3}}, {6, {0, 2}}, {7, {1, 2}}, {8, {0, 3}}};
    SampleLessons(8, 5, 3000, [&](const TLessonExamples& Examples) {
        int Reducing = 0;
        for (const TSampledExample& E : Examples) {
            if (E.Kind < 5) continue;
            const bool Expected = ReducesWhen.at(E.Kind).count(E.RunCount % 4) == 1;
            EXPECT_EQ(Reduces(E), Expected) << "kind " << E.Kind << " run " << E.RunCount << ": " << E.A
                                            << " - " << E.B << " = " << E.Solution;
            Reducing += Reduces(E) ? 1 : 0;
        }
        EXPECT_EQ(Reducing, 2) << "two of kinds 5 to 8 reduce in every lesson";
    });
}

TEST(Lesson8Test, NumeratorOneIsRefusedByOneKindInEachRunOfThree) {
    // Kind -> LessonRunCount mod 3 of the runs in which it refuses the numerator 1.
    const std::map<int, int> RefusedWhen{{4, 1}, {6, 2}, {7, 0}};
    std::map<int, int> OnesElsewhere;
    SampleLessons(8, 6, 3000, [&](const TLessonExamples& Examples) {
        for (const TSampledExample& E : Examples) {
            const auto Refusal = RefusedWhen.find(E.Kind);
            // Looking at A's numerator is enough, because the three kinds in the map have equal
            // numerators.
            if (Refusal == RefusedWhen.end() || E.A.Num != 1) continue;
            EXPECT_NE(E.RunCount % 3, Refusal->second) << "kind " << E.Kind << ": " << E.A << " - " << E.B;
            OnesElsewhere[E.Kind] += 1;
        }
    });
    // Without this the test would also pass for a generator that never shows the numerator 1 at
    // all. A kind that never did gets the count 0 from the map and fails.
    for (const auto& [Kind, Residue] : RefusedWhen)
        EXPECT_GT(OnesElsewhere[Kind], 0) << "kind " << Kind << " may show the numerator 1 in other runs";
}

// Borrow is Any for kinds 3 to 8 because it depends on the examples before;
// BorrowsAreBalancedOverTheLesson checks it. A.Whole may be 0 only in an example that does not
// borrow, which WholesByBorrow enforces.
TEST(Lesson9Test, EveryKindHasItsShape) {
    ExpectShapes(
        9, {
               {1, All, true, false, WholeNumber, Any, Any, Any, {1, 6}, {1, 6}, {5, 21}, BWholeBelow},
               {2, All, false, true, WholeNumber, Any, Any, Any, {2, 5}, {0, 4}, {6, 21}, BWholeFromOneUpTo},
               {3, All, false, false, Coprime, Any, Any, No, {0, 5}, {0, 5}, {2, 21}, WholesByBorrow},
               {4, All, false, false, Coprime, Any, Any, Yes, {0, 5}, {0, 5}, {2, 21}, WholesByBorrow},
               {5, All, false, false, Multiple, Any, Any, No, {0, 5}, {0, 5}, {3, 21}, WholesByBorrow},
               {6, All, false, false, Multiple, Any, Any, Yes, {0, 5}, {0, 5}, {3, 21}, WholesByBorrow},
               {7, All, false, false, CommonDivisor, Any, Any, Yes, {0, 5}, {0, 5}, {4, 21}, WholesByBorrow},
               {8, All, false, false, CommonDivisor, Any, Any, No, {0, 5}, {0, 5}, {4, 21}, WholesByBorrow},
           });
}

// For the order 7, 3, 5, 8, 4, 6: kind 7 borrows (0 < 3), 3 does not (1 < 1 fails), 5 does (1 <
// 2), 8 does (2 < 3), and 4 and 6 find 3 made and do not. The total is 3. With 7 and 8 first, two
// borrows are made and all limits of the rest are used up, so the total is 2.
TEST(Lesson9Test, BorrowsAreBalancedOverTheLesson) {
    // A kind must borrow exactly while fewer borrows than its limit have been made in the lesson.
    const std::map<int, int> BorrowLimit{{3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {8, 3}};
    std::set<int> Totals;
    SampleLessons(9, 7, 3000, [&](const TLessonExamples& Examples) {
        int Made = 0;
        bool First = true;
        for (const TSampledExample& E : Examples) {
            if (E.Kind < 3) continue;
            SCOPED_TRACE(testing::Message()
                         << "kind " << E.Kind << " after " << Made << " borrows: " << E.A << " - " << E.B);
            if (First) {
                EXPECT_TRUE(Borrows(E)) << "the first of kinds 3 to 8 borrows";
            }
            First = false;
            // Compared with the borrows made before this example, so Made may be raised only
            // afterwards.
            EXPECT_EQ(Borrows(E), Made < BorrowLimit.at(E.Kind));
            Made += Borrows(E) ? 1 : 0;
        }
        EXPECT_GE(Made, 2);
        EXPECT_LE(Made, 3);
        EXPECT_EQ(StateOf<Lesson09::TUnit>(Examples).BorrowCount, Made);
        EXPECT_EQ(StateOf<Lesson09::TUnit>(Examples).Kinds5to8Made, 4);
        Totals.insert(Made);
    });
    // Both totals have to turn up in the sample; a generator stuck on one of them would satisfy
    // the bounds above.
    EXPECT_EQ(Totals, (std::set<int>{2, 3}));
}

TEST(Lesson9Test, ARejectedReducibleAttemptSparesTheLateReduction) {
    // The fourth of kinds 5 to 8 must reduce only when no attempt before it, accepted or not, found a
    // reducible difference; so some lessons end without a single reducible example among them.
    int WithoutReducible = 0;
    SampleLessons(9, 8, 3000, [&](const TLessonExamples& Examples) {
        // Holds after each lesson, with or without a reducible example on show, because a rejected
        // attempt sets the flag too.
        EXPECT_TRUE(StateOf<Lesson09::TUnit>(Examples).ReducibleSeen);
        const bool AnyReduces = std::any_of(Examples.begin(), Examples.end(), [](const TSampledExample& E) {
            return E.Kind >= 5 && Reduces(E);
        });
        WithoutReducible += AnyReduces ? 0 : 1;
    });
    EXPECT_GT(WithoutReducible, 0);
}

TEST(Lesson9Test, PreparationResetsTheBalanceWithoutDrawing) {
    TGeneratorBench Bench(9);
    TGenerator Gen = Bench.Generator(9, 0);
    // A unit left as a finished lesson leaves it, every field off its fresh value.
    Lesson09::TUnit Unit;
    Unit.State = {.Kinds5to8Made = 4, .BorrowCount = 3, .ReducibleSeen = true};
    // Taken just before the call, so the comparison at the end covers PrepareLesson alone. An
    // extra draw there would shift the random sequence for the examples that follow.
    const std::uint64_t Before = Bench.Source.DrawCount();
    Unit.PrepareLesson(Gen);
    EXPECT_EQ(Unit.State.Kinds5to8Made, 0);
    EXPECT_EQ(Unit.State.BorrowCount, 0);
    EXPECT_FALSE(Unit.State.ReducibleSeen);
    EXPECT_EQ(Bench.Source.DrawCount(), Before);
}

// The rows split by parity trade places between runs: in odd runs kind 5 must reduce, in even runs
// kind 4 must. Kind 6 borrows in even runs only. Kinds 7 and 8 leave borrow and reduction open
// here, since those are promised for the pair and not for either kind.
TEST(Lesson10Test, EveryKindHasItsShape) {
    ExpectShapes(
        10, {
                {1, All, true, false, WholeNumber, Any, Any, Any, {1, 6}, {1, 6}, {5, 21}, BWholeBelow},
                {2, All, false, true, WholeNumber, Any, Any, Any, {2, 5}, {0, 4}, {6, 21}, BWholeFromOneUpTo},
                {3, All, false, false, Same, No, No, Yes, {2, 5}, {1, 4}, {6, 21}, BWholeBelowFromOne},
                {4, Odd, false, false, Same, No, Any, No, {0, 5}, {0, 5}, {3, 21}, BWholeUpTo},
                {4, Even, false, false, Same, No, Yes, No, {0, 5}, {0, 5}, {4, 22}, BWholeUpTo},
                {5, Odd, false, false, Same, Yes, Yes, No, {1, 5}, {1, 5}, {4, 22}, BWholeBelow},
                {5, Even, false, false, Same, Yes, Any, No, {1, 5}, {1, 5}, {5, 21}, BWholeBelow},
                {6, Odd, false, false, Coprime, No, Any, Any, {1, 5}, {1, 5}, {2, 21}, BWholeBelow},
                {6, Even, false, false, Coprime, Yes, Any, Any, {1, 5}, {1, 5}, {2, 21}, BWholeBelow},
                {7, All, false, false, Multiple, Any, Any, Any, {1, 5}, {1, 5}, {3, 21}, BWholeBelow},
                {8, All, false, false, CommonDivisor, Any, Any, Any, {1, 5}, {1, 5}, {4, 21}, BWholeBelow},
            });
}

TEST(Lesson10Test, TheKindDrawnAtLessonStartHasEqualNumerators) {
    std::set<int> Drawn;
    std::map<int, int> EqualByChance; // the two other kinds draw B's numerator at random, with no test
    SampleLessons(10, 9, 3000, [&](const TLessonExamples& Examples) {
        const std::int32_t EqualNumeratorKind = StateOf<Lesson10::TUnit>(Examples).EqualNumeratorKind;
        Drawn.insert(EqualNumeratorKind);
        for (const TSampledExample& E : Examples) {
            if (E.Kind < 6) continue;
            if (E.Kind == EqualNumeratorKind) {
                EXPECT_EQ(E.A.Num, E.B.Num) << "kind " << E.Kind << ": " << E.A << " - " << E.B;
            } else if (E.A.Num == E.B.Num) {
                EqualByChance[E.Kind] += 1;
            }
        }
    });
    EXPECT_EQ(Drawn, (std::set<int>{6, 7, 8}));
    // The kinds that were not drawn may still get equal numerators by accident. Finding such cases
    // shows that equality is not filtered out of them.
    for (int Kind : {6, 7, 8}) EXPECT_GT(EqualByChance[Kind], 0) << "kind " << Kind;
}

// Examples come in the order of the lesson, so First is whichever of the two kinds was made
// earlier, be it 7 or 8.
TEST(Lesson10Test, KindsSevenAndEightTogetherShowABorrowAndAReduction) {
    SampleLessons(10, 10, 3000, [](const TLessonExamples& Examples) {
        std::vector<TSampledExample> Pair;
        for (const TSampledExample& E : Examples)
            if (E.Kind >= 7) Pair.push_back(E);
        ASSERT_EQ(Pair.size(), 2u);
        const TSampledExample &First = Pair[0], &Second = Pair[1];
        SCOPED_TRACE(testing::Message()
                     << First.A << " - " << First.B << ", then " << Second.A << " - " << Second.B);
        EXPECT_TRUE(Borrows(First) || Borrows(Second));
        EXPECT_TRUE(Reduces(First) || Reduces(Second));
        const Lesson10::TState& State = StateOf<Lesson10::TUnit>(Examples);
        EXPECT_EQ(State.Kinds7and8Made, 2);
        EXPECT_EQ(State.BorrowsShown, (Borrows(First) ? 1 : 0) + (Borrows(Second) ? 1 : 0));
        // At the end of the lesson the flag speaks for the second example alone: if the first
        // reduces and the second does not, it is false, although the pair has shown a reduction.
        // BorrowsShown, in contrast, counts over both.
        EXPECT_EQ(State.ReducibleShown, Reduces(Second));
    });
}

TEST(Lesson10Test, PreparationResetsTheStateAndDrawsTheEqualNumeratorKind) {
    std::set<std::int32_t> Drawn;
    for (std::uint32_t Seed = 1; Seed <= 30; ++Seed) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed);
        // A second source with the same seed foretells the draw: Random(3) gives 0, 1 or 2, and
        // adding 6 makes it one of the kinds 6 to 8.
        TRandomSource Reference(Seed);
        const std::int32_t Expected = Reference.Random(3) + 6;
        TGeneratorBench Bench(Seed);
        TGenerator Gen = Bench.Generator(10, 0);
        // A unit left as a finished lesson leaves it, every field off its fresh value.
        Lesson10::TUnit Unit;
        Unit.State = {
            .EqualNumeratorKind = 0, .Kinds7and8Made = 2, .BorrowsShown = 2, .ReducibleShown = true};
        const std::uint64_t Before = Bench.Source.DrawCount();
        Unit.PrepareLesson(Gen);
        // Exactly one draw is allowed, the one that chooses the kind.
        EXPECT_EQ(Bench.Source.DrawCount() - Before, 1u);
        EXPECT_EQ(Unit.State.EqualNumeratorKind, Expected);
        EXPECT_EQ(Unit.State.Kinds7and8Made, 0);
        EXPECT_EQ(Unit.State.BorrowsShown, 0);
        EXPECT_FALSE(Unit.State.ReducibleShown);
        Drawn.insert(Unit.State.EqualNumeratorKind);
    }
    EXPECT_EQ(Drawn, (std::set<std::int32_t>{6, 7, 8}));
}

} // namespace
