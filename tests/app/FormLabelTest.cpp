/*
 * Creates the program's windows, checks the layout of the credits window, then types the code word
 * in a lesson twice to open it. The typing goes to whichever widget has the focus, so each step
 * waits until the right window is active before the next one starts. The windows are destroyed at
 * the end of the test.
 */
#include "app/FormLabel.h"

#include "app/ProgramStart.h"
#include "runner/LessonForm.h"
#include "runner/LessonRunner.h"
#include "toolkit/Screen.h"
#include "toolkit/support/QtPrinting.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The code word as the keyboard delivers it to the lesson window's focused field.
void TypeTheCodeWord() {
    // The focus widget is asked for anew for each letter. The key code is unknown, so the receiver
    // can tell the letters apart by the event's text alone.
    for (QChar Character : QStringLiteral("credit"))
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(Character),
                            Qt::NoModifier);
}

TEST(CreditsWindow, ShowsTheSameCentredTextsEveryTimeItOpens) {
    TProgram& Program = CreateProgramWindows();
    TFormLabel* Credits = Program.Windows.Credits;
    EXPECT_EQ(Credits->windowTitle(), QStringLiteral("Зорбалит"));
    EXPECT_EQ(Credits->ClientWidth(), 294);
    EXPECT_EQ(Credits->ClientHeight(), 152);
    EXPECT_EQ(Credits->Label1->text(), QStringLiteral("Зорбалит"));
    EXPECT_TRUE(Credits->Label3->text().isEmpty());
    EXPECT_EQ(Credits->Label7->text(), QStringLiteral("Версия 2.1"));
    EXPECT_EQ(Credits->Label7->pos(), QPoint(102, 91));
    for (TLabel* Label : {Credits->Label1, Credits->Label7, Credits->Label2}) {
        EXPECT_EQ(Label->font().pointSize(), 14);
        // Whole-number halves are compared: 294 / 2 = 147, with 4 pixels allowed to either side.
        EXPECT_NEAR(Label->x() + Label->width() / 2, 294 / 2, 4) << Label->text().toStdString();
    }
    EXPECT_EQ(Credits->Label1->y(), 39);
    EXPECT_EQ(Credits->Label2->y(), 117);
    const QString Credit = Credits->Label2->text();
    EXPECT_FALSE(Credit.isEmpty());

    // The pupil's way in is the code word typed in a lesson; each opening comes back to the lesson window.
    TLessonForm* Lesson = Program.Windows.Lesson;
    const TLessonRun& Run = Program.State.Lesson;
    OpenLessonWindow(Program, 1, "Маша");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Lesson));
    ASSERT_TRUE(QTest::qWaitFor([&Run] { return Run.ExampleNo == 1; }));
    for (int Opening = 0; Opening < 2; ++Opening) {
        SCOPED_TRACE("opening " + std::to_string(Opening + 1));
        Lesson->CodeWordPrefix.clear();
        TypeTheCodeWord();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Credits));
        EXPECT_EQ(Credits->Label2->text(), Credit);
        Credits->close();
        EXPECT_TRUE(Credits->isHidden());
        // The lesson window must be active again before the next round, or its letters would have
        // no field to go to.
        Lesson->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Lesson));
    }
    DestroyProgramWindows();
}

} // namespace
