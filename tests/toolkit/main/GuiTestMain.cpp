// The main of the window test programs: Qt's offscreen platform on a screen of ZORBALIT_TEST_SCREEN
// (WIDTHxHEIGHT, 800x600 by default), whatever QT_QPA_PLATFORM says. The layouts the tests check are worked
// out for that screen, so a program that cannot have it fails at once instead of checking another one.

#include "toolkit/OffscreenScreen.h"

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int Width = 800, Height = 600;
    if (const char* Size = std::getenv("ZORBALIT_TEST_SCREEN")) {
        char End = 0;
        if (std::sscanf(Size, "%dx%d%c", &Width, &Height, &End) != 2 || Width <= 0 || Height <= 0) {
            std::fprintf(stderr, "ZORBALIT_TEST_SCREEN is \"%s\", not WIDTHxHEIGHT\n", Size);
            return 2;
        }
    }
    const std::filesystem::path ScreenFile = UseOffscreenScreen(Width, Height, TPlatformChoice::Force);
    if (ScreenFile.empty()) {
        std::fputs("could not write the offscreen screen's description\n", stderr);
        return 2;
    }
    QApplication Application(argc, argv);
    std::filesystem::remove(ScreenFile);
    const QSize Screen = QGuiApplication::primaryScreen()->geometry().size();
    if (QGuiApplication::platformName() != QLatin1String("offscreen") || Screen != QSize(Width, Height)) {
        std::fprintf(stderr, "the tests asked for an offscreen %dx%d screen and got %s %dx%d\n", Width,
                     Height, qPrintable(QGuiApplication::platformName()), Screen.width(), Screen.height());
        return 2;
    }
    return RUN_ALL_TESTS();
}
