// zorbalit-render [--out DIR] [--screen WxH]... [--foreign-look]: draws every window of the program on
// offscreen screens of the given sizes (800x600, 1280x1024 and 1920x1080 unless told otherwise), each in the
// states a pupil brings it to, and writes DIR/WINDOW-WxH-STATE.png (default DIR "shots").
//
// --foreign-look draws them as on a desktop whose theme is another one: a dark palette, a large italic font
// and another style given to the application before the program starts, and the palette and font given
// again once its windows exist, as a theme switched while it runs would. The pictures must not change.
//
// --contrast also measures every text in every picture (see Contrast.h) and writes the table, lowest
// contrast ratio first, to DIR/contrast-WxH.tsv.

#include "toolkit/OffscreenScreen.h"
#include "toolkit/Screen.h"
#include "tools/render/ProgramTour.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct TScreenSize {
    int Width, Height;
};

bool ParseSize(const std::string& Text, TScreenSize& Size) {
    char End = '\0';
    return std::sscanf(Text.c_str(), "%dx%d%c", &Size.Width, &Size.Height, &End) == 2 && Size.Width > 0 &&
           Size.Height > 0;
}

std::string SizeText(const TScreenSize& Size) {
    return std::to_string(Size.Width) + "x" + std::to_string(Size.Height);
}

// The offscreen platform says for every window that it cannot raise it or pass size hints on; nothing of
// that shows in a picture.
void DropPlatformChatter(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (Message.startsWith(QStringLiteral("This plugin does not support"))) return;
    std::fputs(qPrintable(qFormatLogMessage(Type, Context, Message) + u'\n'), stderr);
}

// What a dark desktop theme would give the application.
void PutForeignLook() {
    QPalette Dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    Dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    Dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    Dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    Dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    Dark.setColor(QPalette::Highlight, QColor(0xe0, 0x60, 0x10));
    QApplication::setPalette(Dark);
    QFont Large(QStringLiteral("DejaVu Sans"), 15);
    Large.setItalic(true);
    Large.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QApplication::setFont(Large);
}

struct TOptions {
    bool ForeignLook = false;
    bool Contrast = false;
};

int RenderOn(const TScreenSize& Size, const std::filesystem::path& Folder, TOptions Options, char** argv) {
    // Lines of several children share one stream.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::filesystem::path ScreenFile =
        UseOffscreenScreen(Size.Width, Size.Height, TPlatformChoice::KeepChosen);
    // Our options are no business of Qt's.
    int QtArgc = 1;
    qInstallMessageHandler(DropPlatformChatter);
    QApplication Application(QtArgc, argv);
    if (!ScreenFile.empty()) std::filesystem::remove(ScreenFile);
    if (ScreenWidth() != Size.Width || ScreenHeight() != Size.Height) {
        std::fprintf(stderr, "the screen is %dx%d, not %s (is QT_QPA_PLATFORM set?)\n", ScreenWidth(),
                     ScreenHeight(), SizeText(Size).c_str());
        return 1;
    }
    std::error_code Error;
    std::filesystem::create_directories(Folder, Error);
    if (Error) {
        std::fprintf(stderr, "cannot make %s: %s\n", Folder.c_str(), Error.message().c_str());
        return 1;
    }
    std::function<void()> AfterStart;
    if (Options.ForeignLook) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        PutForeignLook();
        AfterStart = PutForeignLook;
    }
    std::vector<TContrastRow> Contrast;
    if (!TourProgram(Folder, SizeText(Size), AfterStart, Options.Contrast ? &Contrast : nullptr)) return 1;
    if (!Options.Contrast) return 0;
    const std::filesystem::path Table = Folder / ("contrast-" + SizeText(Size) + ".tsv");
    std::FILE* Out = std::fopen(Table.c_str(), "w");
    const std::string Text = ContrastTable(Contrast);
    const bool Written = Out != nullptr && std::fwrite(Text.data(), 1, Text.size(), Out) == Text.size();
    if (Out == nullptr || std::fclose(Out) != 0 || !Written) {
        std::fprintf(stderr, "cannot write %s\n", Table.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path Folder = "shots";
    std::vector<TScreenSize> Sizes;
    TOptions Options;
    for (int i = 1; i < argc; i += 2) {
        const std::string Name = argv[i];
        TScreenSize Size{};
        if (Name == "--foreign-look" || Name == "--contrast") {
            (Name == "--contrast" ? Options.Contrast : Options.ForeignLook) = true;
            --i;
        } else if (i + 1 < argc && Name == "--out") {
            Folder = argv[i + 1];
        } else if (i + 1 < argc && Name == "--screen" && ParseSize(argv[i + 1], Size)) {
            Sizes.push_back(Size);
        } else {
            std::fputs("usage: zorbalit-render [--out DIR] [--screen WxH]... [--foreign-look] [--contrast]\n",
                       stderr);
            return 2;
        }
    }
    if (Sizes.empty()) Sizes = {{800, 600}, {1280, 1024}, {1920, 1080}};
    if (Sizes.size() == 1) return RenderOn(Sizes.front(), Folder, Options, argv);

    // The offscreen screen's size is fixed when the application starts, so each size gets a process of its
    // own; they run side by side.
    const std::string Out = Folder.string();
    std::vector<std::string> Screens;
    for (const TScreenSize& Size : Sizes) Screens.push_back(SizeText(Size));
    std::vector<pid_t> Children;
    int Status = 0;
    for (const std::string& Screen : Screens) {
        char OutFlag[] = "--out", ScreenFlag[] = "--screen", ForeignFlag[] = "--foreign-look",
             ContrastFlag[] = "--contrast";
        std::vector<char*> Child{argv[0], OutFlag, const_cast<char*>(Out.c_str()), ScreenFlag,
                                 const_cast<char*>(Screen.c_str())};
        if (Options.ForeignLook) Child.push_back(ForeignFlag);
        if (Options.Contrast) Child.push_back(ContrastFlag);
        Child.push_back(nullptr);
        pid_t Pid = 0;
        if (posix_spawn(&Pid, "/proc/self/exe", nullptr, nullptr, Child.data(), environ) != 0)
            Status = 1;
        else
            Children.push_back(Pid);
    }
    for (pid_t Pid : Children) {
        int ChildStatus = 0;
        if (waitpid(Pid, &ChildStatus, 0) != Pid || !WIFEXITED(ChildStatus) || WEXITSTATUS(ChildStatus) != 0)
            Status = 1;
    }
    return Status;
}
