#pragma once
// The whole program as a pupil meets it: started afresh by each test, driven only by mouse clicks, double
// clicks and keys on its windows' controls, and read back from what the windows show. The program's state
// is only read, to check.

#include "Fractions.h"

#include "support/ProgramFixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace pupil {

// ---- The menus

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
    return AccessibleName(Program.Windows.Lesson->ExampleBox);
}
inline QString Message(const TProgram& Program) {
    return Program.Windows.Lesson->MessageLabel->text();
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
    const TLessonWindow* Lesson = Program.Windows.Lesson;
    const std::pair<TSpinEdit*, int> Fields[] = {{Lesson->AnswerWholePart, X.Whole},
                                                 {Lesson->AnswerNumerator, X.Num},
                                                 {Lesson->AnswerDenominator, X.Den}};
    for (const auto& [Field, Value] : Fields) {
        QTest::mouseClick(Field->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, Field->height() / 2));
        Type(QString::number(Value));
    }
}

// ---- The pupil's roads to each window, from a program just started

inline void ToChooser(const TProgram& Program) {
    WaitActive(Program.Windows.Title);
    Click(Program.Windows.Title->StartButton);
    WaitActive(Program.Windows.Chooser);
}

// Topic and lesson button by number; a topic of one lesson picks it itself (LessonButton 0).
inline void PickLesson(const TProgram& Program, int Topic, int LessonButton) {
    ClickChoice(Program.Windows.Chooser->TopicButton(Topic));
    if (LessonButton > 0) ClickChoice(Program.Windows.Chooser->LessonButton(LessonButton));
}

inline void ToGreeting(const TProgram& Program) {
    ToChooser(Program);
    if (testing::Test::HasFatalFailure()) return;
    PickLesson(Program, 1, 2);
    Click(Program.Windows.Chooser->StartButton);
    WaitActive(Program.Windows.Greeting);
}

inline void ToLesson(const TProgram& Program) {
    ToGreeting(Program);
    if (testing::Test::HasFatalFailure()) return;
    Type(QStringLiteral("Петя"));
    Click(Program.Windows.Greeting->OkButton);
    WaitActive(Program.Windows.Lesson);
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
        if (Example < 8 && !testing::Test::HasFatalFailure()) Click(Program.Windows.Lesson->NextButton);
    }
}

inline void ToSummary(const TProgram& Program) {
    ToEighthSolved(Program);
    if (testing::Test::HasFatalFailure()) return;
    Click(Program.Windows.Lesson->NextButton);
    WaitActive(Program.Windows.Summary);
}

inline void ToResults(const TProgram& Program) {
    ToSummary(Program);
    if (testing::Test::HasFatalFailure()) return;
    ClickChoice(Program.Windows.Summary->WhatNext->Choice(TWhatNext::Marks));
    Click(Program.Windows.Summary->WhatNext->OkButton);
    WaitActive(Program.Windows.Results);
}

// After a finished lesson, so that every choice of the dialog is enabled: another lesson, and the chooser
// closed.
inline void ToContinue(const TProgram& Program) {
    ToSummary(Program);
    if (testing::Test::HasFatalFailure()) return;
    ClickChoice(Program.Windows.Summary->WhatNext->Choice(TWhatNext::OtherLesson));
    Click(Program.Windows.Summary->WhatNext->OkButton);
    WaitActive(Program.Windows.Chooser);
    CloseBox(Program.Windows.Chooser);
    WaitActive(Program.Windows.Continue);
}

inline void ToAbout(const TProgram& Program) {
    WaitActive(Program.Windows.Title);
    ChooseFromMainMenu(Program.Windows.Title->MenuBar, Program.Windows.Title->AboutItem);
    WaitActive(Program.Windows.About);
}

inline void ToCredits(const TProgram& Program) {
    ToLesson(Program);
    if (testing::Test::HasFatalFailure()) return;
    TExampleLine Example;
    ReadExample(Program, Example);
    if (testing::Test::HasFatalFailure()) return;
    TypeCodeWord();
    WaitActive(Program.Windows.Credits);
}

} // namespace pupil
