#include "tools/render/ProgramTour.h"

#include "app/AboutWindow.h"
#include "app/ChooserWindow.h"
#include "app/CreditsWindow.h"
#include "app/GreetingWindow.h"
#include "app/ProgramStart.h"
#include "app/TitleWindow.h"
#include "lessons/LessonContract.h"
#include "random/RandomSource.h"
#include "results/ContinueDialog.h"
#include "results/ResultStore.h"
#include "results/ResultsWindow.h"
#include "results/SummaryWindow.h"
#include "runner/LessonRunner.h"
#include "runner/LessonWindow.h"
#include "toolkit/Program.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

// The seed of the title window's tick; every draw after it follows from it, so each size shows the same
// examples run after run.
constexpr std::uint32_t TourSeed = 2026;

// A name that the greeting's field stops before its end on every screen.
const QString LongName =
    QStringLiteral("Константин Константинопольский-Щербацкой-Задунайский Великий Третий");

// Where the pictures of one screen size go.
struct TPictures {
    std::filesystem::path Folder;
    std::string Size;
    std::vector<TContrastRow>* Contrast = nullptr;
};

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

// A choice of the summary, the results window or the continue dialog, and its OK.
void Choose(QWidget* Choice, QWidget* Ok) {
    ClickChoice(Choice);
    Click(Ok);
}

struct TLessonPlan {
    int Errors = 0, WholePartMisses = 0, ReductionMisses = 0;
};

// The walk through one started program, in the order the pupil takes it; the steps below run one after
// the other, each beginning where the one before left the windows.
class TProgramTour {
  public:
    TProgramTour(TProgram& Of, TPictures Into) : Program(Of), Pictures(std::move(Into)) {}

    void TitleAndAbout();
    void ChooserAndGreeting();
    void LessonWindowStates();
    void SummariesAndResults();

  private:
    void Shot(QWidget* Window, const char* Name, const std::string& State) const;
    void PickLesson(int Topic, int Button);
    void StartLessonAs(const QString& Name);
    void EnterAnswer(const TMixedNumber& Answer);
    void SetExample(const TMixedNumber& A, TOperation Operation, const TMixedNumber& B);
    void PlayLesson(TLessonPlan Plan);
    void ExpectMark(const std::string& Mark);
    void CreditsDuringALesson();
    bool FirstExampleAwaits() const {
        return Program.State.Lesson.ExampleNo == 1 && Program.State.Lesson.Step == TLessonStep::Awaiting;
    }

    TProgram& Program;
    const TPictures Pictures;
};

void TProgramTour::Shot(QWidget* Window, const char* Name, const std::string& State) const {
    QCoreApplication::processEvents();
    const std::string Picture = std::string(Name) + "-" + Pictures.Size + "-" + State;
    const std::filesystem::path File = Pictures.Folder / (Picture + ".png");
    const QPixmap Grab = Window->grab();
    if (!Grab.save(QString::fromStdString(File.string()), "PNG")) Fail("could not write " + File.string());
    if (Pictures.Contrast != nullptr) {
        const std::vector<TContrastRow> Rows = MeasureContrast(Window, Grab.toImage(), Picture);
        Pictures.Contrast->insert(Pictures.Contrast->end(), Rows.begin(), Rows.end());
    }
    // The caption is the window system's to draw, so it is not in the picture; it is said here.
    const QRect Outer = Window->frameGeometry();
    const bool OnScreen = QGuiApplication::primaryScreen()->geometry().contains(Outer);
    std::printf("wrote %s  %dx%d%s  \"%s\"\n", File.c_str(), Window->width(), Window->height(),
                OnScreen ? "" : "  BEYOND THE SCREEN", qPrintable(Window->windowTitle()));
}

// Topic T and lesson button B of the chooser (B 0 for the topics that pick their one lesson), then OK.
void TProgramTour::PickLesson(int Topic, int Button) {
    TChooserWindow* Chooser = Program.Windows.Chooser;
    WaitShown(Chooser, "the chooser");
    ClickChoice(Chooser->TopicButton(Topic));
    if (Button != 0) ClickChoice(Chooser->LessonButton(Button));
    Click(Chooser->StartButton);
    WaitShown(Program.Windows.Greeting, "the greeting");
}

// The greeting's name and OK; returns when the lesson window shows the first example.
void TProgramTour::StartLessonAs(const QString& Name) {
    TGreetingWindow* Greeting = Program.Windows.Greeting;
    WaitShown(Greeting, "the greeting");
    Type(Greeting->NameField, Name);
    Click(Greeting->OkButton);
    WaitShown(Program.Windows.Lesson, "the lesson window");
    WaitFor([this] { return FirstExampleAwaits(); }, "the lesson did not start");
}

void TProgramTour::EnterAnswer(const TMixedNumber& Answer) {
    TLessonWindow* Lesson = Program.Windows.Lesson;
    Lesson->AnswerWholePart->setValue(Answer.Whole);
    Lesson->AnswerNumerator->setValue(Answer.Num);
    Lesson->AnswerDenominator->setValue(Answer.Den);
    Click(Lesson->OkButton);
}

// The current example replaced by A Operation B after the runner made a real one, and drawn again: the
// states of the lesson window are shown on examples with mixed numbers on both sides.
void TProgramTour::SetExample(const TMixedNumber& A, TOperation Operation, const TMixedNumber& B) {
    TExample& Example = Program.State.Lesson.Example;
    Example.OperandA = A;
    Example.OperandB = B;
    Example.Operation = Operation;
    Example.Solution = ComputeSolution(Example);
    TLessonWindow* Lesson = Program.Windows.Lesson;
    Lesson->DrawOperandPictures();
    Lesson->ClearExampleArea();
    Lesson->DrawExample();
}

// The eight examples of the lesson shown, with as many wrong answers and shortcomings as the plan asks,
// each where the example allows it, then the right answer and Next. Ends at the summary.
void TProgramTour::PlayLesson(TLessonPlan Plan) {
    const TLessonRun& Run = Program.State.Lesson;
    for (int Example = 1; Example <= 8; ++Example) {
        if (Run.ExampleNo != Example || Run.Step != TLessonStep::Awaiting)
            Fail("example " + std::to_string(Example) + " does not wait for its answer");
        const TMixedNumber& Solution = Run.Example.Solution;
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
        if (Run.Step != TLessonStep::Solved) Fail("the right answer was not taken");
        Click(Program.Windows.Lesson->NextButton);
    }
    if (Plan.Errors + Plan.WholePartMisses + Plan.ReductionMisses != 0)
        Fail("lesson " + std::to_string(Program.State.Choice.LessonNo) +
             " left no room for the shortcomings asked for");
    WaitShown(Program.Windows.Summary, "the summary");
}

// The last line of the summary: the mark, or the admonition for a 2.
void TProgramTour::ExpectMark(const std::string& Mark) {
    const QString Expected = Mark.empty()
                                 ? QStringLiteral("Постарайся впредь быть внимательнее.")
                                 : QStringLiteral("Твоя оценка: ") + QString::fromStdString(Mark) + u'.';
    const QString Said = Program.Windows.Summary->ReportLines.MarkOrAdmonition->text();
    if (Said != Expected)
        Fail("the summary says \"" + Said.toStdString() + "\" for a lesson that earned " +
             (Mark.empty() ? "a 2" : Mark));
}

void TProgramTour::TitleAndAbout() {
    TTitleWindow* Title = Program.Windows.Title;
    WaitShown(Title, "the title window");
    // A real tick seeds from the time of day; this one draws from a fixed seed, and no later tick comes.
    Title->AnimationTimer->stop();
    Program.State.Random.Seed(TourSeed);
    Title->DrawAnimation();
    Shot(Title, "title-window", "tick");

    TAboutWindow* About = Program.Windows.About;
    Title->AboutItem->trigger();
    WaitShown(About, "the about window");
    Shot(About, "about-window", "open");
    Click(About->CloseButton);
    if (About->isVisible()) Fail("the about window's cross did not close it");
    Title->activateWindow();
    WaitShown(Title, "the title window");
}

void TProgramTour::ChooserAndGreeting() {
    TChooserWindow* Chooser = Program.Windows.Chooser;
    TGreetingWindow* Greeting = Program.Windows.Greeting;
    TContinueDialog* Continue = Program.Windows.Continue;
    Click(Program.Windows.Title->StartButton);
    WaitShown(Chooser, "the chooser");
    Shot(Chooser, "chooser", "no-topic");

    CloseBox(Chooser);
    WaitShown(Continue, "the continue dialog");
    if (Continue->WhatNext->Choice(TWhatNext::Repeat)->isEnabled() ||
        Continue->WhatNext->Choice(TWhatNext::Marks)->isEnabled())
        Fail("the continue dialog offers a repeat or the results before any lesson");
    Shot(Continue, "continue-dialog", "before-any-lesson");
    Choose(Continue->WhatNext->Choice(TWhatNext::OtherLesson), Continue->WhatNext->OkButton);

    WaitShown(Chooser, "the chooser");
    ClickChoice(Chooser->TopicButton(2));
    ClickChoice(Chooser->LessonButton(4));
    if (Program.State.Choice.LessonNo != 9 || !Chooser->StartButton->isEnabled())
        Fail("topic 2 and its fourth lesson did not pick 9");
    Shot(Chooser, "chooser", "topic-2-lesson-9");
    ClickChoice(Chooser->TopicButton(7));
    if (Program.State.Choice.LessonNo != 19) Fail("topic 7 did not pick lesson 19");
    Shot(Chooser, "chooser", "topic-7");

    // Lesson 5 mixes whole parts and fractions, so every kind of shortcoming has its chance.
    PickLesson(1, 5);
    Shot(Greeting, "greeting", "empty");
    Type(Greeting->NameField, LongName);
    if (Greeting->NameField->text().size() >= LongName.size()) Fail("the long name was not stopped");
    Shot(Greeting, "greeting", "long-name");
}

void TProgramTour::LessonWindowStates() {
    TLessonWindow* Lesson = Program.Windows.Lesson;
    TContinueDialog* Continue = Program.Windows.Continue;
    // The name at the greeting's limit, greeted by the lesson window.
    Click(Program.Windows.Greeting->OkButton);
    WaitShown(Lesson, "the lesson window");
    WaitFor([this] { return FirstExampleAwaits(); }, "the lesson did not start");
    Lesson->StopPromptScroller();
    Shot(Lesson, "lesson-window", "long-name");
    CloseBox(Lesson);
    WaitShown(Continue, "the continue dialog");
    Choose(Continue->WhatNext->Choice(TWhatNext::Repeat), Continue->WhatNext->OkButton);

    const TMixedNumber& Solution = Program.State.Lesson.Example.Solution;
    StartLessonAs(QStringLiteral("Маша"));
    // The prompt glides; it is kept centred for the pictures.
    Lesson->StopPromptScroller();
    SetExample({2, 1, 4}, TOperation::Add, {1, 1, 2});
    Shot(Lesson, "lesson-window", "new");
    EnterAnswer(Solution);
    Shot(Lesson, "lesson-window", "right");

    Click(Lesson->NextButton);
    Lesson->StopPromptScroller();
    SetExample({3, 5, 6}, TOperation::Subtract, {1, 1, 3});
    EnterAnswer({2, 3, 6});
    Shot(Lesson, "lesson-window", "shortcoming");
    EnterAnswer(Solution);

    Click(Lesson->NextButton);
    Lesson->StopPromptScroller();
    SetExample({1, 1, 2}, TOperation::Multiply, {2, 2, 3});
    EnterAnswer({3, 1, 2});
    Shot(Lesson, "lesson-window", "error");

    // Abandoned: it stores nothing, and the next lesson starts afresh.
    CloseBox(Lesson);
    WaitShown(Continue, "the continue dialog");
    Choose(Continue->WhatNext->Choice(TWhatNext::Repeat), Continue->WhatNext->OkButton);
}

void TProgramTour::CreditsDuringALesson() {
    TLessonWindow* Lesson = Program.Windows.Lesson;
    TCreditsWindow* Credits = Program.Windows.Credits;
    QWidget* Focused = QApplication::focusWidget();
    Type(Focused != nullptr ? Focused : Lesson, QStringLiteral("credit"));
    WaitShown(Credits, "the credits window");
    Shot(Credits, "credits-window", "open");
    CloseBox(Credits);
    Lesson->activateWindow();
    WaitShown(Lesson, "the lesson window");
    if (!FirstExampleAwaits()) Fail("the lesson did not survive the credits");
}

void TProgramTour::SummariesAndResults() {
    TGreetingWindow* Greeting = Program.Windows.Greeting;
    TLessonWindow* Lesson = Program.Windows.Lesson;
    TSummaryWindow* Summary = Program.Windows.Summary;
    TResultsWindow* Results = Program.Windows.Results;
    TContinueDialog* Continue = Program.Windows.Continue;

    StartLessonAs(QStringLiteral("Маша"));
    CreditsDuringALesson();
    PlayLesson({});
    ExpectMark("5");
    Shot(Summary, "summary", "perfect");
    Choose(Summary->WhatNext->Choice(TWhatNext::Marks), Summary->WhatNext->OkButton);
    WaitShown(Results, "the results window");
    Shot(Results, "results-window", "1-row");
    Choose(Results->WhatNext->Choice(TWhatNext::Repeat), Results->WhatNext->OkButton);
    WaitShown(Greeting, "the greeting");
    CloseBox(Greeting);
    WaitShown(Continue, "the continue dialog");
    Shot(Continue, "continue-dialog", "after-one-lesson");
    Choose(Continue->WhatNext->Choice(TWhatNext::Repeat), Continue->WhatNext->OkButton);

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
        Shot(Summary, "summary", Case.State);
        Choose(Summary->WhatNext->Choice(TWhatNext::Repeat), Summary->WhatNext->OkButton);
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
    CloseBox(Greeting);
    WaitShown(Continue, "the continue dialog");
    Choose(Continue->WhatNext->Choice(TWhatNext::OtherLesson), Continue->WhatNext->OkButton);
    for (const TRowCase& Row : Rows) {
        PickLesson(Row.Topic, Row.Button);
        StartLessonAs(Row.Name);
        PlayLesson({Row.Errors, 0, 0});
        if (Row.Name == LongName) Shot(Summary, "summary", "long-name");
        Choose(Summary->WhatNext->Choice(TWhatNext::OtherLesson), Summary->WhatNext->OkButton);
    }
    CloseBox(Program.Windows.Chooser);
    WaitShown(Continue, "the continue dialog");
    Choose(Continue->WhatNext->Choice(TWhatNext::Marks), Continue->WhatNext->OkButton);
    WaitShown(Results, "the results window");
    const int Stored = Program.State.Results.Count();
    if (Stored != 12) Fail("the results window came after " + std::to_string(Stored) + " lessons");
    if (Results->Columns.Number.Cells->Lines().size() != 10)
        Fail("the results table does not show the newest ten rows");
    Shot(Results, "results-window", "12-rows");

    // Pasted, the whole long name gets past the greeting's limit, which only stops typing.
    Choose(Results->WhatNext->Choice(TWhatNext::Repeat), Results->WhatNext->OkButton);
    WaitShown(Greeting, "the greeting");
    QGuiApplication::clipboard()->setText(LongName);
    QTest::keyClick(Greeting->NameField, Qt::Key_V, Qt::ControlModifier);
    if (Greeting->NameField->text() != LongName) Fail("the pasted name was not taken whole");
    StartLessonAs({});
    Lesson->StopPromptScroller();
    Shot(Lesson, "lesson-window", "pasted-name");
    PlayLesson({});
    Shot(Summary, "summary", "pasted-name");
    Choose(Summary->WhatNext->Choice(TWhatNext::Marks), Summary->WhatNext->OkButton);
    WaitShown(Results, "the results window");
    Shot(Results, "results-window", "pasted-name");

    Choose(Results->WhatNext->Choice(TWhatNext::End), Results->WhatNext->OkButton);
    if (!ProgramEnded()) Fail("\"закончить работу\" did not end the program");
}

} // namespace

bool TourProgram(const std::filesystem::path& Folder, const std::string& Size,
                 const std::function<void()>& AfterStart, std::vector<TContrastRow>* Contrast) {
    TProgram& Program = CreateProgramWindows();
    if (AfterStart) AfterStart();
    TProgramTour Tour(Program, {Folder, Size, Contrast});
    bool Done = true;
    try {
        Tour.TitleAndAbout();
        Tour.ChooserAndGreeting();
        Tour.LessonWindowStates();
        Tour.SummariesAndResults();
    } catch (const std::runtime_error& Failure) {
        std::fprintf(stderr, "%s: %s\n", Size.c_str(), Failure.what());
        Done = false;
    }
    DestroyProgramWindows();
    return Done;
}
