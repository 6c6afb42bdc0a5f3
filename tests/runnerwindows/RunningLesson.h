#pragma once
// The lesson window of lesson 1 inside the whole program, as the greeting shows it, with its first example
// made, and the credits window its code word opens.

#include "app/FormLabel.h"
#include "app/ProgramStart.h"
#include "lessons/LessonContract.h"
#include "random/RandomSource.h"
#include "runner/LessonForm.h"
#include "runner/LessonRunner.h"

#include <QTest>

#include <gtest/gtest.h>

class RunningLesson : public testing::Test {
  protected:
    TProgram& Program = CreateProgramWindows();
    TLessonForm* Form = Program.Windows.Lesson;
    TFormLabel* Credits = Program.Windows.Credits;
    // The lesson the window runs, as the runner's steps leave it.
    const TLessonRun& Run = Program.State.Lesson;

    void SetUp() override {
        Program.State.Random.Seed(5);
        OpenLessonWindow(Program, 1, "Маша");
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
        ASSERT_TRUE(QTest::qWaitFor([this] { return Run.LessonRunCount == 1 && Run.ExampleNo == 1; }));
    }
    void TearDown() override { DestroyProgramWindows(); }
};
