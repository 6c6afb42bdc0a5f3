#pragma once
// The whole program as a pupil meets it: started afresh by each test, driven only by mouse clicks, double
// clicks and keys on its windows' controls, and read back from what the windows show. The program's state
// is only read, to check.

#include "Fractions.h"

#include "app/FormAbout.h"
#include "app/FormLabel.h"
#include "app/FormMainMenu.h"
#include "app/hi.h"
#include "app/MainForm1.h"
#include "app/ProgramStart.h"
#include "results/FormResume.h"
#include "results/restart.h"
#include "results/results.h"
#include "runner/LessonForm.h"
#include "toolkit/Program.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pupil {

// The program's windows by the names the navigation rows use, in the order program start creates them.
inline std::vector<std::pair<const char*, QWidget*>> NamedWindows(const TProgram& Program) {
    const TProgramWindows& W = Program.Windows;
    return {{"title", W.Title},       {"chooser", W.Chooser}, {"greeting", W.Greeting},
            {"lesson", W.Lesson},     {"summary", W.Summary}, {"results", W.Results},
            {"continue", W.Continue}, {"credits", W.Credits}, {"about", W.About}};
}

// The windows on the screen, by those names. Any other top-level window that shows (a pop-up menu left open,
// a stray dialog) is listed by its class, so that it fails a row too.
inline std::vector<std::string> VisibleWindows(const TProgram& Program) {
    const auto Known = NamedWindows(Program);
    std::vector<std::string> Names;
    for (const auto& [Name, Window] : Known)
        if (Window != nullptr && Window->isVisible()) Names.emplace_back(Name);
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        if (!Window->isVisible()) continue;
        bool Ours = false;
        for (const auto& Entry : Known) Ours = Ours || Entry.second == Window;
        if (!Ours) Names.emplace_back(std::string("other: ") + Window->metaObject()->className());
    }
    return Names;
}

// The program's window that has the keyboard, by the same names; "none" when no window of ours has it.
inline std::string ActiveWindow(const TProgram& Program) {
    for (const auto& [Name, Window] : NamedWindows(Program))
        if (Window != nullptr && QApplication::activeWindow() == Window) return Name;
    return "none";
}

// The window became the active one and its activation handler, which runs once the code that showed the
// window has returned, has run.
inline void Settle(QWidget* Window) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window)) << Window->metaObject()->className();
    QCoreApplication::processEvents();
}

inline QString AccessibleName(QWidget* Widget) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Widget);
    return Interface != nullptr ? Interface->text(QAccessible::Name) : QString();
}

// ---- The mouse and the keyboard

inline void Click(QWidget* Button) {
    QTest::mouseClick(Button, Qt::LeftButton);
}
// On a radio button's round mark.
inline void ClickChoice(QWidget* Radio) {
    QTest::mouseClick(Radio, Qt::LeftButton, {}, QPoint(6, Radio->height() / 2));
}
// As a mouse gives it: press, release, then the double click and its release.
inline void DoubleClickChoice(QWidget* Radio) {
    const QPoint At(6, Radio->height() / 2);
    QTest::mouseClick(Radio, Qt::LeftButton, {}, At);
    QTest::mouseDClick(Radio, Qt::LeftButton, {}, At);
    QTest::mouseRelease(Radio, Qt::LeftButton, {}, At);
}
// Characters as the keyboard delivers them to the control that has the focus, Cyrillic ones too.
inline void Type(const QString& Text) {
    for (QChar Character : Text) {
        QWidget* Focused = QApplication::focusWidget();
        ASSERT_NE(Focused, nullptr) << "no control has the focus";
        QTest::sendKeyEvent(QTest::Click, Focused, Qt::Key_unknown, QString(Character), Qt::NoModifier);
    }
}
inline void Press(Qt::Key Key) {
    QWidget* Focused = QApplication::focusWidget();
    ASSERT_NE(Focused, nullptr) << "no control has the focus";
    QTest::keyClick(Focused, Key);
}
// The window's close box: the window system's close request, as a window manager sends it.
inline void CloseBox(QWidget* Window) {
    ASSERT_NE(Window->windowHandle(), nullptr);
    QCloseEvent Close;
    QCoreApplication::sendEvent(Window->windowHandle(), &Close);
}
// A click on an item of a window's main menu bar.
inline void ChooseFromMainMenu(QMenuBar* Menu, QAction* Item) {
    const QRect Place = Menu->actionGeometry(Item);
    ASSERT_FALSE(Place.isEmpty()) << Item->text().toStdString() << " is not on the menu bar";
    QTest::mouseClick(Menu, Qt::LeftButton, {}, Place.center());
}
// A right click on a control of the window, then a click on the item of the pop-up menu that opens.
inline void ChooseFromPopUp(QWidget* At, QMenu* Menu, QAction* Item) {
    // Through the window, as the mouse gives it: the window turns the right button into the request for
    // a context menu.
    QWidget* Window = At->window();
    const QPoint Point = At->mapTo(Window, QPoint(At->width() / 2, At->height() / 2));
    QTest::mouseClick(Window->windowHandle(), Qt::RightButton, {}, Point);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu)) << "a right click opens the pop-up menu";
    const QRect Place = Menu->actionGeometry(Item);
    ASSERT_FALSE(Place.isEmpty()) << Item->text().toStdString() << " is not in the pop-up menu";
    QTest::mouseClick(Menu, Qt::LeftButton, {}, Place.center());
}

// ---- The lesson window

// The example line as the window gives it to a screen reader, once the example is there.
inline QString ExampleLine(const TProgram& Program) {
    return AccessibleName(Program.Windows.Lesson->PaintBox1);
}
inline QString Message(const TProgram& Program) {
    return Program.Windows.Lesson->LabelMessage->text();
}

// Waits for the next example to stand on the screen and reads it.
inline void ReadExample(const TProgram& Program, TExampleLine& Example) {
    ASSERT_TRUE(QTest::qWaitFor([&Program] { return ExampleLine(Program).endsWith(QStringLiteral(" = ?")); }))
        << "no example came; the line reads \"" << ExampleLine(Program).toStdString() << '"';
    const auto Parsed = ParseExampleLine(ExampleLine(Program));
    ASSERT_TRUE(Parsed.has_value()) << "cannot read \"" << ExampleLine(Program).toStdString() << '"';
    Example = *Parsed;
}

// Into each field: a click into its text, which selects it, then the digits.
inline void EnterAnswer(const TProgram& Program, const TAnswer& X) {
    const TLessonForm* Lesson = Program.Windows.Lesson;
    const std::pair<TSpinEdit*, int> Fields[] = {
        {Lesson->SpinEditIntPart, X.Whole}, {Lesson->SpinEditNum, X.Num}, {Lesson->SpinEditDen, X.Den}};
    for (const auto& [Field, Value] : Fields) {
        QTest::mouseClick(Field->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, Field->height() / 2));
        Type(QString::number(Value));
    }
}

// ---- The pupil's roads to each window, from a program just started

inline void ToChooser(const TProgram& Program) {
    Settle(Program.Windows.Title);
    Click(Program.Windows.Title->BitBtn1);
    Settle(Program.Windows.Chooser);
}

// Topic and lesson button by number; a topic of one lesson picks it itself (LessonButton 0).
inline void PickLesson(const TProgram& Program, int Topic, int LessonButton) {
    ClickChoice(Program.Windows.Chooser->Topic(Topic));
    if (LessonButton > 0) ClickChoice(Program.Windows.Chooser->LessonButton(LessonButton));
}

inline void ToGreeting(const TProgram& Program) {
    ToChooser(Program);
    if (testing::Test::HasFatalFailure()) return;
    PickLesson(Program, 1, 2);
    Click(Program.Windows.Chooser->BitBtn1);
    Settle(Program.Windows.Greeting);
}

inline void ToLesson(const TProgram& Program) {
    ToGreeting(Program);
    if (testing::Test::HasFatalFailure()) return;
    Type(QStringLiteral("Петя"));
    Click(Program.Windows.Greeting->BitBtn1);
    Settle(Program.Windows.Lesson);
}

// Answers the example on the screen right, with Enter.
inline void SolveExample(const TProgram& Program) {
    TExampleLine Example;
    ReadExample(Program, Example);
    if (testing::Test::HasFatalFailure()) return;
    EnterAnswer(Program, Simplest(Example.Value));
    Press(Qt::Key_Return);
    ASSERT_EQ(Message(Program), QStringLiteral("ПРАВИЛЬНО!")) << ExampleLine(Program).toStdString();
}

// All eight examples answered right; the eighth Next not yet given.
inline void ToEighthSolved(const TProgram& Program) {
    ToLesson(Program);
    for (int Example = 1; Example <= 8 && !testing::Test::HasFatalFailure(); ++Example) {
        SolveExample(Program);
        if (Example < 8 && !testing::Test::HasFatalFailure()) Click(Program.Windows.Lesson->BitBtn2);
    }
}

inline void ToSummary(const TProgram& Program) {
    ToEighthSolved(Program);
    if (testing::Test::HasFatalFailure()) return;
    Click(Program.Windows.Lesson->BitBtn2);
    Settle(Program.Windows.Summary);
}

inline void ToResults(const TProgram& Program) {
    ToSummary(Program);
    if (testing::Test::HasFatalFailure()) return;
    ClickChoice(Program.Windows.Summary->RadioButton3);
    Click(Program.Windows.Summary->BitBtn2);
    Settle(Program.Windows.Results);
}

// After a finished lesson, so that every choice of the dialog is enabled: another lesson, and the chooser
// closed.
inline void ToContinue(const TProgram& Program) {
    ToSummary(Program);
    if (testing::Test::HasFatalFailure()) return;
    ClickChoice(Program.Windows.Summary->RadioButton2);
    Click(Program.Windows.Summary->BitBtn2);
    Settle(Program.Windows.Chooser);
    CloseBox(Program.Windows.Chooser);
    Settle(Program.Windows.Continue);
}

inline void ToAbout(const TProgram& Program) {
    Settle(Program.Windows.Title);
    ChooseFromMainMenu(Program.Windows.Title->MainMenu1, Program.Windows.Title->N5);
    Settle(Program.Windows.About);
}

// The hidden code word, typed in the lesson window.
inline void TypeCodeWord() {
    Type(QStringLiteral("credit"));
}

inline void ToCredits(const TProgram& Program) {
    ToLesson(Program);
    if (testing::Test::HasFatalFailure()) return;
    TExampleLine Example;
    ReadExample(Program, Example);
    if (testing::Test::HasFatalFailure()) return;
    TypeCodeWord();
    Settle(Program.Windows.Credits);
}

} // namespace pupil

// Each test starts the program as the pupil does, and ends it.
class StartedProgram : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(Program.Windows.Title)); }
    void TearDown() override {
        DestroyProgramWindows();
        ResetProgramEnd();
    }

    TProgram& Program = CreateProgramWindows();
};
