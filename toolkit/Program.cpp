#include "toolkit/Program.h"

#include <QApplication>
#include <QWidget>

namespace {
bool Ended = false;
} // namespace

void EndProgram() {
    Ended = true;
    for (QWidget* Window : QApplication::topLevelWidgets()) Window->hide();
    // Queued so that it also ends a loop that is only about to start.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool ProgramEnded() {
    return Ended;
}

void ResetProgramEnd() {
    Ended = false;
}
