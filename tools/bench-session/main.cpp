// zorbalit-bench-session [--lessons N] [--screen WxH]: a long session through the program's windows, as a
// pupil has it: Start on the title window, then lesson after lesson (a topic and a lesson in the chooser, a
// name in the greeting, eight examples each answered right with the keyboard and OK, looked at through a few
// periodic redraws, then Next, and "другой урок" in the summary back to the chooser). Runs on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another (e.g. xcb under Xvfb).
//
// Reports the memory at the chooser after lessons 1, 10, 50 and the last (resident set from /proc, the
// heap in use from mallinfo2), and how fast the windows answer over the whole session: the greeting's OK
// until the lesson window has painted, and OK until the verdict has painted.

#include "app/ChooserWindow.h"
#include "app/GreetingWindow.h"
#include "app/ProgramStart.h"
#include "app/TitleWindow.h"
#include "lessons/LessonCatalogue.h"
#include "results/SummaryWindow.h"
#include "runner/LessonRunner.h"
#include "runner/LessonWindow.h"
#include "toolkit/OffscreenScreen.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* What) {
    std::fprintf(stderr, "zorbalit-bench-session: %s\n", What);
    std::exit(1);
}

double Milliseconds(Clock::duration Span) {
    return std::chrono::duration<double, std::milli>(Span).count();
}

// Remembers that one of the watched widgets was painted.
struct TPaintWatch : QObject {
    bool Painted = false;
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) Painted = true;
        return false;
    }
};

template <typename TCondition> void WaitFor(TCondition Done, const char* What) {
    QElapsedTimer Waited;
    Waited.start();
    while (!Done() && Waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!Done()) Fail(What);
}

void WaitActive(QWidget* Window, const char* What) {
    WaitFor([Window] { return Window->isVisible() && QApplication::activeWindow() == Window; }, What);
}

void Settle() {
    for (int Round = 0; Round < 3; ++Round) QCoreApplication::processEvents();
}

void Click(QWidget* Control) {
    QTest::mouseClick(Control, Qt::LeftButton);
}
void ClickChoice(QWidget* Choice) {
    QTest::mouseClick(Choice, Qt::LeftButton, {}, QPoint(6, Choice->height() / 2));
}

// Digits into an answer field as the pupil types them: the field selects its text when it gets the focus.
void TypeNumber(TSpinEdit* Field, int Value) {
    Field->setFocus(Qt::TabFocusReason);
    Field->selectAll();
    QTest::keyClicks(Field->findChild<QLineEdit*>(), QString::number(Value));
}

struct TMemory {
    int Lesson;
    long RssKb;
    double HeapMb;
};

long ResidentKb() {
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line))
        if (Line.rfind("VmRSS:", 0) == 0) return std::atol(Line.c_str() + 6);
    return 0;
}

TMemory MemoryAfter(int Lesson) {
    const struct mallinfo2 Heap = mallinfo2();
    return {Lesson, ResidentKb(), static_cast<double>(Heap.uordblks + Heap.hblkhd) / (1024.0 * 1024.0)};
}

void Report(const char* What, std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    const auto At = [&](double Fraction) {
        return Values[static_cast<std::size_t>(Fraction * static_cast<double>(Values.size() - 1) + 0.5)];
    };
    std::printf("%-38s median %6.3f ms   p99 %6.3f ms   max %6.3f ms   (%zu times)\n", What, At(0.5),
                At(0.99), Values.back(), Values.size());
}

} // namespace

int main(int argc, char** argv) {
    int Lessons = 50, Width = 1280, Height = 1024;
    bool Good = argc % 2 == 1;
    for (int i = 1; i + 1 < argc && Good; i += 2) {
        const std::string Name = argv[i];
        if (Name == "--lessons")
            Good = (Lessons = std::atoi(argv[i + 1])) >= 1;
        else if (Name == "--screen")
            Good = std::sscanf(argv[i + 1], "%dx%d", &Width, &Height) == 2 && Width > 0 && Height > 0;
        else
            Good = false;
    }
    if (!Good) {
        std::fputs("usage: zorbalit-bench-session [--lessons N] [--screen WxH]\n", stderr);
        return 2;
    }
    const std::filesystem::path ScreenFile = UseOffscreenScreen(Width, Height, TPlatformChoice::KeepChosen);
    int QtArgc = 1;
    QApplication Application(QtArgc, argv);
    if (!ScreenFile.empty()) std::filesystem::remove(ScreenFile);

    TProgram& Program = CreateProgramWindows();
    const TProgramWindows& W = Program.Windows;
    TLessonRun& Run = Program.State.Lesson;
    std::printf("platform %s, screen %dx%d, %d lessons\n", qPrintable(QGuiApplication::platformName()),
                ScreenWidth(), ScreenHeight(), Lessons);
    WaitActive(W.Title, "the title window did not come");
    Click(W.Title->StartButton);

    TPaintWatch LessonPainted, VerdictPainted;
    W.Lesson->installEventFilter(&LessonPainted);
    W.Lesson->MessageLabel->installEventFilter(&VerdictPainted);
    std::vector<double> ToLesson, ToVerdict;
    std::vector<TMemory> Memory;
    for (int Lesson = 1; Lesson <= Lessons; ++Lesson) {
        WaitActive(W.Chooser, "the chooser did not come");
        if (const int Done = Lesson - 1; Done == 1 || Done == 10 || Done == 50)
            Memory.push_back(MemoryAfter(Done));
        // The seven topics in turn, and in each the lesson buttons it offers in turn.
        const int Topic = (Lesson - 1) % TopicCount + 1;
        ClickChoice(W.Chooser->TopicButton(Topic));
        std::vector<int> Offered;
        for (int Button = 1; Button <= 5; ++Button)
            if (LessonTopics[static_cast<std::size_t>(Topic - 1)]
                    .Offers[static_cast<std::size_t>(Button - 1)] == TLessonOffer::On)
                Offered.push_back(Button);
        if (!Offered.empty())
            ClickChoice(W.Chooser->LessonButton(
                Offered[static_cast<std::size_t>((Lesson - 1) / TopicCount) % Offered.size()]));
        Click(W.Chooser->StartButton);
        WaitActive(W.Greeting, "the greeting did not come");
        for (const QChar Letter : QStringLiteral("Маша"))
            QTest::sendKeyEvent(QTest::Click, W.Greeting->NameField, Qt::Key_unknown, QString(Letter),
                                Qt::NoModifier);
        Settle();
        LessonPainted.Painted = false;
        auto Start = Clock::now();
        Click(W.Greeting->OkButton);
        while (!LessonPainted.Painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ToLesson.push_back(Milliseconds(Clock::now() - Start));
        WaitActive(W.Lesson, "the lesson window did not come");
        for (int Example = 1; Example <= 8; ++Example) {
            WaitFor([&] { return Run.ExampleNo == Example && Run.Step == TLessonStep::Awaiting; },
                    "the example did not come");
            const TMixedNumber Solution = Run.Example.Solution;
            TypeNumber(W.Lesson->AnswerWholePart, Solution.Whole);
            TypeNumber(W.Lesson->AnswerNumerator, Solution.Num);
            TypeNumber(W.Lesson->AnswerDenominator, Solution.Den);
            Settle();
            VerdictPainted.Painted = false;
            Start = Clock::now();
            Click(W.Lesson->OkButton);
            while (!VerdictPainted.Painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            ToVerdict.push_back(Milliseconds(Clock::now() - Start));
            if (Run.Step != TLessonStep::Solved) Fail("a right answer was not taken");
            // A few seconds of looking at the verdict.
            for (int Redraw = 0; Redraw < 3; ++Redraw) W.Lesson->OnRedrawTick();
            Settle();
            Click(W.Lesson->NextButton);
        }
        WaitActive(W.Summary, "the summary did not come");
        ClickChoice(W.Summary->WhatNext->Choice(TWhatNext::OtherLesson));
        Click(W.Summary->WhatNext->OkButton);
    }
    WaitActive(W.Chooser, "the chooser did not come");
    if (Memory.empty() || Memory.back().Lesson != Lessons) Memory.push_back(MemoryAfter(Lessons));

    std::printf("\nat the chooser after     RSS          heap in use\n");
    for (const TMemory& At : Memory)
        std::printf("lesson %-4d               %6.1f MB    %6.2f MB\n", At.Lesson,
                    static_cast<double>(At.RssKb) / 1024.0, At.HeapMb);
    const auto Find = [&](int Lesson) {
        for (const TMemory& At : Memory)
            if (At.Lesson == Lesson) return &At;
        return static_cast<const TMemory*>(nullptr);
    };
    if (const TMemory* Ten = Find(10), *Fifty = Find(50); Ten != nullptr && Fifty != nullptr)
        std::printf("RSS after 50 / after 10: %.3f\n",
                    static_cast<double>(Fifty->RssKb) / static_cast<double>(Ten->RssKb));
    if (const TMemory* One = Find(1), *Fifty = Find(50); One != nullptr && Fifty != nullptr)
        std::printf("heap after 50 / after 1: %.3f\n", Fifty->HeapMb / One->HeapMb);
    std::printf("\n");
    // The first show of the lesson window is its first paint of all, with a window image to make.
    std::printf("%-38s first %6.3f ms\n", "greeting's OK to lesson window painted", ToLesson.front());
    Report("greeting's OK to lesson window painted", {ToLesson.begin() + 1, ToLesson.end()});
    Report("OK to verdict painted", ToVerdict);
    DestroyProgramWindows();
    return 0;
}
