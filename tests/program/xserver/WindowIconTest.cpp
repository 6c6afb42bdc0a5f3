// The program's icon as the desktop reads it: the _NET_WM_ICON property of a shown window, which title bars,
// task switchers and panels draw from, holds the program's own pictures and not Qt's generic one.

#include "app/ProgramIcon.h"
#include "support/ProgramFixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QtGui/qguiapplication_platform.h>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace {

using WindowIcon = ProgramFixture;

// The property's pictures by their width: each is its width, its height and that many ARGB pixels.
std::map<int, QImage> IconProperty(const QWidget* Window) {
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (X11 == nullptr) return {};
    xcb_connection_t* Connection = X11->connection();
    const char Name[] = "_NET_WM_ICON";
    xcb_intern_atom_reply_t* Atom =
        xcb_intern_atom_reply(Connection, xcb_intern_atom(Connection, 1, sizeof Name - 1, Name), nullptr);
    if (Atom == nullptr) return {};
    xcb_get_property_reply_t* Reply =
        xcb_get_property_reply(Connection,
                               xcb_get_property(Connection, 0, static_cast<xcb_window_t>(Window->winId()),
                                                Atom->atom, XCB_ATOM_CARDINAL, 0, 1u << 22),
                               nullptr);
    std::free(Atom);
    std::map<int, QImage> Pictures;
    if (Reply == nullptr) return Pictures;
    const auto* Words = static_cast<const quint32*>(xcb_get_property_value(Reply));
    const int Count = xcb_get_property_value_length(Reply) / 4;
    for (int At = 0; At + 2 <= Count;) {
        const int Width = static_cast<int>(Words[At]), Height = static_cast<int>(Words[At + 1]);
        At += 2;
        if (Width <= 0 || Height <= 0 || At + Width * Height > Count) break;
        QImage Picture(Width, Height, QImage::Format_ARGB32);
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X) Picture.setPixel(X, Y, Words[At + Y * Width + X]);
        At += Width * Height;
        Pictures[Width] = Picture;
    }
    std::free(Reply);
    return Pictures;
}

// Alike but for the rounding that a pass through premultiplied alpha brings.
bool Alike(const QImage& Got, const QImage& Expected) {
    if (Got.size() != Expected.size()) return false;
    const QImage A = Got.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage B = Expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X) {
            const QRgb P = A.pixel(X, Y), Q = B.pixel(X, Y);
            for (const int Shift : {0, 8, 16, 24})
                if (std::abs(static_cast<int>((P >> Shift) & 0xff) - static_cast<int>((Q >> Shift) & 0xff)) >
                    2)
                    return false;
        }
    return true;
}

TEST_F(WindowIcon, TheShownTitleWindowCarriesTheProgramsPicturesAtEverySize) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::map<int, QImage> Pictures = IconProperty(Title);
    ASSERT_FALSE(Pictures.empty()) << "the title window has no _NET_WM_ICON";
    for (const int Size : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(Size);
        // The pictures the program installs for the desktop's icon theme, drawn from the same SVG.
        const QImage Installed(
            QStringLiteral(ZORBALIT_ICON_DIR "/%1x%1/%2.png").arg(Size).arg(QString::fromUtf16(ProgramId)));
        ASSERT_FALSE(Installed.isNull());
        ASSERT_EQ(Pictures.count(Size), 1u) << "no picture of this size";
        EXPECT_TRUE(Alike(Pictures.at(Size), Installed));
    }
}

TEST_F(WindowIcon, EveryWindowHasTheProgramsIcon) {
    const QImage Expected = ProgramIcon().pixmap(32).toImage();
    for (TForm* Window : std::vector<TForm*>{Title, Chooser, Greeting, LessonWindow, Summary, Results,
                                             Continue, Credits, About}) {
        SCOPED_TRACE(Window->objectName().toStdString());
        EXPECT_EQ(Window->windowIcon().pixmap(32).toImage(), Expected);
    }
}

} // namespace
