#pragma once
// Runs whole lessons through the runner core, as a pupil's lesson starts would, and hands every example to
// a check. The number of lesson starts per seed can be raised with ZORBALIT_SOAK_RUNS for long soak runs.

#include "runner/LessonRunner.h"
#include "support/MixedNumberPrinting.h"
#include "support/RecordingView.h"

#include <cstdlib>
#include <functional>
#include <string>

struct TSampledExample {
    int Kind;
    TMixedNumber A, B, Solution;
    std::string Sign;
    std::int32_t RunCount;
};

inline long long SoakRuns(long long Default) {
    if (const char* Text = std::getenv("ZORBALIT_SOAK_RUNS")) return std::atoll(Text);
    return Default;
}

// One lesson start of LessonNo followed by its eight examples; Check sees each one.
inline void RunOneLesson(TRecordingView& View, const std::function<void(const TSampledExample&)>& Check) {
    StartLesson(View);
    for (int Example = 1; Example <= 8; ++Example) {
        MakeNextExample(View);
        Check(TSampledExample{ExampleKind, OperandA, OperandB, Solution, SignText, LessonRunCount});
    }
}
