#pragma once
// The school mark of a finished lesson, from its errors and shortcomings.

#include <cstdint>

struct TMark {
    std::int32_t Score;
    std::int32_t Grade; // 2..5
};

// A shortcoming costs half an error; the score is truncated toward zero, so one shortcoming already bars
// the 5.
TMark MarkOf(std::int32_t Errors, std::int32_t WholePartMisses, std::int32_t ReductionMisses);

// The last lesson's figures, kept until the next summary.
inline std::int32_t Score = 0;
inline std::int32_t Grade = 0;

// Score and Grade from the lesson counters of the lesson just finished.
void ComputeMark();
