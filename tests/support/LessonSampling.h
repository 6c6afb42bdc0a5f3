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
    TOperation Operation;
    std::string Sign; // as the example is written: " + ", " - ", " · ", " : "
    std::int32_t RunCount;
    // The lesson run the example came from, with its unit's state as it stands when the check runs.
    const TLessonRun* Run;
};

// The running unit of E's lesson as its own type, for what only that lesson keeps.
template <class TUnit> const TUnit& UnitOf(const TSampledExample& E) {
    return E.Run->UnitAs<TUnit>();
}

inline long long SoakRuns(long long Default) {
    if (const char* Text = std::getenv("ZORBALIT_SOAK_RUNS")) return std::atoll(Text);
    return Default;
}

inline TSampledExample SampleOf(const TLessonRun& Run) {
    const TExample& X = Run.Example;
    return {Run.ExampleKind,         X.OperandA,         X.OperandB, X.Solution, X.Operation,
            SignTextOf(X.Operation), Run.LessonRunCount, &Run};
}

// One lesson start of Lesson followed by its eight examples; Check sees each one.
inline void RunOneLesson(TLessonRun& Run, TRecordingView& View, int Lesson,
                         const std::function<void(const TSampledExample&)>& Check) {
    StartLesson(Run, View, {Lesson, "Маша"}, 32);
    for (int Example = 1; Example <= 8; ++Example) {
        AdvanceToNextExample(Run, View);
        Check(SampleOf(Run));
    }
}

using TLessonExamples = std::vector<TSampledExample>;

// Starts Runs lessons of Lesson from Seed, the run count counting from 1, until a check has failed, and
// hands each lesson's eight examples, in the order they were made, to Check while the lesson's state is
// still that lesson's.
inline void SampleLessons(int Lesson, std::uint32_t Seed, long long Runs,
                          const std::function<void(const TLessonExamples&)>& Check) {
    TRandomSource Source(Seed);
    TLessonRun Run(Source);
    TRecordingView View;
    TLessonExamples Examples;
    for (long long Count = 0; Count < Runs && !testing::Test::HasFailure(); ++Count) {
        Examples.clear();
        RunOneLesson(Run, View, Lesson, [&](const TSampledExample& E) { Examples.push_back(E); });
        Check(Examples);
    }
}

// The same, one example at a time.
inline void SampleExamples(int Lesson, std::uint32_t Seed, long long Runs,
                           const std::function<void(const TSampledExample&)>& Check) {
    TRandomSource Source(Seed);
    TLessonRun Run(Source);
    TRecordingView View;
    for (long long Count = 0; Count < Runs && !testing::Test::HasFailure(); ++Count)
        RunOneLesson(Run, View, Lesson, Check);
}
