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

    static TFormMainMenu* Chooser() { return static_cast<TFormMainMenu*>(FormMainMenu); }
    static TFormResume* Summary() { return static_cast<TFormResume*>(FormResume); }
    static TFormResults* ResultsWindow() { return static_cast<TFormResults*>(FormResults); }
    static TFormRestart* Continue() { return static_cast<TFormRestart*>(FormRestart); }

    static void ToChooser() {
        Alt(u'с');
        WaitActive(FormMainMenu);
    }
    // Lesson 1: the first topic and its first lesson, each chosen with the arrow keys.
    static void ToGreeting() {
        ToChooser();
        ASSERT_EQ(Focused(), Chooser()->Topic1);
        Key(Qt::Key_Down);
        Key(Qt::Key_Up);
        ASSERT_TRUE(Chooser()->Topic1->isChecked());
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Chooser()->RadioButton1);
        Key(Qt::Key_Space);
        ASSERT_EQ(LessonNo, 1);
        Key(Qt::Key_Return);
        WaitActive(Form3);
    }
    static void ToLesson() {
        ToGreeting();
        TypeText(QStringLiteral("Маша"));
        Key(Qt::Key_Return);
        WaitActive(LessonForm);
        ASSERT_TRUE(QTest::qWaitFor([] { return ExampleNo == 1 && LessonStep == TLessonStep::Awaiting; }));
    }
    // Typed into the three fields, from the whole part on, and given with Enter. A field selects its text
    // when the focus comes to it, so what is typed replaces what stood there.
    static void Answer(const TMixedNumber& Given) {
        for (int Back = 0; Back < 3 && Focused() != LessonForm->SpinEditIntPart; ++Back)
            Key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(Focused(), LessonForm->SpinEditIntPart);
        TypeText(QString::number(Given.Whole));
        Key(Qt::Key_Tab);
        TypeText(QString::number(Given.Num));
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), LessonForm->SpinEditDen);
        TypeText(QString::number(Given.Den));
        Key(Qt::Key_Return);
    }
    // The right answer, and Enter on Next, to which the focus has gone.
    static void SolveAndGoOn() {
        Answer(Solution);
        ASSERT_EQ(LessonStep, TLessonStep::Solved);
        ASSERT_EQ(Focused(), LessonForm->BitBtn2);
        Key(Qt::Key_Return);
    }
    static void ToSummary() {
        ToLesson();
        for (int Example = 1; Example <= 8; ++Example) SolveAndGoOn();
        WaitActive(FormResume);
    }
    // "вывести оценки", two arrows down from the first choice, and Enter.
    static void ToResults() {
        ToSummary();
        ASSERT_EQ(Focused(), Summary()->RadioButton1);
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        ASSERT_TRUE(Summary()->RadioButton3->isChecked());
        Key(Qt::Key_Return);
        WaitActive(FormResults);
    }
    static void ToContinueDialog() {
        ToChooser();
        CloseBox(FormMainMenu);
        WaitActive(FormRestart);
    }
    static void ToAbout() {
        ASSERT_EQ(QApplication::activeWindow(), MainForm1);
        Alt(u'о');
        WaitActive(FormAbout);
    }
    static void ToCredits() {
        ToLesson();
        TypeText(QStringLiteral("credit"));
        WaitActive(FormLabel);
    }
};
