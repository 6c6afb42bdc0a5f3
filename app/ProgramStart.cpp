#include "app/ProgramStart.h"

#include "app/AboutWindow.h"
#include "app/ChooserWindow.h"
#include "app/CreditsWindow.h"
#include "app/GreetingWindow.h"
#include "app/ProgramIcon.h"
#include "app/TitleWindow.h"
#include "results/ContinueDialog.h"
#include "results/ResultsWindow.h"
#include "results/SummaryWindow.h"
#include "runner/LessonWindow.h"
#include "toolkit/Navigation.h"
#include "toolkit/Program.h"
#include "toolkit/QtTranslation.h"
#include "toolkit/Style.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// Lets the title window be drawn as soon as the window system allows, between the making of two windows.
// What the pupil types or clicks meanwhile waits until every window exists.
void PaintWhatIsShown() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The window system tells that a shown window is on the screen a few milliseconds after it is shown (after
// the window manager has framed and mapped it); the window is drawn on that word. Making the next window
// first would keep the title blank for as long as that takes, so the start waits for the word, but no
// longer than a slow window manager may take, nor when the pupil closes the window meanwhile.
class TFirstExposure : public QObject {
  public:
    explicit TFirstExposure(QWindow* Of) : Window(Of) { Window->installEventFilter(this); }
    ~TFirstExposure() override { Window->removeEventFilter(this); }

    void Wait(int LimitMs) {
        if (Window->isExposed() || !Window->isVisible()) return;
        QTimer::singleShot(LimitMs, &Loop, &QEventLoop::quit);
        Loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

  protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        // Queued, so that the window is drawn before the wait ends.
        if (Event->type() == QEvent::Expose || Event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(&Loop, &QEventLoop::quit, Qt::QueuedConnection);
        return false;
    }

  private:
    QWindow* Window;
    QEventLoop Loop;
};

void ShowAndWaitUntilDrawn(QWidget* Window) {
    Window->show();
    if (QWindow* Handle = Window->windowHandle()) TFirstExposure(Handle).Wait(250);
    PaintWhatIsShown();
}

template <typename TWindow, typename... TArguments>
void CreateWhileTitleShows(TWindow*& Reference, TArguments&&... Arguments) {
    CreateForm<TWindow>(Reference, std::forward<TArguments>(Arguments)...);
    PaintWhatIsShown();
}

// The running program, between CreateProgramWindows() and DestroyProgramWindows().
std::unique_ptr<TProgram> Running;

} // namespace

TProgram& CreateProgramWindows() {
    ResetProgramEnd();
    UseProgramLook();
    Running = std::make_unique<TProgram>();
    TProgramState& State = Running->State;
    TProgramWindows& W = Running->Windows;
    // The title animation seeds again on every tick; this seed serves a pupil who starts before the first.
    State.Random.SeedFromClock();
    // Each window is created and its creation handler run before the next one is made. The title window
    // needs nothing of the others, so it is shown first: the pupil sees it while the other eight are made.
    CreateForm<TTitleWindow>(W.Title, State.Random);
    ShowAndWaitUntilDrawn(W.Title);
    // Neither is seen in the first frame, and each costs some milliseconds that the pupil would wait for
    // it: the icon is searched in the desktop's icon theme (the window manager takes it when it comes), and
    // Qt's words are first needed in a context menu. The translation comes before the other windows, so
    // that only the title window's controls are told of the new language.
    UseQtTranslation();
    UseProgramIcon();
    CreateWhileTitleShows(W.Chooser, State.Choice); // the lesson starts at 0
    // The greeting sets the base font size, which the next four windows size their fonts from.
    CreateWhileTitleShows(W.Greeting, State.Choice, State.Sizes);
    CreateWhileTitleShows(W.Lesson, State.Lesson, State.Choice, State.Sizes);
    CreateWhileTitleShows(W.Summary, State.Results, State.Sizes);
    CreateWhileTitleShows(W.Results, State.Results, State.Sizes);
    CreateWhileTitleShows(W.Continue, State.Choice, State.Results, State.Sizes);
    CreateWhileTitleShows(W.Credits);
    CreateWhileTitleShows(W.About);

    // Where each window's commands lead.
    W.Title->ChooserForm = W.Chooser;
    W.Title->AboutForm = W.About;
    W.Chooser->GreetingForm = W.Greeting;
    W.Chooser->ContinueForm = W.Continue;
    W.Greeting->LessonWindow = W.Lesson;
    W.Greeting->ContinueForm = W.Continue;
    W.Lesson->SummaryForm = W.Summary;
    W.Lesson->ContinueForm = W.Continue;
    W.Lesson->CreditsForm = W.Credits;
    W.Lesson->OutcomeTaker = W.Summary;
    W.Summary->GreetingForm = W.Greeting;
    W.Summary->ChooserForm = W.Chooser;
    W.Summary->ResultsForm = W.Results;
    W.Results->GreetingForm = W.Greeting;
    W.Results->ChooserForm = W.Chooser;
    W.Continue->GreetingForm = W.Greeting;
    W.Continue->ChooserForm = W.Chooser;
    W.Continue->ResultsForm = W.Results;
    return *Running;
}

void OpenLessonWindow(TProgram& Program, int Lesson, const std::string& Name) {
    // A tick would seed the random source again from the time of day and undo a seed the caller chose.
    Program.Windows.Title->AnimationTimer->stop();
    Program.State.Choice = {Lesson, Name};
    ShowInstead(Program.Windows.Title, Program.Windows.Lesson);
}

int RunProgram() {
    const int Status = QApplication::exec();
    DestroyProgramWindows();
    return Status;
}

void DestroyProgramWindows() {
    if (!Running) return;
    TProgramWindows& W = Running->Windows;
    delete W.About;
    delete W.Credits;
    delete W.Continue;
    delete W.Results;
    delete W.Summary;
    delete W.Lesson;
    delete W.Greeting;
    delete W.Chooser;
    delete W.Title;
    Running.reset();
}
