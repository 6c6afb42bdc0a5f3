#pragma once
// The lesson window of lesson 1 inside the whole program, as the greeting shows it, with its first example
// made, and the credits window its code word opens.

#include "support/ProgramFixture.h"

#include "lessons/LessonContract.h"
#include "random/RandomSource.h"

class RunningLesson : public ProgramFixture {
  protected:
    // The window the tests drive.
    TLessonWindow* const Form = Program.Windows.Lesson;
    // The lesson the window runs, as the runner's steps leave it.
    const TLessonRun& Run = Program.State.Lesson;

    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        Program.State.Random.Seed(5);
        OpenLessonWindow(Program, 1, "Маша");
        WaitActive(Form);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Run.LessonRunCount == 1 && Run.ExampleNo == 1; }));
    }
};
