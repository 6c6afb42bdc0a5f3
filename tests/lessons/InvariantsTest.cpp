// The contract every generator keeps, for every lesson that exists and every kind, over many lesson starts.

#include "lessons/LessonCatalogue.h"
#include "support/LessonSampling.h"

#include "support/MixedNumberPrinting.h"

#include <gtest/gtest.h>

namespace {

// The Den that carries a whole number k stored as (k, 0, Den).
std::int32_t WholeNumberCarrier(int Lesson, int Kind) {
    // Whole 3 must arrive as (3, 0, 2) in lesson 5 but as (3, 0, 1) in lesson 12. Lesson 19
    // departs from its neighbours in kind 3 only.
    if (Lesson <= 11) return 2;
    if (Lesson == 19 && Kind == 3) return 2;
    return 1;
}

void ExpectOperandForm(const TMixedNumber& X, int Lesson, int Kind, const char* Which) {
    SCOPED_TRACE(testing::Message() << Which << ' ' << X);
    // A fatal failure returns from this helper only: the operand's remaining checks are skipped,
    // and the calling test carries on.
    ASSERT_GE(X.Den, 1);
    EXPECT_GE(X.Whole, 0);
    EXPECT_GE(X.Num, 0);
    EXPECT_LT(X.Num, X.Den);
    EXPECT_FALSE(X.Whole == 0 && X.Num == 0) << "zero operand";
    // The two forms need separate checks, since a whole number such as (3, 0, 2) has gcd(0, 2) = 2
    // and would fail the lowest-terms test.
    if (X.Num == 0) {
        EXPECT_EQ(X.Den, WholeNumberCarrier(Lesson, Kind)) << "whole-number carrier";
    } else {
        EXPECT_GE(X.Den, 2);
        EXPECT_EQ(Gcd(X.Num, X.Den), 1) << "not in lowest terms";
    }
    if (Lesson <= 11) {
        // A started circle counts as a full one: 5 2/3 needs 5 + 1 = 6 and passes, 6 1/2 needs 7
        // and fails.
        EXPECT_LE(X.Whole + (X.Num > 0 ? 1 : 0), 6) << "picture needs more than six circles";
        EXPECT_LE(X.Den, 24);
    }
}

class GeneratorContract : public testing::TestWithParam<int> {};

TEST_P(GeneratorContract, EveryExampleKeepsTheInvariants) {
    const int Lesson = GetParam();
    ASSERT_NE(FindLesson(Lesson), nullptr);
    for (std::uint32_t Seed : {1u, 20261222u}) {
        SampleExamples(Lesson, Seed, SoakRuns(1500), [&](const TSampledExample& E) {
            SCOPED_TRACE(testing::Message()
                         << "lesson " << Lesson << " kind " << E.Kind << " run " << E.RunCount << " seed "
                         << Seed << ": " << E.A << E.Sign << E.B);
            ExpectOperandForm(E.A, Lesson, E.Kind, "A");
            ExpectOperandForm(E.B, Lesson, E.Kind, "B");
            if (E.Operation == TOperation::Subtract) {
                TMixedNumber Difference = SubtractMixed(E.A, E.B);
                NormalizeMixed(Difference, Difference);
                // Whole and fraction are joined into one numerator, so 1 3/4 counts as 1 * 4 + 3 =
                // 7, and equal operands give 0 and fail.
                EXPECT_GT(Difference.Whole * Difference.Den + Difference.Num, 0) << "difference not positive";
            }
            for (std::int32_t Field : {E.Solution.Whole, E.Solution.Num, E.Solution.Den}) {
                EXPECT_GE(Field, 0);
                EXPECT_LE(Field, 999) << "answer does not fit the fields";
            }
        });
    }
}

// Range leaves out its end value, so the + 1 is what brings in the last lesson.
INSTANTIATE_TEST_SUITE_P(AllLessons, GeneratorContract, testing::Range(1, LessonCount + 1),
                         [](const testing::TestParamInfo<int>& Info) {
                             return "Lesson" + std::to_string(Info.param);
                         });

} // namespace
