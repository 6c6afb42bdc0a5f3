#pragma once
// A pupil at the keyboard and the road through the program's windows, by keys alone.

#include "app/FormAbout.h"
#include "app/FormMainMenu.h"
#include "app/hi.h"
#include "app/MainForm1.h"
#include "appwindows/ProgramWindows.h"
#include "arith/MixedNumber.h"
#include "results/FormResume.h"
#include "results/restart.h"
#include "results/results.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// A pupil at the keyboard: every key goes to the control that has the focus, as the keyboard sends it.
class Pupil : public ProgramWindows {
  protected:
    static QWidget* Focused() {
        QWidget* Widget = QApplication::focusWidget();
        return Widget != nullptr ? Widget : QApplication::activeWindow();
    }
    static void Key(Qt::Key Pressed, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), Pressed, Modifiers);
    }
    static void Alt(QChar Letter) { PressAlt(Focused(), Letter); }
    static void TypeText(const QString& Text) { Type(Focused(), Text); }

    // The exact result of the example on the screen.
    const TMixedNumber& Solution() const { return Program.State.Lesson.Example.Solution; }

    void ToChooser() {
        Alt(u'с');
        WaitActive(Program.Windows.Chooser);
    }
    // Lesson 1: the first topic and its first lesson, each chosen with the arrow keys.
    void ToGreeting() {
        ToChooser();
        const TFormMainMenu* Chooser = Program.Windows.Chooser;
        ASSERT_EQ(Focused(), Chooser->Topic1);
        Key(Qt::Key_Down);
        Key(Qt::Key_Up);
        ASSERT_TRUE(Chooser->Topic1->isChecked());
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Chooser->RadioButton1);
        Key(Qt::Key_Space);
        ASSERT_EQ(Program.State.Choice.LessonNo, 1);
        Key(Qt::Key_Return);
        WaitActive(Program.Windows.Greeting);
    }
    void ToLesson() {
        ToGreeting();
        TypeText(QStringLiteral("Маша"));
        Key(Qt::Key_Return);
        WaitActive(Program.Windows.Lesson);
        const TLessonRun& Lesson = Program.State.Lesson;
        ASSERT_TRUE(QTest::qWaitFor(
            [&Lesson] { return Lesson.ExampleNo == 1 && Lesson.Step == TLessonStep::Awaiting; }));
    }
    // Typed into the three fields, from the whole part on, and given with Enter. A field selects its text
    // when the focus comes to it, so what is typed replaces what stood there.
    void Answer(const TMixedNumber& Given) {
        const TLessonForm* Lesson = Program.Windows.Lesson;
        for (int Back = 0; Back < 3 && Focused() != Lesson->SpinEditIntPart; ++Back)
            Key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(Focused(), Lesson->SpinEditIntPart);
        TypeText(QString::number(Given.Whole));
        Key(Qt::Key_Tab);
        TypeText(QString::number(Given.Num));
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Lesson->SpinEditDen);
        TypeText(QString::number(Given.Den));
        Key(Qt::Key_Return);
    }
    // The right answer, and Enter on Next, to which the focus has gone.
    void SolveAndGoOn() {
        Answer(Solution());
        ASSERT_EQ(Program.State.Lesson.Step, TLessonStep::Solved);
        ASSERT_EQ(Focused(), Program.Windows.Lesson->BitBtn2);
        Key(Qt::Key_Return);
    }
    void ToSummary() {
        ToLesson();
        for (int Example = 1; Example <= 8; ++Example) SolveAndGoOn();
        WaitActive(Program.Windows.Summary);
    }
    // "вывести оценки", two arrows down from the first choice, and Enter.
    void ToResults() {
        ToSummary();
        ASSERT_EQ(Focused(), Program.Windows.Summary->RadioButton1);
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        ASSERT_TRUE(Program.Windows.Summary->RadioButton3->isChecked());
        Key(Qt::Key_Return);
        WaitActive(Program.Windows.Results);
    }
    void ToContinueDialog() {
        ToChooser();
        CloseBox(Program.Windows.Chooser);
        WaitActive(Program.Windows.Continue);
    }
    void ToAbout() {
        ASSERT_EQ(QApplication::activeWindow(), Program.Windows.Title);
        Alt(u'о');
        WaitActive(Program.Windows.About);
    }
    void ToCredits() {
        ToLesson();
        TypeText(QStringLiteral("credit"));
        WaitActive(Program.Windows.Credits);
    }
};
