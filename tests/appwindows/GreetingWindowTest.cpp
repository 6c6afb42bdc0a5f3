#include "support/ProgramFixture.h"

#include <QClipboard>

namespace {

// Within the fixture, Greeting names the fixture itself; Form is the window it checks.
class Greeting : public ProgramFixture {
  protected:
    TGreetingWindow* const Form = Program.Windows.Greeting;

    void SetUp() override {
        ProgramFixture::SetUp();
        Program.State.Choice = {11, "before"};
        Title->StartButton->click();
        Form->show();
        Chooser->hide();
        WaitActive(Form);
    }
    void Open() {
        Form->hide();
        Form->show();
        WaitActive(Form);
    }
    QLineEdit* Field() const { return Form->NameField; }
    int Width(const QString& Text) const { return QFontMetrics(Field()->font()).horizontalAdvance(Text); }
};

TEST_F(Greeting, TheCaptionIsTheLessonTitleAndTheFieldStartsEmptyWithTheFocus) {
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Урок 11. Сложение и иычитание обыкновенных дробей"));
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Field());
    EXPECT_FALSE(Form->OkButton->isEnabled());
    EXPECT_EQ(Form->HelloLabel->text(), QStringLiteral("Привет!"));
    EXPECT_EQ(Form->QuestionLabel->text(), QStringLiteral("Как тебя зовут?"));
    EXPECT_EQ(Form->PromptLabel->text(), QStringLiteral("Введи, пожалуйста, свое имя:"));
}

TEST_F(Greeting, OkIsEnabledForAnyNameBlanksIncludedAndTakesItAsTyped) {
    Type(QStringLiteral("  "));
    EXPECT_TRUE(Form->OkButton->isEnabled());
    QTest::keyClick(Field(), Qt::Key_Backspace);
    QTest::keyClick(Field(), Qt::Key_Backspace);
    EXPECT_FALSE(Form->OkButton->isEnabled());
    QTest::keyClick(Field(), Qt::Key_Return);
    EXPECT_EQ(Visible(), "greeting") << "Enter does nothing while OK is disabled";

    Type(QStringLiteral(" Маша <b>&</b> "));
    QTest::keyClick(Field(), Qt::Key_Return);
    EXPECT_EQ(Program.State.Choice.PupilName, " Маша <b>&</b> ");
    EXPECT_EQ(Visible(), "lesson window");
}

TEST_F(Greeting, TheNameStopsGrowingWhereItAndTwoWideLettersFillTheField) {
    const QString Long =
        QStringLiteral("Константин Константинопольский-Щербацкой-Задунайский Великий Третий");
    Type(Long);
    const QString Name = Field()->text();
    ASSERT_LT(Name.size(), Long.size());
    EXPECT_TRUE(Long.startsWith(Name));
    EXPECT_EQ(Field()->maxLength(), Name.size());
    EXPECT_GE(Width(Name + QStringLiteral("Ww")), Field()->width());
    EXPECT_LT(Width(Name.chopped(1) + QStringLiteral("Ww")), Field()->width());
    // Deleting makes room for as many letters again, no more.
    QTest::keyClick(Field(), Qt::Key_Backspace);
    Type(QStringLiteral("ЖЖ"));
    EXPECT_EQ(Field()->text().size(), Name.size());

    // The next opening removes the limit and empties the field.
    Open();
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_EQ(Field()->maxLength(), 32767);
}

TEST_F(Greeting, APastedLongNameIsTakenWholeAndFixesTheLimit) {
    const QString Long = QString(80, u'Ш');
    QGuiApplication::clipboard()->setText(Long);
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field()->text(), Long);
    EXPECT_EQ(Field()->maxLength(), 80);
    Type(QStringLiteral("а"));
    EXPECT_EQ(Field()->text(), Long);
}

TEST_F(Greeting, TheCloseBoxLeadsToTheContinueDialogAndKeepsTheName) {
    Type(QStringLiteral("Петя"));
    CloseBox(Form);
    EXPECT_EQ(Visible(), "continue dialog");
    EXPECT_EQ(Program.State.Choice.PupilName, "before");
    EXPECT_FALSE(ProgramEnded());
}

// Back from the still open about window, the greeting starts over: the name typed so far is gone.
TEST_F(Greeting, AReturnByClickEmptiesTheName) {
    About->show();
    WaitActive(About);
    ClickBackInto(Form);
    Type(QStringLiteral("Петя"));
    ASSERT_EQ(Field()->text(), QStringLiteral("Петя"));
    ClickBackInto(About);
    ClickBackInto(Form);
    EXPECT_TRUE(Field()->text().isEmpty());
    EXPECT_FALSE(Form->OkButton->isEnabled());
}

TEST_F(Greeting, ALessonNumberOutsideTheLessonsLeavesTheTitleAsItWas) {
    Program.State.Choice.LessonNo = 3;
    Open();
    Program.State.Choice.LessonNo = 0;
    Open();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Урок 3. Сложение обыкновенных дробей"));
}

} // namespace
