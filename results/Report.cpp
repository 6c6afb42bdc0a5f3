/*
 * Builds the report from a lesson's counters and grade, leaving a line empty when it has nothing
 * to say. Widths come from the caller's Width, so no font is needed here.
 */
#include "results/Report.h"

TReport ComposeReport(const std::string& PupilName, std::int32_t Errors, std::int32_t WholePartMisses,
                      std::int32_t ReductionMisses, std::int32_t Grade, const TLineWidth& Width) {
    TReport Report;
    Report.Thanks = "Спасибо, " + PupilName + "!";
    if (Grade == 5) Report.PraiseOrErrors = "Прекрасная работа!";
    // Runs after the praise and overrides it; shortcomings without errors, graded 4 or 3, leave
    // this line empty.
    if (Errors > 0) Report.PraiseOrErrors = "Количество ошибок: " + std::to_string(Errors) + ".";
    // Added in 64 bits, so two large counters cannot overflow the sum.
    const std::int64_t Misses = static_cast<std::int64_t>(WholePartMisses) + ReductionMisses;
    if (Misses > 0) {
        Report.Shortcomings = "Количество недочетов: " + std::to_string(Misses) + ".";
        Report.Advice = "Обрати внимание на ";
        if (WholePartMisses > 0) {
            Report.Advice += "выделение целой части";
            // With reduction misses too, the sentence goes on and ends in the reduction advice.
            if (ReductionMisses == 0) Report.Advice += ".";
        }
        if (ReductionMisses > 0) {
            Report.MoreAdvice = "сокращение дробей.";
            if (WholePartMisses > 0) Report.MoreAdvice = "и " + Report.MoreAdvice;
            if (Width(Report.Shortcomings) > Width(Report.Advice)) {
                // The advice on the whole part ends in a word, so the second advice needs its blank.
                if (Report.Advice.back() != ' ') Report.Advice += ' ';
                Report.Advice += Report.MoreAdvice;
                // Emptied once joined, or the same advice would show twice.
                Report.MoreAdvice.clear();
            }
        }
    }
    if (Grade > 2)
        Report.MarkOrAdmonition = "Твоя оценка: " + std::to_string(Grade) + ".";
    else
        Report.MarkOrAdmonition = "Постарайся впредь быть внимательнее.";
    return Report;
}
