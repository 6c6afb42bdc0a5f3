// Every move between the program's windows: for each window and each event the pupil can give there, the
// windows that are on the screen afterwards, or the end of the program. Each row starts the program afresh
// and walks to its window by the pupil's own road.

#include "Pupil.h"

#include <cctype>
#include <ostream>
#include <string>

namespace {

using namespace pupil;

// One move and its expected outcome. Reach and Give are plain function pointers, so the lambdas in
// the table cannot capture anything and have to look up their windows themselves.
struct TNavigationRow {
    const char* Window; // where the event is given
    const char* Event;
    void (*Reach)();
    void (*Give)();
    // Compared as a whole list, so the order matters as much as the names. Empty in the rows that
    // end the program.
    std::vector<std::string> Shown; // the windows on the screen afterwards, in the order VisibleWindows lists
    // Also nullptr in the rows that end the program, where no window is left to have the keyboard.
    const char* Active;             // the window that has the keyboard afterwards; nullptr: not asked
    bool Ends;                      // the program ends
};

// GoogleTest finds this function by its name and the row's type, and uses it to describe the row
// in its messages, for example "about, its cross button -> title".
void PrintTo(const TNavigationRow& Row, std::ostream* Out) {
    *Out << Row.Window << ", " << Row.Event << " -> ";
    if (Row.Ends) {
        *Out << "the program ends";
        // An ending row has no windows to list.
        return;
    }
    for (std::size_t Name = 0; Name < Row.Shown.size(); ++Name)
        *Out << (Name > 0 ? " + " : "") << Row.Shown[Name];
}

// The title rows need no clicks on their way, unlike the rows of the windows further on.
void ToTitle() {
    Settle(MainForm1);
}

// The choices of the summary, the results window and the continue dialog: the radio button clicked and OK,
// or one double click on it.
template <typename TWindow> void ChooseAndOk(TWindow* Window, QWidget* Choice) {
    // A failed ASSERT leaves only this helper. The test stops because it wraps Give in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Choice->isEnabled());
    ClickChoice(Choice);
    ASSERT_TRUE(Window->BitBtn2->isEnabled()) << "a choice enables OK";
    // OK comes last because the choice before it is what enables the button.
    Click(Window->BitBtn2);
}
// OK is not pressed here: the double click alone has to make the move.
void DoubleClickOn(QWidget* Choice) {
    ASSERT_TRUE(Choice->isEnabled());
    DoubleClickChoice(Choice);
}

// The table is built before main runs, when no test has started the program yet. That is why forms
// such as LessonForm are read inside the lambdas, at the time of the event, and not stored in the
// row. A window reached in several ways has a row for each, so a button, a menu entry and a pop-up
// entry are tested apart though they lead to the same place.
const TNavigationRow Rows[] = {
    {"title", "Start, its button", ToTitle, [] { Click(Title()->BitBtn1); }, {"chooser"}, "chooser", false},
    {"title",
     "Start, the main menu",
     ToTitle,
     [] { ChooseFromMainMenu(Title()->MainMenu1, Title()->N3); },
     {"chooser"},
     "chooser",
     false},
    {"title",
     "Start, the pop-up menu",
     ToTitle,
     [] { ChooseFromPopUp(Title()->Panel1, Title()->PopupMenu1, Title()->Cnfhn1); },
     {"chooser"},
     "chooser",
     false},
    {"title",
     "About, the main menu",
     ToTitle,
     [] { ChooseFromMainMenu(Title()->MainMenu1, Title()->N5); },
     {"title", "about"},
     "about",
     false},
    {"title",
     "About, the pop-up menu",
     ToTitle,
     [] { ChooseFromPopUp(Title()->Panel1, Title()->PopupMenu1, Title()->N2); },
     {"title", "about"},
     "about",
     false},
    {"title",
     "Exit, the main menu",
     ToTitle,
     [] { ChooseFromMainMenu(Title()->MainMenu1, Title()->N4); },
     {},
     nullptr,
     true},
    {"title", "its close box", ToTitle, [] { CloseBox(MainForm1); }, {}, nullptr, true},

    {"chooser",
     "OK after a lesson is picked",
     ToChooser,
     [] {
         // The lesson has to be picked before OK, as the row's event says.
         PickLesson(2, 3);
         Click(Chooser()->BitBtn1);
     },
     {"greeting"},
     "greeting",
     false},
    {"chooser",
     "a double click on a lesson",
     ToChooser,
     [] {
         ClickChoice(Chooser()->Topic4);
         // No OK follows, so the greeting can only come from this double click.
         DoubleClickChoice(Chooser()->RadioButton2);
     },
     {"greeting"},
     "greeting",
     false},
    {"chooser", "its close box", ToChooser, [] { CloseBox(FormMainMenu); }, {"continue"}, "continue", false},

    {"greeting",
     "OK after a name",
     ToGreeting,
     [] {
         // Cyrillic letters, so the name passes through the greeting as text outside ASCII.
         Type(QStringLiteral("Ваня"));
         Click(Greeting()->BitBtn1);
     },
     {"lesson"},
     "lesson",
     false},
    {"greeting", "its close box", ToGreeting, [] { CloseBox(Form3); }, {"continue"}, "continue", false},

    {"lesson",
     "Next after the eighth example",
     ToEighthSolved,
     [] { Click(LessonForm->BitBtn2); },
     {"summary"},
     "summary",
     false},
    {"lesson", "its close box", ToLesson, [] { CloseBox(LessonForm); }, {"continue"}, "continue", false},
    {"lesson",
     "the hidden code word",
     ToLesson,
     [] {
         TExampleLine Example;
         ReadExample(Example);
         // The credits open beside the lesson and do not replace it, so the row lists both
         // windows, with the keyboard in the credits.
         TypeCodeWord();
     },
     {"lesson", "credits"},
     "credits",
     false},

    {"summary",
     "repeat the lesson",
     ToSummary,
     [] { ChooseAndOk(Summary(), Summary()->RadioButton1); },
     {"greeting"},
     "greeting",
     false},
    {"summary",
     "another lesson",
     ToSummary,
     [] { ChooseAndOk(Summary(), Summary()->RadioButton2); },
     {"chooser"},
     "chooser",
     false},
    {"summary",
     "show the marks",
     ToSummary,
     [] { ChooseAndOk(Summary(), Summary()->RadioButton3); },
     {"results"},
     "results",
     false},
    {"summary",
     "finish",
     ToSummary,
     [] { ChooseAndOk(Summary(), Summary()->RadioButton4); },
     {},
     nullptr,
     true},
    {"summary",
     "a double click on repeat the lesson",
     ToSummary,
     [] { DoubleClickOn(Summary()->RadioButton1); },
     {"greeting"},
     "greeting",
     false},
    {"summary", "its close box", ToSummary, [] { CloseBox(FormResume); }, {}, nullptr, true},

    {"continue",
     "repeat the lesson",
     ToContinue,
     [] { ChooseAndOk(Continue(), Continue()->RadioButton1); },
     {"greeting"},
     "greeting",
     false},
    {"continue",
     "another lesson",
     ToContinue,
     [] { ChooseAndOk(Continue(), Continue()->RadioButton2); },
     {"chooser"},
     "chooser",
     false},
    {"continue",
     "show the marks",
     ToContinue,
     [] { ChooseAndOk(Continue(), Continue()->RadioButton3); },
     {"results"},
     "results",
     false},
    {"continue",
     "finish",
     ToContinue,
     [] { ChooseAndOk(Continue(), Continue()->RadioButton4); },
     {},
     nullptr,
     true},
    {"continue",
     "a double click on show the marks",
     ToContinue,
     [] { DoubleClickOn(Continue()->RadioButton3); },
     {"results"},
     "results",
     false},
    {"continue", "its close box", ToContinue, [] { CloseBox(FormRestart); }, {}, nullptr, true},

    {"results",
     "repeat the lesson",
     ToResults,
     [] { ChooseAndOk(Results(), Results()->RadioButton1); },
     {"greeting"},
     "greeting",
     false},
    {"results",
     "another lesson",
     ToResults,
     [] { ChooseAndOk(Results(), Results()->RadioButton2); },
     {"chooser"},
     "chooser",
     false},
    {"results",
     "finish",
     ToResults,
     [] { ChooseAndOk(Results(), Results()->RadioButton3); },
     {},
     nullptr,
     true},
    {"results",
     "a double click on another lesson",
     ToResults,
     [] { DoubleClickOn(Results()->RadioButton2); },
     {"chooser"},
     "chooser",
     false},
    {"results", "its close box", ToResults, [] { CloseBox(FormResults); }, {}, nullptr, true},

    {"about", "its cross button", ToAbout, [] { Click(About()->BitBtn1); }, {"title"}, nullptr, false},
    {"credits", "its close box", ToCredits, [] { CloseBox(FormLabel); }, {"lesson"}, nullptr, false},
};

// Program is the fixture and the interface hands in the row. GoogleTest makes a new fixture object
// for each row, so no row builds on the state another one left.
class Navigation : public Program, public testing::WithParamInterface<TNavigationRow> {};

// Walks to the row's window, gives the event, lets the activations settle and only then compares
// the screen and the end of the program.
TEST_P(Navigation, ShowsAndHidesExactlyTheWindowsOfTheMove) {
    const TNavigationRow& Row = GetParam();
    // A failed step on the way stops the test here, with the window named, before the event is
    // given to a window that was not reached.
    ASSERT_NO_FATAL_FAILURE(Row.Reach()) << "on the road to the " << Row.Window;
    // Without this, a program that ended on the way would pass for one ended by the event in the
    // rows that expect an end.
    ASSERT_FALSE(ProgramEnded());
    ASSERT_NO_FATAL_FAILURE(Row.Give());
    // Activations run once the event's handler has returned; a window they would open or close shows now.
    QCoreApplication::processEvents();
    if (Row.Active != nullptr) {
        // The keyboard may move to the new window only some time after the event, so this polls
        // while events run and gives up after the default time limit of qWaitFor.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == Row.Active; }))
            << "the " << Row.Active << " has no keyboard; " << ActiveWindow() << " has it";
        // The activation waited for may itself have queued events, and these have to run before
        // the windows are listed.
        QCoreApplication::processEvents();
    }
    // Both comparisons are EXPECT, so a wrong set of windows does not hide whether the program
    // ended. A window too many fails just like a missing one.
    EXPECT_EQ(VisibleWindows(), Row.Shown);
    EXPECT_EQ(ProgramEnded(), Row.Ends);
}

// A row's name in the test's name: its window and event, words joined by underscores.
std::string RowName(const testing::TestParamInfo<TNavigationRow>& Info) {
    // GoogleTest takes only letters, digits and underscores in such a name, and each name must be
    // unique. The window is part of it because an event such as "its close box" occurs at several
    // windows.
    std::string Name;
    // Remembers that something other than a letter or digit came last. It is kept from one text to
    // the next, so the single space between window and event separates them.
    bool Gap = false;
    for (const char* Text : {Info.param.Window, " ", Info.param.Event}) {
        for (const char* Character = Text; *Character != '\0'; ++Character) {
            // The cast matters because isalnum is undefined for a negative char.
            const bool Letter = std::isalnum(static_cast<unsigned char>(*Character)) != 0;
            // The underscore is written only when the next word starts, so a comma and a space
            // give just one and none stands at either end: "title" and "Start, its button" become
            // title_Start_its_button.
            if (Letter && Gap && !Name.empty()) Name += '_';
            if (Letter) Name += *Character;
            Gap = !Letter;
        }
    }
    return Name;
}

// Makes one test of each row, so a new move needs only a new row in the table.
INSTANTIATE_TEST_SUITE_P(EveryMove, Navigation, testing::ValuesIn(Rows), RowName);

} // namespace
