/*
 * Drives the summary window that follows a finished lesson and checks its layout, what it stores
 * and where its choices lead. A test starts with FinishLesson, which hands over a lesson number, a
 * pupil's name and three counts; Form has nothing to report before that call. The layout rows
 * compare real geometry with hand-computed rectangles. The later tests look past the window
 * itself, at the result store, the results window's columns and the set of visible windows,
 * because the handover and the choices act on all of them.
 */
#include "AfterLesson.h"

#include "results/Mark.h"
#include "results/ResultStore.h"

#include <vector>

namespace {

// Within the fixture, Summary names the fixture itself; Form is the window it checks.
class Summary : public AfterLesson {
  protected:
    // Initialised after the base class, so Program is already set when this line reads it.
    // GoogleTest builds a new fixture for each test, so the pointer is fetched anew every time.
    TSummaryWindow* const Form = Program.Windows.Summary;
};

// ---- Layout: the summary around its report, worked out by hand from measured text sizes.

struct TLine {
    std::string Text; // empty: not shown
    // In the coordinates of ReportPanel, not of the window. Left default for a line that is not
    // shown, since ControlRectangles then skips the comparison.
    QRect Bounds;
};

// One row holds what goes in, the text sizes measured on that screen, and the rectangles that
// follow from both. When a font or a size rule changes, the measured values have to be renewed
// first and the expected ones worked out again from them.
struct TSummaryLayoutCase {
    const char* Name;
    // Selects the row: it runs only on a screen of exactly this height.
    int ScreenHeight;
    // Handed to FinishLesson in this order. They decide which lines appear: 0, 0, 0 gives praise
    // and mark 5 in three lines; 0, 0, 1 gives four lines and mark 4; 1, 1, 1 gives all six and
    // mark 3.
    int Errors, Whole, Reduction;
    // Measured: the height of a report line, the choices' line height, the OK button.
    int LineHeight, ChoiceLineHeight;
    // Its height counts twice in the height of the choices' panel: 7 * 39 + 2 * 46 = 365 on the
    // 1024 screen.
    QSize Ok;
    // Expected.
    QSize Client;
    // Centres the window on the screen, halves cut off: a client height of 402 on 600 gives (600 -
    // 402) / 2 = 99, and 519 gives 40.5, so 40.
    QPoint Position;
    // ReportPanel is a quarter wider than its widest line, fraction dropped: 201 gives 251, 755
    // gives 943. The wider of the two panels plus a margin on each side sets the client width, and
    // the narrower one is centred: (355 - 251) / 2 = 52 for the report in S600_Perfect, (546 -
    // 335) / 2 = 105 for the choices in S600_ReductionOnly.
    QRect ReportPanel, WhatNext;
    // Exactly six entries, one for each label, because the test indexes them without asking for
    // the size. A label that is not shown takes no room: in S600_ReductionOnly the third label
    // stands at 65, where the second stands in S600_Perfect.
    std::vector<TLine> Lines; // top to bottom
    // Four entries, in the order Repeat, OtherLesson, Marks, End, relative to the WhatNext panel.
    std::vector<QRect> Choices;
    // Also relative to the WhatNext panel, and centred in it: (335 - 80) / 2 = 127.5, so 127.
    QRect OkBounds;
};

// GoogleTest finds this by the argument's namespace and prints the row with it in failure
// messages, so it has to stay in the same namespace as the struct.
std::ostream& operator<<(std::ostream& Out, const TSummaryLayoutCase& Case) {
    return Out << Case.Name << " on a screen " << Case.ScreenHeight << " high";
}

// Summary already brings in testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SummaryLayout : public Summary, public testing::WithParamInterface<TSummaryLayoutCase> {};

TEST_P(SummaryLayout, ControlRectangles) {
    const TSummaryLayoutCase& Case = GetParam();
    // GTEST_SKIP leaves the test body, so no lesson is finished for a foreign row. On a 1024
    // screen the three S1024 rows run and the other six are skipped.
    if (ScreenHeight() != Case.ScreenHeight) GTEST_SKIP() << "a row of another screen";
    FinishLesson(11, "Маша", Case.Errors, Case.Whole, Case.Reduction);
    // The measured sizes are asserted before any rectangle. With another font the expected numbers
    // cannot hold, and stopping here names the cause instead of reporting a string of wrong
    // positions.
    ASSERT_EQ(Form->ReportLines.Thanks->height(), Case.LineHeight) << "measured input";
    ASSERT_EQ(Form->WhatNext->MeasuringLabel->height(), Case.ChoiceLineHeight) << "measured input";
    ASSERT_EQ(Form->WhatNext->OkButton->size(), Case.Ok) << "measured input";

    EXPECT_EQ(QSize(Form->ClientWidth(), Form->ClientHeight()), Case.Client);
    // QWidget::pos() includes a window frame, while the client size above does not.
    EXPECT_EQ(Form->pos(), Case.Position);
    EXPECT_EQ(Form->ReportPanel->geometry(), Case.ReportPanel);
    EXPECT_EQ(Form->WhatNext->geometry(), Case.WhatNext);
    const auto Labels = Form->ReportLines.TopToBottom();
    for (std::size_t I = 0; I < 6; ++I) {
        const TLine& Line = Case.Lines[I];
        SCOPED_TRACE("line " + std::to_string(I + 1) + " \"" + Line.Text + "\"");
        // The text is compared for hidden labels too, so a label that is not needed must be
        // emptied as well as hidden.
        EXPECT_EQ(Labels[I]->text().toStdString(), Line.Text);
        EXPECT_EQ(Labels[I]->isVisible(), !Line.Text.empty());
        if (!Line.Text.empty()) {
            EXPECT_EQ(Labels[I]->geometry(), Line.Bounds);
        }
    }
    // The order has to match Case.Choices, because the loop below pairs the two by index.
    TRadioButton* const Buttons[] = {
        Form->WhatNext->Choice(TWhatNext::Repeat), Form->WhatNext->Choice(TWhatNext::OtherLesson),
        Form->WhatNext->Choice(TWhatNext::Marks), Form->WhatNext->Choice(TWhatNext::End)};
    for (std::size_t I = 0; I < 4; ++I)
        EXPECT_EQ(Buttons[I]->geometry(), Case.Choices[I]) << "choice " << I + 1;
    EXPECT_EQ(Form->WhatNext->OkButton->geometry(), Case.OkBounds);
    // Matching rectangles alone would not reveal a caption cut off at the edge, so each width is
    // also held against what the button itself asks for.
    for (TRadioButton* Button : Buttons)
        EXPECT_GE(Button->width(), Button->sizeHint().width()) << "the whole caption shows";
}

// Contains the name that ControlRectangles passes to FinishLesson. Another name would change the
// text and also the measured width, 168 on the 600 screen.
const std::string Thanks = "Спасибо, Маша!";
const std::string Praise = "Прекрасная работа!";
const std::string OneError = "Количество ошибок: 1.";
const std::string OneMiss = "Количество недочетов: 1.";
// Whole-part and reduction misses are reported as one sum: the rows with one of each expect 2
// here.
const std::string TwoMisses = "Количество недочетов: 2.";
// The advice when only reduction was missed; it fits on one line.
const std::string ReduceJoined = "Обрати внимание на сокращение дробей.";
// With both kinds missed the advice runs over two labels. This half has no full stop because
// ReduceApart finishes the sentence on the next line.
const std::string WholeAdvice = "Обрати внимание на выделение целой части";
const std::string ReduceApart = "и сокращение дробей.";

// Report lines are centred in ReportPanel and stacked half a line apart (the half rounded to even: 23.5
// and 24.5 both give 24); ReportPanel is (n - 1) / 2 + n + 2 lines high (352.5 and 367.5 round to the even
// 352 and 368); the choices stand at 1.5, 3, 4.5 and 6 of their lines (58.5 -> 58, 175.5 -> 176).
INSTANTIATE_TEST_SUITE_P(
    Screens, SummaryLayout,
    testing::Values(
        // 600: m 10, H/20 30, H/30 20; lines 26 high, gap 13; choices 22 high; OK 80 x 31; the choices' panel
        // 7*22 + 62.
        TSummaryLayoutCase{"S600_Perfect",
                           600,
                           0,
                           0,
                           0,
                           26,
                           22,
                           {80, 31},
                           {355, 402},
                           {222, 99},
                           {52, 10, 251, 156},
                           {10, 176, 335, 216},
                           {{Thanks, {41, 26, 168, 26}},
                            {Praise, {25, 65, 201, 26}},
                            {"", {}},
                            {"", {}},
                            {"", {}},
                            {"Твоя оценка: 5.", {48, 104, 154, 26}}},
                           {{40, 33, 157, 22}, {40, 66, 255, 22}, {40, 99, 163, 22}, {40, 132, 176, 22}},
                           {127, 169, 80, 31}},
        TSummaryLayoutCase{"S600_ReductionOnly",
                           600,
                           0,
                           0,
                           1,
                           26,
                           22,
                           {80, 31},
                           {546, 441},
                           {127, 79},
                           {10, 10, 526, 195},
                           {105, 215, 335, 216},
                           {{Thanks, {179, 26, 168, 26}},
                            {"", {}},
                            {OneMiss, {133, 65, 259, 26}},
                            {ReduceJoined, {52, 104, 421, 26}},
                            {"", {}},
                            {"Твоя оценка: 4.", {186, 143, 154, 26}}},
                           {{40, 33, 157, 22}, {40, 66, 255, 22}, {40, 99, 163, 22}, {40, 132, 176, 22}},
                           {127, 169, 80, 31}},
        TSummaryLayoutCase{"S600_Both",
                           600,
                           1,
                           1,
                           1,
                           26,
                           22,
                           {80, 31},
                           {587, 519},
                           {106, 40},
                           {10, 10, 567, 273},
                           {126, 293, 335, 216},
                           {{Thanks, {199, 26, 168, 26}},
                            {OneError, {166, 65, 235, 26}},
                            {TwoMisses, {154, 104, 259, 26}},
                            {WholeAdvice, {56, 143, 454, 26}},
                            {ReduceApart, {171, 182, 225, 26}},
                            {"Твоя оценка: 3.", {206, 221, 154, 26}}},
                           {{40, 33, 157, 22}, {40, 66, 255, 22}, {40, 99, 163, 22}, {40, 132, 176, 22}},
                           {127, 169, 80, 31}},
        // 1024: m 17, H/20 51, H/30 34; lines 47 high, gap 24; choices 39 high; OK 94 x 46.
        TSummaryLayoutCase{"S1024_Perfect",
                           1024,
                           0,
                           0,
                           0,
                           47,
                           39,
                           {94, 46},
                           {574, 698},
                           {353, 163},
                           {61, 17, 451, 282},
                           {17, 316, 540, 365},
                           {{Thanks, {74, 48, 302, 47}},
                            {Praise, {45, 119, 361, 47}},
                            {"", {}},
                            {"", {}},
                            {"", {}},
                            {"Твоя оценка: 5.", {87, 190, 276, 47}}},
                           {{47, 58, 276, 39}, {47, 117, 446, 39}, {47, 176, 284, 39}, {47, 234, 308, 39}},
                           {223, 296, 94, 46}},
        TSummaryLayoutCase{"S1024_ReductionOnly",
                           1024,
                           0,
                           0,
                           1,
                           47,
                           39,
                           {94, 46},
                           {977, 768},
                           {151, 128},
                           {17, 17, 943, 352},
                           {218, 386, 540, 365},
                           {{Thanks, {320, 48, 302, 47}},
                            {"", {}},
                            {OneMiss, {240, 119, 463, 47}},
                            {ReduceJoined, {94, 190, 755, 47}},
                            {"", {}},
                            {"Твоя оценка: 4.", {333, 261, 276, 47}}},
                           {{47, 58, 276, 39}, {47, 117, 446, 39}, {47, 176, 284, 39}, {47, 234, 308, 39}},
                           {223, 296, 94, 46}},
        TSummaryLayoutCase{"S1024_Both",
                           1024,
                           1,
                           1,
                           1,
                           47,
                           39,
                           {94, 46},
                           {1050, 910},
                           {115, 57},
                           {17, 17, 1016, 494},
                           {255, 528, 540, 365},
                           {{Thanks, {357, 48, 302, 47}},
                            {OneError, {297, 119, 421, 47}},
                            {TwoMisses, {276, 190, 463, 47}},
                            {WholeAdvice, {101, 261, 813, 47}},
                            {ReduceApart, {306, 332, 403, 47}},
                            {"Твоя оценка: 3.", {370, 403, 276, 47}}},
                           {{47, 58, 276, 39}, {47, 117, 446, 39}, {47, 176, 284, 39}, {47, 234, 308, 39}},
                           {223, 296, 94, 46}},
        // 1080: m 18, H/20 54, H/30 36; lines 49 high, gap 24; choices 40 high; OK 96 x 47.
        TSummaryLayoutCase{"S1080_Perfect",
                           1080,
                           0,
                           0,
                           0,
                           49,
                           40,
                           {96, 47},
                           {591, 722},
                           {664, 179},
                           {65, 18, 461, 294},
                           {18, 330, 555, 374},
                           {{Thanks, {76, 48, 309, 49}},
                            {Praise, {46, 121, 369, 49}},
                            {"", {}},
                            {"", {}},
                            {"", {}},
                            {"Твоя оценка: 5.", {89, 194, 283, 49}}},
                           {{48, 60, 283, 40}, {48, 120, 459, 40}, {48, 180, 292, 40}, {48, 240, 318, 40}},
                           {229, 303, 96, 47}},
        TSummaryLayoutCase{"S1080_ReductionOnly",
                           1080,
                           0,
                           0,
                           1,
                           49,
                           40,
                           {96, 47},
                           {1002, 796},
                           {459, 142},
                           {18, 18, 966, 368},
                           {223, 404, 555, 374},
                           {{Thanks, {328, 48, 309, 49}},
                            {"", {}},
                            {OneMiss, {246, 121, 474, 49}},
                            {ReduceJoined, {96, 194, 773, 49}},
                            {"", {}},
                            {"Твоя оценка: 4.", {341, 267, 283, 49}}},
                           {{48, 60, 283, 40}, {48, 120, 459, 40}, {48, 180, 292, 40}, {48, 240, 318, 40}},
                           {229, 303, 96, 47}},
        TSummaryLayoutCase{"S1080_Both",
                           1080,
                           1,
                           1,
                           1,
                           49,
                           40,
                           {96, 47},
                           {1076, 942},
                           {422, 69},
                           {18, 18, 1040, 514},
                           {260, 550, 555, 374},
                           {{Thanks, {365, 48, 309, 49}},
                            {OneError, {305, 121, 430, 49}},
                            {TwoMisses, {283, 194, 474, 49}},
                            {WholeAdvice, {104, 267, 832, 49}},
                            {ReduceApart, {314, 340, 412, 49}},
                            {"Твоя оценка: 3.", {378, 413, 283, 49}}},
                           {{48, 60, 283, 40}, {48, 120, 459, 40}, {48, 180, 292, 40}, {48, 240, 318, 40}},
                           {229, 303, 96, 47}}),
    [](const testing::TestParamInfo<TSummaryLayoutCase>& Info) { return std::string(Info.param.Name); });

// ---- Storing the lesson

TEST_F(Summary, ALessonIsStoredOnceWhenHandedOverAndNotAgainOnAReturn) {
    // A reference, so the counts below see what later steps add.
    const TResultStore& Store = Program.State.Results;
    FinishLesson(9, "Маша", 1, 0, 2);
    // Asserted, since Result(1) below needs an entry to read; results are numbered from 1.
    ASSERT_EQ(Store.Count(), 1);
    EXPECT_EQ(Store.Result(1).LessonNumber, 9);
    EXPECT_EQ(Store.Result(1).Grade, 3);
    // The results window has not been opened yet, but its column is already filled at the
    // handover. The cell holds the running number 1, not the lesson number 9.
    EXPECT_EQ(Results->Columns.Number.Cells->Lines(), QStringList{QStringLiteral("1")});

    // The pupil looks at the about window and clicks back into the still open summary, with a choice made.
    ClickChoice(Form->WhatNext->Choice(TWhatNext::OtherLesson));
    // A choice must really be set before leaving: its disappearance later is the proof that the
    // activation ran, without which an unchanged count would show nothing.
    ASSERT_TRUE(Form->WhatNext->OkButton->isEnabled());
    // The summary stays visible behind the about window, so coming back activates it without
    // showing it again.
    About->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(About));
    ClickBackInto(Form);
    EXPECT_FALSE(Form->WhatNext->Choice(TWhatNext::OtherLesson)->isChecked())
        << "the return ran the activation";
    EXPECT_FALSE(Form->WhatNext->OkButton->isEnabled());
    EXPECT_EQ(Form->ReportLines.Thanks->text(), QStringLiteral("Спасибо, Маша!"));
    EXPECT_EQ(Store.Count(), 1) << "the same lesson is not stored again";
    EXPECT_EQ(Results->Columns.Number.Cells->Lines().size(), 1);

    // Shown anew without a lesson handed over, it shows the same lesson and stores nothing either.
    ClickChoice(Form->WhatNext->Choice(TWhatNext::OtherLesson));
    // The second way back: hidden and shown instead of merely activated. The choice was made again
    // just before, so that its clearing can be seen once more.
    Form->hide();
    Form->show();
    WaitActive(Form);
    EXPECT_FALSE(Form->WhatNext->Choice(TWhatNext::OtherLesson)->isChecked())
        << "the show ran the activation";
    EXPECT_EQ(Form->ReportLines.Thanks->text(), QStringLiteral("Спасибо, Маша!"));
    EXPECT_EQ(Store.Count(), 1) << "showing the summary stores nothing";
    EXPECT_EQ(Results->Columns.Number.Cells->Lines().size(), 1);

    // The next finished lesson is stored.
    Form->hide();
    // A new handover, unlike the two returns above, so the count goes from 1 to 2 and the new
    // lesson is appended behind the first.
    FinishLesson(10, "Петя", 0, 0, 0);
    EXPECT_EQ(Store.Count(), 2);
    EXPECT_EQ(Store.Result(2).LessonNumber, 10);
    EXPECT_EQ(Store.Result(2).Grade, 5);
}

TEST_F(Summary, TheCaptionIsTheLessonTitleAndANameShowsAsTyped) {
    FinishLesson(11, "<b>Петя</b> &amp;", 0, 0, 0);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Урок 11. Сложение и иычитание обыкновенных дробей"));
    EXPECT_EQ(Form->ReportLines.Thanks->text(), QStringLiteral("Спасибо, <b>Петя</b> &amp;!"));
    // text() returns the raw string whatever the format, so the comparison above would pass even
    // if the label drew bold type. A QLabel left to detect the format itself would take this name
    // for rich text.
    EXPECT_EQ(Form->ReportLines.Thanks->textFormat(), Qt::PlainText);
}

// Compares two heights instead of fixed numbers, so it holds on screens without a layout row. No
// mistakes give three lines, one of each kind gives six; on the 600 screen that is 402 against
// 519.
TEST_F(Summary, AReportWithMoreLinesMakesAHigherWindow) {
    FinishLesson(3, "Маша", 0, 0, 0);
    // Read before the second lesson, because the same window is laid out again for it.
    const int Three = Form->height();
    Form->hide();
    FinishLesson(3, "Маша", 1, 1, 1);
    EXPECT_GT(Form->height(), Three);
}

// Ten errors give a score of -2, while the stored grade is 2, without the sign. The admonition
// then takes the label that otherwise names the mark.
TEST_F(Summary, MarkTwoBelowZeroAdmonishes) {
    FinishLesson(3, "Маша", 10, 0, 0);
    EXPECT_EQ(Form->Mark().Score, -2);
    EXPECT_EQ(Form->ReportLines.MarkOrAdmonition->text(),
              QStringLiteral("Постарайся впредь быть внимательнее."));
    EXPECT_EQ(Form->ReportLines.PraiseOrErrors->text(), QStringLiteral("Количество ошибок: 10."));
    EXPECT_EQ(Program.State.Results.Result(1).Grade, 2);
}

// ---- The four ways on

class SummaryChoices : public Summary, public testing::WithParamInterface<TChoiceRow> {};

// Runs once for each choice and input. It first checks that nothing happens without a choice, then
// makes the choice and looks at the whole program rather than at the summary alone.
TEST_P(SummaryChoices, ShowHideOrEnd) {
    const TChoiceRow& Case = GetParam();
    FinishLesson(4, "Маша", 0, 0, 0);
    TRadioButton* Button = Form->WhatNext->Choice(Case.Way);
    EXPECT_FALSE(Form->WhatNext->OkButton->isEnabled()) << "OK waits for a choice";
    // The key goes straight to the first button, which is not checked, so Enter must not be taken
    // as choosing it.
    QTest::keyClick(Form->WhatNext->Choice(TWhatNext::Repeat), Qt::Key_Return);
    EXPECT_TRUE(Form->isVisible()) << "Enter without a choice does nothing";
    Choose(Form, Button, Form->WhatNext->OkButton, Case.Input);
    // Visible() goes through all nine windows, so this also fails if the summary stays open or a
    // second window appears beside the expected one.
    EXPECT_EQ(Visible(), Case.Shown);
    EXPECT_EQ(ProgramEnded(), Case.Ends);
    // Whichever way the pupil leaves, the lesson stored at the handover stays the only entry.
    EXPECT_EQ(Program.State.Results.Count(), 1);
}

// ChoiceRows crosses the four ways with three inputs, giving twelve tests with names such as
// Marks_DoubleClick. The window names must be spelled as Visible() spells them.
INSTANTIATE_TEST_SUITE_P(Rows, SummaryChoices,
                         testing::ValuesIn(ChoiceRows({{TWhatNext::Repeat, "greeting"},
                                                       {TWhatNext::OtherLesson, "chooser"},
                                                       {TWhatNext::Marks, "results window"},
                                                       {TWhatNext::End, ""}})),
                         ChoiceRowName);

// Closing here ends the program at once, with no choice made and no continue dialog in between.
TEST_F(Summary, TheCloseBoxEndsTheProgram) {
    FinishLesson(4, "Маша", 0, 0, 0);
    Form->close();
    EXPECT_TRUE(ProgramEnded());
    EXPECT_FALSE(Form->isVisible());
}

} // namespace
