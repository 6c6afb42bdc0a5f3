// zorbalit-lesson-window --lesson N --name NAME [--seed S]: the whole program, started at the lesson window
// for lesson N as the greeting would open it for NAME, from seed S if given. The program itself takes no
// arguments; this is the way to a given lesson from a given seed on a real screen. From there on it is the
// program: the summary after the eighth example, the continue dialog after the close box, and so on, until
// one of its windows ends it.

#include "app/ProgramStart.h"
#include "lessons/LessonCatalogue.h"
#include "random/RandomSource.h"

#include <QApplication>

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

    TProgram& Program = CreateProgramWindows();
    // Program start seeded from the time of day; a chosen seed replaces that before the lesson draws.
    if (Seeded) Program.State.Random.Seed(Seed);
    OpenLessonWindow(Program, Lesson, Name);
    return RunProgram();
}
