// A fast hand gives two commands before the program has acted on the first: the window system queues them
// both, and the second reaches a window the first has already hidden.

#include "Pupil.h"

#include <QKeyEvent>

namespace {

using namespace pupil;

using CloseRace = ProgramFixture;

// Enter on the greeting and its close box (Alt+F4) within a millisecond: OK opens the lesson and hides the
// greeting, and the close request that was already queued finds the greeting hidden. It must not open the
// continue dialog beside the lesson, from which a repeat would greet the pupil by the wrong name.
TEST_F(CloseRace, ACloseRequestQueuedBehindEnterOnTheGreetingDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(ToGreeting(Program));
    Type(QStringLiteral("Маша"));
    ASSERT_EQ(Focused(), Greeting->NameField);

    // Both in one turn of the event loop, as the window system hands them over.
    QCoreApplication::postEvent(
        Focused(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
    QCoreApplication::postEvent(
        Focused(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
    QCoreApplication::postEvent(Greeting->windowHandle(), new QCloseEvent);
    QCoreApplication::processEvents();

    EXPECT_EQ(Visible(), "lesson window");
    EXPECT_TRUE(Greeting->isHidden());
    ASSERT_NO_FATAL_FAILURE(WaitActive(LessonWindow));
    EXPECT_EQ(Visible(), "lesson window") << "nothing more came of the close request";
    EXPECT_EQ(Program.State.Choice.PupilName, "Маша");
}

} // namespace
