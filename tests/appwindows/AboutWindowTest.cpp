#include "support/ProgramFixture.h"
#include "toolkit/ProgramVersion.h"

namespace {

class AboutWindow : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        About->show();
        WaitActive(About);
    }
};

// The version is the project's, and every window that shows one shows the same line.
TEST_F(AboutWindow, TheVersionIsTheProjectsInEveryWindowThatShowsIt) {
    const QString Line = QStringLiteral("Версия ") + QLatin1String(ProgramVersion);
    EXPECT_EQ(About->TextBox->Lines().at(2), Line);
    EXPECT_EQ(Title->VersionLine->text(), Line);
    EXPECT_EQ(Credits->VersionLine->text(), Line);
}

// Opened from the title window each time, as the pupil does.
TEST_F(AboutWindow, EnterOrSpaceOrAClickClosesItAtOnce) {
    const std::pair<const char*, std::function<void()>> Ways[] = {
        {"Enter", [] { Press(Qt::Key_Return); }},
        {"Space", [] { Press(Qt::Key_Space); }},
        {"click", [this] { Click(About->CloseButton); }},
    };
    for (const auto& [Name, Close] : Ways) {
        SCOPED_TRACE(Name);
        ClickBackInto(Title);
        Title->AboutItem->trigger();
        WaitActive(About);
        ASSERT_EQ(QApplication::focusWidget(), About->CloseButton);
        Close();
        EXPECT_EQ(Visible(), "title");
    }
}

TEST_F(AboutWindow, SaysWhatTheProgramIsAndNothingMadeUp) {
    const QStringList& Lines = About->TextBox->Lines();
    ASSERT_EQ(Lines.size(), 14);
    EXPECT_TRUE(Lines[0].isEmpty());
    EXPECT_EQ(Lines[1], QStringLiteral("Зорбалит"));
    EXPECT_EQ(Lines[2], QStringLiteral("Версия 2.1"));
    EXPECT_EQ(Lines[10], QStringLiteral("19 уроков по 8 примеров."));
    EXPECT_TRUE(Lines[3].contains(QStringLiteral("GNU GPL версии 3 или более поздней")));
    EXPECT_TRUE(Lines[4].isEmpty());
    EXPECT_EQ(Lines[5], QStringLiteral("Команда «Зорбалит»"));
    EXPECT_TRUE(Lines[11].isEmpty());
    EXPECT_EQ(Lines[12], Credits->CopyrightLine->text()) << "the credit line of the credits window";
    for (const QString& Line : Lines) {
        EXPECT_FALSE(Line.contains(u'@') || Line.contains(QStringLiteral("www")) ||
                     Line.contains(QStringLiteral("http")))
            << Line.toStdString();
        // Each line fits the box on one line, and none runs under the cross button.
        EXPECT_LE(QFontMetrics(About->TextBox->font()).horizontalAdvance(Line), About->TextBox->width() - 16)
            << Line.toStdString();
    }
    const int LastWidth = QFontMetrics(About->TextBox->font()).horizontalAdvance(Lines.back());
    EXPECT_LT((440 + LastWidth) / 2, About->CloseButton->x());
}

TEST_F(AboutWindow, StaysOpenWhileThePupilGoesOn) {
    Title->StartButton->click();
    EXPECT_EQ(Visible(), "chooser, about window");
    // The pupil clicks back into the about window once the chooser is up.
    WaitActive(Chooser);
    ClickBackInto(About);
    EXPECT_EQ(QApplication::focusWidget(), About->CloseButton);
}

} // namespace
