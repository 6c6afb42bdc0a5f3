#pragma once
// The program as it starts, for the window tests: every window created by program start, the title window
// shown. The windows' headers are all here, so that a test reaches each window as its own type.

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
#include "runner/LessonRunner.h"
#include "toolkit/Program.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

class ProgramWindows : public testing::Test {
  protected:
    // Made with the fixture, so that every test and its SetUp see the one program; gone after TearDown.
    TProgram& Program = CreateProgramWindows();

    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(Program.Windows.Title)); }
    void TearDown() override { DestroyProgramWindows(); }

    // The program's windows that are on the screen, each by its form's name.
    std::vector<std::string> Shown() const {
        const TProgramWindows& W = Program.Windows;
        const std::pair<const char*, QWidget*> Windows[] = {
            {"MainForm1", W.Title},      {"FormMainMenu", W.Chooser}, {"Form3", W.Greeting},
            {"LessonForm", W.Lesson},    {"FormResume", W.Summary},   {"FormResults", W.Results},
            {"FormRestart", W.Continue}, {"FormLabel", W.Credits},    {"FormAbout", W.About}};
        std::vector<std::string> Names;
        for (const auto& [Name, Window] : Windows)
            if (Window != nullptr && Window->isVisible()) Names.emplace_back(Name);
        return Names;
    }
    static std::vector<std::string> Only(std::initializer_list<const char*> Names) {
        return {Names.begin(), Names.end()};
    }

    // Active, and its activation handled: a window shown again while it still was the focus window has it
    // handled from the event loop.
    static void WaitActive(QWidget* Window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        QCoreApplication::processEvents();
    }

    // Characters as the keyboard delivers them, Cyrillic ones too.
    static void Type(QWidget* Receiver, const QString& Text) {
        for (QChar Character : Text)
            QTest::sendKeyEvent(QTest::Click, Receiver, Qt::Key_unknown, QString(Character), Qt::NoModifier);
    }
    // Alt and the underlined letter of a caption.
    static void PressAlt(QWidget* Receiver, QChar Letter) {
        const QChar Upper = Letter.toUpper();
        QTest::sendKeyEvent(QTest::Click, Receiver, static_cast<Qt::Key>(Upper.unicode()), QString(Letter),
                            Qt::AltModifier);
    }
    // A real double click: press, release, then the double-click event and its release.
    static void DoubleClick(QWidget* Target) {
        const QPoint Inside(8, Target->height() / 2);
        QTest::mouseClick(Target, Qt::LeftButton, {}, Inside);
        QTest::mouseDClick(Target, Qt::LeftButton, {}, Inside);
        QTest::mouseRelease(Target, Qt::LeftButton, {}, Inside);
    }
    // The close box, as the window system delivers it.
    static void CloseBox(QWidget* Window) {
        QCloseEvent Close;
        QApplication::sendEvent(Window, &Close);
    }
};

// Rectangles in numbers, in failure messages.
inline void PrintTo(const QRect& R, std::ostream* Out) {
    *Out << "(" << R.x() << ", " << R.y() << ", " << R.width() << " x " << R.height() << ")";
}

inline void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}

// One expected rectangle of a layout table.
struct TLayoutRow {
    const char* Name; // the control's designer name, or "client" for the window's client area
    QRect Expected;
};

// Compares every row with the control of that name in Window; a failing row names the control and both
// rectangles in numbers.
inline void ExpectLayout(TForm* Window, const std::vector<TLayoutRow>& Rows) {
    for (const TLayoutRow& Row : Rows) {
        QRect Actual;
        if (std::string(Row.Name) == "client") {
            Actual = QRect(0, 0, Window->ClientWidth(), Window->ClientHeight());
        } else {
            auto* Control = Window->findChild<QWidget*>(QString::fromLatin1(Row.Name));
            if (Control == nullptr) {
                ADD_FAILURE() << Row.Name << ": no such control";
                continue;
            }
            Actual = Control->geometry();
        }
        EXPECT_EQ(Actual, Row.Expected) << Row.Name;
    }
}

// The rows of the screen the test runs on; fails loudly on a screen without a table.
template <typename TTable> const std::vector<TLayoutRow>* RowsForScreen(const TTable& Tables) {
    for (const auto& Table : Tables)
        if (Table.Width == ScreenWidth() && Table.Height == ScreenHeight()) return &Table.Rows;
    ADD_FAILURE() << "no layout table for a " << ScreenWidth() << "x" << ScreenHeight() << " screen";
    return nullptr;
}

struct TScreenLayout {
    int Width, Height;
    std::vector<TLayoutRow> Rows;
};
