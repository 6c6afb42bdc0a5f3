// The toolkit's windows as a client of a Wayland compositor: the frame they are laid out with, where they
// stand, and their mnemonics. The headless compositor has no seat, so it activates no window and sends no
// key; where a test needs that, it gives the window the activation a desktop's compositor gives a window
// it maps, and the key press, through Qt's own window system entry, as Qt's Wayland keyboard does.

#include "support/QtPrinting.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"
#include "toolkit/support/ProbeForm.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The compositor answers in its own time; a few seconds is far more than it needs.
constexpr int Patience = 5000;

void ShowAndWaitExposed(TForm& Form) {
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form, Patience))
        << "the compositor never configured the window";
}

// The frame a window is laid out with is known before it is first shown, and is the decoration Qt then
// draws around it: an outer size asked of a window is the size of the whole window on the screen.
TEST(Wayland, TheFrameLearntBeforeTheShowIsTheOneTheWindowGets) {
    struct TCase {
        const char* Name;
        TBorderStyle Border;
        bool Framed;
    };
    const TCase Cases[] = {
        {"single", TBorderStyle::Single, true},
        {"dialog", TBorderStyle::Dialog, true},
        {"none", TBorderStyle::None, false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TProbeForm Form(Case.Border);
        const QMargins Learnt = Form.Frame();
        EXPECT_EQ(Learnt.top() > 0, Case.Framed) << "weston draws no frame, so Qt decorates the window";
        Form.SetOuterSize(ScreenWidth(), ScreenHeight());
        ASSERT_NO_FATAL_FAILURE(ShowAndWaitExposed(Form));
        EXPECT_EQ(Form.windowHandle()->frameMargins(), Learnt);
        EXPECT_EQ(Form.frameGeometry().size(), QSize(ScreenWidth(), ScreenHeight()));
    }
}

// Learning the frame asks nothing of the compositor that it would wait for: no event loop runs meanwhile,
// so no other event is handled in the middle of a window's layout.
TEST(Wayland, TheFrameIsKnownAtOnce) {
    bool Ran = false;
    QTimer::singleShot(0, [&] { Ran = true; });
    // Flags no other test asks for, so that the frame is learnt anew here.
    (void)FrameMargins(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    EXPECT_FALSE(Ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Ran);
}

// The compositor places windows; a place the program asks for would only be kept by Qt, which would then
// report the window there to screen readers.
TEST(Wayland, PlacingAWindowLeavesItWhereTheCompositorPutsIt) {
    TProbeForm Form;
    const QPoint Before = Form.pos();
    Form.CentreOnScreen();
    Form.PlaceAt(100, 50);
    EXPECT_EQ(Form.pos(), Before);
    ASSERT_NO_FATAL_FAILURE(ShowAndWaitExposed(Form));
    const QPoint Shown = Form.pos();
    Form.CentreOnScreen();
    EXPECT_EQ(Form.pos(), Shown);
}

TEST(Wayland, AMnemonicClicksItsButtonAtOnceInTheActiveWindow) {
    TProbeForm Form;
    auto* Start = new TBitBtn(Form.Client(), TBitBtnKind::Custom, QStringLiteral("&Старт"));
    ASSERT_NO_FATAL_FAILURE(ShowAndWaitExposed(Form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form.Activations.size() == 1; }, Patience));
    QApplication::setActiveWindow(&Form);
    // Not into a text field: Qt's Wayland input method reaches for the seat's text input at every key there,
    // and a compositor without a seat has none.
    for (const bool Enabled : {true, false}) {
        SCOPED_TRACE(Enabled ? "enabled" : "disabled");
        Start->setEnabled(Enabled);
        QSignalSpy Clicks(Start, &QPushButton::clicked);
        // Qt's key code of a letter is its capital.
        QTest::sendKeyEvent(QTest::Click, Form.windowHandle(), Qt::Key(QChar(u'С').unicode()),
                            QStringLiteral("с"), Qt::AltModifier);
        EXPECT_EQ(Clicks.count(), Enabled ? 1 : 0) << "at the moment of the key";
        EXPECT_FALSE(Start->isDown()) << "no click is left pending";
    }
}

} // namespace
