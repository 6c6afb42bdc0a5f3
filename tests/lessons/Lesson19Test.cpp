// Lesson 19: its own addition and subtraction recipes, each with every combination of its options, and the
// lesson through the runner: which shape each kind shows in which run, the six switches that share out the
// special cases, and the denominators that kinds 2 and 4 must not share.

#include "lessons/Lesson19.h"
#include "lessons/FractionRelations.h"

#include "ProductShapes.h"
#include "support/GeneratorBench.h"
#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using TRelation = TDenominatorRelation;

// X is taken by value, so normalizing it in place leaves the caller's number as it was.
TMixedNumber Normal(TMixedNumber X) {
    NormalizeMixed(X, X);
    return X;
}

// The sum comes back normalized, so its denominator can be compared directly: 1/6 + 3/10 gives
// 7/15.
TMixedNumber SumOf(const TMixedNumber& A, const TMixedNumber& B) {
    return Normal(AddMixed(A, B));
}

// Expects A to be no smaller than B; ExpectDifference uses the result to check that the difference
// is above zero.
TMixedNumber DifferenceOf(const TMixedNumber& A, const TMixedNumber& B) {
    return Normal(SubtractMixed(A, B));
}

// The result's fraction, once the pupil has written it over the least common denominator, still reduces.
bool ReducesBelowLcd(const TMixedNumber& A, const TMixedNumber& B, const TMixedNumber& Result) {
    // A whole result is excluded by Num > 0, as it has no fraction to reduce. 1/6 + 3/10 = 7/15
    // counts because 15 is below the lcm 30; 1/6 + 3/4 = 11/12 does not, because 12 is the lcm
    // itself.
    return Result.Num > 0 && Result.Den < Lcm(A.Den, B.Den);
}

// A - B takes a unit from the whole part: A's fraction (0 for a whole number) is below B's.
bool Borrows(const TMixedNumber& A, const TMixedNumber& B) {
    // Cross-multiplying compares the fractions without dividing. For 3 1/4 - 1 2/3 it compares 1 *
    // 3 with 2 * 4, and 3 < 8 means a borrow; equal fractions need none.
    return A.Num * B.Den < B.Num * A.Den;
}

// Circles of the operand picture: one per unit and one for the fraction.
std::int32_t Circles(const TMixedNumber& X) {
    return X.Whole + (X.Num > 0 ? 1 : 0);
}

// Tests the quotient as a single uncancelled fraction. 1 1/2 divided by 2 1/4 is written 3 * 4
// over 2 * 9, and the gcd of 12 and 18 is 6, so it reduces; 1 1/2 divided by 1 2/3 gives 9 over
// 10, which does not.
bool QuotientReducesAsWritten(const TMixedNumber& A, const TMixedNumber& B) {
    return Gcd(ImproperNumerator(A) * B.Den, A.Den * ImproperNumerator(B)) > 1;
}

// B must not be zero, since Bottom would then be 0 and the remainder undefined. 2 1/2 divided by 1
// 1/4 gives 20 over 10 and counts as whole.
bool QuotientIsWhole(const TMixedNumber& A, const TMixedNumber& B) {
    const std::int32_t Top = ImproperNumerator(A) * B.Den, Bottom = A.Den * ImproperNumerator(B);
    return Top % Bottom == 0;
}

// Ignores the whole part and compares the fraction as stored, so 2 3/10 matches 3 over 10 but 6/20
// would not.
bool FractionIs(const TMixedNumber& X, std::int32_t Num, std::int32_t Den) {
    return X.Num == Num && X.Den == Den;
}

#define TRACE_OPERANDS(A, B) SCOPED_TRACE(testing::Message() << (A) << ' ' << (B))

// ---- the recipes on their own -------------------------------------------------------------------------

struct TRecipeCase {
    // The name goes into the failure trace, Make leaves its operands in the generator's A and B,
    // and Check then judges those two numbers.
    std::string Name;
    std::function<void(TGenerator& Gen)> Make;
    std::function<void(const TMixedNumber& A, const TMixedNumber& B)> Check;
    // An example at the edge of the recipe's case that must come up among the attempts; empty for none.
    std::function<bool(const TMixedNumber& A, const TMixedNumber& B)> ComesUp{};
};

// A whole part of 0 is allowed, so a plain fraction passes as either operand.
void ExpectWholes(const TMixedNumber& A, const TMixedNumber& B, std::int32_t Highest) {
    EXPECT_GE(A.Whole, 0);
    EXPECT_LE(A.Whole, Highest);
    EXPECT_GE(B.Whole, 0);
    EXPECT_LE(B.Whole, Highest);
}

// A sum of two fractions with the given relation of denominators, numerators and carry. CarryMeansAbove:
// the fractions must add up to more than 1 with a carry (otherwise exactly 1 counts).
void ExpectSum(const TMixedNumber& A, const TMixedNumber& B, TRelation Relation, bool EqualNumerators,
               bool Carry, bool CarryMeansAbove) {
    // A failed ASSERT leaves only this helper, not the test; the attempt loop stops because it
    // looks for failures itself.
    ASSERT_GT(A.Num, 0);
    ASSERT_GT(B.Num, 0);
    EXPECT_EQ(DenominatorRelation(A.Den, B.Den), Relation);
    EXPECT_EQ(A.Num == B.Num, EqualNumerators);
    // Only the fraction parts count here, as the whole parts may already exceed 1. A negative
    // result means a sum below 1, zero a sum of exactly 1.
    const int Sum = CompareFractionSumWithOne(A, B);
    if (!Carry) {
        EXPECT_LT(Sum, 0);
    } else if (CarryMeansAbove) {
        // Fractions in lowest terms with different denominators cannot add up to exactly 1, so for
        // such recipes a carry has to mean a sum above 1.
        EXPECT_GT(Sum, 0);
    } else {
        EXPECT_GE(Sum, 0);
    }
    // With whole parts of at most 4 and two proper fractions, the sum stays below 10.
    ExpectWholes(A, B, 4);
}

void ExpectDifference(const TMixedNumber& A, const TMixedNumber& B, TRelation Relation, bool Borrow,
                      bool Reduce) {
    ASSERT_GT(A.Num, 0);
    ASSERT_GT(B.Num, 0);
    EXPECT_EQ(DenominatorRelation(A.Den, B.Den), Relation);
    EXPECT_EQ(Borrows(A, B), Borrow);
    const TMixedNumber Difference = DifferenceOf(A, B);
    // Rules out equal operands as well as a negative result, which matters without a borrow, where
    // both whole parts may be the same.
    EXPECT_GT(ImproperNumerator(Difference), 0);
    if (Reduce) {
        // Checked only when a reduction is required; otherwise the difference may reduce or not.
        EXPECT_TRUE(ReducesBelowLcd(A, B, Difference)) << "difference " << Difference;
    }
    EXPECT_LE(A.Whole, 5);
    EXPECT_GE(B.Whole, 0);
    // A borrow takes one unit from A, so B's whole part must be smaller: 3 1/4 - 3 2/3 would be
    // negative. Since B.Whole is at least 0, this also forces A.Whole to be at least 1.
    EXPECT_LE(B.Whole, Borrow ? A.Whole - 1 : A.Whole);
}

// The recipes' options as the loops below name them.
TNumerators NumeratorsOf(bool Equal) {
    // The case loops run over plain bools, which also build the case names; this and the next
    // three helpers turn them into the recipes' option types.
    return Equal ? TNumerators::Equal : TNumerators::Different;
}
TCarry CarryOf(bool Carry) {
    return Carry ? TCarry::With : TCarry::Without;
}
TBorrow BorrowOf(bool Borrow) {
    return Borrow ? TBorrow::With : TBorrow::Without;
}
// The false side is Any, not a ban: such a recipe may still produce a result that reduces.
TReduction ReductionOf(bool Reduce) {
    return Reduce ? TReduction::Required : TReduction::Any;
}

// Builds one case per recipe and option combination. The closures capture by value because they
// run after the loop variables and Fresh have gone out of scope.
std::vector<TRecipeCase> RecipeCases() {
    using namespace Lesson19;
    // Each closure that needs a state holds its own const copy, so one attempt cannot pass
    // denominators on to the next through it.
    const TState Fresh{}; // no denominators to avoid yet
    std::vector<TRecipeCase> Cases;
    for (bool Equal : {false, true}) {
        for (bool Carry : {false, true}) {
            const std::string Options = std::string(Equal ? " equal" : "") + (Carry ? " carry" : "");
            Cases.push_back(
                {"AddSameDenominators" + Options,
                 [=](TGenerator& Gen) { AddSameDenominators(Gen, NumeratorsOf(Equal), CarryOf(Carry)); },
                 [=](const TMixedNumber& A, const TMixedNumber& B) {
                     // The last argument is false because equal denominators can reach exactly 1,
                     // which counts as a carry here.
                     ExpectSum(A, B, TRelation::Equal, Equal, Carry, false);
                     EXPECT_GE(A.Den, 6);
                 }});
            // With the carry a sum of exactly 1 counts, as in 2/7 + 5/7.
            if (Carry && !Equal)
                Cases.back().ComesUp = [](const TMixedNumber& A, const TMixedNumber& B) {
                    // Equal numerators have no such edge: n/d + n/d = 1 needs d = 2n, which in
                    // lowest terms is 1/2, while this recipe's denominators start at 6.
                    return CompareFractionSumWithOne(A, B) == 0;
                };
            Cases.push_back({"AddSharedFactorDenominators" + Options,
                             [=](TGenerator& Gen) {
                                 AddSharedFactorDenominators(Gen, Fresh, NumeratorsOf(Equal), CarryOf(Carry));
                             },
                             [=](const TMixedNumber& A, const TMixedNumber& B) {
                                 ExpectSum(A, B, TRelation::CommonDivisor, Equal, Carry, true);
                             }});
            for (bool Reduce : {false, true}) {
                Cases.push_back({"AddMultipleDenominators" + Options + (Reduce ? " reduce" : ""),
                                 [=](TGenerator& Gen) {
                                     AddMultipleDenominators(Gen, NumeratorsOf(Equal), CarryOf(Carry),
                                                             ReductionOf(Reduce));
                                 },
                                 [=](const TMixedNumber& A, const TMixedNumber& B) {
                                     ExpectSum(A, B, TRelation::Multiple, Equal, Carry, true);
                                     // Excludes halves, the smaller of the two denominators being
                                     // at least 3.
                                     EXPECT_GE(std::min(A.Den, B.Den), 3);
                                     const TMixedNumber Sum = SumOf(A, B);
                                     // Below both denominators, not merely below their lcm.
                                     if (Reduce) {
                                         // When one denominator is a multiple of the other, the
                                         // lcm is the larger one, so a test against the lcm would
                                         // be weaker. 1/3 + 5/12 = 3/4 is below 12 but not below 3
                                         // and fails; 1/3 + 1/6 = 1/2 passes.
                                         EXPECT_LT(Sum.Den, std::min(A.Den, B.Den)) << Sum;
                                     }
                                 }});
            }
        }
    }
    for (bool Carry : {false, true}) {
        Cases.push_back({std::string("AddReducingSum") + (Carry ? " carry" : ""),
                         [=](TGenerator& Gen) { AddReducingSum(Gen, Fresh, CarryOf(Carry)); },
                         [=](const TMixedNumber& A, const TMixedNumber& B) {
                             // Passing A.Num == B.Num as the expected value makes that check
                             // always hold, because this recipe has no option for its numerators.
                             ExpectSum(A, B, TRelation::CommonDivisor, A.Num == B.Num, Carry, true);
                             EXPECT_FALSE(A.Num == 1 && B.Num == 1) << "two unit fractions";
                             EXPECT_LE(A.Den, 12);
                             // SumReduces and the test's own arithmetic must both find that the
                             // sum reduces, so a disagreement between them shows up.
                             EXPECT_TRUE(SumReduces(A, B));
                             EXPECT_TRUE(ReducesBelowLcd(A, B, SumOf(A, B)));
                         }});
        // 1/6 + 3/10 = 5/30 + 9/30 reduces to 7/15 (while 1/6 + 3/4 = 11/12 would not).
        if (!Carry)
            Cases.back().ComesUp = [](const TMixedNumber& A, const TMixedNumber& B) {
                // Either operand may hold either fraction, and FractionIs ignores whole parts, so
                // 2 3/10 + 1 1/6 counts as the edge example too.
                return (FractionIs(A, 1, 6) && FractionIs(B, 3, 10)) ||
                       (FractionIs(A, 3, 10) && FractionIs(B, 1, 6));
            };
    }
    Cases.push_back({"SubFractionFromWhole", [](TGenerator& Gen) { SubFractionFromWhole(Gen); },
                     [](const TMixedNumber& A, const TMixedNumber& B) {
                         EXPECT_EQ(A.Num, 0);
                         EXPECT_EQ(A.Den, 2) << "a whole number of this kind is carried over 2";
                         EXPECT_GE(A.Whole, 1);
                         EXPECT_LE(A.Whole, 6);
                         EXPECT_GT(B.Num, 0);
                         EXPECT_GE(B.Den, 5);
                         // A strictly smaller whole part keeps the difference positive whatever
                         // B's fraction is: from 1 only a plain fraction such as 4/5 can be taken.
                         EXPECT_LT(B.Whole, A.Whole);
                     }});
    for (bool Reduce : {false, true}) {
        const std::string Options = Reduce ? " reduce" : "";
        Cases.push_back({"SubSameDenominators" + Options,
                         [=](TGenerator& Gen) { SubSameDenominators(Gen, ReductionOf(Reduce)); },
                         [=](const TMixedNumber& A, const TMixedNumber& B) {
                             // With equal denominators the borrow is not an option but a recipe of
                             // its own, so false is fixed here and true in the next case.
                             ExpectDifference(A, B, TRelation::Equal, false, Reduce);
                         }});
        Cases.push_back({"SubSameDenominatorsBorrow" + Options,
                         [=](TGenerator& Gen) { SubSameDenominatorsBorrow(Gen, ReductionOf(Reduce)); },
                         [=](const TMixedNumber& A, const TMixedNumber& B) {
                             ExpectDifference(A, B, TRelation::Equal, true, Reduce);
                         }});
        for (bool Equal : {false, true}) {
            for (bool Borrow : {false, true}) {
                const std::string More =
                    std::string(Equal ? " equal" : "") + (Borrow ? " borrow" : "") + Options;
                Cases.push_back({"SubMultipleDenominators" + More,
                                 [=](TGenerator& Gen) {
                                     SubMultipleDenominators(Gen, NumeratorsOf(Equal), BorrowOf(Borrow),
                                                             ReductionOf(Reduce));
                                 },
                                 [=](const TMixedNumber& A, const TMixedNumber& B) {
                                     ExpectDifference(A, B, TRelation::Multiple, Borrow, Reduce);
                                     // ExpectDifference has no parameter for the numerators, so
                                     // their equality is checked here. Together with a borrow it
                                     // implies that A has the larger denominator, as in 2/9
                                     // against 2/3.
                                     if (Equal) {
                                         EXPECT_EQ(A.Num, B.Num);
                                     }
                                 }});
                // Same option grid as the recipe above, but for denominators that share a divisor
                // without one being a multiple of the other; the empty state is passed as the
                // record of denominators to avoid.
                Cases.push_back({"SubSharedFactorDenominators" + More,
                                 [=](TGenerator& Gen) {
                                     SubSharedFactorDenominators(Gen, Fresh, NumeratorsOf(Equal),
                                                                 BorrowOf(Borrow), ReductionOf(Reduce));
                                 },
                                 [=](const TMixedNumber& A, const TMixedNumber& B) {
                                     ExpectDifference(A, B, TRelation::CommonDivisor, Borrow, Reduce);
                                     if (Equal) {
                                         EXPECT_EQ(A.Num, B.Num);
                                     }
                                 }});
            }
        }
    }
    return Cases;
}

// Runs each case 2000 times on one bench, so the attempts continue a single random sequence, and
// every case starts again from the same seed.
TEST(Lesson19Recipes, EveryRecipeKeepsItsCaseWithEveryCombinationOfOptions) {
    for (const TRecipeCase& Case : RecipeCases()) {
        SCOPED_TRACE(Case.Name);
        TGeneratorBench Bench(19);
        TGenerator Gen = Bench.Generator();
        // A case without an edge example counts as satisfied from the start. This also guards the
        // call below: the || stops before an empty std::function is called, which would throw.
        bool CameUp = !Case.ComesUp;
        for (int Attempt = 0; Attempt < 2000 && !testing::Test::HasFailure(); ++Attempt) {
            Case.Make(Gen);
            TRACE_OPERANDS(Gen.A, Gen.B);
            Case.Check(Gen.A, Gen.B);
            CameUp = CameUp || Case.ComesUp(Gen.A, Gen.B);
        }
        EXPECT_TRUE(CameUp) << "the edge example never came up";
        if (testing::Test::HasFailure()) return; // one failing recipe is enough to read
    }
}

// ---- the lesson through the runner --------------------------------------------------------------------

struct TRun {
    // One record per lesson, holding the run count, the examples and the switches together, so
    // that the tests can compare kinds within the same run.
    std::int32_t RunCount;
    // Each switch holds the number of the kind that gets the special case: Carry is 1 or 2, Borrow
    // 3 or 4, Cancel58 5 or 8, Cancel67 6 or 7, and the first two lie between 1 and 4.
    std::int32_t Reduced, EqualNumerators, Borrow, Carry, Cancel58, Cancel67;
    // Kinds run from 1 to 8, so element 0 stays at its initial value here and in Position.
    std::array<TSampledExample, 9> ByKind; // indexed by kind
    std::array<int, 9> Position;           // where each kind came in ExampleOrder
};

// Samples the lessons once for the whole suite; every test then only reads the shared Runs, so
// none of them may change it.
class Lesson19Test : public testing::Test {
  protected:
    static std::vector<TRun> Runs;

    static void SetUpTestSuite() {
        const long long Count = SoakRuns(3000);
        for (std::uint32_t Seed : {19u, 20260119u}) {
            // The source and the lesson run live for all lessons of a seed and are not rebuilt per
            // lesson, so random sequence and lesson state carry on from one lesson to the next.
            TRandomSource Source(Seed);
            TLessonRun LessonRun(Source);
            TRecordingView View;
            for (long long Lesson = 0; Lesson < Count; ++Lesson) {
                TRun Record{};
                int Position = 0;
                RunOneLesson(LessonRun, View, 19, [&](const TSampledExample& E) {
                    // The example is copied because the record outlives the callback. Position
                    // counts from 1, so a kind 4 that comes third gets Position[4] = 3.
                    TSampledExample& Kept = Record.ByKind[static_cast<std::size_t>(E.Kind)];
                    Kept = E;
                    // The lesson run ends with the set-up; the switches its unit held are kept below.
                    Kept.Run = nullptr;
                    Record.Position[static_cast<std::size_t>(E.Kind)] = ++Position;
                });
                // The switches have to be read here, after the lesson has finished and before the
                // next pass of the loop starts another lesson on the same unit.
                const Lesson19::TState& State = LessonRun.UnitAs<Lesson19::TUnit>().State;
                Record.RunCount = LessonRun.LessonRunCount;
                Record.Reduced = State.ReducedResultKind;
                Record.EqualNumerators = State.EqualNumeratorsKind;
                Record.Borrow = State.BorrowKind;
                Record.Carry = State.CarryKind;
                Record.Cancel58 = State.CancelKindOf58;
                Record.Cancel67 = State.CancelKindOf67;
                Runs.push_back(Record);
            }
        }
    }
    // Emptying the static vector matters when the suite is set up again in one process, as with
    // repeated runs: the new records would otherwise be added to the old ones.
    static void TearDownTestSuite() { Runs.clear(); }

    // Calls Check for every run until a failure, with the run in the trace.
    static void ForEachRun(const std::function<void(const TRun&)>& Check) {
        // The trace prints the six switches as adjacent digits in field order, so 123186 means
        // reduced 1, equal numerators 2, borrow 3, carry 1, and the cancelling kinds 8 and 6.
        for (const TRun& Run : Runs) {
            SCOPED_TRACE(testing::Message()
                         << "run " << Run.RunCount << " switches " << Run.Reduced << Run.EqualNumerators
                         << Run.Borrow << Run.Carry << Run.Cancel58 << Run.Cancel67);
            Check(Run);
            // HasFailure covers the whole test so far, so a failure before this call would end the
            // loop after its first run.
            if (testing::Test::HasFailure()) return;
        }
    }
};

std::vector<TRun> Lesson19Test::Runs;

const TSampledExample& Kind(const TRun& Run, int Kind) {
    return Run.ByKind[static_cast<std::size_t>(Kind)];
}

#define TRACE_KIND(Run, K)                                                                                   \
    SCOPED_TRACE(testing::Message() << "kind " << (K) << ": " << Kind(Run, K).A << Kind(Run, K).Sign         \
                                    << Kind(Run, K).B)

TEST_F(Lesson19Test, EachKindHasItsSignAndTheDenominatorsOfItsRun) {
    using enum TOperation;
    // Indexed by kind; element 0 is unused.
    const std::array<TOperation, 9> Operations{Add,      Add,      Add,    Subtract, Subtract,
                                               Multiply, Multiply, Divide, Divide};
    ForEachRun([&](const TRun& Run) {
        const std::int32_t m3 = Run.RunCount % 3;
        for (int K = 1; K <= 8; ++K) {
            TRACE_KIND(Run, K);
            EXPECT_EQ(Kind(Run, K).Sign, SignTextOf(Operations[static_cast<std::size_t>(K)]));
        }
        const TMixedNumber &A1 = Kind(Run, 1).A, &B1 = Kind(Run, 1).B;
        // Kind 1 adds over equal denominators only when m3 is 1; in the other runs one denominator
        // is a multiple of the other.
        EXPECT_EQ(DenominatorRelation(A1.Den, B1.Den), m3 == 1 ? TRelation::Equal : TRelation::Multiple);
        // Kinds 2 and 4 keep the same relation in every run: denominators that share a divisor
        // without dividing each other, such as 6 and 10.
        for (int K : {2, 4}) {
            TRACE_KIND(Run, K);
            EXPECT_EQ(DenominatorRelation(Kind(Run, K).A.Den, Kind(Run, K).B.Den), TRelation::CommonDivisor);
        }
        TRACE_KIND(Run, 3);
        const TMixedNumber &A3 = Kind(Run, 3).A, &B3 = Kind(Run, 3).B;
        if (m3 == 0) {
            // The whole part is compared with itself, so the check bears only on the numerator 0
            // and the denominator 2 that this variant stores for a whole number.
            EXPECT_EQ(A3, (TMixedNumber{A3.Whole, 0, 2})) << "a whole number minus a fraction";
            EXPECT_GT(B3.Num, 0);
        } else {
            // Kind 3 has equal denominators when m3 is 2, and kind 1 when it is 1, so no run shows
            // them in both.
            EXPECT_EQ(DenominatorRelation(A3.Den, B3.Den), m3 == 1 ? TRelation::Multiple : TRelation::Equal);
        }
    });
}

// Kinds 1 to 4: one carry, one borrow, the equal numerators and the reducible result where the switches put
// them. Kinds 5 to 8: the cancelling or whole variant goes to the kind the switch names.
TEST_F(Lesson19Test, TheSwitchesGiveEachSpecialCaseWhereTheyPutIt) {
    ForEachRun([](const TRun& Run) {
        const std::int32_t m4 = Run.RunCount % 4;
        for (int K : {1, 2}) {
            TRACE_KIND(Run, K);
            // As the comparison runs over both kinds, the one that the switch does not name must
            // stay below 1. A sum of exactly 1 counts as a carry, as in the equal-denominator
            // recipe.
            EXPECT_EQ(CompareFractionSumWithOne(Kind(Run, K).A, Kind(Run, K).B) >= 0, K == Run.Carry);
        }
        for (int K : {3, 4}) {
            TRACE_KIND(Run, K);
            // When kind 3 subtracts from a whole number it has to borrow, its numerator being 0,
            // so in those runs the switch can only be 3.
            EXPECT_EQ(Borrows(Kind(Run, K).A, Kind(Run, K).B), K == Run.Borrow);
        }
        {
            TRACE_KIND(Run, Run.EqualNumerators);
            const TSampledExample& E = Kind(Run, Run.EqualNumerators);
            EXPECT_EQ(E.A.Num, E.B.Num);
        }
        {
            TRACE_KIND(Run, Run.Reduced);
            const TSampledExample& E = Kind(Run, Run.Reduced);
            // Uses the solution the lesson stored, not a fresh calculation, so the shown result
            // itself must be reduced.
            EXPECT_TRUE(ReducesBelowLcd(E.A, E.B, E.Solution)) << E.Solution;
        }
        const TSampledExample &K5 = Kind(Run, 5), &K6 = Kind(Run, 6), &K7 = Kind(Run, 7), &K8 = Kind(Run, 8);
        SCOPED_TRACE(testing::Message() << "kind 5: " << K5.A << K5.B << " kind 6: " << K6.A << K6.B
                                        << " kind 7: " << K7.A << K7.B << " kind 8: " << K8.A << K8.B);
        if (m4 <= 1) {
            EXPECT_EQ(ProductOf(K5.A, K5.B), TProduct::Whole);
            // For m4 of 0 or 1 kind 5 is whole in any case, so Cancel58 shows in kind 8: its
            // quotient is whole if the switch says 8 and must not be whole if it says 5.
            EXPECT_EQ(QuotientIsWhole(K8.A, K8.B), Run.Cancel58 == 8);
            EXPECT_EQ(QuotientReducesAsWritten(K7.A, K7.B), Run.Cancel67 == 7);
            // Kind 6 is checked only in two combinations: irreducible for m4 = 0 when the switch
            // favours kind 7, cancelling for m4 = 1 when it favours kind 6. The other two are left
            // open.
            if (m4 == 0 && Run.Cancel67 == 7) {
                EXPECT_EQ(ProductOf(K6.A, K6.B), TProduct::Irreducible);
            }
            if (m4 == 1 && Run.Cancel67 == 6) {
                EXPECT_EQ(ProductOf(K6.A, K6.B), TProduct::Cancels);
            }
        } else {
            // For m4 of 2 or 3 the switch decides whether kind 5 cancels or is irreducible. Kinds
            // 6 and 7 are whole whatever Cancel67 says, and kind 8 is never whole but reduces
            // exactly when Cancel58 is 8.
            EXPECT_EQ(ProductOf(K5.A, K5.B), Run.Cancel58 == 5 ? TProduct::Cancels : TProduct::Irreducible);
            EXPECT_TRUE(QuotientIsWhole(K7.A, K7.B));
            EXPECT_EQ(ProductOf(K6.A, K6.B), TProduct::Whole);
            EXPECT_FALSE(QuotientIsWhole(K8.A, K8.B));
            EXPECT_EQ(QuotientReducesAsWritten(K8.A, K8.B), Run.Cancel58 == 8);
        }
    });
}

// Each switch only takes values that a kind of the run consults, and every such value comes up.
TEST_F(Lesson19Test, EachSwitchTakesEveryValueThatItsRunUses) {
    using TValues = std::set<std::int32_t>;
    // Serves both as the table of expected values and as the collection of values seen, which
    // makes the final comparison set against set.
    struct TAllowed {
        TValues Reduced, EqualNumerators, Borrow;
    };
    // With m3 = 0 kind 3 is missing from the first two sets: its first numerator is 0, so it
    // cannot equal the other, and a whole number minus a fraction in lowest terms keeps that
    // fraction's denominator.
    const std::array<TAllowed, 3> Allowed{{
        {{1, 2, 4}, {1, 2, 4}, {3}},       // m3 = 0: kind 3 subtracts from a whole number
        {{2, 3, 4}, {1, 2, 3, 4}, {3, 4}}, // m3 = 1: kind 1 adds over equal denominators
        {{1, 2, 3, 4}, {1, 2, 4}, {3, 4}}, // m3 = 2
    }};
    std::array<TAllowed, 3> Seen{};
    std::set<std::array<std::int32_t, 3>> Others;
    ForEachRun([&](const TRun& Run) {
        const auto m3 = static_cast<std::size_t>(Run.RunCount % 3);
        Seen[m3].Reduced.insert(Run.Reduced);
        Seen[m3].EqualNumerators.insert(Run.EqualNumerators);
        Seen[m3].Borrow.insert(Run.Borrow);
        // Stores the three switches as one triple, so the expected 8 = 2 * 2 * 2 requires every
        // combination and not just both values of each.
        Others.insert({Run.Carry, Run.Cancel58, Run.Cancel67});
        EXPECT_FALSE(Run.Reduced == 2 && Run.EqualNumerators == 2)
            << "kind 2's reducing variant has no equal numerators";
    });
    for (std::size_t m3 = 0; m3 < 3; ++m3) {
        SCOPED_TRACE(testing::Message() << "m3 " << m3);
        // Equality works both ways: a value outside the table fails, and so does an allowed value
        // that never came up.
        EXPECT_EQ(Seen[m3].Reduced, Allowed[m3].Reduced);
        EXPECT_EQ(Seen[m3].EqualNumerators, Allowed[m3].EqualNumerators);
        EXPECT_EQ(Seen[m3].Borrow, Allowed[m3].Borrow);
    }
    EXPECT_EQ(Others.size(), 8u) << "CarryKind, CancelKindOf58 and CancelKindOf67 take both values each";
}

TEST_F(Lesson19Test, TheFourDenominatorsOfKindsTwoAndFourArePairwiseDifferentInEitherOrder) {
    std::set<bool> TwoFirst;
    ForEachRun([&](const TRun& Run) {
        const TSampledExample &K2 = Kind(Run, 2), &K4 = Kind(Run, 4);
        SCOPED_TRACE(testing::Message() << "kind 2: " << K2.A << K2.B << " kind 4: " << K4.A << K4.B);
        // A set drops duplicates, so four entries mean pairwise different denominators; 6 and 10
        // with 4 and 6 would leave only three.
        const std::set<std::int32_t> Dens{K2.A.Den, K2.B.Den, K4.A.Den, K4.B.Den};
        EXPECT_EQ(Dens.size(), 4u);
        TwoFirst.insert(Run.Position[2] < Run.Position[4]);
    });
    // Both orders must occur, or the sample would not show that the rule holds whichever of the
    // two kinds is made first.
    EXPECT_EQ(TwoFirst.size(), 2u);
}

// Six circles suffice except for two variants of kind 8: a mixed dividend of whole part 6 (m4 = 2) needs
// seven, and a whole number divided by a mixed number as large as 7 1/3 (m4 = 0) up to eight.
TEST_F(Lesson19Test, OnlyKindEightHasOperandsThatNeedMoreThanSixCircles) {
    std::int32_t MostOfKind8WithMixedDividend = 0;
    ForEachRun([&](const TRun& Run) {
        const std::int32_t m4 = Run.RunCount % 4;
        for (int K = 1; K <= 8; ++K) {
            TRACE_KIND(Run, K);
            // The limit for kind 8 depends on the run: 8 circles for m4 = 0, since 7 1/3 takes
            // seven units and one fraction, 7 for m4 = 2, and 6 for odd runs.
            const std::int32_t Limit = K != 8 ? 6 : (m4 == 0 ? 8 : (m4 == 2 ? 7 : 6));
            EXPECT_LE(Circles(Kind(Run, K).A), Limit);
            EXPECT_LE(Circles(Kind(Run, K).B), Limit);
        }
        if (m4 == 2)
            MostOfKind8WithMixedDividend = std::max(MostOfKind8WithMixedDividend, Circles(Kind(Run, 8).A));
    });
    // Requires the maximum itself: the dividend with whole part 6 has to appear, not merely stay
    // within its limit.
    EXPECT_EQ(MostOfKind8WithMixedDividend, 7);
}

// Kind 6 builds the mixed number first and then shows either order; kinds 5 and 7 keep theirs.
TEST_F(Lesson19Test, KindSixShowsTheWholeNumberOrTheFractionOnEitherSide) {
    std::map<std::int32_t, std::set<bool>> MixedFirst; // by m4
    ForEachRun([&](const TRun& Run) {
        const TSampledExample& E = Kind(Run, 6);
        TRACE_KIND(Run, 6);
        const TFactorForm Left = FactorForm(E.A), Right = FactorForm(E.B);
        // A failure here leaves only the lambda; ForEachRun then notices it and stops.
        ASSERT_TRUE(Left == TFactorForm::Mixed || Right == TFactorForm::Mixed);
        // If both operands were mixed, Other would be Mixed too and the form check below would
        // fail.
        const TFactorForm Other = Left == TFactorForm::Mixed ? Right : Left;
        const bool WithWhole = Run.RunCount % 2 == 1; // m4 = 1 or 3
        EXPECT_EQ(Other, WithWhole ? TFactorForm::Whole : TFactorForm::Proper);
        // The orders are collected per remainder, so a variant that always kept one order could
        // not hide behind the others.
        MixedFirst[Run.RunCount % 4].insert(Left == TFactorForm::Mixed);
    });
    for (const auto& [m4, Orders] : MixedFirst) EXPECT_EQ(Orders.size(), 2u) << "m4 " << m4;
}

} // namespace
