/*
 * Checks the lines that ComposeReport builds for a pupil from the lesson's counts and mark. Each
 * row goes through MarkOf first, so the expected last line also depends on the scoring rule. Text
 * width comes from a callback, which here counts code points and can be skewed per row to steer
 * how the advice is split over two lines.
 */
#include "results/Report.h"

#include "results/Mark.h"
#include "runner/LessonOutcome.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Widths by the number of code points, so that a case can make either line the wider one.
int CodePointWidth(const std::string& Line) {
    // The strings are UTF-8, where every byte after a character's first has 10 as its top bits.
    // Skipping those counts "Маша" as 4, though it takes 8 bytes.
    int Count = 0;
    for (const char Byte : Line)
        if ((static_cast<unsigned char>(Byte) & 0xC0) != 0x80) ++Count;
    return Count;
}

struct TReportCase {
    const char* Name;
    std::int32_t Errors, WholePartMisses, ReductionMisses;
    // Moves a row across the point where the advice splits. With -10 the 24 of the shortcomings
    // line becomes 14, less than 19, and the advice breaks in two; with 20 it becomes 44, more
    // than 40, and the long advice stays on one line.
    int ExtraShortcomingsWidth; // added to the measured width of the shortcomings line
    TReport Expected;
};

std::ostream& operator<<(std::ostream& Out, const TReportCase& Case) {
    return Out << Case.Name << ": errors " << Case.Errors << ", W " << Case.WholePartMisses << ", R "
               << Case.ReductionMisses;
}

class ReportCases : public testing::TestWithParam<TReportCase> {};

TEST_P(ReportCases, Lines) {
    const TReportCase& Case = GetParam();
    // Filled by position, so the order of these values must match the fields of TLessonOutcome.
    const TLessonOutcome Outcome{7, Case.Errors, Case.WholePartMisses, Case.ReductionMisses, "Маша"};
    // For 9 errors and 2 + 3 misses the score is 8 - 9 - 2.5, below zero, which gives mark 2 and
    // so the admonition in place of a number.
    const TMark Mark = MarkOf(Outcome);
    int Measured = 0;
    const TReport Report = ComposeReport(
        Outcome.PupilName, Outcome.ErrorCount, Outcome.WholePartMisses, Outcome.ReductionMisses, Mark.Grade,
        [&](const std::string& Line) {
            // Counts the calls, so that the test can also tell whether a width was asked for at
            // all.
            ++Measured;
            // Only a line that begins with these words gets the extra width; the advice keeps its
            // plain count. Changing the wording of the shortcomings line would switch the
            // adjustment off.
            return CodePointWidth(Line) +
                   (Line.rfind("Количество недочетов", 0) == 0 ? Case.ExtraShortcomingsWidth : 0);
        });
    // Each line is checked on its own without stopping, so one failure still shows the state of
    // the others. Lines that do not apply are expected as empty strings, not left out.
    EXPECT_EQ(Report.Thanks, Case.Expected.Thanks);
    EXPECT_EQ(Report.PraiseOrErrors, Case.Expected.PraiseOrErrors);
    EXPECT_EQ(Report.Shortcomings, Case.Expected.Shortcomings);
    EXPECT_EQ(Report.Advice, Case.Expected.Advice);
    EXPECT_EQ(Report.MoreAdvice, Case.Expected.MoreAdvice);
    EXPECT_EQ(Report.MarkOrAdmonition, Case.Expected.MarkOrAdmonition);
    // Exactly two measurements are expected once there is a reduction miss, and none otherwise,
    // even when whole-part misses bring advice of their own.
    EXPECT_EQ(Measured, Case.ReductionMisses > 0 ? 2 : 0) << "widths matter only for the reduction advice";
}

// "Количество недочетов: 1." is 24 code points, "Обрати внимание на " 19, and with the whole part 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportCases,
    testing::Values(
        TReportCase{
            "Perfect", 0, 0, 0, 0, {"Спасибо, Маша!", "Прекрасная работа!", "", "", "", "Твоя оценка: 5."}},
        TReportCase{"ErrorsOnly",
                    3,
                    0,
                    0,
                    0,
                    {"Спасибо, Маша!", "Количество ошибок: 3.", "", "", "", "Твоя оценка: 3."}},
        TReportCase{"WholePartOnly",
                    0,
                    2,
                    0,
                    0,
                    {"Спасибо, Маша!", "", "Количество недочетов: 2.",
                     "Обрати внимание на выделение целой части.", "", "Твоя оценка: 4."}},
        TReportCase{"ReductionOnlyJoined",
                    0,
                    0,
                    1,
                    0,
                    {"Спасибо, Маша!", "", "Количество недочетов: 1.",
                     "Обрати внимание на сокращение дробей.", "", "Твоя оценка: 4."}},
        TReportCase{"ReductionOnlyApart",
                    0,
                    0,
                    1,
                    -10,
                    {"Спасибо, Маша!", "", "Количество недочетов: 1.", "Обрати внимание на ",
                     "сокращение дробей.", "Твоя оценка: 4."}},
        TReportCase{"BothApart",
                    1,
                    1,
                    1,
                    0,
                    {"Спасибо, Маша!", "Количество ошибок: 1.", "Количество недочетов: 2.",
                     "Обрати внимание на выделение целой части", "и сокращение дробей.", "Твоя оценка: 3."}},
        TReportCase{"BothJoined",
                    0,
                    1,
                    1,
                    20,
                    {"Спасибо, Маша!", "", "Количество недочетов: 2.",
                     "Обрати внимание на выделение целой части и сокращение дробей.", "", "Твоя оценка: 4."}},
        // Mark 2 never shows a number, and a score below zero still shows the counts as they are.
        TReportCase{"MarkTwoBelowZero",
                    9,
                    2,
                    3,
                    0,
                    {"Спасибо, Маша!", "Количество ошибок: 9.", "Количество недочетов: 5.",
                     "Обрати внимание на выделение целой части", "и сокращение дробей.",
                     "Постарайся впредь быть внимательнее."}}),
    [](const testing::TestParamInfo<TReportCase>& Info) { return std::string(Info.param.Name); });

// Characters that mean something in markup must come through unchanged, neither escaped nor
// stripped. All counts are zero, so the width callback has no influence here and may return a
// constant.
TEST(Report, TheNameIsTakenAsTyped) {
    const TReport Report =
        ComposeReport("<b>Петя</b> & Co", 0, 0, 0, 5, [](const std::string&) { return 0; });
    EXPECT_EQ(Report.Thanks, "Спасибо, <b>Петя</b> & Co!");
}

} // namespace
