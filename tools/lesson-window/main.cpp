// zorbalit-lesson-window --lesson N --name NAME [--seed S]: the lesson window on the real screen, for one
// lesson of lesson N, as the greeting window would open it. The program ends when the window closes.

#include "app/FormLabel.h"
#include "lessons/LessonTable.h"
#include "random/RandomSource.h"
#include "runner/LessonForm.h"
#include "runner/LessonRunner.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    // Read before the application object exists: Qt takes "--name" for an option of its own.
    int Lesson = 0;
    std::string Name;
    bool Seeded = false;
    std::uint32_t Seed = 0;
    bool Good = argc % 2 == 1;
    for (int i = 1; i + 1 < argc && Good; i += 2) {
        const std::string Option = argv[i], Value = argv[i + 1];
        char* End = nullptr;
        if (Option == "--lesson") {
            Lesson = static_cast<int>(std::strtol(Value.c_str(), &End, 10));
            Good = !Value.empty() && *End == '\0';
        } else if (Option == "--name") {
            Name = Value;
        } else if (Option == "--seed") {
            Seed = static_cast<std::uint32_t>(std::strtoul(Value.c_str(), &End, 10));
            Good = !Value.empty() && *End == '\0';
            Seeded = true;
        } else {
            Good = false;
        }
    }
    if (!Good || Lesson == 0) {
        std::fputs("usage: zorbalit-lesson-window --lesson N --name NAME [--seed S]\n", stderr);
        return 2;
    }
    if (FindLesson(Lesson) == nullptr) {
        std::fprintf(stderr, "no lesson %d: lessons are 1 to %d\n", Lesson, LessonCount);
        return 2;
    }
    int QtArgc = 1;
    QApplication Application(QtArgc, argv);

    if (Seeded)
        SeedRandom(Seed);
    else
        Randomize();
    // What the greeting window does at program start and when the pupil presses its OK.
    BaseFontSize = ScreenHeight() / 32;
    CreateForm(LessonForm);
    CreateForm(FormLabel);
    LessonForm->CreditsForm = FormLabel;
    LessonNo = Lesson;
    PupilName = Name;

    LessonForm->show();
    // Without the summary and the continue dialog, a hidden lesson window leaves nothing to do.
    QObject::connect(LessonForm->windowHandle(), &QWindow::visibleChanged, &Application, [](bool Visible) {
        if (!Visible) QCoreApplication::quit();
    });
    const int Status = QApplication::exec();
    delete FormLabel;
    delete LessonForm;
    return Status;
}
