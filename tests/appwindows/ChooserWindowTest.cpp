/*
 * Works the chooser window with clicks and keys and compares its captions, its enabled and checked
 * buttons, its description and the chosen lesson number with what is expected. The fixture brings
 * the chooser up before each of its tests. One test replays a table of click sequences, showing
 * the window anew for each row; the lesson number lives in the program's state and outlasts that,
 * so the test sets it back itself. The lesson descriptions are checked as plain data, without a
 * window. The other tests follow the ways out of the chooser and the return to it.
 */
#include "support/ProgramFixture.h"

#include "app/ChooserTexts.h"
#include "lessons/LessonCatalogue.h"

namespace {

// Within the fixture, Chooser names the fixture itself; Form is the window it checks.
class Chooser : public ProgramFixture {
  protected:
    // Read while the fixture is constructed, right after its base class, so the windows must exist
    // by then and not first be made in SetUp.
    TChooserWindow* const Form = Program.Windows.Chooser;

    void SetUp() override {
        ProgramFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this line
        // the start would go on with a broken fixture.
        if (HasFatalFailure()) return;
        StartAtChooser();
    }
    // Shown anew, as the summary or the continue dialog would.
    void ShowAgain() {
        // Showing a window that is already visible does nothing, so it is hidden first to make
        // this a real opening.
        Form->hide();
        Form->show();
        WaitActive(Form);
    }
    QStringList Description() const { return Form->DescriptionBox->Lines(); }
    // Turns the UTF-8 lines of the lesson texts into the form the description box returns, so that
    // whole lists can be compared.
    static QStringList Lines(const std::vector<std::string>& Text) {
        QStringList Result;
        for (const std::string& Line : Text) Result.append(QString::fromStdString(Line));
        return Result;
    }
};

// A click: "T3" on a topic, "L2" on a lesson button, as the mouse gives it.
struct TClickRow {
    const char* Name;
    std::vector<const char*> Clicks;
    const char* Captions; // the numbers of RadioButton1..5
    const char* Enabled;  // per button: 1 enabled, 0 disabled
    int Checked;          // the checked lesson button, 0 for none
    bool Ok;
    int Lesson;      // the chosen lesson afterwards; it starts at 7 for every row
    int Description; // the lesson whose description is shown, 0 for the general text
};

// Button K stands for the first caption plus K - 1: after T6 the captions start at 15 and button 4
// is checked, which gives lesson 15 + 3 = 18. Ok is true in exactly the rows whose checked button
// is also enabled, and in those rows the description belongs to the chosen lesson. In the others
// the general text is shown, and the lesson is the last one picked, or 7 if none was.
const TClickRow ClickRows[] = {
    {"addition", {"T1"}, "1 2 3 4 5", "11111", 0, false, 7, 0},
    {"subtraction", {"T2"}, "6 7 8 9 10", "11111", 0, false, 7, 0},
    {"addition and subtraction picks 11", {"T3"}, "11 12 13 14 15", "10000", 1, true, 11, 11},
    {"multiplication", {"T4"}, "12 13 14 15 16", "11100", 0, false, 7, 0},
    {"division", {"T5"}, "15 16 17 18 19", "11100", 0, false, 7, 0},
    {"multiplication and division picks 18", {"T6"}, "15 16 17 18 19", "00010", 4, true, 18, 18},
    {"all operations picks 19", {"T7"}, "15 16 17 18 19", "00001", 5, true, 19, 19},
    {"lesson 1", {"T1", "L1"}, "1 2 3 4 5", "11111", 1, true, 1, 1},
    {"lesson 5", {"T1", "L5"}, "1 2 3 4 5", "11111", 5, true, 5, 5},
    {"lesson 9", {"T2", "L4"}, "6 7 8 9 10", "11111", 4, true, 9, 9},
    {"lesson 10", {"T2", "L5"}, "6 7 8 9 10", "11111", 5, true, 10, 10},
    {"lesson 14", {"T4", "L3"}, "12 13 14 15 16", "11100", 3, true, 14, 14},
    {"lesson 16", {"T5", "L2"}, "15 16 17 18 19", "11100", 2, true, 16, 16},
    {"a disabled button takes no click", {"T4", "L4"}, "12 13 14 15 16", "11100", 0, false, 7, 0},
    {"another topic drops the lesson's check but not LessonNo",
     {"T1", "L3", "T2"},
     "6 7 8 9 10",
     "11111",
     0,
     false,
     3,
     0},
    {"topic 4 after 6 leaves button 4 checked and disabled",
     {"T6", "T4"},
     "12 13 14 15 16",
     "11100",
     4,
     false,
     18,
     0},
    {"topic 5 after 7 leaves button 5 checked and disabled",
     {"T7", "T5"},
     "15 16 17 18 19",
     "11100",
     5,
     false,
     19,
     0},
    {"topic 3 with button 1 already checked", {"T1", "L1", "T3"}, "11 12 13 14 15", "10000", 1, true, 11, 11},
    {"a lesson of topic 4 after topic 6", {"T6", "T4", "L2"}, "12 13 14 15 16", "11100", 2, true, 13, 13},
};

TEST_F(Chooser, ClicksOnTopicsAndLessonsSetTheButtonsTheDescriptionAndLessonNo) {
    for (const TClickRow& Row : ClickRows) {
        SCOPED_TRACE(Row.Name);
        // No row picks lesson 7, so a 7 found afterwards means that the clicks left the number
        // alone. It is set before the window is shown, as a new opening does not reset it.
        Program.State.Choice.LessonNo = 7;
        ShowAgain();
        for (const char* Click : Row.Clicks) {
            // The digit character becomes a number: for "T3" it is '3' - '0' = 3. One digit is
            // enough for 7 topics and 5 lesson buttons.
            const int No = Click[1] - '0';
            ClickChoice(Click[0] == 'T' ? Form->TopicButton(No) : Form->LessonButton(No));
        }
        QStringList Captions;
        QString Enabled;
        int Checked = 0;
        for (int K = 1; K <= 5; ++K) {
            // Drops the word and the blank before the number, five characters in all, so "Урок 12"
            // leaves "12".
            Captions.append(Form->LessonButton(K)->text().mid(5));
            Enabled.append(Form->LessonButton(K)->isEnabled() ? u'1' : u'0');
            // Checked stays 0 if no button is checked. A disabled button counts too, which the
            // rows with a leftover check rely on.
            if (Form->LessonButton(K)->isChecked()) Checked = K;
        }
        EXPECT_EQ(Captions.join(u' ').toStdString(), Row.Captions);
        EXPECT_EQ(Enabled.toStdString(), Row.Enabled);
        EXPECT_EQ(Checked, Row.Checked);
        EXPECT_EQ(Form->StartButton->isEnabled(), Row.Ok);
        EXPECT_EQ(Program.State.Choice.LessonNo, Row.Lesson);
        EXPECT_EQ(Description(),
                  Lines(Row.Description == 0 ? GeneralText() : LessonDescription(Row.Description)));
    }
}

// Every lesson's description, by its first line and its length; the wording of the lines after the first
// is checked for three lessons in full.
TEST(LessonDescriptions, EveryLessonHasItsOwnLines) {
    // In lesson order, so lesson N is at index N - 1. The count includes the first line: lesson 1
    // has 6, its heading and five points.
    const std::pair<const char*, std::size_t> Firsts[] = {
        {"Сложение дробей с одинаковыми знаменателями (сумма дробей не превосходит 1):", 6},
        {"Сложение дробей с одинаковыми знаменателями:", 6},
        {"Сложение дробей с различными знаменателями (сумма дробей не превосходит 1):", 7},
        {"Сложение дробей с различными знаменателями:", 8},
        {"Сложение дробей (все случаи):", 7},
        {"Вычитание дробных чисел с одинаковыми знаменателями без заема единицы в целой части:", 6},
        {"Вычитание дробей с одинаковыми знаменателями:", 6},
        {"Вычитание дробных чисел с различными знаменателями без заема единицы в целой части:", 8},
        {"Вычитание дробей с различными знаменателями:", 9},
        {"Вычитание дробей (все случаи):", 8},
        {"Сложение и вычитание дробей (по 4 примера на каждое действие):", 10},
        {"Умножение дробей (оба множителя меньше единицы):", 5},
        {"Умножение дроби на дробь и на целое число:", 7},
        {"Умножение дробных чисел (все случаи):", 6},
        {"Деление дробей:", 7},
        {"Деление дробей, дроби на целое и целого на дробь:", 8},
        {"Деление дробных чисел (все случаи):", 6},
        {"Умножение и деление дробей (по 4 примера на каждое действие):", 8},
        {"Все Зорбалит (по 2 примера на каждое действие):", 12},
    };
    for (int Lesson = 1; Lesson <= 19; ++Lesson) {
        const auto& Text = LessonDescription(Lesson);
        const auto& [First, Count] = Firsts[Lesson - 1];
        // Fatal on purpose of what follows: front() and back() need a text that is not empty, and
        // the loop below relies on the count.
        ASSERT_EQ(Text.size(), Count) << "lesson " << Lesson;
        EXPECT_EQ(Text.front(), First) << "lesson " << Lesson;
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means that the line begins with a dash and a blank.
        for (std::size_t Line = 1; Line < Text.size(); ++Line)
            EXPECT_EQ(Text[Line].rfind("- ", 0), 0u) << "lesson " << Lesson << " line " << Line;
        EXPECT_EQ(Text.back().back(), '.') << "lesson " << Lesson;
    }
    EXPECT_EQ(LessonDescription(1),
              (std::vector<std::string>{
                  "Сложение дробей с одинаковыми знаменателями (сумма дробей не превосходит 1):",
                  "- сложение дробей с одинаковыми числителями;",
                  "- сложение дробей с различными числителями;",
                  "- сложение дробей с результатом, равным 1;",
                  "- сложение дробей с сократимым результатом;",
                  "- сложение дроби с целым числом.",
              }));
    EXPECT_EQ(
        LessonDescription(12)[3],
        "- умножение дробей с различными случаями сокращения (числителя на равный ему знаменатель, "
        "числителя и кратного ему знаменателя, знаменателя и кратного ему числителя, на общий множитель);");
    EXPECT_EQ(LessonDescription(19).back(), "- умножение и деление дробных и целых чисел с сокращением.");
    // The numbers just outside 1 to 19 on either side give an empty text.
    EXPECT_TRUE(LessonDescription(0).empty());
    EXPECT_TRUE(LessonDescription(20).empty());
}

// Looks at the chooser as the fixture leaves it, before a topic is clicked. The lesson buttons
// then carry the plain numbers 1 to 5 and are all disabled.
TEST_F(Chooser, ShowsTheGeneralTextWithoutATopic) {
    EXPECT_EQ(
        Description(),
        (QStringList{
            QStringLiteral("Каждый урок по каждой теме состоит из восьми примеров, охватывающих практически "
                           "все основные особенности, характерные для данной темы."),
            QStringLiteral("Предусмотрено также последовательное чередование менее существенных "
                           "особенностей от варианта к варианту."),
            QStringLiteral("Все примеры АВТОМАТИЧЕСКИ (т.е без какого-либо участия человека) формируются по "
                           "собственным подпрограммам из случайных чисел и включаются в вариант в "
                           "произвольном порядке."),
            QStringLiteral("Вероятность появления одинаковых примеров при многократном запуске программы "
                           "весьма мала."),
            QStringLiteral("Переход к следующему примеру возможен только после получения правильного "
                           "ответа."),
            QStringLiteral("По ходу работы отмечается номер решаемого примера. Выделяются также те примеры, "
                           "при решении которых были сделаны ошибки или недочеты."),
            QStringLiteral("В памяти компьютера сохраняются результаты решения 10 последних вариантов (имя "
                           "учащегося, номер урока, количество ошибок и недочетов, выставленная оценка)."),
        }));
    EXPECT_EQ(Program.State.Choice.LessonNo, 0) << "no lesson before the first pick";
    EXPECT_EQ(Form->TopicNo(), 0);
    EXPECT_FALSE(Form->StartButton->isEnabled());
    for (int K = 1; K <= 5; ++K) {
        EXPECT_FALSE(Form->LessonButton(K)->isEnabled());
        EXPECT_EQ(Form->LessonButton(K)->text(), QStringLiteral("Урок %1").arg(K));
    }
}

// Topic 2 starts at lesson 6, so its third button is lesson 8. Topic 1 starts at 1, so its fourth
// button is lesson 4.
TEST_F(Chooser, OkAndADoubleClickOnAnEnabledLessonLeadToTheGreeting) {
    Form->TopicButton(2)->click();
    Form->LessonButton(3)->click();
    Press(Qt::Key_Return);
    EXPECT_EQ(Visible(), "greeting");
    EXPECT_EQ(Program.State.Choice.LessonNo, 8);

    // The chooser comes up before the greeting is hidden, so a window stays on the screen. The
    // greeting has to go before the double click, or finding it visible afterwards would prove
    // nothing.
    ShowAgain();
    Greeting->hide();
    Form->TopicButton(1)->click();
    DoubleClickChoice(Form->LessonButton(4));
    EXPECT_EQ(Visible(), "greeting") << "one gesture picks lesson 4 and starts it";
    EXPECT_EQ(Program.State.Choice.LessonNo, 4);
    WaitActive(Greeting);
    EXPECT_EQ(Greeting->windowTitle(), QStringLiteral("Урок 4. Сложение обыкновенных дробей"));
}

// Topic 6 picks lesson 18 by itself, while its second button stands for lesson 16 and is disabled.
// A number still at 18 shows that the double click did not get through.
TEST_F(Chooser, ADoubleClickOnADisabledLessonDoesNothing) {
    Form->TopicButton(6)->click();
    DoubleClickChoice(Form->LessonButton(2));
    EXPECT_EQ(Visible(), "chooser");
    EXPECT_EQ(Program.State.Choice.LessonNo, 18);
    EXPECT_FALSE(Form->LessonButton(2)->isChecked());
}

// Topic 7 picks lesson 19 without a click on a lesson button, so there is a choice to keep when
// the window is closed.
TEST_F(Chooser, TheCloseBoxLeadsToTheContinueDialogAndKeepsLessonNo) {
    Form->TopicButton(7)->click();
    CloseBox(Form);
    EXPECT_EQ(Visible(), "continue dialog");
    EXPECT_FALSE(ProgramEnded());
    EXPECT_EQ(Program.State.Choice.LessonNo, 19);
}

// Back from the still open about window, the chooser starts over, as when it is shown, and the chosen lesson
// stays.
TEST_F(Chooser, AReturnByClickResetsTheChoice) {
    // Opened before the choice is made, so that the later clicks can move between two open windows
    // without hiding the chooser.
    About->show();
    WaitActive(About);
    Form->TopicButton(1)->click();
    Form->LessonButton(2)->click();
    // Fatal, because the last check on the number means something only if lesson 2 was really
    // chosen before the windows change places.
    ASSERT_EQ(Program.State.Choice.LessonNo, 2);
    ClickBackInto(About);
    // Becoming active again is what clears the topic, the checks and the description; the chooser
    // was not hidden in between.
    ClickBackInto(Form);
    EXPECT_EQ(Form->TopicNo(), 0);
    for (int K = 1; K <= 5; ++K) {
        EXPECT_FALSE(Form->LessonButton(K)->isChecked());
        EXPECT_FALSE(Form->LessonButton(K)->isEnabled());
    }
    EXPECT_EQ(Form->LessonButton(1)->text(), QStringLiteral("Урок 1")) << "captions of the last topic";
    EXPECT_FALSE(Form->StartButton->isEnabled());
    EXPECT_EQ(Description(), Lines(GeneralText()));
    EXPECT_EQ(Program.State.Choice.LessonNo, 2);
    // The group box hands its focus on to its first topic, which stays unchecked.
    EXPECT_TRUE(Form->TopicGroup->isAncestorOf(QApplication::focusWidget()));
}

} // namespace
