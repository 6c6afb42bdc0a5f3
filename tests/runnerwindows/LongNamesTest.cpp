// A name too wide for the lesson window's greeting is shown shortened with "…" before the "!"; the window and
// every control in it stay on the screen, and a screen reader reads the whole greeting.

#include "resultswindows/OddNames.h"

namespace {

class LongNames : public ProgramFixture, public testing::WithParamInterface<TOddName> {};

TEST_P(LongNames, TheLessonGreetingFitsAndKeepsTheWholeNameForScreenReaders) {
    const QString Name = GetParam().Name;
    OpenLessonWindow(Program, 1, Name.toStdString());
    WaitActive(LessonWindow);
    ExpectOnTheScreen(LessonWindow);
    TLabel* Shown = LessonWindow->GreetingLabel;
    EXPECT_EQ(Shown->accessibleDescription(), Name + u'!');
    EXPECT_TRUE(Shown->text().endsWith(u'!'));
    EXPECT_TRUE(Shown->text() == Name + u'!' || Shown->text().endsWith(QStringLiteral("…!")))
        << Shown->text().toStdString();
    EXPECT_GE(Shown->x(), 0);
    EXPECT_LE(Shown->x() + Shown->width(), LessonWindow->ExamplePanel->width());
    EXPECT_EQ(Program.State.Lesson.PupilName, Name.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Names, LongNames, testing::ValuesIn(OddNames()), OddNameCase);

} // namespace
