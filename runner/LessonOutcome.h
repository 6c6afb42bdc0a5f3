#pragma once
// What a finished lesson hands over at its eighth Next: the result store takes it, the mark rule makes the
// mark from it, and the summary shows it.

#include <cstdint>
#include <string>

struct TLessonOutcome {
    std::int32_t LessonNo = 0;
    std::int32_t ErrorCount = 0;
    std::int32_t WholePartMisses = 0;
    std::int32_t ReductionMisses = 0;
    std::string PupilName;
};

// Whoever a finished lesson is handed to: the summary, which has it stored, marked and shown.
struct TLessonOutcomeTaker {
    virtual ~TLessonOutcomeTaker() = default;
    virtual void TakeOutcome(const TLessonOutcome& Outcome) = 0;
};
