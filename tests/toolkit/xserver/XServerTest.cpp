#include "support/QtPrinting.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"
#include "toolkit/support/ProbeForm.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The window system answers in its own time; a few seconds is far more than it needs.
constexpr int Patience = 5000;

// Types Keys on the X server's keyboard, into whatever window has the input focus there.
void TypeOnTheKeyboard(const QString& Keys) {
    QProcess Typist;
    Typist.start(QStringLiteral("xdotool"),
                 {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), Keys});
    ASSERT_TRUE(Typist.waitForStarted()) << "xdotool is missing (scripts/install-deps installs it)";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Typist.state() == QProcess::NotRunning; }, Patience));
    ASSERT_EQ(Typist.exitCode(), 0);
}

// The window the X server sends the keys to.
WId XInputFocus() {
    QProcess Query;
    Query.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!Query.waitForFinished(Patience) || Query.exitCode() != 0) return 0;
    return Query.readAllStandardOutput().trimmed().toULongLong();
}

// Shown by the program, activated by that show: the activation handler runs once, the window is the one
// the keyboard types into, and the window system's own report of the activation counts for nothing more.
void ExpectActivatedByTheShow(TProbeForm& Form, std::size_t Activations) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form.Activations.size() == Activations; }, Patience))
        << "no activation after the show";
    EXPECT_EQ(Form.Activations.back(), TActivation::Shown);
    // Qt's word alone is not enough: a window hidden and shown again at once stays Qt's focus window while
    // the window manager takes it off the screen and maps it anew, and keys typed in that gap go to the
    // window manager. No pupil types into a window before it is back on the screen with the keyboard.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QApplication::activeWindow() == &Form &&
                   QGuiApplication::focusWindow() == Form.windowHandle() && XInputFocus() == Form.winId();
        },
        Patience))
        << "the window never took the keyboard";
    EXPECT_EQ(Form.Activations.size(), Activations);
}

class RealScreen : public testing::Test {
  protected:
    TProbeForm Form;
    TSpinEdit* Field = new TSpinEdit(Form.Client());
    TSpinEdit* Other = new TSpinEdit(Form.Client());

    void SetUp() override {
        Form.Field = Field;
        Form.SetKeyPreview(true);
    }
    void ExpectTheKeyboardTypesIntoIt() {
        Form.Typed.clear();
        Field->setValue(42);
        Other->setFocus();
        Field->setFocus();
        ASSERT_NO_FATAL_FAILURE(TypeOnTheKeyboard(QStringLiteral("7")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Form.Typed.isEmpty(); }, Patience));
        EXPECT_EQ(Form.Typed, QStringLiteral("7"));
        EXPECT_EQ(Field->text(), QStringLiteral("7"));
    }
};

TEST_F(RealScreen, AWindowShownByTheProgramIsActivatedByThatShow) {
    Form.show();
    ASSERT_NO_FATAL_FAILURE(ExpectActivatedByTheShow(Form, 1));
    ExpectTheKeyboardTypesIntoIt();
}

TEST_F(RealScreen, HiddenAndShownAgainItIsActivatedAgainAndKeepsTheKeyboard) {
    Form.show();
    ASSERT_NO_FATAL_FAILURE(ExpectActivatedByTheShow(Form, 1));
    for (std::size_t Showing = 2; Showing <= 3; ++Showing) {
        SCOPED_TRACE(testing::Message() << "showing " << Showing);
        Form.hide();
        Form.show();
        ASSERT_NO_FATAL_FAILURE(ExpectActivatedByTheShow(Form, Showing));
        ExpectTheKeyboardTypesIntoIt();
    }
}

TEST_F(RealScreen, ShowingTheNextWindowAndHidingThisOneActivatesOnlyTheNext) {
    TProbeForm Next;
    Form.show();
    ASSERT_NO_FATAL_FAILURE(ExpectActivatedByTheShow(Form, 1));
    Next.show();
    Form.hide();
    ASSERT_NO_FATAL_FAILURE(ExpectActivatedByTheShow(Next, 1));
    EXPECT_EQ(Form.Activations.size(), 1u);

    // Back to the first window from the second: a return, not a show.
    Form.show();
    ASSERT_NO_FATAL_FAILURE(ExpectActivatedByTheShow(Form, 2));
    Next.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Next.Activations.size() == 2; }, Patience));
    EXPECT_EQ(Next.Activations, (std::vector{TActivation::Shown, TActivation::Returned}));
}

// The frame a window is laid out with is asked of the window manager before the window is first shown; it
// must be the frame the window then gets on the screen, for each kind of window.
TEST(RealScreenFrame, TheFrameAskedBeforeTheShowIsTheOneTheWindowGets) {
    for (const TBorderStyle Border : {TBorderStyle::Single, TBorderStyle::Dialog}) {
        SCOPED_TRACE(static_cast<int>(Border));
        TProbeForm Form(Border);
        Form.SetClientSize(300, 200);
        const QMargins Asked = Form.Frame();
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form, Patience));
        // The manager frames the window when it maps it; Qt learns the frame from the reparenting.
        (void)QTest::qWaitFor([&] { return Form.windowHandle()->frameMargins() == Asked; }, Patience);
        EXPECT_EQ(Form.windowHandle()->frameMargins(), Asked);
        if (qEnvironmentVariable("ZORBALIT_TEST_WM").isEmpty())
            EXPECT_EQ(Asked, QMargins());
        else
            EXPECT_GT(Asked.top(), 0);
    }
}

// A window whose size depends on what it shows, so it sizes and centres itself each time it is activated: at
// its first show the window manager has not framed it yet.
class TSelfCentringForm : public TProbeForm {
  public:
    explicit TSelfCentringForm(TBorderStyle Border) : TProbeForm(Border) {}

  protected:
    void FormActivate(TActivation How) override {
        TProbeForm::FormActivate(How);
        SetClientSize(400 + 10 * static_cast<int>(Activations.size()), 250);
        CentreOnScreen();
    }
};

// The client area's top-left corner on the screen, as the X server has it.
QPoint PlacedOnTheScreen(const QWidget& Window) {
    QProcess Query;
    Query.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(Window.winId())});
    if (!Query.waitForFinished(Patience) || Query.exitCode() != 0) return {};
    QPoint Corner;
    for (const QString& Line : QString::fromLocal8Bit(Query.readAllStandardOutput()).split(u'\n')) {
        const QString Text = Line.trimmed();
        if (Text.startsWith(QStringLiteral("Absolute upper-left X:")))
            Corner.setX(Text.section(u':', 1).trimmed().toInt());
        else if (Text.startsWith(QStringLiteral("Absolute upper-left Y:")))
            Corner.setY(Text.section(u':', 1).trimmed().toInt());
    }
    return Corner;
}

// Where the client area of a window centred with its frame stands.
QPoint CentredClient(const TForm& Window) {
    const QMargins Frame = Window.Frame();
    const int OuterWidth = Window.width() + Frame.left() + Frame.right();
    const int OuterHeight = Window.height() + Frame.top() + Frame.bottom();
    return {(ScreenWidth() - OuterWidth) / 2 + Frame.left(),
            (ScreenHeight() - OuterHeight) / 2 + Frame.top()};
}

// Centred at its activation, the window stands centred with its frame from its first show on, and in the
// same place when it is shown again; no later click moves it there.
TEST(RealScreenFrame, AWindowCentredAtItsActivationStandsCentredFromItsFirstShow) {
    for (const TBorderStyle Border : {TBorderStyle::Single, TBorderStyle::Dialog}) {
        SCOPED_TRACE(static_cast<int>(Border));
        TSelfCentringForm Form(Border);
        for (std::size_t Showing = 1; Showing <= 2; ++Showing) {
            SCOPED_TRACE(testing::Message() << "showing " << Showing);
            Form.show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return Form.Activations.size() == Showing; }, Patience));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form, Patience));
            (void)QTest::qWaitFor([&] { return Form.windowHandle()->frameMargins() == Form.Frame(); },
                                  Patience);
            const QPoint Centred = CentredClient(Form);
            (void)QTest::qWaitFor([&] { return PlacedOnTheScreen(Form) == Centred; }, 1000);
            EXPECT_EQ(PlacedOnTheScreen(Form), Centred);
            EXPECT_EQ(Form.width(), 400 + 10 * static_cast<int>(Showing));
            Form.hide();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !Form.windowHandle()->isExposed(); }, Patience));
        }
    }
}

} // namespace
