// Every move between the program's windows: for each window and each event the pupil can give there, the
// windows that are on the screen afterwards, or the end of the program. Each row starts the program afresh
// and walks to its window by the pupil's own road.

#include "Pupil.h"

#include <cctype>
#include <ostream>
#include <string>

namespace {

using namespace pupil;

// Each row is one test case as data: Reach walks a fresh program to the window, Give performs the
// event there, and Shown, Active and Ends are what the test compares afterwards. Both steps are
// plain function pointers, so a lambda in a row cannot capture anything and must find its controls
// through the program passed to it.
struct TNavigationRow {
    const char* Window; // where the event is given
    const char* Event;
    void (*Reach)(const TProgram&);
    void (*Give)(const TProgram&);
    // Compared as one exact text, so several windows stand in a single string, in listing order
    // and separated by a comma and a space; empty when nothing is left on the screen.
    std::string Shown;  // the windows on the screen afterwards, as VisibleWindows lists them
    const char* Active; // the window that has the keyboard afterwards; nullptr: not asked
    bool Ends;          // the program ends
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of the row type.
void PrintTo(const TNavigationRow& Row, std::ostream* Out) {
    *Out << Row.Window << ", " << Row.Event << " -> ";
    // A row that ends the program has an empty Shown, so the ending is printed in its place.
    if (Row.Ends) {
        *Out << "the program ends";
        return;
    }
    *Out << Row.Shown;
}

// The program starts at the title window, so this road only waits for the keyboard to arrive
// there. It has the signature of the roads in Pupil.h and can fill Reach like them.
void ToTitle(const TProgram& Program) {
    WaitActive(Program.Windows.Title);
}

// The choices of the summary, the results window and the continue dialog: the radio button clicked and OK,
// or one double click on it.
template <typename TWindow> void ChooseAndOk(TWindow* Window, QWidget* Choice) {
    // A failed assertion returns from this helper only; the test notices it because it wraps Give
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Choice->isEnabled());
    ClickChoice(Choice);
    // OK starts out disabled on these windows, so this also shows that the click really selected
    // the choice.
    ASSERT_TRUE(Window->WhatNext->OkButton->isEnabled()) << "a choice enables OK";
    Click(Window->WhatNext->OkButton);
}
// No click on OK follows: the double click alone has to select the choice and carry it out.
void DoubleClickOn(QWidget* Choice) {
    ASSERT_TRUE(Choice->isEnabled());
    DoubleClickChoice(Choice);
}

// The braces around the window list initialise one std::string. Two windows must share one
// literal, as in "title, about window"; two separate literals there would be taken as a pair of
// iterators, which is undefined behaviour.
const TNavigationRow Rows[] = {
    {"title",
     "Start, its button",
     ToTitle,
     [](const TProgram& Program) { Click(Program.Windows.Title->StartButton); },
     {"chooser"},
     "chooser",
     false},
    {"title",
     "Start, the main menu",
     ToTitle,
     [](const TProgram& Program) {
         ChooseFromMainMenu(Program.Windows.Title->MenuBar, Program.Windows.Title->StartItem);
     },
     {"chooser"},
     "chooser",
     false},
    {"title",
     "Start, the pop-up menu",
     ToTitle,
     [](const TProgram& Program) {
         // The pop-up menu has actions of its own, separate from those of the menu bar, so both
         // ways to the same move need a row.
         ChooseFromPopUp(Program.Windows.Title->TitlePanel, Program.Windows.Title->ContextMenu,
                         Program.Windows.Title->ContextStartItem);
     },
     {"chooser"},
     "chooser",
     false},
    {"title",
     "About, the main menu",
     ToTitle,
     [](const TProgram& Program) {
         // The about window opens beside the title window instead of replacing it, so both are
         // expected on the screen.
         ChooseFromMainMenu(Program.Windows.Title->MenuBar, Program.Windows.Title->AboutItem);
     },
     {"title, about window"},
     "about window",
     false},
    {"title",
     "About, the pop-up menu",
     ToTitle,
     [](const TProgram& Program) {
         ChooseFromPopUp(Program.Windows.Title->TitlePanel, Program.Windows.Title->ContextMenu,
                         Program.Windows.Title->ContextAboutItem);
     },
     {"title, about window"},
     "about window",
     false},
    {"title",
     "Exit, the main menu",
     ToTitle,
     [](const TProgram& Program) {
         ChooseFromMainMenu(Program.Windows.Title->MenuBar, Program.Windows.Title->ExitItem);
     },
     {},
     nullptr,
     true},
    {"title",
     "its close box",
     ToTitle,
     [](const TProgram& Program) { CloseBox(Program.Windows.Title); },
     {},
     nullptr,
     true},

    {"chooser",
     "OK after a lesson is picked",
     ToChooser,
     [](const TProgram& Program) {
         // This only selects, topic 2 and then its lesson button 3; the click on the start button
         // makes the move.
         PickLesson(Program, 2, 3);
         Click(Program.Windows.Chooser->StartButton);
     },
     {"greeting"},
     "greeting",
     false},
    {"chooser",
     "a double click on a lesson",
     ToChooser,
     [](const TProgram& Program) {
         // The topic comes first, by a single click; the double click on the lesson then replaces
         // both picking it and pressing the start button.
         ClickChoice(Program.Windows.Chooser->TopicButton(4));
         DoubleClickChoice(Program.Windows.Chooser->LessonButton(2));
     },
     {"greeting"},
     "greeting",
     false},
    {"chooser",
     "its close box",
     ToChooser,
     [](const TProgram& Program) { CloseBox(Program.Windows.Chooser); },
     {"continue dialog"},
     "continue dialog",
     false},

    {"greeting",
     "OK after a name",
     ToGreeting,
     [](const TProgram& Program) {
         // The text goes to whichever control has the focus, which is the name field once the
         // greeting is active. OK stays disabled until there is a name.
         Type(QStringLiteral("Ваня"));
         Click(Program.Windows.Greeting->OkButton);
     },
     {"lesson window"},
     "lesson window",
     false},
    {"greeting",
     "its close box",
     ToGreeting,
     [](const TProgram& Program) { CloseBox(Program.Windows.Greeting); },
     {"continue dialog"},
     "continue dialog",
     false},

    {"lesson",
     "Next after the eighth example",
     ToEighthSolved,
     [](const TProgram& Program) { Click(Program.Windows.Lesson->NextButton); },
     {"summary"},
     "summary",
     false},
    {"lesson",
     "its close box",
     ToLesson,
     [](const TProgram& Program) { CloseBox(Program.Windows.Lesson); },
     {"continue dialog"},
     "continue dialog",
     false},
    {"lesson",
     "the hidden code word",
     ToLesson,
     [](const TProgram& Program) {
         TExampleLine Example;
         // Read only to wait until an example stands on the screen; its value is not used.
         ReadExample(Program, Example);
         TypeCodeWord();
     },
     {"lesson window, credits"},
     "credits",
     false},

    {"summary",
     "repeat the lesson",
     ToSummary,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Summary, Program.Windows.Summary->WhatNext->Choice(TWhatNext::Repeat));
     },
     {"greeting"},
     "greeting",
     false},
    {"summary",
     "another lesson",
     ToSummary,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Summary,
                     Program.Windows.Summary->WhatNext->Choice(TWhatNext::OtherLesson));
     },
     {"chooser"},
     "chooser",
     false},
    {"summary",
     "show the marks",
     ToSummary,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Summary, Program.Windows.Summary->WhatNext->Choice(TWhatNext::Marks));
     },
     {"results window"},
     "results window",
     false},
    {"summary",
     "finish",
     ToSummary,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Summary, Program.Windows.Summary->WhatNext->Choice(TWhatNext::End));
     },
     {},
     nullptr,
     true},
    {"summary",
     "a double click on repeat the lesson",
     ToSummary,
     [](const TProgram& Program) {
         DoubleClickOn(Program.Windows.Summary->WhatNext->Choice(TWhatNext::Repeat));
     },
     {"greeting"},
     "greeting",
     false},
    {"summary",
     "its close box",
     ToSummary,
     [](const TProgram& Program) { CloseBox(Program.Windows.Summary); },
     {},
     nullptr,
     true},

    {"continue",
     "repeat the lesson",
     ToContinue,
     [](const TProgram& Program) {
         // The road here leads through a finished lesson, without which not every choice of this
         // dialog would be enabled and the helper's first assertion could fail.
         ChooseAndOk(Program.Windows.Continue, Program.Windows.Continue->WhatNext->Choice(TWhatNext::Repeat));
     },
     {"greeting"},
     "greeting",
     false},
    {"continue",
     "another lesson",
     ToContinue,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Continue,
                     Program.Windows.Continue->WhatNext->Choice(TWhatNext::OtherLesson));
     },
     {"chooser"},
     "chooser",
     false},
    {"continue",
     "show the marks",
     ToContinue,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Continue, Program.Windows.Continue->WhatNext->Choice(TWhatNext::Marks));
     },
     {"results window"},
     "results window",
     false},
    {"continue",
     "finish",
     ToContinue,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Continue, Program.Windows.Continue->WhatNext->Choice(TWhatNext::End));
     },
     {},
     nullptr,
     true},
    {"continue",
     "a double click on show the marks",
     ToContinue,
     [](const TProgram& Program) {
         DoubleClickOn(Program.Windows.Continue->WhatNext->Choice(TWhatNext::Marks));
     },
     {"results window"},
     "results window",
     false},
    {"continue",
     "its close box",
     ToContinue,
     [](const TProgram& Program) { CloseBox(Program.Windows.Continue); },
     {},
     nullptr,
     true},

    {"results",
     "repeat the lesson",
     ToResults,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Results, Program.Windows.Results->WhatNext->Choice(TWhatNext::Repeat));
     },
     {"greeting"},
     "greeting",
     false},
    {"results",
     "another lesson",
     ToResults,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Results,
                     Program.Windows.Results->WhatNext->Choice(TWhatNext::OtherLesson));
     },
     {"chooser"},
     "chooser",
     false},
    {"results",
     "finish",
     ToResults,
     [](const TProgram& Program) {
         ChooseAndOk(Program.Windows.Results, Program.Windows.Results->WhatNext->Choice(TWhatNext::End));
     },
     {},
     nullptr,
     true},
    {"results",
     "a double click on another lesson",
     ToResults,
     [](const TProgram& Program) {
         DoubleClickOn(Program.Windows.Results->WhatNext->Choice(TWhatNext::OtherLesson));
     },
     {"chooser"},
     "chooser",
     false},
    {"results",
     "its close box",
     ToResults,
     [](const TProgram& Program) { CloseBox(Program.Windows.Results); },
     {},
     nullptr,
     true},

    {"about",
     "its cross button",
     ToAbout,
     [](const TProgram& Program) { Click(Program.Windows.About->CloseButton); },
     {"title"},
     nullptr,
     false},
    {"credits",
     "its close box",
     ToCredits,
     [](const TProgram& Program) { CloseBox(Program.Windows.Credits); },
     {"lesson window"},
     nullptr,
     false},
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class Navigation : public ProgramFixture, public testing::WithParamInterface<TNavigationRow> {};

TEST_P(Navigation, ShowsAndHidesExactlyTheWindowsOfTheMove) {
    const TNavigationRow& Row = GetParam();
    // The roads report trouble by a fatal failure and a plain return, so without this wrapper the
    // event would be given to the wrong window.
    ASSERT_NO_FATAL_FAILURE(Row.Reach(Program)) << "on the road to the " << Row.Window;
    // Had the program ended on the way, a row that expects the end would pass without its event
    // doing anything.
    ASSERT_FALSE(ProgramEnded());
    ASSERT_NO_FATAL_FAILURE(Row.Give(Program));
    // Activations run once the event's handler has returned; a window they would open or close shows now.
    QCoreApplication::processEvents();
    if (Row.Active != nullptr) {
        // The keyboard arrives in the window system's own time, so this polls while events run. It
        // is an EXPECT, so the checks of the windows below still report after a timeout.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveWindow(Program.Windows) == Row.Active; }))
            << "the " << Row.Active << " has no keyboard; " << ActiveWindow(Program.Windows) << " has it";
        // Lets whatever the activation itself has queued run before the windows are listed.
        QCoreApplication::processEvents();
    }
    // Equality of the whole list catches a window left open as well as one that failed to open.
    EXPECT_EQ(Visible(), Row.Shown);
    // Checked for every row, so a move that should merely change windows also fails if it ends the
    // program.
    EXPECT_EQ(ProgramEnded(), Row.Ends);
}

// A row's name in the test's name: its window and event, words joined by underscores.
std::string RowName(const testing::TestParamInfo<TNavigationRow>& Info) {
    // GoogleTest accepts only letters, digits and underscores here and needs unique names, so two
    // events of one window must differ in more than punctuation. "title" with "Start, its button"
    // becomes title_Start_its_button.
    std::string Name;
    bool Gap = false;
    for (const char* Text : {Info.param.Window, " ", Info.param.Event}) {
        for (const char* Character = Text; *Character != '\0'; ++Character) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            const bool Letter = std::isalnum(static_cast<unsigned char>(*Character)) != 0;
            // The underscore is written only when the next letter or digit comes, so the comma and
            // space after "Start" give a single one, and none can lead or trail.
            if (Letter && Gap && !Name.empty()) Name += '_';
            if (Letter) Name += *Character;
            Gap = !Letter;
        }
    }
    return Name;
}

// Every row becomes a test of its own, with its own fixture and program, so a failing move does
// not stop the others and can be run alone by its name.
INSTANTIATE_TEST_SUITE_P(EveryMove, Navigation, testing::ValuesIn(Rows), RowName);

} // namespace
