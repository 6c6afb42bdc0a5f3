#include "lessons/LessonContract.h"

#include <gtest/gtest.h>

namespace {

// A rejection loop whose test can never pass, as a generator whose state has run out of values would be.
[[maybe_unused]] void LoopThatNeverAccepts() {
    for (TRejectionLoop Loop;; DrawAgain(Loop)) {
        if (Random(2) >= 0) continue;
        break;
    }
}

// Builds with assertions stop a loop that runs away and say where it ran away; without them the cap costs
// nothing, so there is nothing to test there.
TEST(RejectionLoopDeathTest, ARunawayLoopNamesItsLessonAndKind) {
#ifdef NDEBUG
    GTEST_SKIP() << "the cap is on only in builds with assertions";
#else
    GeneratorAtWork = {19, 4};
    EXPECT_DEATH(LoopThatNeverAccepts(), "LessonNo 19, ExampleKind 4 still rejects after 1000000 attempts");
    GeneratorAtWork = {7, 0};
    EXPECT_DEATH(LoopThatNeverAccepts(), "LessonNo 7, ExampleKind 0 \\(the lesson's preparation\\)");
    GeneratorAtWork = {};
    EXPECT_DEATH(LoopThatNeverAccepts(), "a recipe called outside a lesson");
#endif
}

TEST(RejectionLoop, ALoopThatAcceptsCountsItsAttempts) {
    TRejectionLoop Loop;
    for (int Rejection = 0; Rejection < 5; ++Rejection) EXPECT_TRUE(DrawAgainIf(Loop, true));
    EXPECT_FALSE(DrawAgainIf(Loop, false));
#ifndef NDEBUG
    EXPECT_EQ(Loop.Attempts, 6);
#endif
}

} // namespace
