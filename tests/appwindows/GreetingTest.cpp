/*
 * Checks the greeting window, where the pupil types a name: its title, when OK is enabled, how
 * long a name may grow, and what is kept or dropped on the ways out. Before each test the fixture
 * stores a lesson number and a name in the program's state and opens the window. The title is set
 * from that number on opening, so a test that changes the number has to open the window again.
 */
#include "ProgramWindows.h"

#include <QClipboard>

namespace {

class Greeting : public ProgramWindows {
  protected:
    TForm3* Form = nullptr;

    void SetUp() override {
        ProgramWindows::SetUp();
        Form = Program.Windows.Greeting;
        // Set before the window is shown, as the title depends on the lesson number. The name
        // "before" lets a test see whether closing the window overwrote it.
        Program.State.Choice = {11, "before"};
        Program.Windows.Title->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        // Shown before the chooser is hidden, so that a window stays on the screen throughout.
        Form->show();
        Program.Windows.Chooser->hide();
        WaitActive(Form);
    }
    // Hides the window first, since showing a visible one would do nothing and leave the old
    // title, name and limit in place.
    void Open() {
        Form->hide();
        Form->show();
        WaitActive(Form);
    }
    QLineEdit* Field() const { return Form->Edit1; }
    int Width(const QString& Text) const { return QFontMetrics(Field()->font()).horizontalAdvance(Text); }
};

TEST_F(Greeting, TheCaptionIsTheLessonTitleAndTheFieldStartsEmptyWithTheFocus) {
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Урок 11. Сложение и иычитание обыкновенных дробей"));
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Field());
    EXPECT_FALSE(Form->BitBtn1->isEnabled());
    EXPECT_EQ(Form->LabelHi->text(), QStringLiteral("Привет!"));
    EXPECT_EQ(Form->Label2->text(), QStringLiteral("Как тебя зовут?"));
    EXPECT_EQ(Form->Label3->text(), QStringLiteral("Введи, пожалуйста, свое имя:"));
}

TEST_F(Greeting, OkIsEnabledForAnyNameBlanksIncludedAndTakesItAsTyped) {
    Type(Field(), QStringLiteral("  "));
    EXPECT_TRUE(Form->BitBtn1->isEnabled());
    QTest::keyClick(Field(), Qt::Key_Backspace);
    QTest::keyClick(Field(), Qt::Key_Backspace);
    EXPECT_FALSE(Form->BitBtn1->isEnabled());
    QTest::keyClick(Field(), Qt::Key_Return);
    EXPECT_EQ(Shown(), Only({"Form3"})) << "Enter does nothing while OK is disabled";

    Type(Field(), QStringLiteral(" Маша <b>&</b> "));
    QTest::keyClick(Field(), Qt::Key_Return);
    // The name is stored with its blanks at both ends and its markup characters, neither trimmed
    // nor escaped.
    EXPECT_EQ(Program.State.Choice.PupilName, " Маша <b>&</b> ");
    EXPECT_EQ(Shown(), Only({"LessonForm"}));
}

TEST_F(Greeting, TheNameStopsGrowingWhereItAndTwoWideLettersFillTheField) {
    const QString Long =
        QStringLiteral("Константин Константинопольский-Щербацкой-Задунайский Великий Третий");
    Type(Field(), Long);
    const QString Name = Field()->text();
    // Makes sure the limit was reached; a name that fitted whole would say nothing about where
    // typing stops.
    ASSERT_LT(Name.size(), Long.size());
    EXPECT_TRUE(Long.startsWith(Name));
    EXPECT_EQ(Field()->maxLength(), Name.size());
    // These two checks pin the limit to one letter: with "Ww" added the name is at least as wide
    // as the field, and with one letter less it is still narrower.
    EXPECT_GE(Width(Name + QStringLiteral("Ww")), Field()->width());
    EXPECT_LT(Width(Name.chopped(1) + QStringLiteral("Ww")), Field()->width());
    // Deleting makes room for as many letters again, no more.
    QTest::keyClick(Field(), Qt::Key_Backspace);
    // Two letters are typed where one was deleted, so the second is refused and the length is back
    // where it was.
    Type(Field(), QStringLiteral("ЖЖ"));
    EXPECT_EQ(Field()->text().size(), Name.size());

    // The next opening removes the limit and empties the field.
    Open();
    EXPECT_TRUE(Field()->text().isEmpty());
    // 32767 is the length limit a QLineEdit starts with.
    EXPECT_EQ(Field()->maxLength(), 32767);
}

// The limit is still the wide one when the text arrives, so all 80 letters go in; after that it is
// fixed at 80 and one more letter is refused.
TEST_F(Greeting, APastedLongNameIsTakenWholeAndFixesTheLimit) {
    const QString Long = QString(80, u'Ш');
    QGuiApplication::clipboard()->setText(Long);
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field()->text(), Long);
    EXPECT_EQ(Field()->maxLength(), 80);
    Type(Field(), QStringLiteral("а"));
    EXPECT_EQ(Field()->text(), Long);
}

TEST_F(Greeting, TheCloseBoxLeadsToTheContinueDialogAndKeepsTheName) {
    Type(Field(), QStringLiteral("Петя"));
    CloseBox(Form);
    EXPECT_EQ(Shown(), Only({"FormRestart"}));
    EXPECT_EQ(Program.State.Choice.PupilName, "before");
    EXPECT_FALSE(ProgramEnded());
}

// Back from the still open about window, the greeting starts over: the name typed so far is gone.
TEST_F(Greeting, AReturnByClickEmptiesTheName) {
    TFormAbout* About = Program.Windows.About;
    About->show();
    WaitActive(About);
    Form->activateWindow();
    WaitActive(Form);
    // Typed after the return to the greeting, because becoming active empties the field. The next
    // change of windows is then the one that removes the name.
    Type(Field(), QStringLiteral("Петя"));
    About->activateWindow();
    WaitActive(About);
    Form->activateWindow();
    WaitActive(Form);
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_FALSE(Form->BitBtn1->isEnabled());
}

TEST_F(Greeting, ALessonNumberOutsideTheLessonsLeavesTheTitleAsItWas) {
    // Lesson 3 replaces the title of lesson 11 from the setup, so the title found at the end must
    // come from the opening just before the one with 0.
    Program.State.Choice.LessonNo = 3;
    Open();
    Program.State.Choice.LessonNo = 0;
    Open();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Урок 3. Сложение обыкновенных дробей"));
}

} // namespace
