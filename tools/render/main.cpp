// zorbalit-render [--out DIR] [--screen WxH]...: draws the lesson window on offscreen screens of the given
// sizes (800x600 and 1280x1024 unless told otherwise) in four states, a new example, a right answer, a
// shortcoming and an error, and the credits window, and writes them to DIR (default "shots") as PNG.

#include "app/FormLabel.h"
#include "random/RandomSource.h"
#include "runner/LessonForm.h"
#include "runner/LessonRunner.h"
#include "toolkit/OffscreenScreen.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <filesystem>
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
    return std::sscanf(Text.c_str(), "%dx%d", &Size.Width, &Size.Height) == 2 && Size.Width > 0 &&
           Size.Height > 0;
}

// Lets the event loop run until Done holds or five seconds passed.
template <typename TCondition> bool RunUntil(TCondition Done) {
    QElapsedTimer Waited;
    Waited.start();
    while (!Done() && Waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return Done();
}

// The current example, replaced by A Sign B after the runner made a real one, and drawn again.
void SetExample(const TMixedNumber& A, const std::string& Sign, const TMixedNumber& B) {
    OperandA = A;
    OperandB = B;
    SignText = Sign;
    Solution = ComputeSolution();
    LessonForm->DrawOperandPictures();
    LessonForm->ClearExampleArea();
    LessonForm->DrawExample();
}

void Answer(const TMixedNumber& Entered) {
    LessonForm->SpinEditIntPart->setValue(Entered.Whole);
    LessonForm->SpinEditNum->setValue(Entered.Num);
    LessonForm->SpinEditDen->setValue(Entered.Den);
    LessonForm->BitBtn1->click();
}

bool Save(QWidget* Window, const std::filesystem::path& File) {
    QCoreApplication::processEvents();
    const bool Saved = Window->grab().save(QString::fromStdString(File.string()), "PNG");
    std::printf("%s %s\n", Saved ? "wrote" : "could not write", File.c_str());
    return Saved;
}

int RenderOn(const TScreenSize& Size, const std::filesystem::path& Folder, char** argv) {
    const std::filesystem::path ScreenFile =
        UseOffscreenScreen(Size.Width, Size.Height, TPlatformChoice::KeepChosen);
    // Our options are no business of Qt's.
    int QtArgc = 1;
    QApplication Application(QtArgc, argv);
    if (!ScreenFile.empty()) std::filesystem::remove(ScreenFile);
    if (ScreenWidth() != Size.Width || ScreenHeight() != Size.Height) {
        std::fprintf(stderr, "the screen is %dx%d, not %dx%d (is QT_QPA_PLATFORM set?)\n", ScreenWidth(),
                     ScreenHeight(), Size.Width, Size.Height);
        return 1;
    }
    std::filesystem::create_directories(Folder);
    const std::string Prefix =
        "lesson-window-" + std::to_string(Size.Width) + "x" + std::to_string(Size.Height);

    SeedRandom(2026);
    BaseFontSize = ScreenHeight() / 32;
    CreateForm(LessonForm);
    CreateForm(FormLabel);
    LessonForm->CreditsForm = FormLabel;
    LessonNo = 1;
    PupilName = "Маша";
    LessonForm->show();
    if (!RunUntil([] { return ExampleNo == 1; })) {
        std::fputs("the lesson did not start\n", stderr);
        return 1;
    }
    // The prompt glides; keep it centred for the picture.
    LessonForm->StopPromptScroller();

    bool Saved = true;
    SetExample({2, 1, 4}, SignPlus, {1, 1, 2});
    Saved &= Save(LessonForm, Folder / (Prefix + "-new.png"));
    Answer(Solution);
    Saved &= Save(LessonForm, Folder / (Prefix + "-right.png"));

    LessonForm->BitBtn2->click();
    LessonForm->StopPromptScroller();
    SetExample({3, 5, 6}, SignMinus, {1, 1, 3});
    Answer({2, 3, 6});
    Saved &= Save(LessonForm, Folder / (Prefix + "-shortcoming.png"));
    Answer(Solution);

    LessonForm->BitBtn2->click();
    LessonForm->StopPromptScroller();
    SetExample({1, 1, 2}, SignTimes, {2, 2, 3});
    Answer({3, 1, 2});
    Saved &= Save(LessonForm, Folder / (Prefix + "-error.png"));

    FormLabel->show();
    Saved &= Save(FormLabel, Folder / ("credits-window-" + std::to_string(Size.Width) + "x" +
                                       std::to_string(Size.Height) + ".png"));
    delete FormLabel;
    delete LessonForm;
    return Saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path Folder = "shots";
    std::vector<TScreenSize> Sizes;
    for (int i = 1; i < argc; i += 2) {
        const std::string Name = argv[i];
        TScreenSize Size{};
        if (i + 1 < argc && Name == "--out") {
            Folder = argv[i + 1];
        } else if (i + 1 < argc && Name == "--screen" && ParseSize(argv[i + 1], Size)) {
            Sizes.push_back(Size);
        } else {
            std::fputs("usage: zorbalit-render [--out DIR] [--screen WxH]...\n", stderr);
            return 2;
        }
    }
    if (Sizes.empty()) Sizes = {{800, 600}, {1280, 1024}};
    if (Sizes.size() == 1) return RenderOn(Sizes.front(), Folder, argv);

    // The offscreen screen's size is fixed when the application starts, so each size gets a run of its own.
    int Status = 0;
    for (const TScreenSize& Size : Sizes) {
        const std::string Out = Folder.string();
        const std::string Screen = std::to_string(Size.Width) + "x" + std::to_string(Size.Height);
        char OutFlag[] = "--out", ScreenFlag[] = "--screen";
        std::vector<char*> Child{
            argv[0], OutFlag, const_cast<char*>(Out.c_str()), ScreenFlag, const_cast<char*>(Screen.c_str()),
            nullptr};
        pid_t Pid = 0;
        int ChildStatus = 0;
        if (posix_spawn(&Pid, "/proc/self/exe", nullptr, nullptr, Child.data(), environ) != 0 ||
            waitpid(Pid, &ChildStatus, 0) != Pid || !WIFEXITED(ChildStatus) || WEXITSTATUS(ChildStatus) != 0)
            Status = 1;
    }
    return Status;
}
