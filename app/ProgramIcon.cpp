#include "app/ProgramIcon.h"

#include <QGuiApplication>
#include <QString>

QIcon ProgramIcon() {
    // The built-in pictures are drawn from the icon's SVG when the program is built, at the sizes a title
    // bar, a task switcher and a panel ask for; reading the SVG itself would load Qt's SVG module at start.
    QIcon BuiltIn;
    for (const int Size : {16, 32, 48, 64, 128})
        BuiltIn.addFile(QStringLiteral(":/icon/%1.png").arg(Size), QSize(Size, Size));
    return QIcon::fromTheme(QString::fromUtf16(ProgramId), BuiltIn);
}

void UseProgramIcon() {
    QGuiApplication::setWindowIcon(ProgramIcon());
}
