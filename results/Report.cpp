/*
 * Composes the pupil's report line by line from the counters and the grade, leaving a line empty
 * when it has nothing to say. Texts are measured through Width, so nothing here depends on a
 * window.
 */
#include "results/Report.h"

TReport ComposeReport(const std::string& PupilName, std::int32_t Errors, std::int32_t WholePartMisses,
                      std::int32_t ReductionMisses, std::int32_t Grade, const TLineWidth& Width) {
    TReport Report;
    Report.Label1 = "Спасибо, " + PupilName + "!";
    if (Grade == 5) Report.Label2 = "Прекрасная работа!";
    // The number of errors replaces the praise; without errors and with a grade below 5 the line
    // stays empty.
    if (Errors > 0) Report.Label2 = "Количество ошибок: " + std::to_string(Errors) + ".";
    const std::int64_t Misses = static_cast<std::int64_t>(WholePartMisses) + ReductionMisses;
    if (Misses > 0) {
        Report.Label3 = "Количество недочетов: " + std::to_string(Misses) + ".";
        Report.Label4 = "Обрати внимание на ";
        if (WholePartMisses > 0) {
            Report.Label4 += "выделение целой части";
            if (ReductionMisses == 0) Report.Label4 += ".";
        }
        if (ReductionMisses > 0) {
            Report.Label6 = "сокращение дробей.";
            if (WholePartMisses > 0) Report.Label6 = "и " + Report.Label6;
            if (Width(Report.Label3) > Width(Report.Label4)) {
                // The advice on the whole part ends in a word, so the second advice needs its blank.
                if (Report.Label4.back() != ' ') Report.Label4 += ' ';
                Report.Label4 += Report.Label6;
                // Cleared, because its text now stands in Label4 and would otherwise be shown
                // twice.
                Report.Label6.clear();
            }
        }
    }
    if (Grade > 2)
        Report.Label7 = "Твоя оценка: " + std::to_string(Grade) + ".";
    else
        Report.Label7 = "Постарайся впредь быть внимательнее.";
    return Report;
}
