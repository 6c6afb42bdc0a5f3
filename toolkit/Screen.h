#pragma once
// The screen, the fonts and the colours every window is built from.

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>

#include <cstdint>

// The sizes the windows derive from the screen, once: set by the greeting's creation (which the lesson
// window, the summary, the results window and the continue dialog are created after) and read by them.
struct TScreenSizes {
    // Screen height div 32, in points.
    std::int32_t BaseFontSize = 0;
};

// The primary screen's full size in pixels.
int ScreenWidth();
int ScreenHeight();
// The width of the primary screen's area that windows may take: the screen without the desktop's panels.
int FreeScreenWidth();

// Whether the window system alone places top-level windows, as a Wayland compositor does: a client cannot
// place them there, and a position given to Qt is never sent.
bool CompositorPlacesWindows();

// The frame the window system puts around a top-level window of a fixed size with these flags, so that a
// window given by its outer size can be laid out from its client size before it is ever shown.
QMargins FrameMargins(Qt::WindowFlags Flags);
// Puts the question that FrameMargins asks to the window manager now, so that the answer may arrive while
// the window is being made; FrameMargins then takes it. Does nothing where no question needs asking.
void AskFrameMarginsAhead(Qt::WindowFlags Flags);

inline const QString TimesNewRoman = QStringLiteral("Times New Roman");
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");

// Gives Qt the metric twins of the Windows faces as substitutes: "Times New Roman" reaches its twin through
// fontconfig as well, "MS Sans Serif" has no alias there. Runs once; InstalledFamily, and so every font the
// program makes, calls it first.
void InstallFontSubstitutions();

// The family that answers Name on this machine: Name itself when it is installed, otherwise the face Qt
// falls back to for it. A family that is not installed under the asked name sends Qt through a sorting of
// every font on the machine for each new size and weight, and the search lands on the same face each time;
// fonts that ask for the face by its own name are found at once.
QString InstalledFamily(const QString& Name);

QFont MakeFont(const QString& Name, int PointSize, bool Bold = false);

// Pixels of a font size in points on the primary screen, rounded to the nearest.
int PointsToPixels(int PointSize);

namespace Colours {
inline const QColor Black{0, 0, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Purple{128, 0, 128};
inline const QColor Teal{0, 128, 128};
inline const QColor Red{255, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor White{255, 255, 255};

// The system's colours, from the program's palette.
QColor ButtonFace();
QColor ButtonShadow();
QColor Window(); // the background of edit fields
} // namespace Colours
