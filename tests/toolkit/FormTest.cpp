#include "toolkit/Form.h"
#include "toolkit/Controls.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window that records what reached its handlers.
class TProbeForm : public TForm {
  public:
    explicit TProbeForm(TBorderStyle Border = TBorderStyle::Single) : TForm(Border) {
        SetClientSize(300, 200);
    }

    std::vector<TActivation> Activations;
    int Closes = 0;
    QString Typed;
    // The field's text at the moment each character reached the form.
    QStringList FieldTextSeen;
    TSpinEdit* Field = nullptr;

  protected:
    void FormActivate(TActivation How) override { Activations.push_back(How); }
    void FormClose() override { ++Closes; }
    bool FormKeyPress(QChar Key) override {
        Typed += Key;
        if (Field != nullptr) FieldTextSeen << Field->text();
        return Key == u'x';
    }
};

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
    Form.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(Form.Activations, std::vector{TActivation::Shown});
}

TEST(Form, CloseBoxHidesAfterTheCloseHandler) {
    TProbeForm Form;
    ShowAndWait(Form);
    Form.close();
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
