#include "tools/lesson-window/OpenLesson.h"

#include "app/MainForm1.h"
#include "runner/LessonForm.h"
#include "runner/LessonRunner.h"
#include "toolkit/Windows.h"

void OpenLessonWindow(int Lesson, const std::string& Name) {
    // A tick would seed the random source again from the time of day and undo a seed the caller chose.
    static_cast<TMainForm1*>(MainForm1)->Timer1->stop();
    LessonNo = Lesson;
    PupilName = Name;
    // The next window first, then the one it replaces, as every move between the program's windows goes.
    LessonForm->show();
    MainForm1->hide();
}
