#include "ProgramWindows.h"

namespace {

class AboutWindow : public ProgramWindows {
  protected:
    TFormAbout* Form = nullptr;

    void SetUp() override {
        ProgramWindows::SetUp();
        Form = Program.Windows.About;
        Form->show();
        WaitActive(Form);
    }
};

// Opened from the title window each time, as the pupil does.
TEST_F(AboutWindow, EnterOrSpaceOrAClickClosesItAtOnce) {
    TMainForm1* Title = Program.Windows.Title;
    const std::pair<const char*, std::function<void()>> Ways[] = {
        {"Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"Space", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }},
        {"click", [this] { QTest::mouseClick(Form->BitBtn1, Qt::LeftButton); }},
    };
    for (const auto& [Name, Close] : Ways) {
        SCOPED_TRACE(Name);
        Title->activateWindow();
        WaitActive(Title);
        Title->N5->trigger();
        WaitActive(Form);
        ASSERT_EQ(QApplication::focusWidget(), Form->BitBtn1);
        Close();
        EXPECT_EQ(Shown(), Only({"MainForm1"}));
    }
}

TEST_F(AboutWindow, SaysWhatTheProgramIsAndNothingMadeUp) {
    const QStringList& Lines = Form->Memo1->Lines();
    ASSERT_EQ(Lines.size(), 14);
    EXPECT_TRUE(Lines[0].isEmpty());
    EXPECT_EQ(Lines[1], QStringLiteral("Зорбалит"));
    EXPECT_EQ(Lines[2], QStringLiteral("Версия 2.1"));
    EXPECT_TRUE(Lines[3].contains(QStringLiteral("GNU GPL версии 3 или более поздней")));
    EXPECT_TRUE(Lines[4].isEmpty());
    EXPECT_EQ(Lines[5], QStringLiteral("Команда «Зорбалит»"));
    EXPECT_TRUE(Lines[11].isEmpty());
    EXPECT_EQ(Lines[12], Program.Windows.Credits->Label2->text()) << "the credit line of the credits window";
    for (const QString& Line : Lines) {
        EXPECT_FALSE(Line.contains(u'@') || Line.contains(QStringLiteral("www")) ||
                     Line.contains(QStringLiteral("http")))
            << Line.toStdString();
        // Each line fits the box on one line, and none runs under the cross button.
        EXPECT_LE(QFontMetrics(Form->Memo1->font()).horizontalAdvance(Line), Form->Memo1->width() - 16)
            << Line.toStdString();
    }
    const int LastWidth = QFontMetrics(Form->Memo1->font()).horizontalAdvance(Lines.back());
    EXPECT_LT((440 + LastWidth) / 2, Form->BitBtn1->x());
}

TEST_F(AboutWindow, StaysOpenWhileThePupilGoesOn) {
    Program.Windows.Title->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_EQ(Shown(), Only({"FormMainMenu", "FormAbout"}));
    // The pupil clicks back into the about window once the chooser is up.
    WaitActive(Program.Windows.Chooser);
    Form->activateWindow();
    WaitActive(Form);
    EXPECT_EQ(QApplication::focusWidget(), Form->BitBtn1);
}

} // namespace
