#pragma once
// The three windows after a lesson in the program as program start creates it, the other six windows
// real too, and the input a pupil gives them.

#include "app/AboutWindow.h"
#include "app/ChooserWindow.h"
#include "app/CreditsWindow.h"
#include "app/GreetingWindow.h"
#include "app/ProgramStart.h"
#include "app/TitleWindow.h"
#include "results/ContinueDialog.h"
#include "results/ResultStore.h"
#include "results/ResultsWindow.h"
#include "results/SummaryWindow.h"
#include "runner/LessonOutcome.h"
#include "runner/LessonRunner.h"
#include "runner/LessonWindow.h"
#include "toolkit/Navigation.h"
#include "toolkit/Program.h"
#include "toolkit/Screen.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

inline std::ostream& operator<<(std::ostream& Out, const QRect& R) {
    return Out << "(" << R.x() << ", " << R.y() << ", " << R.width() << " x " << R.height() << ")";
}
inline std::ostream& operator<<(std::ostream& Out, const QSize& S) {
    return Out << S.width() << " x " << S.height();
}

// How a pupil gives a choice.
enum class TInput { ClickAndOk, DoubleClick, Keys };

inline std::string InputName(TInput Input) {
    switch (Input) {
    case TInput::ClickAndOk:
        return "ClickAndOk";
    case TInput::DoubleClick:
        return "DoubleClick";
    case TInput::Keys:
        return "Keys";
    }
    return {};
}

class ResultsWindows : public testing::Test {
  protected:
    TProgram& Program = CreateProgramWindows();
    // The windows the tests go through, by shorter names.
    TSummaryWindow* const Resume = Program.Windows.Summary;
    TResultsWindow* const Results = Program.Windows.Results;
    TContinueDialog* const Restart = Program.Windows.Continue;
    TTitleWindow* const Title = Program.Windows.Title;
    TGreetingWindow* const Greeting = Program.Windows.Greeting;
    TChooserWindow* const Chooser = Program.Windows.Chooser;
    TLessonWindow* const LessonWindow = Program.Windows.Lesson;
    TAboutWindow* const About = Program.Windows.About;

    void SetUp() override { WaitActive(Title); }
    void TearDown() override { DestroyProgramWindows(); }

    // Active, and its activation handled: a window shown again while it still was the focus window has it
    // handled from the event loop.
    static void WaitActive(QWidget* Window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        QCoreApplication::processEvents();
    }

    // The pupil's first step: Start on the title window, which goes for good and leaves the chooser.
    void StartAtChooser() {
        ClickButton(Title->StartButton);
        WaitActive(Chooser);
    }

    // A lesson finished as the lesson window hands over after the eighth Next: the window is opened for
    // the lesson as the greeting's OK opens it, and its start resets the counters, so they are set after
    // it, as the eight examples would have left them, and handed over as the runner hands them. The
    // lesson's step is over, so a start timer still due finds nothing to do.
    void FinishLesson(int Lesson, const std::string& Name, int Errors, int Whole, int Reduction) {
        OpenLessonWindow(Program, Lesson, Name);
        WaitActive(LessonWindow);
        TLessonRun& Run = Program.State.Lesson;
        ASSERT_EQ(Run.LessonNo, Lesson) << "the lesson started";
        Run.ExampleNo = 8;
        Run.ErrorCount = Errors;
        Run.WholePartMisses = Whole;
        Run.ReductionMisses = Reduction;
        Run.Step = TLessonStep::Over;
        LessonWindow->FinishLesson(
            {Run.LessonNo, Run.ErrorCount, Run.WholePartMisses, Run.ReductionMisses, Run.PupilName});
        LessonWindow->StopPeriodicRedraw();
        WaitActive(Resume);
    }
    // One window of the program, open, handing over to another: the next shown first, then this one hidden.
    static void Go(TForm* From, TForm* To) {
        ASSERT_TRUE(From->isVisible());
        ShowInstead(From, To);
        WaitActive(To);
    }
    // The close box of a window that offers the continue dialog instead of ending the program.
    void CloseInto(TForm* Window) {
        ASSERT_TRUE(Window->isVisible());
        Window->close();
        WaitActive(Restart);
    }
    // The pupil clicks back into a window that stayed open.
    static void ClickBackInto(TForm* Window) {
        Window->raise();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    }

    static QPoint OnIndicator(QWidget* Button) { return QPoint(6, Button->height() / 2); }
    static void Click(QWidget* Widget) { QTest::mouseClick(Widget, Qt::LeftButton, {}, OnIndicator(Widget)); }
    static void ClickButton(QWidget* Button) { QTest::mouseClick(Button, Qt::LeftButton); }
    // As a mouse delivers it: press, release, the double click, release.
    static void DoubleClick(QWidget* Widget) {
        const QPoint At = OnIndicator(Widget);
        QTest::mouseClick(Widget, Qt::LeftButton, {}, At);
        QTest::mouseDClick(Widget, Qt::LeftButton, {}, At);
        QTest::mouseRelease(Widget, Qt::LeftButton, {}, At);
    }
    static void Key(QWidget* Widget, Qt::Key Pressed) { QTest::keyClick(Widget, Pressed); }
    // Gives the choice Button of Window by Input: a click and then OK, a double click, or Space and Enter.
    static void Choose(TForm* Window, TRadioButton* Button, TBitBtn* Ok, TInput Input) {
        switch (Input) {
        case TInput::ClickAndOk:
            Click(Button);
            EXPECT_TRUE(Ok->isEnabled());
            EXPECT_TRUE(Window->isVisible()) << "a click only chooses";
            ClickButton(Ok);
            break;
        case TInput::DoubleClick:
            DoubleClick(Button);
            break;
        case TInput::Keys:
            Button->setFocus();
            Key(Button, Qt::Key_Space);
            Key(Button, Qt::Key_Return);
            break;
        }
    }

    // The program's windows on the screen, all nine, by the names the tests' rows use.
    std::string Visible() const {
        const TProgramWindows& W = Program.Windows;
        const std::pair<const char*, QWidget*> Windows[] = {{"title", W.Title},
                                                            {"chooser", W.Chooser},
                                                            {"greeting", W.Greeting},
                                                            {"lesson window", W.Lesson},
                                                            {"summary", W.Summary},
                                                            {"results window", W.Results},
                                                            {"continue dialog", W.Continue},
                                                            {"credits", W.Credits},
                                                            {"about window", W.About}};
        std::string Names;
        for (const auto& [Name, Window] : Windows)
            if (Window != nullptr && Window->isVisible())
                Names += (Names.empty() ? "" : ", ") + std::string(Name);
        return Names;
    }
};

inline std::string WayName(TWhatNext Way) {
    switch (Way) {
    case TWhatNext::Repeat:
        return "Repeat";
    case TWhatNext::OtherLesson:
        return "OtherLesson";
    case TWhatNext::Marks:
        return "Marks";
    case TWhatNext::End:
        return "End";
    }
    return {};
}

// A row of a window's ways on: its choice, how it is given, the windows visible afterwards, and whether the
// program ends.
struct TChoiceRow {
    TWhatNext Way;
    TInput Input;
    const char* Shown;
    bool Ends;
};

inline std::ostream& operator<<(std::ostream& Out, const TChoiceRow& Row) {
    return Out << WayName(Row.Way) << " by " << InputName(Row.Input);
}

// Every choice a window offers by every input; each with the windows it leads to, "" where it ends the
// program.
inline std::vector<TChoiceRow> ChoiceRows(std::initializer_list<std::pair<TWhatNext, const char*>> Shown) {
    std::vector<TChoiceRow> Rows;
    for (TInput Input : {TInput::ClickAndOk, TInput::DoubleClick, TInput::Keys})
        for (const auto& [Way, Windows] : Shown) Rows.push_back({Way, Input, Windows, *Windows == '\0'});
    return Rows;
}

inline std::string ChoiceRowName(const testing::TestParamInfo<TChoiceRow>& Info) {
    return WayName(Info.param.Way) + "_" + InputName(Info.param.Input);
}

// Rectangles within their parents.
inline QRect Rect(int X, int Y, int W, int H) {
    return {X, Y, W, H};
}
