// Lessons 2 to 5 and the addition recipes they share with lesson 11: the shape of every kind (how the
// denominators relate, carry, equal numerators, reduction, the ranges of whole parts and denominators), the
// side of the whole number in kind 1, and lesson 5's rules that tie the examples of one lesson together.
// Carry and reduction are read off the operands and Solution, not taken from the generators' helpers.

#include "lessons/AdditionRecipes.h"
#include "lessons/FractionRelations.h"
#include "lessons/Lesson05.h"
#include "support/GeneratorBench.h"
#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The fractions add up to 1 or more: one whole is carried into the result.
bool Carries(const TSampledExample& E) {
    return E.Solution.Whole > E.A.Whole + E.B.Whole;
}

// The sum's fraction has to be reduced after bringing it to the least common denominator.
bool Reduces(const TSampledExample& E) {
    return E.Solution.Num > 0 && E.Solution.Den < std::lcm(E.A.Den, E.B.Den);
}

enum class TDens { Same, Coprime, Multiple, CommonDivisor, Different, SameOrMultiple };

bool DensAre(TDens Dens, std::int32_t a, std::int32_t b) {
    const std::int32_t g = std::gcd(a, b);
    const bool Multiple = a != b && (g == a || g == b);
    switch (Dens) {
    case TDens::Same:
        return a == b;
    case TDens::Coprime:
        return g == 1;
    case TDens::Multiple:
        return Multiple;
    case TDens::CommonDivisor:
        return g > 1 && g != a && g != b;
    case TDens::Different:
        return a != b;
    default:
        return a == b || Multiple;
    }
}

enum class TMaybe { No, Yes, Either };
enum class TRuns { All, Odd, Even };

void ExpectMaybe(TMaybe Expected, bool Actual, const char* What) {
    if (Expected != TMaybe::Either) {
        EXPECT_EQ(Actual, Expected == TMaybe::Yes) << What;
    }
}

bool RunMatches(TRuns Runs, std::int32_t RunCount) {
    return Runs == TRuns::All || (RunCount % 2 == 1) == (Runs == TRuns::Odd);
}

struct TSpan {
    std::int32_t Low, High;
};

void ExpectIn(TSpan Span, std::int32_t Value, const char* What) {
    EXPECT_GE(Value, Span.Low) << What;
    EXPECT_LE(Value, Span.High) << What;
}

struct TSeenSpan {
    std::int32_t Low = 1000, High = -1000;

    void Add(std::int32_t Value) {
        Low = std::min(Low, Value);
        High = std::max(High, Value);
    }
};

struct TKindShape {
    int Kind;
    TRuns Runs;
    TDens Dens;
    TMaybe Carry, EqualNumerators, Reduction, WholeResult;
    bool NotBothNumeratorsOne;
    // The whole parts stay within their spans and reach both ends; the denominators stay within theirs.
    TSpan AWhole, BWhole, ADen, BDen;
};

struct TLessonShapes {
    int Lesson;
    std::vector<TKindShape> Shapes;
};

void ExpectShape(const TKindShape& S, const TSampledExample& E) {
    SCOPED_TRACE(testing::Message() << "kind " << E.Kind << " run " << E.RunCount << ": " << E.A << E.Sign
                                    << E.B << " = " << E.Solution);
    EXPECT_EQ(E.Operation, TOperation::Add);
    ASSERT_NE(E.A.Num, 0) << "A is a whole number";
    ASSERT_NE(E.B.Num, 0) << "B is a whole number";
    EXPECT_TRUE(DensAre(S.Dens, E.A.Den, E.B.Den)) << "denominators";
    ExpectMaybe(S.Carry, Carries(E), "carry");
    ExpectMaybe(S.EqualNumerators, E.A.Num == E.B.Num, "equal numerators");
    ExpectMaybe(S.Reduction, Reduces(E), "reduction");
    ExpectMaybe(S.WholeResult, E.Solution.Num == 0, "whole-number result");
    if (S.NotBothNumeratorsOne) {
        EXPECT_FALSE(E.A.Num == 1 && E.B.Num == 1);
    }
    ExpectIn(S.AWhole, E.A.Whole, "A's whole part");
    ExpectIn(S.BWhole, E.B.Whole, "B's whole part");
    ExpectIn(S.ADen, E.A.Den, "A's denominator");
    ExpectIn(S.BDen, E.B.Den, "B's denominator");
}

constexpr TRuns All = TRuns::All, Odd = TRuns::Odd, Even = TRuns::Even;
constexpr TMaybe No = TMaybe::No, Yes = TMaybe::Yes, Any = TMaybe::Either;
constexpr TDens Same = TDens::Same, Coprime = TDens::Coprime, Multiple = TDens::Multiple,
                CommonDivisor = TDens::CommonDivisor, Different = TDens::Different,
                SameOrMultiple = TDens::SameOrMultiple;

// Kind, runs, denominators, carry, equal numerators, reduction, whole-number result, numerators not both 1,
// A.Whole, B.Whole, A.Den, B.Den. Lesson 3 swaps every kind on heads, so both sides see both ranges.
const std::vector<TLessonShapes> AllShapes{
    {2,
     {
         {2, All, Same, Yes, No, No, Yes, false, {1, 5}, {0, 4}, {5, 21}, {5, 21}},
         {3, All, Same, No, Yes, Any, No, false, {0, 5}, {0, 4}, {3, 21}, {3, 21}},
         {4, All, Same, Yes, Yes, Any, No, false, {0, 4}, {0, 4}, {3, 21}, {3, 21}},
         {5, All, Same, No, No, Any, No, false, {0, 5}, {0, 4}, {5, 21}, {5, 21}},
         {6, All, Same, Yes, No, Any, No, false, {0, 4}, {0, 4}, {5, 21}, {5, 21}},
         {7, All, Same, No, Any, Yes, No, false, {0, 4}, {0, 5}, {4, 22}, {4, 22}},
         {8, All, Same, Yes, Any, Yes, No, false, {1, 4}, {0, 4}, {4, 22}, {4, 22}},
     }},
    {3,
     {
         {2, All, Coprime, No, Yes, Any, No, false, {0, 5}, {0, 5}, {2, 21}, {2, 21}},
         {3, All, Coprime, No, No, Any, No, false, {0, 5}, {0, 5}, {2, 21}, {2, 21}},
         {4, All, Multiple, No, Yes, Any, No, false, {0, 5}, {0, 5}, {3, 21}, {3, 21}},
         {5, All, Multiple, No, No, Any, No, false, {0, 5}, {0, 5}, {3, 21}, {3, 21}},
         {6, All, CommonDivisor, No, Yes, Any, No, false, {0, 4}, {0, 4}, {4, 21}, {4, 21}},
         {7, All, CommonDivisor, No, No, Any, No, false, {0, 4}, {0, 4}, {4, 21}, {4, 21}},
         {8, All, Different, No, Any, Yes, No, true, {0, 5}, {0, 5}, {3, 21}, {3, 21}},
     }},
    {4,
     {
         {2, Odd, Coprime, Yes, Yes, Any, No, false, {0, 4}, {0, 5}, {2, 21}, {4, 21}},
         {2, Even, Coprime, No, Yes, Any, No, false, {0, 4}, {0, 5}, {2, 21}, {4, 21}},
         {3, Odd, Multiple, Yes, Yes, Any, No, false, {0, 4}, {0, 5}, {3, 21}, {3, 21}},
         {3, Even, Multiple, Yes, No, Any, No, false, {0, 4}, {0, 5}, {3, 21}, {3, 21}},
         {4, Odd, Coprime, No, No, Any, No, false, {0, 4}, {0, 5}, {2, 21}, {2, 21}},
         {4, Even, Coprime, Yes, No, Any, No, false, {0, 4}, {0, 5}, {2, 21}, {2, 21}},
         {5, Odd, Multiple, No, No, Any, No, false, {0, 4}, {0, 5}, {3, 21}, {3, 21}},
         {5, Even, Multiple, No, Yes, Any, No, false, {0, 4}, {0, 5}, {3, 21}, {3, 21}},
         {6, Odd, CommonDivisor, Yes, Yes, Any, No, false, {0, 5}, {0, 5}, {4, 21}, {4, 21}},
         {6, Even, CommonDivisor, No, Yes, Any, No, false, {0, 5}, {0, 5}, {4, 21}, {4, 21}},
         {7, Odd, CommonDivisor, No, No, Any, No, false, {0, 5}, {0, 5}, {4, 21}, {4, 21}},
         {7, Even, CommonDivisor, Yes, No, Any, No, false, {0, 5}, {0, 5}, {4, 21}, {4, 21}},
         {8, Odd, Different, Any, Any, Yes, No, true, {0, 4}, {0, 4}, {3, 12}, {3, 21}},
         {8, Even, CommonDivisor, Any, Any, Yes, No, true, {0, 4}, {0, 4}, {3, 12}, {3, 21}},
     }},
    {5,
     {
         {2, All, Same, Any, Any, Any, No, false, {0, 5}, {0, 5}, {3, 21}, {3, 21}},
         {3, All, Same, Any, Any, Any, No, false, {0, 5}, {0, 5}, {3, 21}, {3, 21}},
         {4, All, Coprime, Any, Any, Any, No, false, {0, 5}, {0, 5}, {3, 21}, {3, 9}},
         {5, All, Multiple, Any, Any, Any, No, false, {0, 5}, {0, 5}, {3, 21}, {3, 21}},
         {6, All, CommonDivisor, Any, Any, Any, No, false, {0, 5}, {0, 5}, {3, 21}, {3, 21}},
         {7, All, Same, Yes, No, No, Yes, false, {0, 5}, {0, 5}, {10, 21}, {10, 21}},
         {8, All, SameOrMultiple, Any, Any, Yes, No, false, {0, 5}, {0, 4}, {2, 24}, {2, 24}},
     }},
};

std::string LessonName(const testing::TestParamInfo<int>& Info) {
    return "Lesson" + std::to_string(Info.param);
}

class AdditionLessonShapes : public testing::TestWithParam<int> {};

TEST_P(AdditionLessonShapes, EveryKindKeepsItsShape) {
    const int Lesson = GetParam();
    const auto Found = std::find_if(AllShapes.begin(), AllShapes.end(),
                                    [&](const TLessonShapes& L) { return L.Lesson == Lesson; });
    ASSERT_NE(Found, AllShapes.end());
    const std::vector<TKindShape>& Shapes = Found->Shapes;
    struct TSeen {
        long long Count = 0;
        TSeenSpan AWhole, BWhole;
    };
    std::vector<TSeen> Seen(Shapes.size());
    SampleLessons(Lesson, 1, SoakRuns(4000), [&](const TLessonExamples& Examples) {
        for (const TSampledExample& E : Examples) {
            for (std::size_t i = 0; i < Shapes.size(); ++i) {
                if (Shapes[i].Kind != E.Kind || !RunMatches(Shapes[i].Runs, E.RunCount)) continue;
                ExpectShape(Shapes[i], E);
                Seen[i].Count += 1;
                Seen[i].AWhole.Add(E.A.Whole);
                Seen[i].BWhole.Add(E.B.Whole);
            }
        }
    });
    for (std::size_t i = 0; i < Shapes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "lesson " << Lesson << " kind " << Shapes[i].Kind << " row " << i);
        ASSERT_GT(Seen[i].Count, 0);
        EXPECT_EQ(Seen[i].AWhole.Low, Shapes[i].AWhole.Low);
        EXPECT_EQ(Seen[i].AWhole.High, Shapes[i].AWhole.High);
        EXPECT_EQ(Seen[i].BWhole.Low, Shapes[i].BWhole.Low);
        EXPECT_EQ(Seen[i].BWhole.High, Shapes[i].BWhole.High);
    }
}

// Kind 1 of every addition lesson adds a whole number 1..5 to a fraction or mixed number without a carry
// or a reduction. Lessons 2, 3 and 5 toss for the side; lesson 4 puts the whole number left in an odd run
// and right in an even one.
TEST_P(AdditionLessonShapes, KindOneAddsAWholeNumberOnItsSide) {
    const int Lesson = GetParam();
    long long Count[2] = {0, 0}, OnRight[2] = {0, 0}; // by parity of LessonRunCount
    TSeenSpan OtherWhole;
    SampleLessons(Lesson, 2, SoakRuns(2000), [&](const TLessonExamples& Examples) {
        for (const TSampledExample& E : Examples) {
            if (E.Kind != 1) continue;
            SCOPED_TRACE(testing::Message() << "run " << E.RunCount << ": " << E.A << E.Sign << E.B);
            const bool Right = E.B.Num == 0;
            const TMixedNumber& Number = Right ? E.B : E.A;
            const TMixedNumber& Other = Right ? E.A : E.B;
            ASSERT_EQ(Number.Num, 0);
            ASSERT_NE(Other.Num, 0);
            ExpectIn({1, 5}, Number.Whole, "whole number");
            ExpectIn({6, 21}, Other.Den, "denominator");
            EXPECT_EQ(E.Solution, (TMixedNumber{Number.Whole + Other.Whole, Other.Num, Other.Den}));
            OtherWhole.Add(Other.Whole);
            Count[E.RunCount % 2] += 1;
            OnRight[E.RunCount % 2] += Right ? 1 : 0;
        }
    });
    EXPECT_EQ(OtherWhole.Low, 0);
    EXPECT_EQ(OtherWhole.High, 5);
    if (Lesson == 4) {
        EXPECT_EQ(OnRight[1], 0) << "odd runs put the whole number left";
        EXPECT_EQ(OnRight[0], Count[0]) << "even runs put it right";
    } else {
        for (int Parity : {0, 1}) {
            const double Share = static_cast<double>(OnRight[Parity]) / static_cast<double>(Count[Parity]);
            EXPECT_NEAR(Share, 0.5, 0.05) << "the whole number stands right about half the time";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AdditionLessons, AdditionLessonShapes, testing::Range(2, 6), LessonName);

struct TCases {
    bool Equal, Carry; // equal numerators; the fractions add up to more than 1

    friend bool operator==(const TCases&, const TCases&) = default;
};

TCases CasesOf(const TSampledExample& E) {
    return {E.A.Num == E.B.Num, Carries(E)};
}

std::vector<TCases> GroupCases(const TLessonExamples& Examples, int FirstKind, int LastKind) {
    std::vector<TCases> Cases;
    for (const TSampledExample& E : Examples)
        if (E.Kind >= FirstKind && E.Kind <= LastKind) Cases.push_back(CasesOf(E));
    return Cases;
}

// The second of kinds 2 and 3 shows the other numerator case and the other carry case than the first, and
// the third of kinds 4 to 6 those than the second, in every lesson of a program run; the examples before
// them are free.
TEST(Lesson5Test, LaterExamplesOfAGroupShowTheOtherCases) {
    struct TGroup {
        int FirstKind, LastKind;
        std::size_t Free, Forced; // positions in the group: the example that is free and the one it forces
    };
    for (const TGroup& Group : {TGroup{2, 3, 0, 1}, TGroup{4, 6, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << "kinds " << Group.FirstKind << " to " << Group.LastKind);
        long long FreeCases[2][2] = {}, RepeatsOfTheFirst = 0;
        SampleLessons(5, 3, SoakRuns(3000), [&](const TLessonExamples& Examples) {
            const std::vector<TCases> Cases = GroupCases(Examples, Group.FirstKind, Group.LastKind);
            ASSERT_EQ(Cases.size(), static_cast<std::size_t>(Group.LastKind - Group.FirstKind + 1));
            const TCases Free = Cases[Group.Free], Forced = Cases[Group.Forced];
            EXPECT_NE(Forced.Equal, Free.Equal) << "run " << Examples[0].RunCount;
            EXPECT_NE(Forced.Carry, Free.Carry) << "run " << Examples[0].RunCount;
            FreeCases[Free.Equal][Free.Carry] += 1;
            if (Group.Free == 1) RepeatsOfTheFirst += Cases[0] == Cases[1] ? 1 : 0;
        });
        for (const auto& Row : FreeCases)
            for (long long Count : Row) EXPECT_GT(Count, 0) << "the free example shows every pair of cases";
        if (Group.Free == 1) {
            EXPECT_GT(RepeatsOfTheFirst, 0) << "the second of kinds 4 to 6 is not forced";
        }
    }
}

// Kinds 2, 3 and 7 keep off the denominator that AvoidDen holds when they are made. The first of kinds 2
// and 3 records its denominator unless one of 1 to 9 is held, and kind 7 records its own only when none
// is, so the two examples of kinds 2 and 3 never share a denominator.
TEST(Lesson5Test, EqualDenominatorKindsAvoidAnEarlierDenominator) {
    TRandomSource Source(4);
    TLessonRun Run(Source);
    TRecordingView View;
    for (long long Lesson = 0; Lesson < SoakRuns(3000) && !HasFailure(); ++Lesson) {
        ASSERT_TRUE(StartLesson(Run, View, {5, "Маша"}, 32));
        const Lesson05::TState& State = Run.UnitAs<Lesson05::TUnit>().State;
        EXPECT_EQ(State.AvoidDen, 0) << "a lesson starts with nothing to avoid";
        EXPECT_EQ(State.SameDenCount, 0);
        EXPECT_EQ(State.DiffDenCount, 0);
        std::int32_t Expected = 0;
        std::vector<std::int32_t> SameDens;
        for (int Example = 1; Example <= 8; ++Example) {
            const std::int32_t Avoided = State.AvoidDen;
            ASSERT_EQ(Avoided, Expected);
            AdvanceToNextExample(Run, View);
            const TMixedNumber& A = Run.Example.OperandA;
            const bool SameDenKind = Run.ExampleKind == 2 || Run.ExampleKind == 3;
            if (!SameDenKind && Run.ExampleKind != 7) continue;
            SCOPED_TRACE(testing::Message()
                         << "kind " << Run.ExampleKind << ": " << A << " + " << Run.Example.OperandB);
            EXPECT_NE(A.Den, Avoided);
            if (SameDenKind) {
                SameDens.push_back(A.Den);
                if (Expected == 0 || Expected >= 10) Expected = A.Den;
            } else if (Expected == 0) {
                Expected = A.Den;
            }
        }
        ASSERT_EQ(SameDens.size(), 2u);
        EXPECT_NE(SameDens[0], SameDens[1]);
    }
}

// Kind 8 moves a whole of A into the fractions on heads, so it carries sometimes; one of its fractions may
// reduce below the common denominator D, and the whole parts add up to at most 5.
TEST(Lesson5Test, KindEightCarriesOnHeadsOverACommonDenominator) {
    long long Carrying = 0, Count = 0, DifferentDens = 0;
    SampleLessons(5, 5, SoakRuns(3000), [&](const TLessonExamples& Examples) {
        for (const TSampledExample& E : Examples) {
            if (E.Kind != 8) continue;
            SCOPED_TRACE(testing::Message() << E.A << " + " << E.B << " = " << E.Solution);
            EXPECT_LE(E.A.Whole + E.B.Whole, 5);
            EXPECT_TRUE(E.A.Whole >= 1 || E.B.Whole == 0) << "B's whole part is taken from A's";
            const std::int32_t D = std::max(E.A.Den, E.B.Den);
            EXPECT_EQ(D % std::min(E.A.Den, E.B.Den), 0);
            EXPECT_LE(D, 24);
            Count += 1;
            Carrying += Carries(E) ? 1 : 0;
            DifferentDens += E.A.Den != E.B.Den ? 1 : 0;
        }
    });
    EXPECT_GT(Carrying, Count / 5);
    EXPECT_LT(Carrying, Count * 4 / 5);
    EXPECT_GT(DifferentDens, 0);
}

// The lesson's start clears what an earlier lesson left in the unit and draws nothing: the counters that
// decide which example of a group is free, the denominator to avoid and the recorded cases.
TEST(Lesson5Test, PreparationClearsWhatAnEarlierLessonLeft) {
    TGeneratorBench Bench(5, 2);
    TGenerator Gen = Bench.Generator(5, 0);
    Lesson05::TUnit Unit;
    const Lesson05::TExampleCases Shown{true, false, true, false};
    Unit.State = {
        .SameDenCount = 2, .DiffDenCount = 3, .AvoidDen = 14, .SameDenCases = Shown, .DiffDenCases = Shown};
    const std::uint64_t Before = Bench.Source.DrawCount();
    Unit.PrepareLesson(Gen);
    EXPECT_EQ(Bench.Source.DrawCount(), Before) << "the preparation draws nothing";
    EXPECT_EQ(Unit.State.SameDenCount, 0);
    EXPECT_EQ(Unit.State.DiffDenCount, 0);
    EXPECT_EQ(Unit.State.AvoidDen, 0);
    for (const Lesson05::TExampleCases& Cases : {Unit.State.SameDenCases, Unit.State.DiffDenCases}) {
        EXPECT_FALSE(Cases.EqualNumerators || Cases.DifferentNumerators || Cases.Carry || Cases.NoCarry);
    }
}

// The recipes that lesson 11 calls with tests of its own: the tests are honoured, the whole parts that the
// recipe does not own are left alone, and the recipe's own rules still hold.
TEST(AdditionRecipesTest, CallersTestsAndWholePartsAreHonoured) {
    using namespace AdditionRecipes;
    struct TRecipeCall {
        const char* Name;
        void (*Run)(TGenerator& Gen);
        bool (*Holds)(const TMixedNumber& A, const TMixedNumber& B); // besides A.Whole being kept
        bool BWholeKept;                                             // B.Whole is the caller's as well
    };
    const TRecipeCall Calls[] = {
        {"sum of one, avoiding 14",
         [](TGenerator& Gen) { FractionsSummingToOne(Gen, 9, [&Gen] { return Gen.A.Den == 14; }); },
         [](const TMixedNumber& A, const TMixedNumber& B) {
             return A.Den >= 10 && A.Den != 14 && B.Den == A.Den && A.Num + B.Num == A.Den;
         },
         true},
        {"same denominator, equal numerators above 1",
         [](TGenerator& Gen) {
             SameDenominatorPair(
                 Gen, [&Gen] { return Gen.A.Den == 5; },
                 [&Gen] { return Gen.A.Num != Gen.B.Num || Gen.A.Num == 1; });
         },
         [](const TMixedNumber& A, const TMixedNumber& B) {
             return A.Den != 5 && B.Den == A.Den && A.Num == B.Num && A.Num > 1 && A.Num + B.Num != A.Den &&
                    B.Whole <= 5;
         },
         false},
        {"coprime over a denominator of the caller's",
         [](TGenerator& Gen) {
             CoprimePair(
                 Gen, TNumerators::Equal, TCarry::With, [&Gen] { return Gen.A.Num == 1; },
                 [](TGenerator& Drawing, std::int32_t) { return Drawing.Random(2) * 2 + 5; });
         },
         [](const TMixedNumber& A, const TMixedNumber& B) {
             return (B.Den == 5 || B.Den == 7) && std::gcd(A.Den, B.Den) == 1 && A.Num == B.Num &&
                    A.Num > 1 && CompareFractionSumWithOne(A, B) > 0;
         },
         false},
        {"multiple, reducing",
         [](TGenerator& Gen) {
             MultiplePair(Gen, TNumerators::Different, TCarry::Without,
                          [&Gen] { return !SumReduces(Gen.A, Gen.B); });
         },
         [](const TMixedNumber& A, const TMixedNumber& B) {
             return DenominatorRelation(A.Den, B.Den) == TDenominatorRelation::Multiple && A.Num != B.Num &&
                    CompareFractionSumWithOne(A, B) < 0 && SumReduces(A, B);
         },
         false},
        {"common divisor, B's whole part left to the caller",
         [](TGenerator& Gen) {
             CommonDivisorPair(
                 Gen, TNumerators::Equal, TCarry::With, [&Gen] { return Gen.A.Num == 1; }, false);
         },
         [](const TMixedNumber& A, const TMixedNumber& B) {
             return DenominatorRelation(A.Den, B.Den) == TDenominatorRelation::CommonDivisor &&
                    A.Num == B.Num && A.Num > 1 && CompareFractionSumWithOne(A, B) > 0 && B.Whole == 0;
         },
         false},
        {"over the least common denominator, common divisor only",
         [](TGenerator& Gen) {
             ReducibleOverLeastCommonDenominator(Gen, [&Gen] {
                 return DenominatorRelation(Gen.A.Den, Gen.B.Den) != TDenominatorRelation::CommonDivisor;
             });
         },
         [](const TMixedNumber& A, const TMixedNumber& B) {
             return DenominatorRelation(A.Den, B.Den) == TDenominatorRelation::CommonDivisor &&
                    SumReduces(A, B) && !(A.Num == 1 && B.Num == 1);
         },
         true},
    };
    TGeneratorBench Bench(6);
    TGenerator Gen = Bench.Generator();
    TMixedNumber& A = Gen.A;
    TMixedNumber& B = Gen.B;
    for (const TRecipeCall& Call : Calls) {
        for (int Attempt = 0; Attempt < 1000; ++Attempt) {
            A.Whole = 3;
            B.Whole = 4;
            Call.Run(Gen);
            SCOPED_TRACE(testing::Message() << Call.Name << ": " << A << " + " << B);
            ASSERT_EQ(A.Whole, 3);
            if (Call.BWholeKept) {
                ASSERT_EQ(B.Whole, 4);
            }
            ASSERT_GT(A.Num, 0);
            ASSERT_GT(B.Num, 0);
            ASSERT_EQ(std::gcd(A.Num, A.Den), 1);
            ASSERT_EQ(std::gcd(B.Num, B.Den), 1);
            ASSERT_TRUE(Call.Holds(A, B));
        }
    }
}

TEST(AdditionRecipesTest, SumReducesOverTheLeastCommonDenominator) {
    struct TCase {
        TMixedNumber A, B;
        bool Reduces;
    };
    for (const TCase& Case : {
             TCase{{0, 1, 6}, {0, 2, 15}, true},  // 5/30 + 4/30 = 9/30
             TCase{{0, 1, 6}, {0, 1, 15}, false}, // 5/30 + 2/30 = 7/30
             TCase{{2, 1, 4}, {0, 1, 4}, true},   // whole parts do not count
             TCase{{0, 1, 2}, {0, 1, 3}, false}, TCase{{0, 5, 12}, {0, 1, 4}, true}, // 8/12
         }) {
        EXPECT_EQ(SumReduces(Case.A, Case.B), Case.Reduces) << Case.A << " + " << Case.B;
    }
}

} // namespace
