// The summary and the results window size and centre themselves at each activation, the first one included,
// when the window manager has not framed them yet: they must stand centred, frame and all, from their first
// show on, not only after a click into them.

#include "Pupil.h"

#include <QWindow>

namespace {

using namespace pupil;

using FirstShow = ProgramFixture;

// The window's client area stands where centring its outer size puts it, once the window has the frame it
// was laid out with.
void ExpectCentred(TForm* Window) {
    SCOPED_TRACE(Window->metaObject()->className());
    // Qt learns the frame when the window manager frames the window, in its own time.
    (void)QTest::qWaitFor([Window] { return Window->windowHandle()->frameMargins() == Window->Frame(); });
    const QMargins Frame = Window->Frame();
    const int OuterWidth = Window->width() + Frame.left() + Frame.right();
    const int OuterHeight = Window->height() + Frame.top() + Frame.bottom();
    const QPoint Centred((ScreenWidth() - OuterWidth) / 2 + Frame.left(),
                         (ScreenHeight() - OuterHeight) / 2 + Frame.top());
    (void)QTest::qWaitFor([&] { return Window->geometry().topLeft() == Centred; }, 1000);
    EXPECT_EQ(Window->geometry().topLeft(), Centred);
}

TEST_F(FirstShow, TheSummaryAndTheResultsWindowStandCentredAtEveryShow) {
    ASSERT_NO_FATAL_FAILURE(ToSummary(Program));
    ExpectCentred(Summary);

    ClickChoice(Summary->WhatNext->Choice(TWhatNext::Marks));
    Click(Summary->WhatNext->OkButton);
    ASSERT_NO_FATAL_FAILURE(WaitActive(Results));
    ExpectCentred(Results);

    // The lesson once more, to its second summary.
    ClickChoice(Results->WhatNext->Choice(TWhatNext::Repeat));
    Click(Results->WhatNext->OkButton);
    ASSERT_NO_FATAL_FAILURE(WaitActive(Greeting));
    Type(QStringLiteral("Петя"));
    Click(Greeting->OkButton);
    ASSERT_NO_FATAL_FAILURE(WaitActive(LessonWindow));
    for (int Example = 1; Example <= 8; ++Example) {
        ASSERT_NO_FATAL_FAILURE(SolveExample(Program));
        Click(LessonWindow->NextButton);
    }
    ASSERT_NO_FATAL_FAILURE(WaitActive(Summary));
    ExpectCentred(Summary);
}

} // namespace
