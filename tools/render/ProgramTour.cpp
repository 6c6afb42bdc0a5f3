#include "tools/render/ProgramTour.h"

#include "app/FormAbout.h"
#include "app/FormLabel.h"
#include "app/FormMainMenu.h"
#include "app/hi.h"
#include "app/MainForm1.h"
#include "app/ProgramStart.h"
#include "random/RandomSource.h"
#include "results/FormResume.h"
#include "results/restart.h"
#include "results/results.h"
#include "results/ResultStore.h"
#include "runner/LessonForm.h"
#include "runner/LessonRunner.h"
#include "toolkit/Program.h"
#include "toolkit/Windows.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// The seed of the title window's tick; every draw after it follows from it, so each size shows the same
// examples run after run.
constexpr std::uint32_t TourSeed = 2026;

// A name that the greeting's field stops before its end on every screen.
const QString LongName =
    QStringLiteral("Константин Константинопольский-Щербацкой-Задунайский Великий Третий");

struct TPictures {
    std::filesystem::path Folder;
    std::string Size;
};
TPictures Pictures;

[[noreturn]] void Fail(const std::string& What) {
    throw std::runtime_error(What);
}

template <typename TCondition> void WaitFor(TCondition Done, const std::string& What) {
    QElapsedTimer Waited;
    Waited.start();
    while (!Done() && Waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!Done()) Fail(What);
}

// On the screen, active, and its activation handled.
void WaitShown(TForm* Window, const char* Name) {
    if (!Window->isVisible()) Fail(std::string(Name) + " is not shown");
    if (!QTest::qWaitForWindowActive(Window)) Fail(std::string(Name) + " did not become active");
    QCoreApplication::processEvents();
}

void Shot(QWidget* Window, const char* Name, const std::string& State) {
    QCoreApplication::processEvents();
    const std::filesystem::path File =
        Pictures.Folder / (std::string(Name) + "-" + Pictures.Size + "-" + State + ".png");
    if (!Window->grab().save(QString::fromStdString(File.string()), "PNG"))
        Fail("could not write " + File.string());
    // The caption is the window system's to draw, so it is not in the picture; it is said here.
    const QRect Outer = Window->frameGeometry();
    const bool OnScreen = QGuiApplication::primaryScreen()->geometry().contains(Outer);
    std::printf("wrote %s  %dx%d%s  \"%s\"\n", File.c_str(), Window->width(), Window->height(),
                OnScreen ? "" : "  BEYOND THE SCREEN", qPrintable(Window->windowTitle()));
}

// Input as the pupil gives it.
void Click(QWidget* Control) {
    QTest::mouseClick(Control, Qt::LeftButton);
}
// On the round indicator, which takes a click whatever the caption's width.
void ClickChoice(QWidget* Button) {
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
}
void Type(QWidget* Receiver, const QString& Text) {
    for (QChar Character : Text)
        QTest::sendKeyEvent(QTest::Click, Receiver, Qt::Key_unknown, QString(Character), Qt::NoModifier);
}
// The close box, as the window system delivers it.
void CloseBox(QWidget* Window) {
    QCloseEvent Close;
    QApplication::sendEvent(Window, &Close);
}

TMainForm1* Title() {
    return static_cast<TMainForm1*>(MainForm1);
}
TFormMainMenu* Chooser() {
    return static_cast<TFormMainMenu*>(FormMainMenu);
}
TForm3* Greeting() {
    return static_cast<TForm3*>(Form3);
}
TFormResume* Summary() {
    return static_cast<TFormResume*>(FormResume);
}
TFormResults* Results() {
    return static_cast<TFormResults*>(FormResults);
}
TFormRestart* Restart() {
    return static_cast<TFormRestart*>(FormRestart);
}

// A choice of the summary, the results window or the continue dialog, and its OK.
void Choose(QWidget* Choice, QWidget* Ok) {
    ClickChoice(Choice);
    Click(Ok);
}

// Topic T and lesson button B of the chooser (B 0 for the topics that pick their one lesson), then OK.
void PickLesson(int Topic, int Button) {
    WaitShown(FormMainMenu, "the chooser");
    ClickChoice(Chooser()->Topic(Topic));
    if (Button != 0) ClickChoice(Chooser()->LessonButton(Button));
    Click(Chooser()->BitBtn1);
    WaitShown(Form3, "the greeting");
}

// The greeting's name and OK; returns when the lesson window shows the first example.
void StartLessonAs(const QString& Name) {
    WaitShown(Form3, "the greeting");
    Type(Greeting()->Edit1, Name);
    Click(Greeting()->BitBtn1);
    WaitShown(LessonForm, "the lesson window");
    WaitFor([] { return ExampleNo == 1 && LessonStep == TLessonStep::Awaiting; }, "the lesson did not start");
}

void EnterAnswer(const TMixedNumber& Answer) {
    LessonForm->SpinEditIntPart->setValue(Answer.Whole);
    LessonForm->SpinEditNum->setValue(Answer.Num);
    LessonForm->SpinEditDen->setValue(Answer.Den);
    Click(LessonForm->BitBtn1);
}

// The current example replaced by A Sign B after the runner made a real one, and drawn again: the states of
// the lesson window are shown on examples with mixed numbers on both sides.
void SetExample(const TMixedNumber& A, const std::string& Sign, const TMixedNumber& B) {
    OperandA = A;
    OperandB = B;
    SignText = Sign;
    Solution = ComputeSolution();
    LessonForm->DrawOperandPictures();
    LessonForm->ClearExampleArea();
    LessonForm->DrawExample();
}

struct TLessonPlan {
    int Errors = 0, WholePartMisses = 0, ReductionMisses = 0;
};

// The eight examples of the lesson shown, with as many wrong answers and shortcomings as the plan asks,
// each where the example allows it, then the right answer and Next. Ends at the summary.
void PlayLesson(TLessonPlan Plan) {
    for (int Example = 1; Example <= 8; ++Example) {
        if (ExampleNo != Example || LessonStep != TLessonStep::Awaiting)
            Fail("example " + std::to_string(Example) + " does not wait for its answer");
        const int Errors = Example == 8 ? Plan.Errors : std::min(Plan.Errors, 1);
        for (int K = 0; K < Errors; ++K) EnterAnswer({Solution.Whole + 1, Solution.Num, Solution.Den});
        Plan.Errors -= Errors;
        if (Plan.WholePartMisses > 0 && Solution.Whole >= 1 && Solution.Num > 0 &&
            Solution.Num + Solution.Den <= 999) {
            EnterAnswer({Solution.Whole - 1, Solution.Num + Solution.Den, Solution.Den});
            --Plan.WholePartMisses;
        }
        if (Plan.ReductionMisses > 0 && Solution.Num > 0 && 2 * Solution.Den <= 999) {
            EnterAnswer({Solution.Whole, 2 * Solution.Num, 2 * Solution.Den});
            --Plan.ReductionMisses;
        }
        EnterAnswer(Solution);
        if (LessonStep != TLessonStep::Solved) Fail("the right answer was not taken");
        Click(LessonForm->BitBtn2);
    }
    if (Plan.Errors + Plan.WholePartMisses + Plan.ReductionMisses != 0)
        Fail("lesson " + std::to_string(LessonNo) + " left no room for the shortcomings asked for");
    WaitShown(FormResume, "the summary");
}

// The last line of the summary: the mark, or the admonition for a 2.
void ExpectMark(const std::string& Mark) {
    const QString Expected = Mark.empty()
                                 ? QStringLiteral("Постарайся впредь быть внимательнее.")
                                 : QStringLiteral("Твоя оценка: ") + QString::fromStdString(Mark) + u'.';
    if (Summary()->Label7->text() != Expected)
        Fail("the summary says \"" + Summary()->Label7->text().toStdString() +
             "\" for a lesson that earned " + (Mark.empty() ? "a 2" : Mark));
}

void TitleAndAbout() {
    WaitShown(MainForm1, "the title window");
    // A real tick seeds from the time of day; this one draws from a fixed seed, and no later tick comes.
    Title()->Timer1->stop();
    SeedRandom(TourSeed);
    Title()->DrawAnimation();
    Shot(MainForm1, "title-window", "tick");

    Title()->N5->trigger();
    WaitShown(FormAbout, "the about window");
    Shot(FormAbout, "about-window", "open");
    Click(static_cast<TFormAbout*>(FormAbout)->BitBtn1);
    if (FormAbout->isVisible()) Fail("the about window's cross did not close it");
    MainForm1->activateWindow();
    WaitShown(MainForm1, "the title window");
}

void ChooserAndGreeting() {
    Click(Title()->BitBtn1);
    WaitShown(FormMainMenu, "the chooser");
    Shot(FormMainMenu, "chooser", "no-topic");

    CloseBox(FormMainMenu);
    WaitShown(FormRestart, "the continue dialog");
    if (Restart()->RadioButton1->isEnabled() || Restart()->RadioButton3->isEnabled())
        Fail("the continue dialog offers a repeat or the results before any lesson");
    Shot(FormRestart, "continue-dialog", "before-any-lesson");
    Choose(Restart()->RadioButton2, Restart()->BitBtn2);

    WaitShown(FormMainMenu, "the chooser");
    ClickChoice(Chooser()->Topic(2));
    ClickChoice(Chooser()->LessonButton(4));
    if (LessonNo != 9 || !Chooser()->BitBtn1->isEnabled())
        Fail("topic 2 and its fourth lesson did not pick 9");
    Shot(FormMainMenu, "chooser", "topic-2-lesson-9");
    ClickChoice(Chooser()->Topic(7));
    if (LessonNo != 19) Fail("topic 7 did not pick lesson 19");
    Shot(FormMainMenu, "chooser", "topic-7");

    // Lesson 5 mixes whole parts and fractions, so every kind of shortcoming has its chance.
    PickLesson(1, 5);
    Shot(Form3, "greeting", "empty");
    Type(Greeting()->Edit1, LongName);
    if (Greeting()->Edit1->text().size() >= LongName.size()) Fail("the long name was not stopped");
    Shot(Form3, "greeting", "long-name");
}

void LessonWindowStates() {
    // The name at the greeting's limit, greeted by the lesson window.
    Click(Greeting()->BitBtn1);
    WaitShown(LessonForm, "the lesson window");
    WaitFor([] { return ExampleNo == 1 && LessonStep == TLessonStep::Awaiting; }, "the lesson did not start");
    LessonForm->StopPromptScroller();
    Shot(LessonForm, "lesson-window", "long-name");
    CloseBox(LessonForm);
    WaitShown(FormRestart, "the continue dialog");
    Choose(Restart()->RadioButton1, Restart()->BitBtn2);

    StartLessonAs(QStringLiteral("Маша"));
    // The prompt glides; it is kept centred for the pictures.
    LessonForm->StopPromptScroller();
    SetExample({2, 1, 4}, SignPlus, {1, 1, 2});
    Shot(LessonForm, "lesson-window", "new");
    EnterAnswer(Solution);
    Shot(LessonForm, "lesson-window", "right");

    Click(LessonForm->BitBtn2);
    LessonForm->StopPromptScroller();
    SetExample({3, 5, 6}, SignMinus, {1, 1, 3});
    EnterAnswer({2, 3, 6});
    Shot(LessonForm, "lesson-window", "shortcoming");
    EnterAnswer(Solution);

    Click(LessonForm->BitBtn2);
    LessonForm->StopPromptScroller();
    SetExample({1, 1, 2}, SignTimes, {2, 2, 3});
    EnterAnswer({3, 1, 2});
    Shot(LessonForm, "lesson-window", "error");

    // Abandoned: it stores nothing, and the next lesson starts afresh.
    CloseBox(LessonForm);
    WaitShown(FormRestart, "the continue dialog");
    Choose(Restart()->RadioButton1, Restart()->BitBtn2);
}

void CreditsDuringALesson() {
    QWidget* Focused = QApplication::focusWidget();
    Type(Focused != nullptr ? Focused : LessonForm, QStringLiteral("credit"));
    WaitShown(FormLabel, "the credits window");
    Shot(FormLabel, "credits-window", "open");
    CloseBox(FormLabel);
    LessonForm->activateWindow();
    WaitShown(LessonForm, "the lesson window");
    if (ExampleNo != 1 || LessonStep != TLessonStep::Awaiting) Fail("the lesson did not survive the credits");
}

void SummariesAndResults() {
    StartLessonAs(QStringLiteral("Маша"));
    CreditsDuringALesson();
    PlayLesson({});
    ExpectMark("5");
    Shot(FormResume, "summary", "perfect");
    Choose(Summary()->RadioButton3, Summary()->BitBtn2);
    WaitShown(FormResults, "the results window");
    Shot(FormResults, "results-window", "1-row");
    Choose(Results()->RadioButton1, Results()->BitBtn2);
    WaitShown(Form3, "the greeting");
    CloseBox(Form3);
    WaitShown(FormRestart, "the continue dialog");
    Shot(FormRestart, "continue-dialog", "after-one-lesson");
    Choose(Restart()->RadioButton1, Restart()->BitBtn2);

    struct TSummaryCase {
        const char* Name;
        const char* State;
        TLessonPlan Plan;
        const char* Mark; // empty for the admonition instead of a mark
    };
    const TSummaryCase Cases[] = {
        {"Петя", "errors", {2, 0, 0}, "4"},    {"Оля", "whole-part", {0, 1, 0}, "4"},
        {"Ваня", "reduction", {0, 0, 1}, "4"}, {"Даша", "both-shortcomings", {0, 1, 1}, "4"},
        {"Коля", "mark-2", {10, 0, 0}, ""},
    };
    for (const TSummaryCase& Case : Cases) {
        StartLessonAs(QString::fromUtf8(Case.Name));
        PlayLesson(Case.Plan);
        ExpectMark(Case.Mark);
        Shot(FormResume, "summary", Case.State);
        Choose(Summary()->RadioButton1, Summary()->BitBtn2);
    }

    // Six lessons more, of other topics, one of them by a pupil with a long name.
    struct TRowCase {
        int Topic, Button;
        QString Name;
        int Errors;
    };
    const TRowCase Rows[] = {
        {1, 1, QStringLiteral("Аня"), 1},   {2, 2, LongName, 0},
        {3, 0, QStringLiteral("Миша"), 3},  {4, 2, QStringLiteral("Лена"), 0},
        {5, 2, QStringLiteral("Гриша"), 2}, {7, 0, QStringLiteral("Соня"), 5},
    };
    CloseBox(Form3);
    WaitShown(FormRestart, "the continue dialog");
    Choose(Restart()->RadioButton2, Restart()->BitBtn2);
    for (const TRowCase& Row : Rows) {
        PickLesson(Row.Topic, Row.Button);
        StartLessonAs(Row.Name);
        PlayLesson({Row.Errors, 0, 0});
        if (Row.Name == LongName) Shot(FormResume, "summary", "long-name");
        Choose(Summary()->RadioButton2, Summary()->BitBtn2);
    }
    CloseBox(FormMainMenu);
    WaitShown(FormRestart, "the continue dialog");
    Choose(Restart()->RadioButton3, Restart()->BitBtn2);
    WaitShown(FormResults, "the results window");
    if (ResultCount != 12) Fail("the results window came after " + std::to_string(ResultCount) + " lessons");
    if (Results()->Memo1->Lines().size() != 10) Fail("the results table does not show the newest ten rows");
    Shot(FormResults, "results-window", "12-rows");

    // Pasted, the whole long name gets past the greeting's limit, which only stops typing.
    Choose(Results()->RadioButton1, Results()->BitBtn2);
    WaitShown(Form3, "the greeting");
    QGuiApplication::clipboard()->setText(LongName);
    QTest::keyClick(Greeting()->Edit1, Qt::Key_V, Qt::ControlModifier);
    if (Greeting()->Edit1->text() != LongName) Fail("the pasted name was not taken whole");
    StartLessonAs({});
    LessonForm->StopPromptScroller();
    Shot(LessonForm, "lesson-window", "pasted-name");
    PlayLesson({});
    Shot(FormResume, "summary", "pasted-name");
    Choose(Summary()->RadioButton3, Summary()->BitBtn2);
    WaitShown(FormResults, "the results window");
    Shot(FormResults, "results-window", "pasted-name");

    Choose(Results()->RadioButton3, Results()->BitBtn2);
    if (!ProgramEnded()) Fail("\"закончить работу\" did not end the program");
}

} // namespace

bool TourProgram(const std::filesystem::path& Folder, const std::string& Size) {
    Pictures = {Folder, Size};
    CreateProgramWindows();
    bool Done = true;
    try {
        TitleAndAbout();
        ChooserAndGreeting();
        LessonWindowStates();
        SummariesAndResults();
    } catch (const std::runtime_error& Failure) {
        std::fprintf(stderr, "%s: %s\n", Size.c_str(), Failure.what());
        Done = false;
    }
    DestroyProgramWindows();
    return Done;
}
