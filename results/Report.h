#pragma once
// The summary's report: the lines the pupil reads after a lesson.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The six lines from top to bottom, as texts (TReport) or as the summary's labels that show them; an empty
// line is not shown.
template <typename TLine> struct TReportLines {
    TLine Thanks;
    TLine PraiseOrErrors;   // praise for a lesson without a fault, or the number of errors
    TLine Shortcomings;     // the number of shortcomings
    TLine Advice;           // what to mind, with the advice on reducing when it fits
    TLine MoreAdvice;       // the advice on reducing where it does not
    TLine MarkOrAdmonition; // the mark, or an admonition instead of a 2

    std::array<TLine, 6> TopToBottom() const {
        return {Thanks, PraiseOrErrors, Shortcomings, Advice, MoreAdvice, MarkOrAdmonition};
    }
};

using TReport = TReportLines<std::string>;

// The on-screen width of a report line in the report's font.
using TLineWidth = std::function<int(const std::string& Line)>;

// The reduction advice joins the advice line when the line with the number of shortcomings is wider on
// screen than the advice line, so that the block of text keeps its width.
TReport ComposeReport(const std::string& PupilName, std::int32_t Errors, std::int32_t WholePartMisses,
                      std::int32_t ReductionMisses, std::int32_t Grade, const TLineWidth& Width);
