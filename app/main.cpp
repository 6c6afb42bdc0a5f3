// zorbalit: the drill program. It takes no arguments and reads no settings; everything it keeps lives in
// memory until it ends.

#include "app/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    CreateProgramWindows();
    return RunProgram();
}
