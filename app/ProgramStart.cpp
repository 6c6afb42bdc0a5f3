#include "app/ProgramStart.h"

#include "app/FormAbout.h"
#include "app/FormLabel.h"
#include "app/FormMainMenu.h"
#include "app/hi.h"
#include "app/MainForm1.h"
#include "random/RandomSource.h"
#include "results/FormResume.h"
#include "results/restart.h"
#include "results/results.h"
#include "runner/LessonForm.h"
#include "runner/LessonRunner.h"
#include "toolkit/Navigation.h"
#include "toolkit/Program.h"
#include "toolkit/Style.h"
#include "toolkit/Windows.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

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

template <typename TWindow, typename TReference> void CreateWhileTitleShows(TReference*& Reference) {
    CreateForm<TWindow>(Reference);
    PaintWhatIsShown();
}

} // namespace

void CreateProgramWindows() {
    ResetProgramEnd();
    UseProgramStyle();
    // The title animation seeds again on every tick; this seed serves a pupil who starts before the first.
    Randomize();
    // Each window is created and its creation handler run before the next one is made. The title window
    // needs nothing of the others, so it is shown first: the pupil sees it while the other eight are made.
    CreateForm<TMainForm1>(MainForm1);
    ShowAndWaitUntilDrawn(MainForm1);
    CreateWhileTitleShows<TFormMainMenu>(FormMainMenu); // LessonNo starts at 0
    // The greeting sets BaseFontSize, which the next four windows size their fonts from.
    CreateWhileTitleShows<TForm3>(Form3);
    CreateWhileTitleShows<TLessonForm>(LessonForm);   // LessonRunCount starts at 0
    CreateWhileTitleShows<TFormResume>(FormResume);   // ResultCount starts at 0
    CreateWhileTitleShows<TFormResults>(FormResults); // takes the rows of the results from now on
    CreateWhileTitleShows<TFormRestart>(FormRestart);
    CreateWhileTitleShows<TFormLabel>(FormLabel);
    LessonForm->CreditsForm = FormLabel;
    CreateWhileTitleShows<TFormAbout>(FormAbout);
}

void OpenLessonWindow(int Lesson, const std::string& Name) {
    // A tick would seed the random source again from the time of day and undo a seed the caller chose.
    static_cast<TMainForm1*>(MainForm1)->Timer1->stop();
    LessonNo = Lesson;
    PupilName = Name;
    ShowInstead(MainForm1, LessonForm);
}

int RunProgram() {
    const int Status = QApplication::exec();
    DestroyProgramWindows();
    return Status;
}

void DestroyProgramWindows() {
    delete FormAbout;
    FormAbout = nullptr;
    delete FormLabel;
    FormLabel = nullptr;
    for (TForm** Reference : {&FormRestart, &FormResults, &FormResume}) {
        delete *Reference;
        *Reference = nullptr;
    }
    delete LessonForm;
    LessonForm = nullptr;
    for (TForm** Reference : {&Form3, &FormMainMenu, &MainForm1}) {
        delete *Reference;
        *Reference = nullptr;
    }
}
