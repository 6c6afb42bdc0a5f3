#include "ProgramWindows.h"

#include "app/FormMainMenu.h"
#include "app/hi.h"
#include "app/MainForm1.h"
#include "lessons/LessonContract.h"
#include "random/RandomSource.h"
#include "results/ResultStore.h"

namespace {

using ProgramStart = ProgramWindows;

TEST_F(ProgramStart, CreatesEveryWindowOnceWithItsStartingState) {
    for (TForm* Window : {MainForm1, FormMainMenu, Form3, static_cast<TForm*>(LessonForm), FormResume,
                          FormResults, FormRestart, static_cast<TForm*>(FormLabel), FormAbout})
        ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Shown(), Only({"MainForm1"}));
    EXPECT_EQ(LessonNo, 0);
    EXPECT_EQ(LessonRunCount, 0);
    EXPECT_EQ(ResultCount, 0);
    // The greeting came before the lesson window, which sized its texts from its base size.
    EXPECT_EQ(BaseFontSize, ScreenHeight() / 32);
    EXPECT_EQ(LessonForm->Label2->font().pointSize(), BaseFontSize);
    EXPECT_EQ(LessonForm->CreditsForm, FormLabel);
    EXPECT_FALSE(ProgramEnded());
}

// What a pupil starting a lesson at once gets: the order of the kinds and the first example.
struct TFirstExamples {
    std::array<std::uint8_t, 9> Order;
    TMixedNumber A, B;
    friend bool operator==(const TFirstExamples&, const TFirstExamples&) = default;
};

// A run of the program as a pupil who presses Start before the first tick of the title animation: a new
// process begins with the random source in its fixed initial state, the engine's default seed.
TFirstExamples StartLessonOneAtOnce() {
    SeedRandom(5489u);
    CreateProgramWindows();
    auto* Title = static_cast<TMainForm1*>(MainForm1);
    EXPECT_TRUE(Title->Timer1->isActive());
    Title->BitBtn1->click();
    EXPECT_FALSE(Title->Timer1->isActive()) << "Start came before the first tick";
    auto* Chooser = static_cast<TFormMainMenu*>(FormMainMenu);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Chooser));
    Chooser->Topic1->click();
    Chooser->RadioButton1->click();
    Chooser->BitBtn1->click();
    auto* Greeting = static_cast<TForm3*>(Form3);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Greeting));
    Greeting->Edit1->setText(QStringLiteral("Маша"));
    Greeting->BitBtn1->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return LessonRunCount == 1 && ExampleNo == 1; }));
    TFirstExamples Made{ExampleOrder, OperandA, OperandB};
    DestroyProgramWindows();
    return Made;
}

TEST(ProgramStarts, TwoStartsWithStartPressedAtOnceGiveDifferentExamples) {
    const TFirstExamples First = StartLessonOneAtOnce();
    QTest::qWait(2);
    const TFirstExamples Second = StartLessonOneAtOnce();
    EXPECT_FALSE(First == Second) << "program start seeds the random source from the time of day";
}

TEST_F(ProgramStart, EndingTheProgramClosesEveryWindowAtOnce) {
    FormAbout->show();
    FormMainMenu->show();
    WaitActive(FormMainMenu);
    EndProgram();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(ProgramEnded());
}

} // namespace
