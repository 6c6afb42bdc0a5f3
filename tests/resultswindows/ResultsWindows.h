#pragma once
// The three windows after a lesson as program start creates them, with plain stand-ins for the greeting and
// the chooser, and the input a pupil gives them.

#include "results/FormResume.h"
#include "results/restart.h"
#include "results/results.h"
#include "results/ResultStore.h"
#include "runner/LessonRunner.h"
#include "runner/LessonTitles.h"
#include "toolkit/Program.h"
#include "toolkit/Screen.h"
#include "toolkit/Windows.h"

#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline std::ostream& operator<<(std::ostream& Out, const QRect& R) {
    return Out << "(" << R.x() << ", " << R.y() << ", " << R.width() << " x " << R.height() << ")";
}
inline std::ostream& operator<<(std::ostream& Out, const QSize& S) {
    return Out << S.width() << " x " << S.height();
}

class ResultsWindows : public testing::Test {
  protected:
    TFormResume* Resume = nullptr;
    TFormResults* Results = nullptr;
    TFormRestart* Restart = nullptr;
    TForm* Greeting = nullptr;
    TForm* Chooser = nullptr;
    TForm* LessonWindow = nullptr;
    TForm* About = nullptr;

    void SetUp() override {
        ResetProgramEnd();
        BaseFontSize = ScreenHeight() / 32;
        LessonNo = 0;
        Greeting = StandIn("greeting");
        Chooser = StandIn("chooser");
        LessonWindow = StandIn("lesson window");
        About = StandIn("about window");
        Form3 = Greeting;
        FormMainMenu = Chooser;
        FormResume = CreateForm(Resume);
        FormResults = CreateForm(Results);
        FormRestart = CreateForm(Restart);
        Resume->setObjectName(QStringLiteral("summary"));
        Results->setObjectName(QStringLiteral("results window"));
        Restart->setObjectName(QStringLiteral("continue dialog"));
    }
    void TearDown() override {
        for (TForm** Reference : {&FormResume, &FormResults, &FormRestart, &Form3, &FormMainMenu})
            *Reference = nullptr;
        delete Restart;
        delete Results;
        delete Resume;
        for (TForm* Window : {Greeting, Chooser, LessonWindow, About}) delete Window;
        ClearResults();
        ResetProgramEnd();
    }
    static TForm* StandIn(const char* Name) {
        auto* Window = new TForm(TBorderStyle::Dialog);
        Window->setObjectName(QString::fromLatin1(Name));
        Window->SetClientSize(200, 100);
        Window->Create();
        return Window;
    }

    // The lesson window hands over to the summary after the eighth example of a lesson.
    void FinishLesson(int Lesson, const std::string& Name, int Errors, int Whole, int Reduction) {
        LessonNo = Lesson;
        LessonTitle = LessonTitleOf(Lesson);
        PupilName = Name;
        ErrorCount = Errors;
        WholePartMisses = Whole;
        ReductionMisses = Reduction;
        Go(LessonWindow, Resume);
    }
    // One window of the program handing over to another: the next shown first, then this one hidden.
    static void Go(TForm* From, TForm* To) {
        From->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(From));
        To->show();
        To->activateWindow();
        From->hide();
        ASSERT_TRUE(QTest::qWaitForWindowActive(To));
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

    static std::string Visible(std::initializer_list<TForm*> Windows) {
        std::string Names;
        for (TForm* Window : Windows)
            if (Window->isVisible())
                Names += (Names.empty() ? "" : ", ") + Window->objectName().toStdString();
        return Names;
    }
};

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

// Rectangles within their parents.
inline QRect Rect(int X, int Y, int W, int H) {
    return {X, Y, W, H};
}
