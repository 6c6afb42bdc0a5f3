#pragma once
// For tools and tests that draw windows without a display: chooses Qt's offscreen platform with a screen of
// a given size. Must run before the application object is created.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

enum class TPlatformChoice {
    KeepChosen, // a platform named in QT_QPA_PLATFORM stays, e.g. xcb for a look at a real screen
    Force,      // the offscreen screen, whatever QT_QPA_PLATFORM says
};

// Uses the offscreen platform with a Width x Height screen at 96 DPI and no window frames. Returns the
// screen description file, which the platform reads when the application object is created and which may be
// removed after that; empty when nothing was written (with KeepChosen, because a platform was chosen
// already).
inline std::filesystem::path UseOffscreenScreen(int Width, int Height, TPlatformChoice Choice) {
    if (const char* Chosen = std::getenv("QT_QPA_PLATFORM");
        Choice == TPlatformChoice::KeepChosen && Chosen != nullptr && *Chosen != '\0')
        return {};
    std::error_code Error;
    const std::filesystem::path Folder = std::filesystem::temp_directory_path(Error);
    if (Error) return {};
    const std::filesystem::path File =
        Folder / ("zorbalit-screen-" + std::to_string(Width) + "x" + std::to_string(Height) + "-" +
                  std::to_string(getpid()) + ".json");
    {
        std::ofstream Out(File, std::ios::trunc);
        Out << R"({"screens":[{"name":"s","x":0,"y":0,"width":)" << Width << R"(,"height":)" << Height
            << R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}],"windowFrameMargins":false})";
        if (!Out) return {};
    }
    const std::string Platform = "offscreen:configfile=" + File.string();
    if (setenv("QT_QPA_PLATFORM", Platform.c_str(), 1) != 0) return {};
    return File;
}
