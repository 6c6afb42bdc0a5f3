#pragma once
// Names that are longer or stranger than a pupil types, and what every window that shows one must keep: the
// window on the screen's free area, every control it offers inside the window and on that area too.

#include "support/ProgramFixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <ostream>
#include <string>
#include <vector>

struct TOddName {
    const char* Case;
    QString Name;
};

inline std::ostream& operator<<(std::ostream& Out, const TOddName& Row) {
    return Out << Row.Case;
}

inline std::string OddNameCase(const testing::TestParamInfo<TOddName>& Info) {
    return Info.param.Case;
}

inline QString Repeated(const QString& Part, int Times) {
    QString Text;
    for (int K = 0; K < Times; ++K) Text += Part;
    return Text;
}

// Each is wider than the widest screen's greeting, thanks line and name column, except the first, which
// is only wider than the summary of a 1280 pixel screen.
inline std::vector<TOddName> OddNames() {
    const QString Pasted =
        QStringLiteral("Константин Константинопольский-Щербацкой-Задунайский Великий Третий ");
    return {
        {"Pasted41", QString(41, u'Ш')},
        {"Pasted200", Repeated(Pasted, 3).left(200)},
        {"Pasted300", Repeated(Pasted, 5).left(300)},
        {"ManyLines", Repeated(QStringLiteral("Маша Иванова\n"), 30)},
        {"Tabs", Repeated(QStringLiteral("Маша\tИванова\t"), 30)},
        {"Escapes", Repeated(QStringLiteral("\x1b[1mМаша\x1b[0m"), 30)},
        {"RightToLeft", Repeated(QString::fromUtf16(u"\u05de\u05e9\u05d4 \u0645\u0627\u0634\u0627 "), 40)},
        {"Emoji", Repeated(QString::fromUtf16(u"\U0001F469\u200D\U0001F467\U0001F44D\U0001F3FD"), 60)},
        {"CombiningMarks", Repeated(QString::fromUtf16(u"Ма\u0301ша\u0308 "), 60)},
    };
}

// The area windows may take: the screen without the panels the desktop keeps.
inline std::string RectText(const QRect& R) {
    return std::to_string(R.width()) + "x" + std::to_string(R.height()) + " at " + std::to_string(R.x()) +
           "," + std::to_string(R.y());
}

inline QRect FreeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window, frame and all, stands on the free area, and every control that is shown and enabled lies
// inside the window's client area and on the free area, so the mouse reaches it and the keyboard's focus is
// seen where it goes.
inline void ExpectOnTheScreen(TForm* Window) {
    SCOPED_TRACE(Window->metaObject()->className());
    ASSERT_TRUE(Window->isVisible());
    const QRect Client = Window->geometry();
    const QRect Outer = Client.marginsAdded(Window->Frame());
    EXPECT_TRUE(FreeArea().contains(Outer))
        << "the window " << RectText(Outer) << " on " << RectText(FreeArea());
    for (QWidget* Control : Window->findChildren<QWidget*>()) {
        if (!Control->isVisibleTo(Window) || !Control->isEnabledTo(Window)) continue;
        const QRect Global(Control->mapToGlobal(QPoint(0, 0)), Control->size());
        EXPECT_TRUE(Client.contains(Global) && FreeArea().contains(Global))
            << Control->objectName().toStdString() << " (" << Control->metaObject()->className() << ") at "
            << RectText(Global) << " in the window " << RectText(Client);
    }
}
