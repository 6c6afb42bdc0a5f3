/*
 * Runs a table of error and miss counts through MarkOf and checks both the score and the mark.
 * Each row fills a TLessonOutcome, and the row's counts also form its test name.
 */
#include "results/Mark.h"

#include "runner/LessonOutcome.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <sstream>
#include <string>

namespace {

struct TMarkCase {
    std::int32_t Errors, WholePartMisses, ReductionMisses;
    std::int32_t Score, Grade;
};

// GoogleTest prints the parameter through this when a row fails, so the message shows the counts
// and the expected result.
std::ostream& operator<<(std::ostream& Out, const TMarkCase& Case) {
    return Out << "errors " << Case.Errors << ", whole-part misses " << Case.WholePartMisses
               << ", reduction misses " << Case.ReductionMisses << " -> score " << Case.Score << ", mark "
               << Case.Grade;
}

class MarkRule : public testing::TestWithParam<TMarkCase> {};

TEST_P(MarkRule, ScoreAndMark) {
    const TMarkCase& Case = GetParam();
    TLessonOutcome Outcome;
    Outcome.ErrorCount = Case.Errors;
    Outcome.WholePartMisses = Case.WholePartMisses;
    Outcome.ReductionMisses = Case.ReductionMisses;
    const TMark Mark = MarkOf(Outcome);
    EXPECT_EQ(Mark.Score, Case.Score);
    EXPECT_EQ(Mark.Grade, Case.Grade);
}

// With all three counters here the exact score would be 8 - 4294967294, far below what int32
// holds, hence the minimum expected in the last row.
constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();

// The rows fit 8 minus one per error and half per miss: 2 errors and 1 miss give 5.5, cut to 5.
// The mark does not follow from the score alone: score 6 earns 4 with two errors, but 3 with one
// error and two misses.
INSTANTIATE_TEST_SUITE_P(
    Counters, MarkRule,
    testing::Values(TMarkCase{0, 0, 0, 8, 5}, TMarkCase{0, 0, 1, 7, 4}, TMarkCase{0, 0, 2, 7, 4},
                    TMarkCase{0, 0, 3, 6, 3}, TMarkCase{1, 0, 0, 7, 4}, TMarkCase{2, 0, 0, 6, 4},
                    TMarkCase{2, 1, 0, 5, 3}, TMarkCase{3, 0, 0, 5, 3}, TMarkCase{1, 1, 1, 6, 3},
                    TMarkCase{0, 3, 3, 5, 3}, TMarkCase{4, 0, 0, 4, 2}, TMarkCase{3, 0, 1, 4, 2},
                    TMarkCase{0, 4, 4, 4, 2}, TMarkCase{10, 0, 0, -2, 2},
                    // One whole-part miss alone is as bad as one reduction miss.
                    TMarkCase{0, 1, 0, 7, 4},
                    // 8 - 9.5 = -1.5 is truncated toward zero, not down.
                    TMarkCase{9, 1, 0, -1, 2},
                    // Counters at their limits: the score bottoms out instead of wrapping round.
                    TMarkCase{Most, Most, Most, std::numeric_limits<std::int32_t>::min(), 2}),
    [](const testing::TestParamInfo<TMarkCase>& Info) {
        const TMarkCase& Case = Info.param;
        std::ostringstream Name;
        // Names must be unique and hold only letters, digits and underscores, so a repeated triple
        // or a negative count would not do.
        Name << 'E' << Case.Errors << "_W" << Case.WholePartMisses << "_R" << Case.ReductionMisses;
        return Name.str();
    });

} // namespace
