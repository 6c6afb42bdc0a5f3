#include "AfterLesson.h"

#include <vector>

namespace {

// The three windows with the ways on, reached after one finished lesson.
enum class TChoosingWindow { Summary, Results, Continue };

struct TPanelCase {
    const char* Name;
    TChoosingWindow Window;
    const char* Caption;
    std::vector<const char*> Choices; // RadioButton1.. top to bottom
};

std::ostream& operator<<(std::ostream& Out, const TPanelCase& Case) {
    return Out << Case.Name;
}

class WhatNextWindows : public AfterLesson {
  protected:
    // The summary of a finished lesson, its results window, or the continue dialog over the greeting the
    // summary's repeat leads to; every choice there is enabled.
    TWhatNextPanel* Reach(TChoosingWindow Window) {
        FinishLesson(4, "Маша", 0, 0, 0);
        switch (Window) {
        case TChoosingWindow::Summary:
            break;
        case TChoosingWindow::Results:
            Go(Summary, Results);
            return Results->WhatNext;
        case TChoosingWindow::Continue:
            Go(Summary, Greeting);
            CloseInto(Greeting);
            return Continue->WhatNext;
        }
        return Summary->WhatNext;
    }
};

// ---- What the panel shows, found by the names the renderer and the screen-reader walks use

class WhatNextNames : public WhatNextWindows, public testing::WithParamInterface<TPanelCase> {};

TEST_P(WhatNextNames, CaptionsInOrder) {
    const TPanelCase& Case = GetParam();
    TWhatNextPanel* Panel = Reach(Case.Window);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Panel->objectName(), QStringLiteral("Panel2"));
    const auto* Group = Panel->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    ASSERT_NE(Group, nullptr);
    EXPECT_EQ(Group->title(), QString::fromUtf8(Case.Caption));
    const QList<TRadioButton*> Buttons = Group->findChildren<TRadioButton*>();
    ASSERT_EQ(Buttons.size(), static_cast<qsizetype>(Case.Choices.size()));
    for (std::size_t I = 0; I < Case.Choices.size(); ++I) {
        const QString Name = QStringLiteral("RadioButton%1").arg(I + 1);
        const auto* Button = Group->findChild<TRadioButton*>(Name);
        ASSERT_NE(Button, nullptr) << Name.toStdString();
        EXPECT_EQ(Button->text(), QString::fromUtf8(Case.Choices[I])) << Name.toStdString();
    }
    EXPECT_EQ(Group->findChild<QPushButton*>(QStringLiteral("BitBtn2")), Panel->OkButton);
    EXPECT_EQ(Group->findChild<QLabel*>(QStringLiteral("Label8")), Panel->MeasuringLabel);
    EXPECT_FALSE(Panel->MeasuringLabel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WhatNextNames,
    testing::Values(
        TPanelCase{"Summary",
                   TChoosingWindow::Summary,
                   "Дальше: ",
                   {"повторить урок", "перейти к другому уроку", "вывести оценки", "закончить работу"}},
        TPanelCase{"Results",
                   TChoosingWindow::Results,
                   "Дальше: ",
                   {"повторить урок", "перейти к другому уроку", "закончить работу"}},
        TPanelCase{"Continue",
                   TChoosingWindow::Continue,
                   "Дальше",
                   {"повторить урок", "перейти к другому уроку", "вывести оценки", "закончить работу"}}),
    [](const testing::TestParamInfo<TPanelCase>& Info) { return std::string(Info.param.Name); });

// ---- A choice made and then taken away leads nowhere

struct TDisabledCase {
    TChoosingWindow Window;
    TWhatNext Way;
};

std::string WindowName(TChoosingWindow Window) {
    switch (Window) {
    case TChoosingWindow::Summary:
        return "Summary";
    case TChoosingWindow::Results:
        return "Results";
    case TChoosingWindow::Continue:
        return "Continue";
    }
    return {};
}

std::ostream& operator<<(std::ostream& Out, const TDisabledCase& Case) {
    return Out << WayName(Case.Way) << " in " << WindowName(Case.Window);
}

class WhatNextDisabled : public WhatNextWindows, public testing::WithParamInterface<TDisabledCase> {};

// The choice stays checked and OK enabled, as when the state behind a choice changes while the window is
// open; neither OK nor Enter may follow it.
TEST_P(WhatNextDisabled, OkAndEnterDoNothing) {
    const TDisabledCase& Case = GetParam();
    TWhatNextPanel* Panel = Reach(Case.Window);
    ASSERT_FALSE(HasFatalFailure());
    const std::string Before = Visible();
    TRadioButton* Button = Panel->Choice(Case.Way);
    ASSERT_NE(Button, nullptr);
    ClickChoice(Button);
    ASSERT_TRUE(Panel->OkButton->isEnabled());
    Panel->SetEnabled(Case.Way, false);
    ASSERT_TRUE(Button->isChecked());
    Click(Panel->OkButton);
    EXPECT_EQ(Visible(), Before) << "OK";
    // Enter in another choice presses OK.
    TRadioButton* Other =
        Panel->Choice(Case.Way == TWhatNext::OtherLesson ? TWhatNext::Repeat : TWhatNext::OtherLesson);
    Other->setFocus();
    QTest::keyClick(Other, Qt::Key_Return);
    EXPECT_EQ(Visible(), Before) << "Enter";
    EXPECT_TRUE(Button->isChecked());
    EXPECT_FALSE(ProgramEnded());

    // Given back, the same choice leads on by the same Enter.
    Panel->SetEnabled(Case.Way, true);
    QTest::keyClick(Other, Qt::Key_Return);
    EXPECT_NE(Visible(), Before);
}

std::vector<TDisabledCase> DisabledCases() {
    std::vector<TDisabledCase> Cases;
    for (TChoosingWindow Window :
         {TChoosingWindow::Summary, TChoosingWindow::Results, TChoosingWindow::Continue})
        for (TWhatNext Way : {TWhatNext::Repeat, TWhatNext::OtherLesson, TWhatNext::Marks, TWhatNext::End})
            if (Window != TChoosingWindow::Results || Way != TWhatNext::Marks) Cases.push_back({Window, Way});
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, WhatNextDisabled, testing::ValuesIn(DisabledCases()),
                         [](const testing::TestParamInfo<TDisabledCase>& Info) {
                             return WindowName(Info.param.Window) + "_" + WayName(Info.param.Way);
                         });

} // namespace
