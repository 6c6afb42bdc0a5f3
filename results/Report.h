#pragma once
// The summary's report: the lines the pupil reads after a lesson.

#include <cstdint>
#include <functional>
#include <string>

// The six lines from top to bottom; an empty line is not shown. The names are those of the summary's labels.
struct TReport {
    std::string Label1, Label2, Label3, Label4, Label6, Label7;
};

// The on-screen width of a report line in the report's font.
using TLineWidth = std::function<int(const std::string& Line)>;

// The reduction advice joins the advice line when the line with the number of shortcomings is wider on
// screen than the advice line, so that the block of text keeps its width.
TReport ComposeReport(const std::string& PupilName, std::int32_t Errors, std::int32_t WholePartMisses,
                      std::int32_t ReductionMisses, std::int32_t Grade, const TLineWidth& Width);
