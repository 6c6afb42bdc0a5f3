// The windows on a screen of twice the usual density: 3840 x 2160 device pixels at 192 DPI, which Qt
// shows as a 1920 x 1080 screen of device-independent pixels at a device pixel ratio of 2. Every window
// is laid out from that height, fits the screen, and is drawn in device pixels, the pictures too.
// ZORBALIT_SHOTS=DIR keeps a picture of each window there, to look at.

#include "accessibility/Pupil.h"

#include <QDir>
#include <QScreen>

#include <cstdio>
#include <fstream>

namespace {

// Every shown control lies inside its parent: nothing is cut off.
void CollectClipped(const QWidget* Parent, std::vector<std::string>& Out) {
    // Only direct children are taken at each level, since a child's geometry is given in its own
    // parent's coordinates and can be compared with that parent's rect alone. The call at the end
    // of the loop goes down one level further.
    for (const QWidget* Child : Parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window has screen coordinates, so it cannot be measured against the
        // parent. A hidden child is passed over together with everything inside it.
        if (Child->isWindow() || !Child->isVisible()) continue;
        if (!Parent->rect().contains(Child->geometry()))
            Out.push_back(Child->objectName().toStdString() + " in " + Parent->objectName().toStdString());
        CollectClipped(Child, Out);
    }
}

// Draws the window into a picture and checks its ratio, its size in device pixels, its place on
// the screen and its contents. A window 1116 wide must give a picture 2232 wide. The checks do not
// stop the test, so one run reports on all the windows it reaches.
void Look(QWidget* Window, const char* Name) {
    const QImage Picture = Window->grab().toImage();
    EXPECT_EQ(Picture.devicePixelRatio(), 2.0) << Name;
    EXPECT_EQ(Picture.size(), Window->size() * 2) << Name;
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(Screen.contains(Window->frameGeometry())) << Name << " does not fit the screen";
    std::vector<std::string> Clipped;
    CollectClipped(Window, Clipped);
    EXPECT_EQ(Clipped, std::vector<std::string>{}) << Name;
    if (const char* Folder = std::getenv("ZORBALIT_SHOTS"))
        Picture.save(QDir(QString::fromLocal8Bit(Folder)).filePath(QString::fromLatin1(Name) + ".png"));
}

void ExpectDrawnInDevicePixels(const TPaintBox* Box) {
    EXPECT_EQ(Box->Image().devicePixelRatio(), 2.0) << Box->objectName().toStdString();
    EXPECT_EQ(Box->Image().size(), Box->size() * 2) << Box->objectName().toStdString();
}

} // namespace

using Density = Pupil;

TEST_F(Density, TheScreenIsTheOneAskedFor) {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(Screen->geometry().size(), QSize(1920, 1080));
    EXPECT_EQ(Screen->devicePixelRatio(), 2.0);
    EXPECT_EQ(ScreenHeight(), 1080);
}

TEST_F(Density, EveryWindowLaidOutFromTheHeightAndSharp) {
    // Worked out in whole numbers from left to right: 1080 * 31 = 33480, and 33480 / 30 = 1116.
    EXPECT_EQ(Title->ClientWidth(), 1080 * 31 / 30);
    // The event loop keeps running during the wait, so timers and repaints get their turn before
    // the strip's picture is read.
    QTest::qWait(1100);
    ExpectDrawnInDevicePixels(Title->LeftStrip);
    Look(Title, "title");
    ToAbout();
    Look(Program.Windows.About, "about");
    Press(Qt::Key_Return);
    ASSERT_FALSE(Program.Windows.About->isVisible());
    ClickBackInto(Title);
    ToChooser();
    Press(Qt::Key_Down);
    Look(Program.Windows.Chooser, "chooser");
    Press(Qt::Key_Up);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    Press(Qt::Key_Return);
    WaitActive(Program.Windows.Greeting);
    Type(QStringLiteral("Маша"));
    Look(Program.Windows.Greeting, "greeting");
    Press(Qt::Key_Return);
    WaitActive(Program.Windows.Lesson);
    const TLessonRun& Lesson = Program.State.Lesson;
    ASSERT_TRUE(
        QTest::qWaitFor([&Lesson] { return Lesson.ExampleNo == 1 && Lesson.Step == TLessonStep::Awaiting; }));
    for (const TPaintBox* Box : {Program.Windows.Lesson->ExampleBox, Program.Windows.Lesson->LeftPicture,
                                 Program.Windows.Lesson->RightPicture})
        ExpectDrawnInDevicePixels(Box);
    // One whole too many makes the answer wrong whatever the fraction is. A denominator of 0 is
    // entered as 1, so a solution with whole part 2 and denominator 0 is answered with 3 and a
    // denominator of 1.
    Answer({Solution().Whole + 1, Solution().Num, Solution().Den == 0 ? 1 : Solution().Den});
    Look(Program.Windows.Lesson, "lesson-error");
    TypeCodeWord();
    WaitActive(Program.Windows.Credits);
    Look(Program.Windows.Credits, "credits");
    Program.Windows.Credits->hide();
    ClickBackInto(Program.Windows.Lesson);
    for (int Example = 1; Example <= 8; ++Example) {
        SolveAndGoOn();
        // A fatal failure inside the helper returns from the helper alone, so the test has to look
        // for it here or it would go on with the next example.
        if (HasFatalFailure()) return;
    }
    WaitActive(Program.Windows.Summary);
    Look(Program.Windows.Summary, "summary");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    WaitActive(Program.Windows.Results);
    Look(Program.Windows.Results, "results");
    Press(Qt::Key_Space);
    Press(Qt::Key_Return);
    WaitActive(Program.Windows.Greeting);
    CloseBox(Program.Windows.Greeting);
    WaitActive(Program.Windows.Continue);
    Look(Program.Windows.Continue, "continue");
}

int main(int argc, char** argv) {
    // Runs before QApplication is made, so GoogleTest's own flags are already taken out of argv
    // when Qt reads it.
    testing::InitGoogleTest(&argc, argv);
    const std::filesystem::path File =
        std::filesystem::temp_directory_path() / ("zorbalit-density-" + std::to_string(getpid()) + ".json");
    {
        // The inner block closes the stream, which writes the file out before Qt opens it.
        std::ofstream Out(File);
        // The scale comes from the DPI, not from dpr: 192 / 96 = 2, so 3840 x 2160 becomes 1920 x
        // 1080.
        Out << R"({"screens":[{"name":"s","x":0,"y":0,"width":3840,"height":2160,"logicalDpi":192,)"
               R"("logicalBaseDpi":96,"dpr":1}],"windowFrameMargins":false})";
    }
    const std::string Platform = "offscreen:configfile=" + File.string();
    // Has to be set before QApplication is constructed, as the constructor picks the platform; the
    // 1 replaces a value already in the environment.
    setenv("QT_QPA_PLATFORM", Platform.c_str(), 1);
    QApplication Application(argc, argv);
    std::filesystem::remove(File);
    return RUN_ALL_TESTS();
}
