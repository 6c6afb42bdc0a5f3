#pragma once
// The school mark of a finished lesson, from its errors and shortcomings.

#include "runner/LessonOutcome.h"

#include <cstdint>

struct TMark {
    std::int32_t Score;
    std::int32_t Grade; // 2..5
};

// A shortcoming costs half an error; the score is truncated toward zero, so one shortcoming already bars
// the 5.
TMark MarkOf(std::int32_t Errors, std::int32_t WholePartMisses, std::int32_t ReductionMisses);

// The mark of a finished lesson.
inline TMark MarkOf(const TLessonOutcome& Outcome) {
    return MarkOf(Outcome.ErrorCount, Outcome.WholePartMisses, Outcome.ReductionMisses);
}
