#include "AfterLesson.h"

#include <vector>

namespace {

// ---- Layout, fixed at creation

struct TContinueLayoutCase {
    const char* Name;
    int ScreenHeight;
    int ChoiceLineHeight; // measured
    QSize Ok;             // measured
    QSize Client;
    QPoint Position;
    QRect WhatNext;
    std::vector<QRect> Choices;
    QRect OkBounds;
};

std::ostream& operator<<(std::ostream& Out, const TContinueLayoutCase& Case) {
    return Out << Case.Name;
}

class ContinueLayout : public AfterLesson, public testing::WithParamInterface<TContinueLayoutCase> {};

TEST_P(ContinueLayout, ControlRectangles) {
    const TContinueLayoutCase& Case = GetParam();
    if (ScreenHeight() != Case.ScreenHeight) GTEST_SKIP() << "a row of another screen";
    StartAtChooser();
    CloseInto(Chooser);
    ASSERT_EQ(Continue->WhatNext->MeasuringLabel->height(), Case.ChoiceLineHeight) << "measured input";
    ASSERT_EQ(Continue->WhatNext->OkButton->size(), Case.Ok) << "measured input";
    EXPECT_EQ(QSize(Continue->ClientWidth(), Continue->ClientHeight()), Case.Client);
    EXPECT_EQ(Continue->pos(), Case.Position);
    EXPECT_EQ(Continue->Frame->geometry(), QRect(QPoint(0, 0), Case.Client));
    EXPECT_EQ(Continue->WhatNext->geometry(), Case.WhatNext);
    TRadioButton* const Buttons[] = {
        Continue->WhatNext->Choice(TWhatNext::Repeat), Continue->WhatNext->Choice(TWhatNext::OtherLesson),
        Continue->WhatNext->Choice(TWhatNext::Marks), Continue->WhatNext->Choice(TWhatNext::End)};
    for (std::size_t I = 0; I < 4; ++I)
        EXPECT_EQ(Buttons[I]->geometry(), Case.Choices[I]) << "choice " << I + 1;
    EXPECT_EQ(Continue->WhatNext->OkButton->geometry(), Case.OkBounds);
}

// The choices' panel is 7h + 2 OK heights high and the widest choice + OK wide, at (m, m); the client H/30
// more each way.
// Tops 1.5h, 3h, 4.5h, 6h with the halves to even: 1.5 x 39 = 58.5 -> 58, 4.5 x 39 = 175.5 -> 176.
INSTANTIATE_TEST_SUITE_P(
    Screens, ContinueLayout,
    testing::Values(
        TContinueLayoutCase{"S600",
                            600,
                            22,
                            {80, 31},
                            {355, 236},
                            {222, 182},
                            {10, 10, 335, 216},
                            {{40, 33, 157, 22}, {40, 66, 255, 22}, {40, 99, 163, 22}, {40, 132, 176, 22}},
                            {127, 169, 80, 31}},
        TContinueLayoutCase{"S1024",
                            1024,
                            39,
                            {94, 46},
                            {574, 399},
                            {353, 312},
                            {17, 17, 540, 365},
                            {{47, 58, 276, 39}, {47, 117, 446, 39}, {47, 176, 284, 39}, {47, 234, 308, 39}},
                            {223, 296, 94, 46}},
        TContinueLayoutCase{"S1080",
                            1080,
                            40,
                            {96, 47},
                            {591, 410},
                            {664, 335},
                            {18, 18, 555, 374},
                            {{48, 60, 283, 40}, {48, 120, 459, 40}, {48, 180, 292, 40}, {48, 240, 318, 40}},
                            {229, 303, 96, 47}}),
    [](const testing::TestParamInfo<TContinueLayoutCase>& Info) { return std::string(Info.param.Name); });

// ---- Which choices a way in offers

// The three windows whose close box offers the continue dialog.
enum class TCloseBox { Chooser, Greeting, LessonWindow };

struct TWayIn {
    const char* Name;
    TCloseBox Closed;
    int LessonNumber;     // LessonNo when the dialog is shown
    int FinishedLessons;  // results stored before
    bool Repeat, Results; // the repeat and the marks enabled
};

std::ostream& operator<<(std::ostream& Out, const TWayIn& Case) {
    return Out << Case.Name << ": LessonNo " << Case.LessonNumber << ", " << Case.FinishedLessons
               << " results";
}

class ContinueWaysIn : public AfterLesson, public testing::WithParamInterface<TWayIn> {};

TEST_P(ContinueWaysIn, EnabledChoices) {
    const TWayIn& Case = GetParam();
    if (Case.FinishedLessons == 0) StartAtChooser();
    for (int K = 0; K < Case.FinishedLessons; ++K) {
        FinishLesson(3, "Маша", 0, 0, 0);
        // The summary's second choice leads back to the chooser.
        if (K + 1 == Case.FinishedLessons)
            Go(Summary, Chooser);
        else
            Summary->hide();
    }
    switch (Case.Closed) {
    case TCloseBox::Chooser:
        // Before any pick the chooser's own 0 stands. No road leads to a number past 19; that one is set
        // here, just before the close, to see that the dialog offers the repeat only for a lesson there is.
        Program.State.Choice.LessonNo = Case.LessonNumber;
        CloseInto(Chooser);
        break;
    case TCloseBox::Greeting:
        // The chooser's pick of the lesson leaves LessonNo and opens the greeting.
        Program.State.Choice.LessonNo = Case.LessonNumber;
        Go(Chooser, Greeting);
        CloseInto(Greeting);
        break;
    case TCloseBox::LessonWindow:
        // The chooser's pick, then the greeting's OK with the name it kept, start the lesson.
        Program.State.Choice.LessonNo = Case.LessonNumber;
        Go(Chooser, Greeting);
        Go(Greeting, LessonWindow);
        CloseInto(LessonWindow);
        break;
    }
    ASSERT_EQ(Program.State.Choice.LessonNo, Case.LessonNumber);
    EXPECT_EQ(Visible(), "continue dialog");
    EXPECT_EQ(Continue->WhatNext->Choice(TWhatNext::Repeat)->isEnabled(), Case.Repeat);
    EXPECT_TRUE(Continue->WhatNext->Choice(TWhatNext::OtherLesson)->isEnabled());
    EXPECT_EQ(Continue->WhatNext->Choice(TWhatNext::Marks)->isEnabled(), Case.Results);
    EXPECT_TRUE(Continue->WhatNext->Choice(TWhatNext::End)->isEnabled());
    EXPECT_FALSE(Continue->WhatNext->OkButton->isEnabled());
    EXPECT_EQ(Program.State.Results.Count(), Case.FinishedLessons) << "a closed window adds nothing";
    // A double click on a choice it does not offer does nothing.
    for (TRadioButton* Button :
         {Continue->WhatNext->Choice(TWhatNext::Repeat), Continue->WhatNext->Choice(TWhatNext::Marks)}) {
        if (Button->isEnabled()) continue;
        DoubleClickChoice(Button);
        EXPECT_TRUE(Continue->isVisible()) << Button->text().toStdString();
        EXPECT_FALSE(Continue->WhatNext->OkButton->isEnabled()) << Button->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ContinueWaysIn,
    testing::Values(TWayIn{"ChooserBeforeAnyPick", TCloseBox::Chooser, 0, 0, false, false},
                    TWayIn{"GreetingOfTheFirstLesson", TCloseBox::Greeting, 1, 0, true, false},
                    TWayIn{"LessonWindowAfterOneResult", TCloseBox::LessonWindow, 7, 1, true, true},
                    TWayIn{"GreetingOfLessonNineteen", TCloseBox::Greeting, 19, 2, true, true},
                    TWayIn{"NoLessonNumberButResults", TCloseBox::Chooser, 20, 1, false, true}),
    [](const testing::TestParamInfo<TWayIn>& Info) { return std::string(Info.param.Name); });

using ContinueDialog = AfterLesson;

TEST_F(ContinueDialog, EveryActivationAsksAnewAndReadsTheStateAgain) {
    StartAtChooser();
    CloseInto(Chooser);
    EXPECT_FALSE(Continue->WhatNext->Choice(TWhatNext::Repeat)->isEnabled()) << "no lesson picked yet";
    ClickChoice(Continue->WhatNext->Choice(TWhatNext::OtherLesson));
    ASSERT_TRUE(Continue->WhatNext->OkButton->isEnabled());
    // While the pupil is in another window the lesson number changes; no road does that with the dialog
    // open, so it is set here to see that the return reads it again.
    Program.State.Choice.LessonNo = 5;
    About->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(About));
    ClickBackInto(Continue);
    EXPECT_FALSE(Continue->WhatNext->Choice(TWhatNext::OtherLesson)->isChecked());
    EXPECT_FALSE(Continue->WhatNext->OkButton->isEnabled());
    EXPECT_TRUE(Continue->WhatNext->Choice(TWhatNext::Repeat)->isEnabled());
}

// ---- The four ways on

class ContinueChoices : public AfterLesson, public testing::WithParamInterface<TChoiceRow> {};

TEST_P(ContinueChoices, ShowHideOrEnd) {
    const TChoiceRow& Case = GetParam();
    FinishLesson(6, "Маша", 0, 0, 0);
    // The summary's first choice: the greeting of the same lesson, closed.
    Go(Summary, Greeting);
    CloseInto(Greeting);
    TRadioButton* Button = Continue->WhatNext->Choice(Case.Way);
    Choose(Continue, Button, Continue->WhatNext->OkButton, Case.Input);
    EXPECT_EQ(Visible(), Case.Shown);
    EXPECT_EQ(ProgramEnded(), Case.Ends);
    EXPECT_EQ(Program.State.Results.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, ContinueChoices,
                         testing::ValuesIn(ChoiceRows({{TWhatNext::Repeat, "greeting"},
                                                       {TWhatNext::OtherLesson, "chooser"},
                                                       {TWhatNext::Marks, "results window"},
                                                       {TWhatNext::End, ""}})),
                         ChoiceRowName);

TEST_F(ContinueDialog, TheCloseBoxEndsTheProgram) {
    StartAtChooser();
    CloseInto(Chooser);
    Continue->close();
    EXPECT_TRUE(ProgramEnded());
}

} // namespace
