// The main of the window test programs: Qt's offscreen platform on a screen of ZORBALIT_TEST_SCREEN
// (WIDTHxHEIGHT, 800x600 by default), unless QT_QPA_PLATFORM names a platform already.

#include "toolkit/OffscreenScreen.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int Width = 800, Height = 600;
    if (const char* Size = std::getenv("ZORBALIT_TEST_SCREEN"))
        if (std::sscanf(Size, "%dx%d", &Width, &Height) != 2) return 2;
    const std::filesystem::path ScreenFile = UseOffscreenScreen(Width, Height);
    QApplication Application(argc, argv);
    if (!ScreenFile.empty()) std::filesystem::remove(ScreenFile);
    return RUN_ALL_TESTS();
}
