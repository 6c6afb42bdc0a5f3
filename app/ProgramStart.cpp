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
#include "toolkit/Program.h"
#include "toolkit/Style.h"
#include "toolkit/Windows.h"

#include <QApplication>
#include <QEventLoop>

namespace {

// Lets the title window be drawn as soon as the window system allows, between the making of two windows.
// What the pupil types or clicks meanwhile waits until every window exists.
void PaintWhatIsShown() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
    MainForm1->show();
    PaintWhatIsShown();
    CreateWhileTitleShows<TFormMainMenu>(FormMainMenu); // LessonNo starts at 0
    CreateWhileTitleShows<TForm3>(
        Form3); // sets BaseFontSize, which the next four windows size their fonts from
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
    // The next window first, then the one it replaces, as every move between the program's windows goes.
    LessonForm->show();
    MainForm1->hide();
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
