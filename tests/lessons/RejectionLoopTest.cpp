#include "lessons/LessonContract.h"
#include "support/GeneratorBench.h"

#include <gtest/gtest.h>

namespace {

// A rejection loop whose test can never pass, as a generator whose state has run out of values would be.
[[maybe_unused]] void LoopThatNeverAccepts(TGenerator& Gen) {
    for (TRejectionLoop Loop;; Gen.DrawAgain(Loop)) {
        if (Gen.Random(2) >= 0) continue;
        break;
    }
}

// Builds with assertions stop a loop that runs away and say where it ran away; without them the cap costs
// nothing, so there is nothing to test there.
TEST(RejectionLoopDeathTest, ARunawayLoopNamesItsLessonAndKind) {
#ifdef NDEBUG
    GTEST_SKIP() << "the cap is on only in builds with assertions";
#else
    TGeneratorBench Bench;
    EXPECT_DEATH(
        {
            TGenerator Gen = Bench.Generator(19, 4);
            LoopThatNeverAccepts(Gen);
        },
        "LessonNo 19, ExampleKind 4 still rejects after 1000000 attempts");
    EXPECT_DEATH(
        {
            TGenerator Gen = Bench.Generator(7, 0);
            LoopThatNeverAccepts(Gen);
        },
        "LessonNo 7, ExampleKind 0 \\(the lesson's preparation\\)");
    EXPECT_DEATH(
        {
            TGenerator Gen = Bench.Generator();
            LoopThatNeverAccepts(Gen);
        },
        "a recipe called outside a lesson");
#endif
}

TEST(RejectionLoop, ALoopThatAcceptsCountsItsAttempts) {
    TGeneratorBench Bench;
    TGenerator Gen = Bench.Generator();
    TRejectionLoop Loop;
    for (int Rejection = 0; Rejection < 5; ++Rejection) EXPECT_TRUE(Gen.DrawAgainIf(Loop, true));
    EXPECT_FALSE(Gen.DrawAgainIf(Loop, false));
#ifndef NDEBUG
    EXPECT_EQ(Loop.Attempts, 6);
#endif
}

} // namespace
