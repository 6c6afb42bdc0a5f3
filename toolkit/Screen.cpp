#include "toolkit/Screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <map>

int ScreenWidth() {
    return QGuiApplication::primaryScreen()->geometry().width();
}

int ScreenHeight() {
    return QGuiApplication::primaryScreen()->geometry().height();
}

QMargins FrameMargins(Qt::WindowFlags Flags) {
    static std::map<Qt::WindowFlags::Int, QMargins> Known;
    const auto Found = Known.find(Flags.toInt());
    if (Found != Known.end()) return Found->second;

    // The frame is the window manager's and is known only once a window is mapped, so a small probe is
    // shown once per kind of window. Without a window manager there is no frame and the wait runs out.
    QWidget Probe(nullptr, Flags);
    Probe.resize(40, 40);
    Probe.winId();
    QMargins Margins = Probe.windowHandle()->frameMargins();
    const QString Platform = QGuiApplication::platformName();
    if (Margins.isNull() && Platform != QLatin1String("offscreen") && Platform != QLatin1String("minimal")) {
        Probe.show();
        QElapsedTimer Waited;
        Waited.start();
        while (Margins.isNull() && Waited.elapsed() < 300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            Margins = Probe.windowHandle()->frameMargins();
        }
        Probe.hide();
    }
    Known[Flags.toInt()] = Margins;
    return Margins;
}

void InstallFontSubstitutions() {
    static bool Installed = false;
    if (Installed) return;
    Installed = true;
    QFont::insertSubstitution(MsSansSerif, QStringLiteral("Liberation Sans"));
}

QFont MakeFont(const QString& Name, int PointSize, bool Bold) {
    QFont Font(Name);
    Font.setPointSize(PointSize > 0 ? PointSize : 1);
    Font.setBold(Bold);
    return Font;
}

int PointsToPixels(int PointSize) {
    const double Dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    return static_cast<int>(std::lround(PointSize * Dpi / 72.0));
}

namespace Colours {

QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}

QColor ButtonShadow() {
    return QApplication::palette().color(QPalette::Dark);
}

QColor Window() {
    return QApplication::palette().color(QPalette::Base);
}

} // namespace Colours
