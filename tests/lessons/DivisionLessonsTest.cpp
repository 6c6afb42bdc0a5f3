// Lessons 15 to 17 run through the runner: which shape each kind shows in which run, and the whole numbers
// that kinds 1 to 3 of lessons 16 and 17 must not repeat.

#include "lessons/DivisionRecipes.h"
#include "lessons/Lesson15.h"
#include "lessons/Lesson16.h"
#include "lessons/Lesson17.h"

#include "QuotientShapes.h"
#include "support/GeneratorBench.h"
#include "support/LessonSampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace {

using namespace QuotientShapes;

// Gives the expected shape for a kind of lesson 15, where kinds 1 to 6 flip their side of one
// between even and odd runs. The flag means a greater dividend in Wholes but a quotient below one
// in the fraction shapes, so in run 2 kind 1 lies above one and kind 2 below it. Kinds 7 and 8
// ignore the run.
TShape Lesson15Kind(int Kind, std::int32_t Run, std::int32_t DenominatorKind) {
    const bool Even = Run % 2 == 0;
    switch (Kind) {
    case 1:
        return Wholes(Even, 0);
    case 2:
        return NoCancel(Even);
    case 3:
        return DenominatorIsNumerator(Even);
    case 4:
        return NumeratorIsDenominator(!Even);
    case 5:
        // With the switch at 5, kind 5 has equal denominators and kind 6 has numerators sharing a
        // factor; at 6, kind 5 has equal numerators and kind 6 has denominators sharing a factor.
        // Either way a lesson gets one case about denominators and one about numerators.
        return DenominatorKind == 5 ? SameDenominators(!Even) : SameNumerators(!Even);
    case 6:
        return DenominatorKind == 6 ? DenominatorsShareFactor(Even) : NumeratorsShareFactor(Even);
    case 7:
        return TwoCancels(TSide::Any);
    default:
        return TwoCancelsToWhole();
    }
}

// Kinds 5, 6 and 8 fall through to lesson 15's table, so a change there also changes what is
// expected here. That relies on DenominatorKind meaning the same in both lessons.
TShape Lesson16Kind(int Kind, std::int32_t Run, std::int32_t DenominatorKind) {
    const bool Even = Run % 2 == 0;
    switch (Kind) {
    case 1:
        return Wholes(Even, 0);
    case 2:
        return FractionByWhole(Even);
    case 3:
        return Even ? WholeByFraction() : WholeByFractionToWhole();
    case 4:
        // The shape has a cycle of three runs and the side a cycle of two, so the combination
        // repeats after six. Run 1 gives NoCancel below one, run 2 DenominatorIsNumerator above
        // one, run 3 NumeratorIsDenominator below one, and run 4 is back at NoCancel, now above
        // one.
        return Run % 3 == 1   ? NoCancel(!Even)
               : Run % 3 == 2 ? DenominatorIsNumerator(!Even)
                              : NumeratorIsDenominator(!Even);
    case 7:
        return TwoCancels(SideOf(Even));
    default:
        return Lesson15Kind(Kind, Run, DenominatorKind);
    }
}

TShape Lesson17Kind(int Kind, std::int32_t Run, std::int32_t CommonFactorKind) {
    const bool Even = Run % 2 == 0;
    switch (Kind) {
    case 1:
        // The second argument is the factor rule: 1 asks for a common factor, 2 for coprime
        // numbers.
        return Wholes(Even, CommonFactorKind == 1 ? 1 : 2);
    case 2:
        // Odd runs divide a proper fraction, even runs a mixed number. Only runs divisible by 4
        // ask for a dividend whose whole part is larger than the divisor. The shared factor goes
        // with switch 2, the opposite of kind 1, so exactly one of the two kinds has a common
        // factor in a lesson.
        return MixedByWhole(Even, Run % 4 == 0 ? 1 : -1, CommonFactorKind == 2);
    case 3:
        // A cycle of six runs; remainders 4 and 0 both land in the default, so
        // WholeByFractionToWhole comes up twice per cycle and the other shapes once.
        switch (Run % 6) {
        case 1:
            return WholeByMixedToWhole();
        case 2:
            return WholeByFraction();
        case 3:
            return WholeByMixed(TSide::BelowOne);
        case 5:
            return WholeByMixed(TSide::AboveOne);
        default:
            return WholeByFractionToWhole();
        }
    case 4:
        return Even ? FractionsToWhole() : FractionsByQuotient(Run % 4 == 1);
    case 5:
        return FractionByMixed(!Even);
    case 6:
        return Even ? MixedByFraction() : MixedByFractionToWhole();
    case 7:
        // Odd runs want coprime denominators and no cancelling, even runs want cancelling. The
        // quotient rule changes at a different pace: runs 2 and 3 ask for a whole part of at least
        // 2, runs 1 and 4 for a quotient below one, so four runs cover all four combinations.
        return MixedPair(!Even, Run % 4 >= 2 ? 2 : -1, Even);
    default:
        return MixedToWhole(Even);
    }
}

// The lesson's state that decides its shapes, read while its run is on.
std::int32_t LessonSwitch(const TLessonRun& Run) {
    // UnitAs has to name the unit type of the lesson that is running, hence the test of LessonNo
    // before each access. Any number other than 15 or 16 is taken to be 17.
    if (Run.LessonNo == 15) return Run.UnitAs<Lesson15::TUnit>().State.DenominatorKind;
    if (Run.LessonNo == 16) return Run.UnitAs<Lesson16::TUnit>().State.DenominatorKind;
    return Run.UnitAs<Lesson17::TUnit>().State.CommonFactorKind;
}

TShape ExpectedShape(const TLessonRun& Run, int Kind) {
    const std::int32_t RunCount = Run.LessonRunCount;
    if (Run.LessonNo == 15) return Lesson15Kind(Kind, RunCount, LessonSwitch(Run));
    if (Run.LessonNo == 16) return Lesson16Kind(Kind, RunCount, LessonSwitch(Run));
    return Lesson17Kind(Kind, RunCount, LessonSwitch(Run));
}

class DivisionLesson : public testing::TestWithParam<int> {};

// One Run and one random source serve all the lessons of the loop, and each example is compared
// with the shape computed from the run number and switch in force at that moment. The source is
// seeded with the lesson number, so a failure can be repeated.
TEST_P(DivisionLesson, EveryKindShowsItsShapeForTheRunAndTheLessonState) {
    const int Lesson = GetParam();
    TRandomSource Source(static_cast<std::uint32_t>(Lesson));
    TLessonRun Run(Source);
    TRecordingView View;
    std::set<std::int32_t> Switches;
    // HasFailure ends the loop after the first lesson that went wrong, which keeps one mistake
    // from filling the log thousands of times.
    for (int Count = 0; Count < 2400 && !HasFailure(); ++Count) {
        RunOneLesson(Run, View, Lesson, [&](const TSampledExample& E) {
            EXPECT_EQ(E.Operation, TOperation::Divide);
            Switches.insert(LessonSwitch(*E.Run));
            SCOPED_TRACE(testing::Message() << "lesson " << Lesson << " kind " << E.Kind << " run "
                                            << E.RunCount << " switch " << LessonSwitch(*E.Run));
            ExpectShape(ExpectedShape(*E.Run, E.Kind), E.A, E.B);
            EXPECT_EQ(E.Solution, QuotientOf(E.A, E.B));
        });
    }
    // Without this a switch stuck at one value would pass, because the expected shape is computed
    // from that same value.
    EXPECT_EQ(Switches.size(), 2u) << "both values of the lesson's switch come up";
}

INSTANTIATE_TEST_SUITE_P(Lessons15To17, DivisionLesson, testing::Values(15, 16, 17),
                         [](const testing::TestParamInfo<int>& Info) {
                             // The suffix is part of the test's name, so it must differ for each
                             // parameter and may hold only letters, digits and underscores.
                             return "Lesson" + std::to_string(Info.param);
                         });

// Prepares Unit for lesson Lesson on a fresh bench seeded with Seed; returns the draws the preparation took.
template <class TUnit> std::uint64_t PrepareOnBench(TUnit& Unit, int Lesson, std::uint32_t Seed) {
    TGeneratorBench Bench(Seed);
    TGenerator Gen = Bench.Generator(Lesson, 0);
    Unit.PrepareLesson(Gen);
    return Bench.Source.DrawCount();
}

// Units left as an earlier lesson might leave them, every field off its fresh value: the preparation clears
// the whole numbers shown and draws the lesson's switch with its single draw.
TEST(DivisionLessons, PreparationResetsTheStateAndDrawsTheSwitch) {
    // No entry of Shown is zero, so a slot that the preparation skips cannot pass for a cleared
    // one. The empty braces fill Cleared with zeros.
    const std::array<std::int32_t, 5> Shown{9, 4, 5, 6, 3}, Cleared{};
    for (std::uint32_t Seed = 1; Seed <= 40; ++Seed) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed);
        TRandomSource Reference(Seed);
        // A second source with the same seed predicts the unit's draw. Coin 0 stands for switch 5
        // in lessons 15 and 16 and for 1 in lesson 17; coin 1 stands for 6 and 2. An extra draw
        // before the switch would break this match.
        const std::int32_t Coin = Reference.Random(2);

        Lesson15::TUnit Unit15;
        Unit15.State = {.DenominatorKind = 0};
        EXPECT_EQ(PrepareOnBench(Unit15, 15, Seed), 1u);
        EXPECT_EQ(Unit15.State.DenominatorKind, Coin + 5);

        Lesson16::TUnit Unit16;
        Unit16.State = {.DenominatorKind = 0, .UsedWholes = Shown};
        EXPECT_EQ(PrepareOnBench(Unit16, 16, Seed), 1u);
        EXPECT_EQ(Unit16.State.DenominatorKind, Coin + 5);
        EXPECT_EQ(Unit16.State.UsedWholes, Cleared);

        Lesson17::TUnit Unit17;
        Unit17.State = {.CommonFactorKind = 0, .UsedWholes = Shown};
        EXPECT_EQ(PrepareOnBench(Unit17, 17, Seed), 1u);
        EXPECT_EQ(Unit17.State.CommonFactorKind, Coin + 1);
        EXPECT_EQ(Unit17.State.UsedWholes, Cleared);
    }
}

// The whole numbers that kinds 1 to 3 show and the later ones of the three must not repeat.
std::vector<std::int32_t> WholesShown(const TSampledExample& E) {
    // Only the operand that is a plain whole number counts. The whole part of a mixed dividend in
    // kind 2 or of a mixed divisor in kind 3 is left out, so it may repeat a number shown earlier.
    // Kinds 4 to 8 give an empty list, which RunLesson takes as a sign to skip the example.
    if (E.Kind == 1) return {E.A.Whole, E.B.Whole};
    if (E.Kind == 2) return {E.B.Whole};
    if (E.Kind == 3) return {E.A.Whole};
    return {};
}

// Counts every match, not just whether there is one: 6 and 4 shown after 4 and 6 make 2.
std::int32_t Repeats(const std::vector<std::int32_t>& Shown, const std::vector<std::int32_t>& Earlier) {
    std::int32_t Count = 0;
    for (std::int32_t Whole : Shown)
        Count += static_cast<std::int32_t>(std::count(Earlier.begin(), Earlier.end(), Whole));
    return Count;
}

// The states in which lesson 17's kind 1 or 3 has no example that avoids every whole number of the run's
// earlier kinds, as the lesson's description lists them, and the fewest repetitions its shape then allows.
struct TCrowdedState {
    // Name is also the key under which RunLesson counts how often the state was met, so it must be
    // unique.
    const char* Name;
    int Kind;
    bool (*Matches)(std::int32_t Run, std::int32_t CommonFactorKind,
                    const std::vector<std::int32_t>& Earlier);
    std::int32_t LeastRepeats;
};

bool Has(const std::vector<std::int32_t>& Earlier, std::int32_t Whole) {
    return std::count(Earlier.begin(), Earlier.end(), Whole) > 0;
}

// The pairs behind the numbers: in an even run with a common factor only 6 : 4 exists, in an odd
// run 2 : 4, 2 : 6, 3 : 6 and 4 : 6. The coprime pairs of an even run all contain 3 or 5. The
// state for kind 3 must stay last, because the test of LeastClashes fetches it with back().
const std::vector<TCrowdedState> CrowdedStates{
    {"even run, common factor, one of 4 and 6 taken (only 6 : 4 is left)", 1,
     [](std::int32_t Run, std::int32_t Cfk, const std::vector<std::int32_t>& E) {
         // The inequality holds when exactly one of the two is taken; with both taken the next
         // state applies, which allows 2 repetitions instead of 1.
         return Run % 2 == 0 && Cfk == 1 && Has(E, 4) != Has(E, 6);
     },
     1},
    {"even run, common factor, 4 and 6 taken", 1,
     [](std::int32_t Run, std::int32_t Cfk, const std::vector<std::int32_t>& E) {
         return Run % 2 == 0 && Cfk == 1 && Has(E, 4) && Has(E, 6);
     },
     2},
    {"odd run, common factor, 2 and 6 taken", 1,
     [](std::int32_t Run, std::int32_t Cfk, const std::vector<std::int32_t>& E) {
         return Run % 2 == 1 && Cfk == 1 && Has(E, 2) && Has(E, 6);
     },
     1},
    {"odd run, common factor, 4 and 6 taken", 1,
     [](std::int32_t Run, std::int32_t Cfk, const std::vector<std::int32_t>& E) {
         return Run % 2 == 1 && Cfk == 1 && Has(E, 4) && Has(E, 6);
     },
     1},
    {"even run, coprime, 3 and 5 taken", 1,
     [](std::int32_t Run, std::int32_t Cfk, const std::vector<std::int32_t>& E) {
         return Run % 2 == 0 && Cfk == 2 && Has(E, 3) && Has(E, 5);
     },
     1},
    {"run mod 6 = 1, 4, 5 and 6 taken", 3,
     [](std::int32_t Run, std::int32_t, const std::vector<std::int32_t>& E) {
         // In these runs kind 3 can only have the dividend 4, 5 or 6, so with all three taken one
         // repetition is unavoidable. The switch plays no part.
         return Run % 6 == 1 && Has(E, 4) && Has(E, 5) && Has(E, 6);
     },
     1},
};

struct TWholesCheck {
    std::map<std::string, int> CrowdedSeen;
    std::set<std::vector<int>> OrdersSeen; // the order in which kinds 1, 2 and 3 came

    // Runs one lesson start of Lesson (16 or 17), with the kinds' order replaced when Order is given, and
    // checks the whole numbers of kinds 1 to 3 against those of the kinds made before them.
    void RunLesson(TLessonRun& Run, TRecordingView& View, int Lesson, const TExampleOrder* Order) {
        StartLesson(Run, View, {Lesson, "Маша"}, 32);
        const std::array<std::int32_t, 5>& Used = Lesson == 16
                                                      ? Run.UnitAs<Lesson16::TUnit>().State.UsedWholes
                                                      : Run.UnitAs<Lesson17::TUnit>().State.UsedWholes;
        EXPECT_EQ(Used, (std::array<std::int32_t, 5>{})) << "UsedWholes not empty at lesson start";
        // Replaced after the start and before the first example is made, so that all eight
        // examples follow the given order.
        if (Order != nullptr) Run.ExampleOrder = *Order;
        std::vector<std::int32_t> Earlier;
        std::vector<int> KindOrder;
        for (int Example = 1; Example <= 8; ++Example) {
            AdvanceToNextExample(Run, View);
            const TSampledExample E = SampleOf(Run);
            const std::vector<std::int32_t> Shown = WholesShown(E);
            if (Shown.empty()) continue;
            KindOrder.push_back(E.Kind);
            const std::int32_t CommonFactorKind =
                Lesson == 17 ? Run.UnitAs<Lesson17::TUnit>().State.CommonFactorKind : 0;
            std::int32_t Allowed = 0;
            for (const TCrowdedState& State : CrowdedStates) {
                if (Lesson == 17 && State.Kind == E.Kind &&
                    State.Matches(E.RunCount, CommonFactorKind, Earlier)) {
                    // If several states match, the last one sets the allowance, so overlapping
                    // states must agree on LeastRepeats.
                    Allowed = State.LeastRepeats;
                    ++CrowdedSeen[State.Name];
                }
            }
            SCOPED_TRACE(testing::Message() << "lesson " << Lesson << " kind " << E.Kind << " run "
                                            << E.RunCount << ": " << E.A << " : " << E.B);
            // Tests for equality, not for an upper limit. In run 2 of lesson 17 with switch 1 and
            // 4 already shown but not 6, kind 1 must show 6 : 4 and repeat exactly one number. In
            // lesson 16 Allowed stays 0.
            EXPECT_EQ(Repeats(Shown, Earlier), Allowed) << "whole numbers repeated";
            if (Lesson == 17) ExpectShape(Lesson17Kind(E.Kind, E.RunCount, CommonFactorKind), E.A, E.B);
            // Added only after the check, or each example would count as repeating itself.
            Earlier.insert(Earlier.end(), Shown.begin(), Shown.end());
        }
        OrdersSeen.insert(KindOrder);
    }
};

class DivisionLessonWholes : public testing::TestWithParam<int> {};

TEST_P(DivisionLessonWholes, KindsOneToThreeShowDifferentWholeNumbersWhateverTheOrder) {
    const int Lesson = GetParam();
    TRandomSource Source(2026);
    TLessonRun Run(Source);
    TRecordingView View;
    TWholesCheck Check;
    const long long Runs = SoakRuns(6000);
    for (long long Count = 0; Count < Runs && !HasFailure(); ++Count)
        Check.RunLesson(Run, View, Lesson, nullptr);
    // Three kinds can come in 3 * 2 * 1 = 6 orders. A lesson that missed one of the kinds or
    // showed it twice would add a seventh entry and fail here too.
    EXPECT_EQ(Check.OrdersSeen.size(), 6u) << "every order of kinds 1, 2 and 3 came up";
    if (Lesson == 16) {
        EXPECT_TRUE(Check.CrowdedSeen.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons16And17, DivisionLessonWholes, testing::Values(16, 17),
                         [](const testing::TestParamInfo<int>& Info) {
                             return "Lesson" + std::to_string(Info.param);
                         });

// Kinds 2 and 3 before kind 1, and kinds 1 and 2 before kind 3, reach every state in which the run's earlier
// whole numbers leave kind 1 or kind 3 nothing new. The lesson must still finish every example, with the
// kind's shape and with no more repetition than the state forces.
TEST(Lesson17, FinishesEveryExampleWhenTheEarlierKindsTookAllItsWholeNumbers) {
    TRandomSource Source(17);
    TLessonRun Run(Source);
    TRecordingView View;
    TWholesCheck Check;
    // Entry 0 is a filler, so that entry n is the kind of example n; entries 1 to 8 must hold each
    // kind once. The first two orders leave kind 1 to the end of the three, the last two leave
    // kind 3.
    const std::array<TExampleOrder, 4> Orders{{
        {0, 2, 3, 1, 4, 5, 6, 7, 8},
        {0, 3, 2, 1, 8, 7, 6, 5, 4},
        {0, 1, 2, 3, 4, 5, 6, 7, 8},
        {0, 2, 1, 3, 5, 4, 7, 6, 8},
    }};
    const long long Runs = SoakRuns(6000);
    for (long long Count = 0; Count < Runs && !HasFailure(); ++Count)
        Check.RunLesson(Run, View, 17, &Orders[static_cast<std::size_t>(Count % 4)]);
    // A state that never came up would leave its allowance untested. Looking up a missing name
    // yields 0 and so fails.
    for (const TCrowdedState& State : CrowdedStates)
        EXPECT_GT(Check.CrowdedSeen[State.Name], 0) << "never reached: " << State.Name;
}

// The catalogue decides from the state alone whether kind 1 or kind 3 must repeat a whole number; its
// answer for every possible content of the avoided slots must agree with the states listed above.
TEST(Lesson17, LeastClashesIsPositiveExactlyInTheListedStates) {
    using namespace DivisionRecipes;
    for (std::int32_t Run : {1, 2, 3, 4}) {
        const bool Even = Run % 2 == 0;
        for (std::int32_t Cfk : {1, 2}) {
            const TWholesRule Rule = Cfk == 1 ? TWholesRule::Common : TWholesRule::Coprime;
            for (std::int32_t Slot3 = 0; Slot3 <= 6; ++Slot3) {
                for (std::int32_t Slot4 = 0; Slot4 <= 6; ++Slot4) {
                    // Zero is an empty slot, so two zeros are a valid state and are kept; only
                    // equal numbers above zero are skipped.
                    if (Slot3 != 0 && Slot3 == Slot4) continue; // kinds 2 and 3 avoid each other
                    const std::vector<std::int32_t> Earlier{Slot3, Slot4};
                    std::int32_t Expected = 0;
                    for (const TCrowdedState& State : CrowdedStates)
                        if (State.Kind == 1 && State.Matches(Run, Cfk, Earlier))
                            Expected = State.LeastRepeats;
                    // For example, an even run with the common rule and slots 4 and 6 matches the
                    // second state and expects 2, while slots 0 and 4 match the first and expect
                    // 1.
                    EXPECT_EQ(DivWholesLeastClashes(Even, {{Slot3, Slot4}}, Rule), Expected)
                        << "run " << Run << " rule " << Cfk << " slots " << Slot3 << ", " << Slot4;
                }
            }
        }
    }
    for (std::int32_t a = 0; a <= 6; ++a) {
        for (std::int32_t b = 0; b <= 6; ++b) {
            for (std::int32_t c = 0; c <= 6; ++c) {
                const std::vector<std::int32_t> Earlier{a, b, c};
                // Run 1 satisfies the state's run condition, and its second argument is not used.
                // Equal slots are not skipped here: 4, 4, 5 leaves 6 free and expects 0.
                const std::int32_t Expected = CrowdedStates.back().Matches(1, 1, Earlier) ? 1 : 0;
                EXPECT_EQ(DivisionRecipes::DivWholeByMixedToWholeLeastClashes({{a, b, c}}), Expected)
                    << a << ", " << b << ", " << c;
            }
        }
    }
}

} // namespace
