#include "support/ProgramFixture.h"

#include <QClipboard>
#include <QInputMethodEvent>

#include <ostream>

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

// ---- What becomes of a name with control characters in it

struct TPastedName {
    const char* Name;
    const char16_t* Pasted;
    const char16_t* Shown; // in the field, and so everywhere else
};

std::ostream& operator<<(std::ostream& Out, const TPastedName& Case) {
    return Out << Case.Name;
}

class PastedName : public Greeting, public testing::WithParamInterface<TPastedName> {};

// Whatever is pasted, the field holds what it shows: each control character one blank, so the lesson window
// greets the same name on one line, with its "!".
TEST_P(PastedName, TheFieldShowsEachControlAsABlankAndOkTakesWhatItShows) {
    const QString Pasted = QString::fromUtf16(GetParam().Pasted);
    const QString Shown = QString::fromUtf16(GetParam().Shown);
    QGuiApplication::clipboard()->setText(Pasted);
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field()->text(), Shown);
    EXPECT_EQ(Field()->cursorPosition(), Shown.size()) << "the caret stays after what was pasted";

    Click(Form->OkButton);
    WaitActive(LessonWindow);
    ASSERT_EQ(Visible(), "lesson window");
    EXPECT_EQ(Program.State.Choice.PupilName, Shown.toStdString());
    EXPECT_EQ(LessonWindow->GreetingLabel->text(), Shown + u'!');
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PastedName,
    testing::Values(
        TPastedName{"ThreeLines", u"Маша\nИванова\n5 «Б» класс", u"Маша Иванова 5 «Б» класс"},
        // Two characters end each line, so two blanks stand for them.
        TPastedName{"LinesEndedByReturnAndNewLine", u"Маша\r\nИванова\r\n", u"Маша  Иванова  "},
        TPastedName{"ATab", u"Маша\tИванова", u"Маша Иванова"},
        TPastedName{"AnEscapeSequence", u"\x1b[1mМаша\x1b[0m", u" [1mМаша [0m"},
        TPastedName{"DeleteAndC1Controls", u"Маша\x7f\x85Иванова\x9b", u"Маша  Иванова "},
        TPastedName{"LineAndParagraphSeparators", u"Маша\u2028Иванова\u2029", u"Маша Иванова "},
        // Marks of direction, joiners and soft hyphens are no controls: they shape the name and stay.
        TPastedName{"FormatCharactersStay", u"\u200fМа\u00adша\u200d", u"\u200fМа\u00adша\u200d"}),
    [](const testing::TestParamInfo<TPastedName>& Info) { return std::string(Info.param.Name); });

// Pasted inside a name, or committed by an input method (which, unlike the keyboard, hands over any
// characters), the controls turn blank where they land and the caret stays right after them.
TEST_F(Greeting, ControlsPastedOrCommittedInsideANameTurnBlankWhereTheyLand) {
    Type(QStringLiteral("МашаИванова"));
    Field()->setCursorPosition(4);
    QGuiApplication::clipboard()->setText(QStringLiteral("\r\n"));
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field()->text(), QStringLiteral("Маша  Иванова"));
    EXPECT_EQ(Field()->cursorPosition(), 6);

    QInputMethodEvent Commit;
    Commit.setCommitString(QStringLiteral("5\tБ\n"));
    QCoreApplication::sendEvent(Field(), &Commit);
    EXPECT_EQ(Field()->text(), QStringLiteral("Маша  5 Б Иванова"));
    EXPECT_EQ(Field()->cursorPosition(), 10);

    Type(QStringLiteral("!"));
    EXPECT_EQ(Field()->text(), QStringLiteral("Маша  5 Б !Иванова"));
}

// A pasted name with its line breaks is measured as the blanks the field shows, so it still fixes the limit.
TEST_F(Greeting, APastedNameOnManyLinesFixesTheLimitAtItsLength) {
    const QString Line = QString(20, u'Ш');
    QGuiApplication::clipboard()->setText(Line + u'\n' + Line + u'\n' + Line + u'\n' + Line);
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    const QString Shown = Line + u' ' + Line + u' ' + Line + u' ' + Line;
    EXPECT_EQ(Field()->text(), Shown);
    EXPECT_EQ(Field()->maxLength(), Shown.size());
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
