/*
 * Checks the texts, sizes and positions of the credits window as it stands, then opens it twice
 * from a running lesson by typing the code word. Each round closes the window and returns to the
 * lesson, and the credit line must read the same as at the start.
 */
#include "support/ProgramFixture.h"

namespace {

using CreditsWindow = ProgramFixture;

TEST_F(CreditsWindow, ShowsTheSameCentredTextsEveryTimeItOpens) {
    EXPECT_EQ(Credits->windowTitle(), QStringLiteral("Зорбалит"));
    EXPECT_EQ(Credits->ClientWidth(), 294);
    EXPECT_EQ(Credits->ClientHeight(), 152);
    EXPECT_EQ(Credits->NameLine->text(), QStringLiteral("Зорбалит"));
    EXPECT_TRUE(Credits->NameSecondLine->text().isEmpty());
    EXPECT_EQ(Credits->VersionLine->text(), QStringLiteral("Версия 2.1"));
    EXPECT_EQ(Credits->VersionLine->pos(), QPoint(102, 91));
    for (TLabel* Label : {Credits->NameLine, Credits->VersionLine, Credits->CopyrightLine}) {
        EXPECT_EQ(Label->font().pointSize(), 14);
        // The middle of each label may lie up to 4 pixels from 147, the middle of the window. With
        // x at 102, the version line passes at widths from 82 to 99.
        EXPECT_NEAR(Label->x() + Label->width() / 2, 294 / 2, 4) << Label->text().toStdString();
    }
    EXPECT_EQ(Credits->NameLine->y(), 39);
    EXPECT_EQ(Credits->CopyrightLine->y(), 117);
    const QString Credit = Credits->CopyrightLine->text();
    EXPECT_FALSE(Credit.isEmpty());

    // The pupil's way in is the code word typed in a lesson; each opening comes back to the lesson window.
    const TLessonRun& Run = Program.State.Lesson;
    OpenLessonWindow(Program, 1, "Маша");
    WaitActive(LessonWindow);
    ASSERT_TRUE(QTest::qWaitFor([&Run] { return Run.ExampleNo == 1; }));
    for (int Opening = 0; Opening < 2; ++Opening) {
        SCOPED_TRACE("opening " + std::to_string(Opening + 1));
        // Emptied so that each round types the word from its beginning.
        LessonWindow->CodeWordPrefix.clear();
        TypeCodeWord();
        WaitActive(Credits);
        EXPECT_EQ(Credits->CopyrightLine->text(), Credit);
        Credits->close();
        EXPECT_TRUE(Credits->isHidden());
        ClickBackInto(LessonWindow);
    }
}

} // namespace
