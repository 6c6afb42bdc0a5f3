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
    TLessonForm* Form = nullptr;
    TFormLabel* Credits = nullptr;

    void SetUp() override {
        CreateProgramWindows();
        SeedRandom(5);
        OpenLessonWindow(1, "Маша");
        Form = LessonForm;
        Credits = FormLabel;
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
        ASSERT_TRUE(QTest::qWaitFor([] { return LessonRunCount == 1 && ExampleNo == 1; }));
    }
    void TearDown() override { DestroyProgramWindows(); }
};
