// zorbalit-bench-lesson-window [--iterations N] [--idle-seconds S] [--screen WxH]: how quickly the lesson
// window answers and how little it costs while it waits, inside the whole program (every window created by
// program start, the lesson window opened as the greeting opens it). Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another (e.g. xcb under Xvfb).
//
// - OK to verdict painted: from the mouse click on OK until the window has painted the verdict and the
//   answer (right answers and errors measured apart);
// - one periodic redraw: the redraw of the example and the pictures, with the painting it causes;
// - idle: the processor time of the whole program while the window waits for an answer with its prompt
//   scroller and periodic redraw running, as a share of one core.

#include "app/ProgramStart.h"
#include "lessons/LessonContract.h"
#include "random/RandomSource.h"
#include "runner/LessonRunner.h"
#include "runner/LessonWindow.h"
#include "toolkit/OffscreenScreen.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Remembers that one of the watched widgets was painted.
struct TPaintWatch : QObject {
    bool Painted = false;
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) Painted = true;
        return false;
    }
};

double Milliseconds(Clock::duration Span) {
    return std::chrono::duration<double, std::milli>(Span).count();
}

// Lets the event loop run until the watched widgets were painted; returns when that painting is done.
void WaitForPaint(TPaintWatch& Watch) {
    while (!Watch.Painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Settle() {
    for (int Round = 0; Round < 3; ++Round) QCoreApplication::processEvents();
}

void Report(const char* What, std::vector<double>& Values) {
    std::sort(Values.begin(), Values.end());
    const auto At = [&](double Fraction) {
        return Values[static_cast<std::size_t>(Fraction * static_cast<double>(Values.size() - 1) + 0.5)];
    };
    std::printf("%-34s median %6.3f ms   p99 %6.3f ms   max %6.3f ms   (%zu runs)\n", What, At(0.5), At(0.99),
                Values.back(), Values.size());
}

double ProcessorSeconds() {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    const auto Seconds = [](const timeval& Time) {
        return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_usec) / 1e6;
    };
    return Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
}

// A new example with a mixed number on both sides, so that the answer drawn is the widest there is.
void NewExample(TProgram& Program) {
    TLessonRun& Run = Program.State.Lesson;
    TLessonWindow& Window = *Program.Windows.Lesson;
    // Through the runner's own steps: a right answer and Next, or a fresh lesson after the eighth example
    // (the eighth Next would hand over to the summary, which is not what is measured here).
    if (Run.Step == TLessonStep::Awaiting) {
        Window.AnswerWholePart->setValue(Run.Example.Solution.Whole);
        Window.AnswerNumerator->setValue(Run.Example.Solution.Num);
        Window.AnswerDenominator->setValue(Run.Example.Solution.Den);
        JudgeAnswer(Run, Window);
    }
    if (Run.Step == TLessonStep::Solved && Run.ExampleNo < 8)
        NextExampleOrFinish(Run, Window);
    else {
        StartLesson(Run, Window, Program.State.Choice, Program.State.Sizes.BaseFontSize);
        MakeNextExample(Run, Window);
    }
    TExample& Example = Run.Example;
    Example.OperandA = {12, 11, 12};
    Example.OperandB = {9, 9, 10};
    Example.Operation = TOperation::Add;
    Example.Solution = ComputeSolution(Example);
    Window.DrawOperandPictures();
    Window.ClearExampleArea();
    Window.DrawExample();
}

void Enter(TLessonWindow& Window, const TMixedNumber& Answer) {
    Window.AnswerWholePart->setValue(Answer.Whole);
    Window.AnswerNumerator->setValue(Answer.Num);
    Window.AnswerDenominator->setValue(Answer.Den);
}

} // namespace

int main(int argc, char** argv) {
    int Iterations = 300, IdleSeconds = 10, Width = 1280, Height = 1024;
    bool Good = argc % 2 == 1;
    for (int i = 1; i + 1 < argc && Good; i += 2) {
        const std::string Name = argv[i];
        if (Name == "--iterations")
            Good = (Iterations = std::atoi(argv[i + 1])) >= 1;
        else if (Name == "--idle-seconds")
            Good = (IdleSeconds = std::atoi(argv[i + 1])) >= 1;
        else if (Name == "--screen")
            Good = std::sscanf(argv[i + 1], "%dx%d", &Width, &Height) == 2 && Width > 0 && Height > 0;
        else
            Good = false;
    }
    if (!Good) {
        std::fputs("usage: zorbalit-bench-lesson-window [--iterations N] [--idle-seconds S] [--screen WxH]\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path ScreenFile = UseOffscreenScreen(Width, Height, TPlatformChoice::KeepChosen);
    int QtArgc = 1;
    QApplication Application(QtArgc, argv);
    if (!ScreenFile.empty()) std::filesystem::remove(ScreenFile);

    TProgram& Program = CreateProgramWindows();
    Program.State.Random.Seed(1);
    OpenLessonWindow(Program, 1, "Маша");
    const TLessonRun& Run = Program.State.Lesson;
    TLessonWindow* const Window = Program.Windows.Lesson;
    QElapsedTimer Waited;
    Waited.start();
    while (Run.ExampleNo != 1 && Waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (Run.ExampleNo != 1) {
        std::fputs("the lesson did not start\n", stderr);
        return 1;
    }
    std::printf("platform %s, screen %dx%d\n", qPrintable(QGuiApplication::platformName()), ScreenWidth(),
                ScreenHeight());

    TPaintWatch Watch;
    for (QWidget* Widget :
         {static_cast<QWidget*>(Window->MessageLabel), static_cast<QWidget*>(Window->ExampleBox)})
        Widget->installEventFilter(&Watch);
    // The timers would paint in between; they are measured on their own below.
    Window->PromptScroller->stop();
    Window->RedrawTimer->stop();

    std::vector<double> Right, Wrong, Redraw, RedrawDrawing;
    const TMixedNumber& Solution = Run.Example.Solution;
    for (int Iteration = 0; Iteration < Iterations; ++Iteration) {
        NewExample(Program);
        Window->RedrawTimer->stop();
        Enter(*Window, {Solution.Whole + 1, Solution.Num, Solution.Den});
        Settle();
        Watch.Painted = false;
        auto Start = Clock::now();
        QTest::mouseClick(Window->OkButton, Qt::LeftButton);
        WaitForPaint(Watch);
        Wrong.push_back(Milliseconds(Clock::now() - Start));

        Enter(*Window, Solution);
        Settle();
        Watch.Painted = false;
        Start = Clock::now();
        QTest::mouseClick(Window->OkButton, Qt::LeftButton);
        WaitForPaint(Watch);
        Right.push_back(Milliseconds(Clock::now() - Start));

        Settle();
        Watch.Painted = false;
        Start = Clock::now();
        Window->OnRedrawTick();
        RedrawDrawing.push_back(Milliseconds(Clock::now() - Start));
        WaitForPaint(Watch);
        Redraw.push_back(Milliseconds(Clock::now() - Start));
    }
    Report("OK to verdict painted, right", Right);
    Report("OK to verdict painted, error", Wrong);
    Report("one periodic redraw, drawing only", RedrawDrawing);
    Report("one periodic redraw, painted", Redraw);

    // Waiting for an answer: the prompt glides and the example is redrawn every two seconds.
    NewExample(Program);
    Window->StartPromptScroller(true);
    Settle();
    const double ProcessorBefore = ProcessorSeconds();
    const auto WallBefore = Clock::now();
    QEventLoop Idle;
    QTimer::singleShot(IdleSeconds * 1000, &Idle, &QEventLoop::quit);
    Idle.exec();
    const double Processor = ProcessorSeconds() - ProcessorBefore;
    const double Wall = std::chrono::duration<double>(Clock::now() - WallBefore).count();
    std::printf("%-34s %.2f %% of a core (%.3f s of processor time in %.1f s)\n", "idle, timers running",
                100.0 * Processor / Wall, Processor, Wall);
    DestroyProgramWindows();
    return 0;
}
