/*
 * Checks the toolkit's fonts and controls by driving real widgets with simulated keys and clicks,
 * then reading back their text, size, palette or signals. Tests that type need a shown, active
 * window first, because the focus works only there. Several tests run a table of cases in a loop;
 * some reset the control for each row, while the memo's steps build on one another.
 */
#include "toolkit/Controls.h"
#include "support/QtPrinting.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(Fonts, TheWindowsFacesComeAsTheirMetricTwins) {
    // Has to come before the lookups below: QFontInfo reports the face a font resolved to, not the
    // one asked for. Either name passes, as the answer depends on the fonts installed.
    InstallFontSubstitutions();
    const QString Serif = QFontInfo(MakeFont(TimesNewRoman, 12)).family();
    const QString Sans = QFontInfo(MakeFont(MsSansSerif, 12)).family();
    EXPECT_TRUE(Serif == QLatin1String("Times New Roman") || Serif == QLatin1String("Liberation Serif"))
        << Serif.toStdString();
    EXPECT_TRUE(Sans == QLatin1String("MS Sans Serif") || Sans == QLatin1String("Liberation Sans"))
        << Sans.toStdString();
}

// A font asks for the face that answers a family by the face's own name: Qt would have drawn with that
// face for the family too, and finds it without searching every font on the machine.
TEST(Fonts, AFamilyIsAnsweredByTheFaceQtFallsBackToForIt) {
    // Besides the two families of the program, a face by its own name, one in lower case, and a
    // made-up name that forces the fallback.
    const QString Names[] = {TimesNewRoman, MsSansSerif, QStringLiteral("Liberation Serif"),
                             QStringLiteral("liberation sans"), QStringLiteral("Kein Solcher Schrift 42")};
    for (const QString& Name : Names) {
        SCOPED_TRACE(Name.toStdString());
        const QString Face = InstalledFamily(Name);
        // Qt's own resolution is the yardstick. The second call must agree with the first, and the
        // membership test compares case, so the lower-case request has to come back in the face's
        // own spelling.
        EXPECT_EQ(Face, QFontInfo(QFont(Name)).family());
        EXPECT_EQ(InstalledFamily(Name), Face);
        EXPECT_TRUE(QFontDatabase::families().contains(Face));
        // The face asked by its own name is the very face, in every size and weight.
        for (const bool Bold : {false, true}) EXPECT_EQ(QFontInfo(MakeFont(Name, 37, Bold)).family(), Face);
    }
}

TEST(Label, ShowsPlainTextAndTakesTheSizeOfIt) {
    QWidget Parent;
    TLabel Label(&Parent);
    Label.setFont(MakeFont(TimesNewRoman, 18));
    // Read as rich text the tags would vanish, and an ampersand could turn into a mnemonic; the
    // expected width counts each of these characters.
    const QString Name = QStringLiteral("<b>Маша</b> & Co!");
    Label.SetCaption(Name);
    EXPECT_EQ(Label.textFormat(), Qt::PlainText);
    const QFontMetrics Metrics(Label.font());
    EXPECT_EQ(Label.size(), QSize(Metrics.horizontalAdvance(Name), Metrics.height()));

    // A new font, a new size.
    Label.setFont(MakeFont(TimesNewRoman, 36));
    // SetCaption is not called again, so the change of font alone has to resize the label.
    EXPECT_EQ(Label.width(), QFontMetrics(Label.font()).horizontalAdvance(Name));
}

TEST(SpinEdit, KeepsToThreeDigitsAndSelectsItsTextOnFocus) {
    QWidget Window;
    auto* Field = new TSpinEdit(&Window);
    auto* Other = new TSpinEdit(&Window);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Field->setValue(7);
    // Focus goes elsewhere first, because setFocus() on a control that already has it brings no
    // focus event and so would select nothing.
    Other->setFocus();
    Field->setFocus();
    EXPECT_EQ(Field->SelectedText(), QStringLiteral("7"));
    // The digits typed replace the selected value; a fourth one is refused.
    QTest::keyClicks(Field, QStringLiteral("1234"));
    EXPECT_EQ(Field->value(), 123);

    // Emptied, the field shows no number and counts as 0, not as the 123 it held.
    QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Field, Qt::Key_Backspace);
    EXPECT_TRUE(Field->cleanText().isEmpty());
    EXPECT_EQ(Field->Number(), 0);

    QSignalSpy Clicks(Field, &TSpinEdit::Clicked);
    // The click goes to the inner line edit, which lies over the text and receives the mouse
    // there; the field has to report it as its own.
    QTest::mouseClick(Field->findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_EQ(Clicks.count(), 1);
}

// Two fields of a shown window, as the answer fields stand: 0..999, three characters.
class SpinEditFields : public testing::Test {
  protected:
    // Declared before the fields, as members are initialised in this order and the fields need
    // their parent. The window also deletes them.
    QWidget Window;
    TSpinEdit* Field = new TSpinEdit(&Window);
    TSpinEdit* Other = new TSpinEdit(&Window);

    void SetUp() override {
        for (TSpinEdit* Each : {Field, Other}) Each->SetMaxLength(3);
        Window.show();
        // A failure here keeps the test body from running, where the keys would go astray.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    void Empty() {
        Field->setFocus();
        QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Field, Qt::Key_Backspace);
        // On failure this returns from Empty() only; the calling test goes on.
        ASSERT_TRUE(Field->text().isEmpty());
    }
};

TEST_F(SpinEditFields, TakeDigitsOnly) {
    // A sign or a separator would use up one of the three characters.
    struct TCase {
        const char* Name;
        QString Typed, Shown;
    };
    const TCase Cases[] = {
        {"plus sign first", QStringLiteral("+123"), QStringLiteral("123")},
        {"plus sign between", QStringLiteral("1+23"), QStringLiteral("123")},
        {"minus sign", QStringLiteral("-45"), QStringLiteral("45")},
        {"blank and letter", QStringLiteral("1 a2"), QStringLiteral("12")},
        {"comma and full stop", QStringLiteral("1,2.3"), QStringLiteral("123")},
        {"digits", QStringLiteral("907"), QStringLiteral("907")},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Each round starts from a selected 5, so that the first digit replaces it. Without the
        // new focus the keys would meet the text left by the previous case: a full 123 would take
        // no more.
        Field->setValue(5);
        Other->setFocus();
        Field->setFocus();
        QTest::keyClicks(Field, Case.Typed);
        EXPECT_EQ(Field->text(), Case.Shown);
        EXPECT_EQ(Field->Number(), Case.Shown.toInt());
    }
}

// Reading the number must not change what leaving the field does, so both orders have to end with
// 0 in Number(), value() and the text.
TEST_F(SpinEditFields, AnEmptiedFieldShowsTheZeroItCountsAs) {
    struct TCase {
        const char* Name;
        bool ReadBeforeLeaving;
    };
    const TCase Cases[] = {{"read, then left", true}, {"left, then read", false}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Starts from 1, so that a stale value would show up as 1 instead of 0.
        Field->setValue(1);
        Empty();
        if (Case.ReadBeforeLeaving) {
            EXPECT_EQ(Field->Number(), 0);
        }
        Other->setFocus();
        EXPECT_EQ(Field->Number(), 0);
        EXPECT_EQ(Field->value(), 0);
        EXPECT_EQ(Field->text(), QStringLiteral("0")) << "what counts is what is shown";
    }
}

TEST(SpinEdit, AnInvisibleValueStaysInvisibleWhenSelected) {
    TSpinEdit Field(nullptr);
    Field.SetTextColour(Colours::Window());
    const QPalette Hidden = Field.findChild<QLineEdit*>()->palette();
    // Text in the window's colour would reappear under the selection if the selected text kept a
    // contrasting colour, so the two highlight colours must be equal. A visible colour must bring
    // the contrast back.
    EXPECT_EQ(Hidden.color(QPalette::HighlightedText), Hidden.color(QPalette::Highlight));
    Field.SetTextColour(Colours::Black);
    const QPalette Shown = Field.findChild<QLineEdit*>()->palette();
    EXPECT_EQ(Shown.color(QPalette::Text), Colours::Black);
    EXPECT_NE(Shown.color(QPalette::HighlightedText), Shown.color(QPalette::Highlight));
}

TEST(RadioButtons, AllCanBeUncheckedAndCheckingFromCodeClicks) {
    QWidget Group;
    auto* First = new TRadioButton(&Group, QStringLiteral("повторить урок"));
    auto* Second = new TRadioButton(&Group, QStringLiteral("закончить работу"));
    // Chosen has to come from setChecked() too, for which Qt's own clicked() stays silent.
    QSignalSpy FirstClicks(First, &TRadioButton::Chosen);
    First->setChecked(true);
    EXPECT_EQ(FirstClicks.count(), 1);
    Second->setChecked(true);
    EXPECT_FALSE(First->isChecked());

    // Qt refuses to uncheck the checked button of an exclusive group, so setChecked(false) alone
    // would leave First or Second on. The exclusiveness has to hold again afterwards, which the
    // last three lines check.
    UncheckRadioButtons(&Group);
    EXPECT_FALSE(First->isChecked());
    EXPECT_FALSE(Second->isChecked());
    // Still one group afterwards.
    First->setChecked(true);
    Second->setChecked(true);
    EXPECT_FALSE(First->isChecked());
}

TEST(RadioButtons, ReportADoubleClick) {
    QWidget Group;
    auto* Choice = new TRadioButton(&Group, QStringLiteral("вывести оценки"));
    Group.show();
    QSignalSpy DoubleClicks(Choice, &TRadioButton::DoubleClick);
    QTest::mouseDClick(Choice, Qt::LeftButton);
    // The release ends the gesture and must not add a second report.
    QTest::mouseRelease(Choice, Qt::LeftButton);
    EXPECT_EQ(DoubleClicks.count(), 1);
}

// A choice that leads nowhere is disabled, and the pupil must see that it is: its caption greys out as
// Qt's own disabled text does, while an enabled one keeps the window's caption colour.
TEST(RadioButtons, ADisabledChoiceLooksDisabled) {
    QWidget Group;
    TRadioButton Choice(&Group, QStringLiteral("вывести оценки"));
    Choice.SetFontColour(Colours::Navy);
    // Taken before the choice is disabled, as the picture to compare with.
    const QImage Enabled = Choice.grab().toImage();
    EXPECT_EQ(Choice.palette().color(QPalette::Active, QPalette::WindowText), Colours::Navy);
    Choice.setEnabled(false);
    // A palette keeps its colours per state: the navy set above belongs to the active state and
    // must not spill into the disabled one, which has to match the application's.
    const QColor Disabled = Choice.palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_EQ(Disabled, QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    EXPECT_NE(Disabled, Colours::Navy);
    // The palette alone does not prove that the drawing uses it, so the pixels are compared as
    // well.
    EXPECT_NE(Choice.grab().toImage(), Enabled) << "a disabled choice is drawn as an enabled one";
}

TEST(Memo, WorksOnWholeLines) {
    struct TStep {
        const char* Name;
        std::function<void(TMemo&)> Do;
        QStringList Lines;
    };
    // One memo serves all the steps, each starting from the lines the one before left. Inserting
    // or moving a step changes the lines expected of those after it.
    TMemo Memo(nullptr);
    const TStep Steps[] = {
        {"add a line", [](TMemo& M) { M.AddLine(QStringLiteral("1. Маша")); }, {QStringLiteral("1. Маша")}},
        {"add an empty line", [](TMemo& M) { M.AddLine({}); }, {QStringLiteral("1. Маша"), {}}},
        {"add a third line",
         [](TMemo& M) { M.AddLine(QStringLiteral("3")); },
         {QStringLiteral("1. Маша"), {}, QStringLiteral("3")}},
        {"delete the first line", [](TMemo& M) { M.DeleteFirstLine(); }, {{}, QStringLiteral("3")}},
        {"replace all lines",
         [](TMemo& M) {
             M.SetLines({QStringLiteral("a"), QStringLiteral("b")});
         },
         {QStringLiteral("a"), QStringLiteral("b")}},
        {"clear", [](TMemo& M) { M.ClearLines(); }, {}},
        {"delete the first line of none", [](TMemo& M) { M.DeleteFirstLine(); }, {}},
    };
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.Name);
        Step.Do(Memo);
        // Both checks are needed: no lines and one empty line give the same joined text, and only
        // Lines() tells them apart. After the first line is deleted, an empty line and "3" join to
        // a line break followed by 3.
        EXPECT_EQ(Memo.Lines(), Step.Lines);
        EXPECT_EQ(Memo.toPlainText(), Step.Lines.join(u'\n'));
    }
    // Read-only stops the pupil's typing, not the changes made from code above.
    EXPECT_TRUE(Memo.isReadOnly());
    // Set before the next line is added: the alignment sits in the document's default text option
    // and has to survive the change of text.
    Memo.SetAlignment(Qt::AlignHCenter);
    Memo.AddLine(QStringLiteral("Зорбалит"));
    EXPECT_EQ(Memo.document()->defaultTextOption().alignment(), Qt::AlignHCenter);
}

} // namespace
