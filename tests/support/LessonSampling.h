#pragma once
// Runs whole lessons through the runner core, as a pupil's lesson starts would, and hands every example to
// a check. The number of lesson starts per seed can be raised with ZORBALIT_SOAK_RUNS for long soak runs.

#include "runner/LessonRunner.h"
#include "support/MixedNumberPrinting.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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
        AdvanceToNextExample(View);
        Check(TSampledExample{ExampleKind, OperandA, OperandB, Solution, SignText, LessonRunCount});
    }
}

using TLessonExamples = std::vector<TSampledExample>;

// Starts Runs lessons of Lesson from Seed, LessonRunCount counting from 1, until a check has failed, and
// hands each lesson's eight examples, in the order they were made, to Check while the lesson's state is
// still that lesson's.
inline void SampleLessons(int Lesson, std::uint32_t Seed, long long Runs,
                          const std::function<void(const TLessonExamples&)>& Check) {
    LessonNo = Lesson;
    SeedRandom(Seed);
    LessonRunCount = 0;
    TRecordingView View;
    TLessonExamples Examples;
    for (long long Run = 0; Run < Runs && !testing::Test::HasFailure(); ++Run) {
        Examples.clear();
        RunOneLesson(View, [&](const TSampledExample& E) { Examples.push_back(E); });
        Check(Examples);
    }
}

// The same, one example at a time.
inline void SampleExamples(int Lesson, std::uint32_t Seed, long long Runs,
                           const std::function<void(const TSampledExample&)>& Check) {
    LessonNo = Lesson;
    SeedRandom(Seed);
    LessonRunCount = 0;
    TRecordingView View;
    for (long long Run = 0; Run < Runs && !testing::Test::HasFailure(); ++Run) RunOneLesson(View, Check);
}
