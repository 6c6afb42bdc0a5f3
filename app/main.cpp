// zorbalit: the drill program. It takes no arguments and reads no settings; everything it keeps lives in
// memory until it ends.

#include "app/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    // The installed desktop entry's name, so that a desktop matches the program's windows to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("invalid.zorbalit.zorbalit"));
    CreateProgramWindows();
    return RunProgram();
}
