#pragma once
// The program as program start creates it, for every test that drives its windows: a fixture that starts it
// afresh for each test, the same for code that is no fixture, the windows by the names the tests give them,
// and the mouse and the keyboard as a pupil uses them. The windows' headers are all here, so that a test
// reaches each window as its own type.

#include "app/AboutWindow.h"
#include "app/ChooserWindow.h"
#include "app/CreditsWindow.h"
#include "app/GreetingWindow.h"
#include "app/ProgramStart.h"
#include "app/TitleWindow.h"
#include "results/ContinueDialog.h"
#include "results/ResultsWindow.h"
#include "results/SummaryWindow.h"
#include "runner/LessonOutcome.h"
#include "runner/LessonRunner.h"
#include "runner/LessonWindow.h"
#include "support/LessonPrinting.h"
#include "support/MixedNumberPrinting.h"
#include "support/QtPrinting.h"
#include "toolkit/Program.h"
#include "toolkit/Screen.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

// ---- The windows by name

// The nine windows in the order program start creates them, and the names by which failure messages and
// the tests' rows of expected windows call them.
inline constexpr std::array<const char*, 9> WindowNames{"title",           "chooser", "greeting",
                                                        "lesson window",   "summary", "results window",
                                                        "continue dialog", "credits", "about window"};

inline std::array<TForm*, 9> WindowsInOrder(const TProgramWindows& W) {
    return {W.Title, W.Chooser, W.Greeting, W.Lesson, W.Summary, W.Results, W.Continue, W.Credits, W.About};
}

// The windows on the screen, by those names and in that order, joined by ", "; empty when none is. Any other
// top-level window that shows (a pop-up menu left open, a stray dialog) follows as "other: " and its class,
// so that it fails an expectation too.
inline std::string VisibleWindows(const TProgramWindows& Windows) {
    const auto Ours = WindowsInOrder(Windows);
    std::string Names;
    const auto Add = [&Names](const std::string& Name) { Names += (Names.empty() ? "" : ", ") + Name; };
    for (std::size_t K = 0; K < Ours.size(); ++K)
        if (Ours[K] != nullptr && Ours[K]->isVisible()) Add(WindowNames[K]);
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && std::find(Ours.begin(), Ours.end(), Window) == Ours.end())
            Add(std::string("other: ") + Window->metaObject()->className());
    return Names;
}

// The program's window that has the keyboard, by the same names; "none" when no window of ours has it.
inline std::string ActiveWindow(const TProgramWindows& Windows) {
    const auto Ours = WindowsInOrder(Windows);
    for (std::size_t K = 0; K < Ours.size(); ++K)
        if (Ours[K] != nullptr && QApplication::activeWindow() == Ours[K]) return WindowNames[K];
    return "none";
}

// ---- Waiting for a window

// The window is the active one and its activation handler has run: the handler runs from the event loop,
// once the code that showed the window has returned.
inline void WaitActive(QWidget* Window) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window)) << Window->metaObject()->className();
    QCoreApplication::processEvents();
}

// The pupil clicks back into a window that stayed open.
inline void ClickBackInto(QWidget* Window) {
    Window->raise();
    Window->activateWindow();
    WaitActive(Window);
}

// ---- The mouse and the keyboard

// Where the keyboard goes: the control that has the focus, or the active window when none has it.
inline QWidget* Focused() {
    QWidget* Widget = QApplication::focusWidget();
    return Widget != nullptr ? Widget : QApplication::activeWindow();
}

inline void Click(QWidget* Control) {
    QTest::mouseClick(Control, Qt::LeftButton);
}

// A radio button's round mark.
inline QPoint OnIndicator(const QWidget* Choice) {
    return {6, Choice->height() / 2};
}
inline void ClickChoice(QWidget* Choice) {
    QTest::mouseClick(Choice, Qt::LeftButton, {}, OnIndicator(Choice));
}
// As a mouse gives it: press, release, then the double click and its release.
inline void DoubleClickChoice(QWidget* Choice) {
    const QPoint At = OnIndicator(Choice);
    QTest::mouseClick(Choice, Qt::LeftButton, {}, At);
    QTest::mouseDClick(Choice, Qt::LeftButton, {}, At);
    QTest::mouseRelease(Choice, Qt::LeftButton, {}, At);
}

// Characters as the keyboard delivers them to whatever has the keyboard, Cyrillic ones too.
inline void Type(const QString& Text) {
    for (QChar Character : Text) {
        QWidget* Receiver = Focused();
        ASSERT_NE(Receiver, nullptr) << "no window has the keyboard";
        QTest::sendKeyEvent(QTest::Click, Receiver, Qt::Key_unknown, QString(Character), Qt::NoModifier);
    }
}
inline void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QWidget* Receiver = Focused();
    ASSERT_NE(Receiver, nullptr) << "no window has the keyboard";
    QTest::keyClick(Receiver, Key, Modifiers);
}
// Alt and the underlined letter of a caption; Qt's key code of a letter is its capital.
inline void PressAlt(QChar Letter) {
    QWidget* Receiver = Focused();
    ASSERT_NE(Receiver, nullptr) << "no window has the keyboard";
    QTest::sendKeyEvent(QTest::Click, Receiver, static_cast<Qt::Key>(Letter.toUpper().unicode()),
                        QString(Letter), Qt::AltModifier);
}
// The hidden code word, typed in the lesson window.
inline void TypeCodeWord() {
    Type(QStringLiteral("credit"));
}

// The window's close box: the window system's close request, as a window manager sends it.
inline void CloseBox(QWidget* Window) {
    ASSERT_NE(Window->windowHandle(), nullptr) << Window->metaObject()->className() << " was never shown";
    QCloseEvent Close;
    QCoreApplication::sendEvent(Window->windowHandle(), &Close);
}

// What a screen reader says a control is.
inline QString AccessibleName(QWidget* Widget) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Widget);
    return Interface != nullptr ? Interface->text(QAccessible::Name) : QString();
}

// ---- Starting and ending the program

// Ends what CreateProgramWindows() started. A pop-up menu still open is closed first, so that no window goes
// while its menu is up, and what deleting the windows left for the event loop is handled, so that the next
// start begins on a quiet loop.
inline void EndStartedProgram() {
    if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
    DestroyProgramWindows();
    ResetProgramEnd();
    QCoreApplication::processEvents();
}

// The program started for code that is no fixture (a run of the monkey, a test that starts the program
// twice): started with the object, ended with it. Nothing waits for the title window.
class TStartedProgram {
  public:
    TStartedProgram() = default;
    TStartedProgram(const TStartedProgram&) = delete;
    TStartedProgram& operator=(const TStartedProgram&) = delete;
    ~TStartedProgram() { EndStartedProgram(); }

    TProgram& Program = CreateProgramWindows();
};

// Each test starts the program as the pupil does and has it ended afterwards; the test begins once the title
// window, the only one shown, has the keyboard.
class ProgramFixture : public testing::Test {
  protected:
    // Made with the fixture, so that every test and its SetUp see the one program; gone after TearDown.
    TProgram& Program = CreateProgramWindows();
    // The windows by shorter names.
    TTitleWindow* const Title = Program.Windows.Title;
    TChooserWindow* const Chooser = Program.Windows.Chooser;
    TGreetingWindow* const Greeting = Program.Windows.Greeting;
    TLessonWindow* const LessonWindow = Program.Windows.Lesson;
    TSummaryWindow* const Summary = Program.Windows.Summary;
    TResultsWindow* const Results = Program.Windows.Results;
    TContinueDialog* const Continue = Program.Windows.Continue;
    TCreditsWindow* const Credits = Program.Windows.Credits;
    TAboutWindow* const About = Program.Windows.About;

    void SetUp() override { WaitActive(Title); }
    void TearDown() override { EndStartedProgram(); }

    std::string Visible() const { return VisibleWindows(Program.Windows); }

    // The pupil's first step: Start on the title window, which goes for good and leaves the chooser.
    void StartAtChooser() {
        Click(Title->StartButton);
        WaitActive(Chooser);
    }

    // A lesson finished as the lesson window hands over after the eighth Next: the window is opened for the
    // lesson as the greeting's OK opens it, and its start resets the counters, so they are set after it, as
    // the eight examples would have left them, and handed over as the runner hands them. The lesson's step
    // is over, so a start timer still due finds nothing to do.
    void FinishLesson(int Lesson, const std::string& Name, int Errors, int WholeParts, int Reductions) {
        OpenLessonWindow(Program, Lesson, Name);
        WaitActive(LessonWindow);
        TLessonRun& Run = Program.State.Lesson;
        ASSERT_EQ(Run.LessonNo, Lesson) << "the lesson started";
        Run.ExampleNo = 8;
        Run.ErrorCount = Errors;
        Run.WholePartMisses = WholeParts;
        Run.ReductionMisses = Reductions;
        Run.Step = TLessonStep::Over;
        LessonWindow->FinishLesson(
            {Run.LessonNo, Run.ErrorCount, Run.WholePartMisses, Run.ReductionMisses, Run.PupilName});
        LessonWindow->StopPeriodicRedraw();
        WaitActive(Summary);
    }
};
