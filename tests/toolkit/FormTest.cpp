#include "toolkit/Form.h"
#include "support/QtPrinting.h"
#include "toolkit/Controls.h"
#include "toolkit/Screen.h"
#include "toolkit/support/ProbeForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace {

void ShowAndWait(QWidget& Window) {
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
}

TEST(Form, ActivationIsAShowOrAReturnFromAnotherWindowOfTheProgram) {
    TProbeForm First, Second;
    ShowAndWait(First);
    EXPECT_EQ(First.Activations, std::vector{TActivation::Shown});

    ShowAndWait(Second);
    EXPECT_EQ(Second.Activations, std::vector{TActivation::Shown});

    // The pupil clicks back into the first window.
    First.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&First));
    EXPECT_EQ(First.Activations, (std::vector{TActivation::Shown, TActivation::Returned}));

    // Hidden and shown again, it is shown for a new purpose.
    First.hide();
    First.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return First.Activations.size() == 3; }));
    EXPECT_EQ(First.Activations.back(), TActivation::Shown);
    EXPECT_EQ(Second.Activations, std::vector{TActivation::Shown});
}

TEST(Form, HiddenAndShownAgainItKeepsTheKeyboard) {
    // Nothing else takes the focus between the hide and the show, so the window system may keep the window
    // as its focus window throughout and report no activation.
    TProbeForm Form;
    auto* Field = new TSpinEdit(Form.Client());
    auto* Other = new TSpinEdit(Form.Client());
    Form.Field = Field;
    Form.SetKeyPreview(true);
    ShowAndWait(Form);
    for (int Showing = 1; Showing <= 3; ++Showing) {
        SCOPED_TRACE(testing::Message() << "showing " << Showing);
        if (Showing > 1) {
            Form.hide();
            Form.show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return Form.Activations.size() == std::size_t(Showing); }));
        }
        EXPECT_EQ(QApplication::activeWindow(), &Form);
        Field->setValue(42);
        Other->setFocus();
        Field->setFocus();
        Form.Typed.clear();
        // As the keyboard delivers a key: to the window the window system gave the focus.
        QTest::keyClick(Form.windowHandle(), Qt::Key_7);
        EXPECT_EQ(Form.Typed, QStringLiteral("7")) << "the form sees the character first";
        EXPECT_EQ(Field->text(), QStringLiteral("7")) << "the digit replaces the value, as on any focus";
    }
    EXPECT_EQ(Form.Activations, std::vector(3, TActivation::Shown));
}

TEST(Form, OurOwnPopupMenuIsNoOtherWindow) {
    TProbeForm Form;
    QMenu Menu;
    Menu.addAction(QStringLiteral("&ОК"));
    Form.SetPopupMenu(&Menu);
    ShowAndWait(Form);
    QContextMenuEvent RightClick(QContextMenuEvent::Mouse, QPoint(10, 10), Form.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(Form.Client(), &RightClick);
    EXPECT_TRUE(Menu.isVisible());
    Menu.close();
    // The menu has gone and the form has the keyboard again: no activation of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Form; }));
    EXPECT_EQ(Form.Activations, std::vector{TActivation::Shown});
}

TEST(Form, CloseBoxHidesAfterTheCloseHandler) {
    TProbeForm Form;
    ShowAndWait(Form);
    Form.close();
    EXPECT_EQ(Form.Closes, 1);
    EXPECT_TRUE(Form.isHidden());
}

// A close request queued behind a command that hid the window reaches it hidden: the pupil no longer sees
// the window it was meant for.
TEST(Form, AHiddenWindowIgnoresACloseRequest) {
    TProbeForm Form;
    ShowAndWait(Form);
    Form.hide();
    QCloseEvent Close;
    QCoreApplication::sendEvent(Form.windowHandle(), &Close);
    EXPECT_EQ(Form.Closes, 0);
    EXPECT_TRUE(Form.isHidden());
    EXPECT_FALSE(Form.close()) << "nor from the program";
    EXPECT_EQ(Form.Closes, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form.isHidden());
    EXPECT_EQ(Form.Activations, std::vector{TActivation::Shown});

    // Shown again, the close box works as before.
    ShowAndWait(Form);
    QCoreApplication::sendEvent(Form.windowHandle(), &Close);
    EXPECT_EQ(Form.Closes, 1);
    EXPECT_TRUE(Form.isHidden());
}

TEST(Form, ClientSizeIsFixedAndTheWindowIsCentred) {
    TProbeForm Form(TBorderStyle::Dialog);
    Form.SetClientSize(294, 152);
    Form.CentreOnScreen();
    EXPECT_EQ(Form.ClientWidth(), 294);
    EXPECT_EQ(Form.ClientHeight(), 152);
    EXPECT_EQ(Form.minimumSize(), Form.maximumSize());
    const QMargins Frame = Form.Frame();
    const int OuterWidth = 294 + Frame.left() + Frame.right(),
              OuterHeight = 152 + Frame.top() + Frame.bottom();
    EXPECT_EQ(Form.pos(), QPoint((ScreenWidth() - OuterWidth) / 2, (ScreenHeight() - OuterHeight) / 2));

    // A main menu sits above the client area, which keeps its size.
    auto* Menu = new QMenuBar;
    Menu->addMenu(QStringLiteral("&Старт"));
    Form.SetMainMenu(Menu);
    EXPECT_EQ(Form.ClientHeight(), 152);
    EXPECT_EQ(Form.Client()->y(), Menu->height());
}

class FormKeys : public testing::Test {
  protected:
    TProbeForm Form;
    TSpinEdit* Field = new TSpinEdit(Form.Client());
    QLineEdit* Edit = new QLineEdit(Form.Client());
    QPushButton* Default = new QPushButton(QStringLiteral("&OK"), Form.Client());
    QPushButton* Other = new QPushButton(QStringLiteral("&Дальше"), Form.Client());
    int DefaultClicks = 0, OtherClicks = 0;

    void SetUp() override {
        Form.Field = Field;
        Form.SetKeyPreview(true);
        Form.SetDefaultButton(Default);
        QObject::connect(Default, &QPushButton::clicked, [this] { ++DefaultClicks; });
        QObject::connect(Other, &QPushButton::clicked, [this] { ++OtherClicks; });
        QWidget::setTabOrder(Field, Edit);
        QWidget::setTabOrder(Edit, Default);
        QWidget::setTabOrder(Default, Other);
        ShowAndWait(Form);
        Field->setFocus();
    }
};

TEST_F(FormKeys, TheFormSeesEachCharacterBeforeTheControl) {
    QTest::keyClicks(Field, QStringLiteral("12"));
    EXPECT_EQ(Form.Typed, QStringLiteral("12"));
    EXPECT_EQ(Form.FieldTextSeen, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(Field->value(), 12);
    // The handler may keep a character from the control.
    Edit->setFocus();
    QTest::keyClicks(Edit, QStringLiteral("axb"));
    EXPECT_EQ(Edit->text(), QStringLiteral("ab"));
}

TEST_F(FormKeys, EnterPressesTheDefaultButtonOrTheFocusedButtonOrMovesOn) {
    QTest::keyClick(Field, Qt::Key_Return);
    EXPECT_EQ(DefaultClicks, 1);
    EXPECT_EQ(Form.Typed, QStringLiteral("\r"));

    Other->setFocus();
    QTest::keyClick(Other, Qt::Key_Enter);
    EXPECT_EQ(OtherClicks, 1);
    EXPECT_EQ(DefaultClicks, 1);

    // With the default button disabled, Enter moves to the next control in tab order.
    Default->setEnabled(false);
    Field->setFocus();
    QTest::keyClick(Field, Qt::Key_Return);
    EXPECT_EQ(DefaultClicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), Edit);
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Other) << "the disabled button is skipped";
}

TEST_F(FormKeys, AMnemonicClicksItsButtonAtOnceAndOnlyWhileItIsEnabled) {
    // Qt's own mnemonic press clicks 100 ms later, whatever happened to the button meanwhile.
    struct TCase {
        const char* Name;
        QPushButton* Button;
        QChar Letter;
        bool Enabled;
        int Clicks;
    };
    const TCase Cases[] = {
        {"Alt+O, enabled", Default, u'o', true, 1},
        {"Alt+Д, enabled", Other, u'д', true, 1},
        {"Alt+O, disabled", Default, u'o', false, 0},
        {"Alt+Д, disabled", Other, u'д', false, 0},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Default->setEnabled(true);
        Other->setEnabled(true);
        Case.Button->setEnabled(Case.Enabled);
        Field->setFocus();
        QSignalSpy Clicks(Case.Button, &QPushButton::clicked);
        // Qt's key code of a letter is its capital.
        QTest::sendKeyEvent(QTest::Click, Field, Qt::Key(Case.Letter.toUpper().unicode()),
                            QString(Case.Letter), Qt::AltModifier);
        EXPECT_EQ(Clicks.count(), Case.Clicks) << "at the moment of the key";
        EXPECT_FALSE(Case.Button->isDown()) << "no click is left pending";
        EXPECT_TRUE(Form.Typed.isEmpty()) << "a mnemonic is no typed character";
    }
}

TEST(Form, PopupMenuOpensOnARightClickAnywhere) {
    TProbeForm Form;
    auto* Field = new TSpinEdit(Form.Client());
    QMenu Menu;
    Menu.addAction(QStringLiteral("&Дальше"));
    Form.SetPopupMenu(&Menu);
    ShowAndWait(Form);
    // Inside a number field too, whose own menu would otherwise open.
    QWidget* Inner = Field->findChild<QLineEdit*>();
    ASSERT_NE(Inner, nullptr);
    QContextMenuEvent RightClick(QContextMenuEvent::Mouse, QPoint(2, 2), Inner->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Inner, &RightClick);
    EXPECT_TRUE(Menu.isVisible());
    Menu.close();
}

} // namespace
