// The program as a pupil meets it who cannot see the screen well or cannot use a mouse: every control
// named for a screen reader, the progress marks said in words, and every window used by keys alone.

#include "accessibility/Pupil.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

QAccessibleInterface* Accessible(QObject* Object) {
    return QAccessible::queryAccessibleInterface(Object);
}

QString DescriptionOf(QObject* Object) {
    QAccessibleInterface* Interface = Accessible(Object);
    return Interface != nullptr ? Interface->text(QAccessible::Description) : QString();
}

// Roles that only hold other things; they may go without a name as long as they hold something.
bool IsContainer(QAccessible::Role Role) {
    return Role == QAccessible::Client || Role == QAccessible::Pane || Role == QAccessible::Grouping ||
           Role == QAccessible::Window || Role == QAccessible::MenuBar;
}

// Everything a screen reader meets below Interface that it could not name, as paths of object names and
// roles. Controls are not entered: their parts (a field's arrows, a text box's scroll bar) are Qt's.
void CollectNameless(QAccessibleInterface* Interface, const std::string& Path,
                     std::vector<std::string>& Out) {
    for (int Index = 0; Index < Interface->childCount(); ++Index) {
        QAccessibleInterface* Child = Interface->child(Index);
        if (Child == nullptr || Child->state().invisible) continue;
        const QString Object =
            Child->object() != nullptr ? Child->object()->objectName() : QStringLiteral("?");
        const std::string Where = Path + "/" + Object.toStdString() + " (role " +
                                  std::to_string(static_cast<int>(Child->role())) + ")";
        const bool Nameless = Child->text(QAccessible::Name).trimmed().isEmpty();
        if (IsContainer(Child->role())) {
            if (Nameless && Child->childCount() == 0) Out.push_back(Where + ": an empty, nameless box");
            CollectNameless(Child, Where, Out);
        } else if (Nameless) {
            Out.push_back(Where);
        }
    }
}

std::vector<std::string> NamelessControls(QWidget* Window) {
    std::vector<std::string> Found;
    QAccessibleInterface* Root = Accessible(Window);
    if (Root == nullptr) return {"the window has no accessible interface"};
    if (Root->text(QAccessible::Name).isEmpty()) Found.emplace_back("the window itself");
    CollectNameless(Root, Window->objectName().toStdString(), Found);
    return Found;
}

} // namespace

// ---- Every control named

struct TWindowRow {
    const char* Window;
    std::function<void()> Reach;
    std::function<QWidget*()> Shown;
};

class EveryControlNamed : public Pupil, public testing::WithParamInterface<const char*> {};

TEST_P(EveryControlNamed, InTheStateThePupilSeesItIn) {
    const std::vector<TWindowRow> Rows = {
        {"title", [] { QTest::qWait(1100); }, [this] { return Program.Windows.Title; }},
        {"chooser", [this] { ToChooser(); }, [this] { return Program.Windows.Chooser; }},
        {"greeting", [this] { ToGreeting(); }, [this] { return Program.Windows.Greeting; }},
        {"lesson", [this] { ToLesson(); }, [this] { return Program.Windows.Lesson; }},
        {"summary", [this] { ToSummary(); }, [this] { return Program.Windows.Summary; }},
        {"results", [this] { ToResults(); }, [this] { return Program.Windows.Results; }},
        {"continue", [this] { ToContinueDialog(); }, [this] { return Program.Windows.Continue; }},
        {"credits", [this] { ToCredits(); }, [this] { return Program.Windows.Credits; }},
        {"about", [this] { ToAbout(); }, [this] { return Program.Windows.About; }},
    };
    for (const TWindowRow& Row : Rows) {
        if (std::string(Row.Window) != GetParam()) continue;
        Row.Reach();
        if (HasFatalFailure()) return;
        QWidget* Window = Row.Shown();
        ASSERT_TRUE(Window->isVisible());
        EXPECT_EQ(NamelessControls(Window), std::vector<std::string>{});
        return;
    }
    FAIL() << "no row for " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryControlNamed,
                         testing::Values("title", "chooser", "greeting", "lesson", "summary", "results",
                                         "continue", "credits", "about"),
                         [](const testing::TestParamInfo<const char*>& Info) {
                             return std::string(Info.param);
                         });

// ---- What the painted parts say

TEST_F(Pupil, PaintedPartsSayWhatTheyShow) {
    for (QWidget* Strip : std::initializer_list<QWidget*>{Title->LeftStrip, Title->RightStrip}) {
        EXPECT_EQ(AccessibleName(Strip), QStringLiteral("Картинка: дроби кругами"));
        EXPECT_EQ(Accessible(Strip)->role(), QAccessible::Graphic);
    }
    // The boxes beneath the pictures and the frames are not there for a screen reader.
    for (QWidget* Decoration : std::initializer_list<QWidget*>{Title->LeftStripFrame, Title->Frame})
        EXPECT_EQ(Accessible(Title->Client())->indexOfChild(Accessible(Decoration)), -1);

    ToLesson();
    QAccessibleInterface* Example = Accessible(Program.Windows.Lesson->ExampleBox);
    ASSERT_NE(Example->textInterface(), nullptr);
    const QString Line = Example->text(QAccessible::Name);
    EXPECT_TRUE(Line.endsWith(QStringLiteral(" = ?"))) << Line.toStdString();
    EXPECT_EQ(Example->textInterface()->text(0, Example->textInterface()->characterCount()), Line);
    QAccessibleInterface* Verdict = Accessible(Program.Windows.Lesson->MessagePanel);
    EXPECT_EQ(Verdict->role(), QAccessible::Notification);
    EXPECT_EQ(Verdict->text(QAccessible::Name), QString::fromStdString(PromptText));
}

// ---- The progress marks

TEST_F(Pupil, ProgressMarksSayEachExamplesOutcome) {
    ToLesson();
    const auto Marks = [Lesson = Program.Windows.Lesson] {
        std::vector<QString> Said;
        for (int Mark = 1; Mark <= 8; ++Mark) {
            Said.push_back(DescriptionOf(Lesson->ProgressShape(Mark)));
            EXPECT_EQ(AccessibleName(Lesson->ProgressShape(Mark)), Said.back());
        }
        return Said;
    };
    const auto Expected = [](std::initializer_list<const char*> States) {
        std::vector<QString> Said;
        int Mark = 0;
        for (const char* State : States)
            Said.push_back(QStringLiteral("пример %1: %2").arg(++Mark).arg(QString::fromUtf8(State)));
        return Said;
    };
    EXPECT_EQ(Marks(), Expected({"текущий", "впереди", "впереди", "впереди", "впереди", "впереди", "впереди",
                                 "впереди"}));

    // Example 1: a wrong answer first.
    Answer({Solution().Whole + 1, Solution().Num, Solution().Den == 0 ? 1 : Solution().Den});
    ASSERT_EQ(Program.Windows.Lesson->MessageLabel->text(), QString::fromStdString(VerdictError));
    EXPECT_EQ(Marks()[0], QStringLiteral("пример 1: текущий"))
        << "a mark is judged only when its example is over";
    SolveAndGoOn();
    // Example 2: right but not fully simplified, then right.
    const TMixedNumber Unsimplified =
        Solution().Num != 0 ? TMixedNumber{Solution().Whole, 2 * Solution().Num, 2 * Solution().Den}
                            : TMixedNumber{Solution().Whole - 1, 2, 2};
    Answer(Unsimplified);
    ASSERT_TRUE(Program.State.Lesson.ExampleHadShortcoming)
        << Program.Windows.Lesson->MessageLabel->text().toStdString();
    SolveAndGoOn();
    // Example 3: right at once.
    SolveAndGoOn();
    EXPECT_EQ(Marks(), Expected({"решён с ошибкой", "решён с недочётом", "решён без ошибок", "текущий",
                                 "впереди", "впереди", "впереди", "впереди"}));
}

// ---- Keys alone

// The whole road by keys: every choice made with the arrow keys or Space, every command with Enter or the
// underlined letter, and no mouse at all.
TEST_F(Pupil, TheWholeRoadByKeysAlone) {
    ToResults();
    const TResultsWindow* Table = Program.Windows.Results;
    EXPECT_EQ(Table->Columns.Name.Cells->Lines(), QStringList{QStringLiteral("Маша")});
    EXPECT_EQ(
        DescriptionOf(Table->TablePanel),
        QStringLiteral("№ 1, Имя Маша, Урок 1, Ошибки 0, Недочеты: цел.ч. 0, Недочеты: сокр. 0, Оценка 5"));

    // The results window: "повторить урок" with Space, OK with Enter.
    ASSERT_EQ(Focused(), Table->WhatNext->Choice(TWhatNext::Repeat));
    EXPECT_FALSE(Table->WhatNext->OkButton->isEnabled());
    Press(Qt::Key_Space);
    Press(Qt::Key_Return);
    WaitActive(Program.Windows.Greeting);

    // The greeting closed: the continue dialog, where the arrows pass over the choice that cannot be made.
    CloseBox(Program.Windows.Greeting);
    WaitActive(Program.Windows.Continue);
    const TContinueDialog* Dialog = Program.Windows.Continue;
    ASSERT_TRUE(Dialog->WhatNext->Choice(TWhatNext::Marks)->isEnabled());
    ASSERT_EQ(Focused(), Dialog->WhatNext->Choice(TWhatNext::Repeat));
    for (int Down = 0; Down < 3; ++Down) Press(Qt::Key_Down);
    EXPECT_TRUE(Dialog->WhatNext->Choice(TWhatNext::End)->isChecked());
    PressAlt(u'o');
    EXPECT_TRUE(ProgramEnded());
}

TEST_F(Pupil, ContinueDialogSkipsTheChoicesItCannotOffer) {
    ToContinueDialog();
    const TContinueDialog* Dialog = Program.Windows.Continue;
    ASSERT_FALSE(Dialog->WhatNext->Choice(TWhatNext::Repeat)->isEnabled());
    ASSERT_FALSE(Dialog->WhatNext->Choice(TWhatNext::Marks)->isEnabled());
    // A screen reader hears which choices are greyed out.
    EXPECT_TRUE(Accessible(Dialog->WhatNext->Choice(TWhatNext::Repeat))->state().disabled);
    EXPECT_FALSE(Accessible(Dialog->WhatNext->Choice(TWhatNext::OtherLesson))->state().disabled);
    ASSERT_EQ(Focused(), Dialog->WhatNext->Choice(TWhatNext::OtherLesson));
    Press(Qt::Key_Down);
    EXPECT_EQ(Focused(), Dialog->WhatNext->Choice(TWhatNext::End));
    EXPECT_TRUE(Dialog->WhatNext->Choice(TWhatNext::End)->isChecked());
    Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), Dialog->WhatNext->Choice(TWhatNext::OtherLesson));
    Press(Qt::Key_Return);
    WaitActive(Program.Windows.Chooser);
}

TEST_F(Pupil, SummaryTakesAChoiceAndEnter) {
    ToSummary();
    const TSummaryWindow* Window = Program.Windows.Summary;
    // An arrow makes the choice; Tab goes on to OK, which Space presses.
    Press(Qt::Key_Down);
    EXPECT_TRUE(Window->WhatNext->Choice(TWhatNext::OtherLesson)->isChecked());
    EXPECT_TRUE(Window->WhatNext->OkButton->isEnabled());
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Window->WhatNext->OkButton);
    Press(Qt::Key_Space);
    WaitActive(Program.Windows.Chooser);
}

TEST_F(Pupil, AboutWindowClosesWithEnter) {
    ToAbout();
    EXPECT_EQ(Focused(), Program.Windows.About->CloseButton);
    Press(Qt::Key_Return);
    EXPECT_FALSE(Program.Windows.About->isVisible());
}
