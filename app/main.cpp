// zorbalit: the drill program. It reads no settings and keeps everything in memory until it ends; its
// command line has only --help and --version besides Qt's own options.

#include "app/CommandLine.h"
#include "app/ProgramIcon.h"
#include "app/ProgramStart.h"
#include "toolkit/ProgramVersion.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Before QApplication, which would end the program on a machine without a display.
    if (const int Status = AnswerCommandLine(argc, argv); Status >= 0) return Status;
    QApplication Application(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(ProgramVersion));
    // The installed desktop entry's name, so that a desktop matches the program's windows to its menu entry.
    QGuiApplication::setDesktopFileName(QString::fromUtf16(ProgramId));
    CreateProgramWindows();
    return RunProgram();
}
