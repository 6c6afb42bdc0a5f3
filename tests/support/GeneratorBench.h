#pragma once
// What a recipe or a lesson unit needs to be called on its own, outside a lesson run: a seeded source, an
// example, a kinds' order and a run count.

#include "lessons/LessonContract.h"

#include <cstdint>

struct TGeneratorBench {
    explicit TGeneratorBench(std::uint32_t Seed = 1, std::int32_t LessonRunCount = 1)
        : Source(Seed), RunCount(LessonRunCount) {}

    TRandomSource Source;
    TExample Example;
    TExampleOrder Order{};
    std::int32_t RunCount;

    // A generator on this bench, as the lesson run makes one for lesson LessonNo and kind ExampleKind (0 and
    // 0 for a recipe called outside a lesson).
    TGenerator Generator(std::int32_t LessonNo = 0, int ExampleKind = 0) {
        return TGenerator(Source, Example, Order, RunCount, LessonNo, ExampleKind);
    }
};
