/*
 * Drives the whole program through finished lessons and checks the results window: its measured
 * layout, the rows it lists and where its choices lead. A lesson is finished through the fixture,
 * which leaves the summary open; Go or the summary's marks choice then brings up the results
 * window. Some tests read the table without opening that window, so they also require it to be
 * filled as soon as a lesson ends. The results belong to one program run, and the row numbers, the
 * newest ten and the name column's width all depend on how many lessons the test has finished
 * before it looks.
 */
#include "AfterLesson.h"

#include <vector>

namespace {

// ---- The table after one lesson and after eleven, worked out by hand from measured text sizes.

struct TResultsLayoutCase {
    const char* Name;
    // The rectangles hold for one screen height, so a run compares the rows of its own screen and
    // skips the others.
    int ScreenHeight;
    // One gives the smallest table; eleven is one more than the table shows, so the oldest row has
    // dropped out.
    int Lessons;
    // Measured: a table line, the widths of "9999" " Урок " " Ошибки " " в.ц.ч. " " сокр. " " Оценка " in
    // the window's own face, the widest name followed by "www".
    int LineHeight;
    // Six widths for seven columns, in the order of Samples in the test. The name column, second
    // from the left, takes its width from NameWidth instead.
    std::vector<int> SampleWidths;
    int NameWidth;
    // Expected.
    QSize Client;
    // Centred on the screen, an odd remainder rounded down: (600 - 378) / 2 = 111, and (1024 -
    // 657) / 2 = 183.5 gives 183.
    QPoint Position;
    // The panel is the columns plus a margin on each side: 404 + 2 x 10 = 424. The choices start
    // one margin below it, 10 + 154 + 10 = 174, and are centred in the client, (444 - 335) / 2 =
    // 54.5 giving 54.
    QRect TablePanel, WhatNext;
    // Needs seven entries, since the test indexes them without a size check. Each column starts
    // where the one before ends: 10 + 38 = 48, 48 + 80 = 128, 128 + 46 = 174.
    std::vector<QRect> Columns;
    // The upper box spans the whole part and reduction columns, 51 + 49 = 100 wide; the lower one
    // covers the first of them and starts where the upper ends, 52 + 22 = 74.
    QRect ShortcomingsBox, WholePartBox;
    // Three tops at 1.5, 3 and 4.5 choice lines, as in the continue dialog: a line of 22 gives 33,
    // 66, 99.
    std::vector<int> ChoiceTops;
    QPoint Ok;
};

// GoogleTest prints a failing row through this; without it the parameter would appear as raw
// bytes.
std::ostream& operator<<(std::ostream& Out, const TResultsLayoutCase& Case) {
    return Out << Case.Name << ": " << Case.Lessons << " lessons on a screen " << Case.ScreenHeight
               << " high";
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class ResultsLayout : public AfterLesson, public testing::WithParamInterface<TResultsLayoutCase> {
  protected:
    // Lesson 5 of eleven has the long name; the shorter ones after it leave its column as wide. The last
    // summary stays open.
    void FinishLessons(int Count) {
        for (int K = 1; K <= Count; ++K) {
            if (K > 1) Summary->hide();
            // Lesson K is also the K-th result, with K - 1 errors, so the expected rows follow
            // from K. One missed whole part against no missed reduction keeps those two columns
            // distinguishable. Of eleven results the table shows 2 to 11, so the long name of the
            // fifth is among them.
            FinishLesson(K, Count == 1 ? "Маша" : (K == 5 ? "Анастасия Константиновна" : "Петя"), K - 1, 1,
                         0);
        }
    }
};

TEST_P(ResultsLayout, ControlRectanglesRowsAndHeight) {
    const TResultsLayoutCase& Case = GetParam();
    if (ScreenHeight() != Case.ScreenHeight) GTEST_SKIP() << "a row of another screen";
    FinishLessons(Case.Lessons);
    Go(Summary, Results);

    // The column samples are measured in this font, while the line height below comes from the
    // font of the cells.
    const QFont Own = MakeFont(MsSansSerif, Results->TableFontSize);
    const char* const Samples[] = {"9999", " Урок ", " Ошибки ", " в.ц.ч. ", " сокр. ", " Оценка "};
    // The measured inputs are asserted before any rectangle: with other font metrics the expected
    // numbers do not apply, and the test stops here rather than reporting a mismatch for each
    // control.
    for (int I = 0; I < 6; ++I)
        ASSERT_EQ(QFontMetrics(Own).horizontalAdvance(QString::fromUtf8(Samples[I])), Case.SampleWidths[I])
            << "measured input \"" << Samples[I] << "\"";
    ASSERT_EQ(QFontMetrics(Results->Columns.Number.Cells->font()).height(), Case.LineHeight)
        << "measured input";

    // The height adds up from margin, table, margin, choices, margin: 10 + 154 + 10 + 194 + 10 =
    // 378.
    EXPECT_EQ(QSize(Results->ClientWidth(), Results->ClientHeight()), Case.Client);
    EXPECT_EQ(Results->pos(), Case.Position);
    EXPECT_EQ(Results->TablePanel->geometry(), Case.TablePanel);
    EXPECT_EQ(Results->WhatNext->geometry(), Case.WhatNext);
    const auto Table = Results->Columns.LeftToRight();
    for (std::size_t I = 0; I < 7; ++I)
        EXPECT_EQ(Table[I]->Cells->geometry(), Case.Columns[I]) << "column " << I + 1;
    EXPECT_EQ(Results->Columns.Name.Cells->width(), Case.NameWidth);
    EXPECT_EQ(Results->Columns.ShortcomingsBox->geometry(), Case.ShortcomingsBox);
    EXPECT_EQ(Results->Columns.WholePartMisses.HeaderBox->geometry(), Case.WholePartBox);
    // Each header box stands over its column and each caption is centred on its box.
    std::vector<std::pair<TLabel*, TShape*>> Captions{
        {Results->Columns.ShortcomingsHeader, Results->Columns.ShortcomingsBox}};
    for (std::size_t I = 0; I < 7; ++I) {
        const TResultColumn& Column = *Table[I];
        EXPECT_EQ(Column.HeaderBox->x(), Column.Cells->x()) << "box " << I + 1;
        EXPECT_EQ(Column.HeaderBox->width(), Column.Cells->width()) << "box " << I + 1;
        // The header ends exactly where the cells begin, also for the lower box of the split
        // header: 74 + 22 = 96.
        EXPECT_EQ(Column.HeaderBox->y() + Column.HeaderBox->height(), Column.Cells->y()) << "box " << I + 1;
        Captions.emplace_back(Column.Header, Column.HeaderBox);
    }
    // One pixel of tolerance, because QRect::center works in whole numbers and a caption and its
    // box may differ in parity.
    for (const auto& [Caption, Box] : Captions) {
        EXPECT_NEAR(Caption->geometry().center().x(), Box->geometry().center().x(), 1)
            << Caption->text().toStdString();
        EXPECT_NEAR(Caption->geometry().center().y(), Box->geometry().center().y(), 1)
            << Caption->text().toStdString();
    }
    // Same order as ChoiceTops. The marks choice is left out, as the pupil is already looking at
    // them.
    TRadioButton* const Buttons[] = {Results->WhatNext->Choice(TWhatNext::Repeat),
                                     Results->WhatNext->Choice(TWhatNext::OtherLesson),
                                     Results->WhatNext->Choice(TWhatNext::End)};
    for (std::size_t I = 0; I < 3; ++I) EXPECT_EQ(Buttons[I]->y(), Case.ChoiceTops[I]) << "choice " << I + 1;
    EXPECT_EQ(Results->WhatNext->OkButton->pos(), Case.Ok);

    // The rows: the newest ten, the running numbers going on.
    const int First = std::max(1, Case.Lessons - 9);
    QStringList Numbers, Lessons, Errors;
    // With eleven lessons First is 11 - 9 = 2, giving rows 2 to 11; with one, max(1, -8) keeps it
    // at 1.
    for (int K = First; K <= Case.Lessons; ++K) {
        Numbers << QString::number(K);
        Lessons << QString::number(K);
        Errors << QString::number(K - 1);
    }
    EXPECT_EQ(Results->Columns.Number.Cells->Lines(), Numbers);
    EXPECT_EQ(Results->Columns.Lesson.Cells->Lines(), Lessons);
    EXPECT_EQ(Results->Columns.Errors.Cells->Lines(), Errors);
    EXPECT_EQ(Results->Columns.WholePartMisses.Cells->Lines().size(), Numbers.size());
    EXPECT_EQ(Results->Columns.WholePartMisses.Cells->Lines().front(), QStringLiteral("1"))
        << "whole part first";
    // Every result was stored with 1 and 0, so swapped columns would fail here or just above.
    EXPECT_EQ(Results->Columns.ReductionMisses.Cells->Lines().front(), QStringLiteral("0"))
        << "reduction second";
    EXPECT_EQ(Results->Columns.Grade.Cells->Lines().size(), Numbers.size());
}

// Columns are nearest((count + 1.5) x line) high up to ten results and 11.5 lines from then on:
// 2.5 x 19 = 47.5 -> 48 and 11.5 x 19 = 218.5 -> 218 (halves to even), 2.5 x 36 = 90, 11.5 x 36 = 414.
INSTANTIATE_TEST_SUITE_P(
    Screens, ResultsLayout,
    testing::Values(
        // 600: m 10; title 229 x 26 at top 13; captions 15 high, so the header is 44 (22 + 22) from 52.
        TResultsLayoutCase{"S600_OneLesson",
                           600,
                           1,
                           19,
                           {38, 46, 72, 51, 49, 68},
                           80,
                           {444, 378},
                           {178, 111},
                           {10, 10, 424, 154},
                           {54, 174, 335, 194},
                           {{10, 96, 38, 48},
                            {48, 96, 80, 48},
                            {128, 96, 46, 48},
                            {174, 96, 72, 48},
                            {246, 96, 51, 48},
                            {297, 96, 49, 48},
                            {346, 96, 68, 48}},
                           {246, 52, 100, 22},
                           {246, 74, 51, 22},
                           {33, 66, 99},
                           {127, 142}},
        TResultsLayoutCase{"S600_ElevenLessons",
                           600,
                           11,
                           19,
                           {38, 46, 72, 51, 49, 68},
                           236,
                           {600, 548},
                           {100, 26},
                           {10, 10, 580, 324},
                           {132, 344, 335, 194},
                           {{10, 96, 38, 218},
                            {48, 96, 236, 218},
                            {284, 96, 46, 218},
                            {330, 96, 72, 218},
                            {402, 96, 51, 218},
                            {453, 96, 49, 218},
                            {502, 96, 68, 218}},
                           {402, 52, 100, 22},
                           {402, 74, 51, 22},
                           {33, 66, 99},
                           {127, 142}},
        // 1024: m 17; title 410 x 47 at top 23; captions 27 high, header 80 (40 + 40) from 93.
        TResultsLayoutCase{"S1024_OneLesson",
                           1024,
                           1,
                           36,
                           {71, 86, 136, 96, 93, 129},
                           151,
                           {830, 657},
                           {225, 183},
                           {17, 17, 796, 280},
                           {145, 314, 540, 326},
                           {{17, 173, 71, 90},
                            {88, 173, 151, 90},
                            {239, 173, 86, 90},
                            {325, 173, 136, 90},
                            {461, 173, 96, 90},
                            {557, 173, 93, 90},
                            {650, 173, 129, 90}},
                           {461, 93, 189, 40},
                           {461, 133, 96, 40},
                           {58, 117, 176},
                           {223, 247}},
        TResultsLayoutCase{"S1024_ElevenLessons",
                           1024,
                           11,
                           36,
                           {71, 86, 136, 96, 93, 129},
                           444,
                           {1123, 981},
                           {78, 21},
                           {17, 17, 1089, 604},
                           {291, 638, 540, 326},
                           {{17, 173, 71, 414},
                            {88, 173, 444, 414},
                            {532, 173, 86, 414},
                            {618, 173, 136, 414},
                            {754, 173, 96, 414},
                            {850, 173, 93, 414},
                            {943, 173, 129, 414}},
                           {754, 93, 189, 40},
                           {754, 133, 96, 40},
                           {58, 117, 176},
                           {223, 247}},
        // 1080: m 18; title 420 x 49 at top 24; header 80 from 97.
        TResultsLayoutCase{"S1080_OneLesson",
                           1080,
                           1,
                           36,
                           {71, 86, 136, 96, 93, 129},
                           151,
                           {834, 673},
                           {543, 203},
                           {18, 18, 798, 285},
                           {139, 321, 555, 334},
                           {{18, 177, 71, 90},
                            {89, 177, 151, 90},
                            {240, 177, 86, 90},
                            {326, 177, 136, 90},
                            {462, 177, 96, 90},
                            {558, 177, 93, 90},
                            {651, 177, 129, 90}},
                           {462, 97, 189, 40},
                           {462, 137, 96, 40},
                           {60, 120, 180},
                           {229, 253}},
        TResultsLayoutCase{"S1080_ElevenLessons",
                           1080,
                           11,
                           36,
                           {71, 86, 136, 96, 93, 129},
                           444,
                           {1127, 997},
                           {396, 41},
                           {18, 18, 1091, 609},
                           {286, 645, 555, 334},
                           {{18, 177, 71, 414},
                            {89, 177, 444, 414},
                            {533, 177, 86, 414},
                            {619, 177, 136, 414},
                            {755, 177, 96, 414},
                            {851, 177, 93, 414},
                            {944, 177, 129, 414}},
                           {755, 97, 189, 40},
                           {755, 137, 96, 40},
                           {60, 120, 180},
                           {229, 253}}),
    [](const testing::TestParamInfo<TResultsLayoutCase>& Info) { return std::string(Info.param.Name); });

using ResultsTable = AfterLesson;

TEST_F(ResultsTable, TheNameColumnNarrowsOnceTheLongNameLeavesTheNewestTenAndTheTableStopsGrowingAfterTen) {
    FinishLesson(1, "Анастасия Константиновна", 0, 0, 0);
    // Read before the results window has been opened: the width must already follow the stored
    // result.
    const int Wide = Results->Columns.Name.Cells->width();
    const int Narrow =
        QFontMetrics(Results->Columns.Name.Cells->font()).horizontalAdvance(QStringLiteral("Янwww"));
    // If the two widths were equal, the check in the loop could not tell whether the column had
    // narrowed.
    ASSERT_LT(Narrow, Wide);
    std::vector<int> Heights;
    for (int K = 2; K <= 12; ++K) {
        // Closes the first lesson's summary; in later rounds Go has already hidden it.
        Summary->hide();
        FinishLesson(K % 19 + 1, "Ян", 0, 0, 0);
        // The long name is the first result: among the newest ten up to the tenth, gone from the eleventh.
        EXPECT_EQ(Results->Columns.Name.Cells->width(), K <= 10 ? Wide : Narrow) << "after result " << K;
        Go(Summary, Results);
        Heights.push_back(Results->Columns.Number.Cells->height());
        Results->hide();
    }
    // Results 2..12: the height grows by a line up to the tenth and then stays.
    for (std::size_t I = 1; I < 9; ++I) EXPECT_GT(Heights[I], Heights[I - 1]) << "result " << I + 2;
    // Heights starts with result 2, so result R is at R - 2: entries 8, 9 and 10 belong to results
    // 10, 11 and 12.
    EXPECT_EQ(Heights[9], Heights[8]);
    EXPECT_EQ(Heights[10], Heights[8]);
    // Of twelve results the newest ten are 3 to 12.
    EXPECT_EQ(Results->Columns.Number.Cells->Lines().front(), QStringLiteral("3"));
    EXPECT_EQ(Results->Columns.Number.Cells->Lines().back(), QStringLiteral("12"));
    EXPECT_EQ(Results->Columns.Name.Cells->Lines().front(), QStringLiteral("Ян"));
}

TEST_F(ResultsTable, TheSixteenthResultIsTheNewestRowAndTheNumbersGoOn) {
    // The store reuses its oldest slot from the sixteenth result on, so result 16 overwrites
    // result 1.
    for (int K = 1; K <= 16; ++K) {
        FinishLesson(K % 19 + 1, "Ученик " + std::to_string(K), K, 0, 0);
        Summary->hide();
    }
    EXPECT_EQ(Program.State.Results.Count(), 16);
    QStringList Numbers, Names;
    // Results 7 to 15 lie in later slots than result 16. A table read in slot order would put the
    // newest row first; it has to go by running number.
    for (int K = 7; K <= 16; ++K) {
        Numbers << QString::number(K);
        Names << QStringLiteral("Ученик ") + QString::number(K);
    }
    EXPECT_EQ(Results->Columns.Number.Cells->Lines(), Numbers);
    EXPECT_EQ(Results->Columns.Name.Cells->Lines(), Names);
    EXPECT_EQ(Results->Columns.Errors.Cells->Lines().back(), QStringLiteral("16"));
}

// Too long for any screen, the name is shown shortened and read whole, as the store keeps it.
TEST_F(ResultsTable, ALongNameIsShownShortenedAndReadAsTheStoreKeepsIt) {
    // Thirty letters more than the store keeps, so the cut also drops the line break and the x
    // added below.
    const std::string Letters(230, 'w');
    FinishLesson(2, Letters + "\nx", 0, 0, 0);
    const QStringList Shown = Results->Columns.Name.Cells->Lines();
    // Must hold before front() is called on the list.
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown.front().endsWith(u'…')) << Shown.front().toStdString();
    // Without its last character, the "…", the shown text must be a beginning of the stored name.
    EXPECT_TRUE(QString(200, u'w').startsWith(Shown.front().chopped(1))) << Shown.front().toStdString();
    // The words on both sides fix the length: a name read with 199 or 201 letters would not match.
    EXPECT_TRUE(Results->TablePanel->accessibleDescription().contains(
        QStringLiteral("Имя ") + QString(200, u'w') + QStringLiteral(", Урок 2")));
}

// ---- The three ways on

class ResultsChoices : public AfterLesson, public testing::WithParamInterface<TChoiceRow> {};

TEST_P(ResultsChoices, ShowHideOrEnd) {
    const TChoiceRow& Case = GetParam();
    FinishLesson(4, "Маша", 0, 0, 0);
    // Takes the pupil's own way here, through the summary's marks choice and OK, instead of the
    // shortcut Go.
    ClickChoice(Summary->WhatNext->Choice(TWhatNext::Marks));
    Click(Summary->WhatNext->OkButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Results));
    TRadioButton* Button = Results->WhatNext->Choice(Case.Way);
    // Nothing is chosen yet, so OK must be off; Choose then expects it on after a click.
    EXPECT_FALSE(Results->WhatNext->OkButton->isEnabled());
    Choose(Results, Button, Results->WhatNext->OkButton, Case.Input);
    EXPECT_EQ(Visible(), Case.Shown);
    EXPECT_EQ(ProgramEnded(), Case.Ends);
}

// Three choices by three inputs make nine cases, named like Repeat_DoubleClick.
INSTANTIATE_TEST_SUITE_P(Rows, ResultsChoices,
                         testing::ValuesIn(ChoiceRows({{TWhatNext::Repeat, "greeting"},
                                                       {TWhatNext::OtherLesson, "chooser"},
                                                       {TWhatNext::End, ""}})),
                         ChoiceRowName);

TEST_F(ResultsTable, TheCloseBoxEndsTheProgram) {
    FinishLesson(4, "Маша", 0, 0, 0);
    Go(Summary, Results);
    // Unlike the chooser, the greeting and the lesson window, this one does not offer the continue
    // dialog when closed.
    Results->close();
    EXPECT_TRUE(ProgramEnded());
}

} // namespace
