#pragma once
// A pupil at the keyboard and the road through the program's windows, by keys alone.

#include "support/ProgramFixture.h"

// A pupil at the keyboard: every key goes to the control that has the focus, as the keyboard sends it.
class Pupil : public ProgramFixture {
  protected:
    // The exact result of the example on the screen.
    const TMixedNumber& Solution() const { return Program.State.Lesson.Example.Solution; }

    void ToChooser() {
        PressAlt(u'с');
        WaitActive(Program.Windows.Chooser);
    }
    // Lesson 1: the first topic and its first lesson, each chosen with the arrow keys.
    void ToGreeting() {
        ToChooser();
        ASSERT_EQ(Focused(), Chooser->TopicButton(1));
        Press(Qt::Key_Down);
        Press(Qt::Key_Up);
        ASSERT_TRUE(Chooser->TopicButton(1)->isChecked());
        Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Chooser->LessonButton(1));
        Press(Qt::Key_Space);
        ASSERT_EQ(Program.State.Choice.LessonNo, 1);
        Press(Qt::Key_Return);
        WaitActive(Program.Windows.Greeting);
    }
    void ToLesson() {
        ToGreeting();
        Type(QStringLiteral("Маша"));
        Press(Qt::Key_Return);
        WaitActive(Program.Windows.Lesson);
        const TLessonRun& Lesson = Program.State.Lesson;
        ASSERT_TRUE(QTest::qWaitFor(
            [&Lesson] { return Lesson.ExampleNo == 1 && Lesson.Step == TLessonStep::Awaiting; }));
    }
    // Typed into the three fields, from the whole part on, and given with Enter. A field selects its text
    // when the focus comes to it, so what is typed replaces what stood there.
    void Answer(const TMixedNumber& Given) {
        const TLessonWindow* Lesson = Program.Windows.Lesson;
        for (int Back = 0; Back < 3 && Focused() != Lesson->AnswerWholePart; ++Back)
            Press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(Focused(), Lesson->AnswerWholePart);
        Type(QString::number(Given.Whole));
        Press(Qt::Key_Tab);
        Type(QString::number(Given.Num));
        Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Lesson->AnswerDenominator);
        Type(QString::number(Given.Den));
        Press(Qt::Key_Return);
    }
    // The right answer, and Enter on Next, to which the focus has gone.
    void SolveAndGoOn() {
        Answer(Solution());
        ASSERT_EQ(Program.State.Lesson.Step, TLessonStep::Solved);
        ASSERT_EQ(Focused(), Program.Windows.Lesson->NextButton);
        Press(Qt::Key_Return);
    }
    void ToSummary() {
        ToLesson();
        for (int Example = 1; Example <= 8; ++Example) SolveAndGoOn();
        WaitActive(Program.Windows.Summary);
    }
    // "вывести оценки", two arrows down from the first choice, and Enter.
    void ToResults() {
        ToSummary();
        ASSERT_EQ(Focused(), Program.Windows.Summary->WhatNext->Choice(TWhatNext::Repeat));
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        ASSERT_TRUE(Program.Windows.Summary->WhatNext->Choice(TWhatNext::Marks)->isChecked());
        Press(Qt::Key_Return);
        WaitActive(Program.Windows.Results);
    }
    void ToContinueDialog() {
        ToChooser();
        CloseBox(Program.Windows.Chooser);
        WaitActive(Program.Windows.Continue);
    }
    void ToAbout() {
        ASSERT_EQ(QApplication::activeWindow(), Program.Windows.Title);
        PressAlt(u'о');
        WaitActive(Program.Windows.About);
    }
    void ToCredits() {
        ToLesson();
        TypeCodeWord();
        WaitActive(Program.Windows.Credits);
    }
};
