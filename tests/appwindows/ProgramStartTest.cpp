#include "support/ProgramFixture.h"

#include "lessons/LessonContract.h"

namespace {

using ProgramStart = ProgramFixture;

TEST_F(ProgramStart, CreatesEveryWindowOnceWithItsStartingState) {
    for (TForm* Window : WindowsInOrder(Program.Windows)) ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Visible(), "title");
    EXPECT_EQ(Program.State.Choice.LessonNo, 0);
    EXPECT_EQ(Program.State.Lesson.LessonRunCount, 0);
    EXPECT_EQ(Program.State.Results.Count(), 0);
    // The greeting came before the lesson window, which sized its texts from its base size.
    EXPECT_EQ(Program.State.Sizes.BaseFontSize, ScreenHeight() / 32);
    EXPECT_EQ(LessonWindow->QuestionLabel->font().pointSize(), Program.State.Sizes.BaseFontSize);
    EXPECT_EQ(LessonWindow->CreditsForm, Credits);
    EXPECT_FALSE(ProgramEnded());
}

// What a pupil starting a lesson at once gets: the order of the kinds and the first example.
struct TFirstExamples {
    std::array<std::uint8_t, 9> Order;
    TMixedNumber A, B;
    friend bool operator==(const TFirstExamples&, const TFirstExamples&) = default;
};

// A run of the program as a pupil who presses Start before the first tick of the title animation. Every
// start makes its random source anew, in the engine's fixed initial state, as a new process would have it.
TFirstExamples StartLessonOneAtOnce() {
    const TStartedProgram Started;
    TProgram& Program = Started.Program;
    TTitleWindow* Title = Program.Windows.Title;
    EXPECT_TRUE(Title->AnimationTimer->isActive());
    Title->StartButton->click();
    EXPECT_FALSE(Title->AnimationTimer->isActive()) << "Start came before the first tick";
    TChooserWindow* Chooser = Program.Windows.Chooser;
    EXPECT_TRUE(QTest::qWaitForWindowActive(Chooser));
    Chooser->TopicButton(1)->click();
    Chooser->LessonButton(1)->click();
    Chooser->StartButton->click();
    TGreetingWindow* Greeting = Program.Windows.Greeting;
    EXPECT_TRUE(QTest::qWaitForWindowActive(Greeting));
    Greeting->NameField->setText(QStringLiteral("Маша"));
    Greeting->OkButton->click();
    const TLessonRun& Run = Program.State.Lesson;
    EXPECT_TRUE(QTest::qWaitFor([&Run] { return Run.LessonRunCount == 1 && Run.ExampleNo == 1; }));
    return {Run.ExampleOrder, Run.Example.OperandA, Run.Example.OperandB};
}

TEST(ProgramStarts, TwoStartsWithStartPressedAtOnceGiveDifferentExamples) {
    const TFirstExamples First = StartLessonOneAtOnce();
    QTest::qWait(2);
    const TFirstExamples Second = StartLessonOneAtOnce();
    EXPECT_FALSE(First == Second) << "program start seeds the random source from the time of day";
}

TEST_F(ProgramStart, EndingTheProgramClosesEveryWindowAtOnce) {
    About->show();
    Chooser->show();
    WaitActive(Chooser);
    EndProgram();
    EXPECT_TRUE(Visible().empty());
    EXPECT_TRUE(ProgramEnded());
}

} // namespace
