#pragma once
// What the whole program may look like after any action of a pupil: which of its windows are on the
// screen, whether it has ended, and what the result store and the results table hold. It is held against
// the roads between the windows and against its own record of the lessons finished so far.

#include "app/ProgramStart.h"
#include "results/ResultStore.h"
#include "toolkit/Form.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TWindow { Title, Chooser, Greeting, Lesson, Summary, Results, Restart, Credits, About, None };
inline constexpr std::size_t WindowCount = 9;

// How a window leads on. Repeat, Other, Marks and Finish are the choices of the summary, the results window
// and the continue dialog; Cross is the about window's button.
enum class TRoad {
    Start,
    About,
    Exit,
    Ok,
    CloseBox,
    NextAfterEighth,
    CodeWord,
    Repeat,
    Other,
    Marks,
    Finish,
    Cross
};

// What an action was given to, and what it must do. An action without a window (a pause, a timer) may take
// no road at all; one given to a window may take any road of that window but its close box, unless it was
// the close box; Must names the one road it has to take, MustStay says it has to take none.
struct TRoadsGiven {
    TWindow To = TWindow::None;
    bool CloseBox = false;
    std::optional<TRoad> Must;
    bool MustStay = false;
};

TForm* FormOf(const TProgramWindows& Windows, TWindow Window);
std::string WindowName(TWindow Window);
// The program's window that Widget belongs to (a pop-up menu belongs to the window it pops up over).
TWindow WindowOfWidget(const TProgramWindows& Windows, const QWidget* Widget);

class TProgramOracle {
  public:
    // "table" leaves out the check of the results table, to look past a known fault.
    TProgramOracle(const TProgram& Watched, std::vector<std::string> IgnoredChecks)
        : Program(Watched), Ignored(std::move(IgnoredChecks)) {}

    // Right before an action: what is on the screen, and the name the greeting holds.
    void Before();
    // Empty when the state after the action is a lawful one; otherwise what is wrong, in words.
    std::string Check(const TRoadsGiven& Given);

    using TShown = std::bitset<WindowCount>;
    TShown Shown() const;
    static std::string Names(const TShown& Windows);

    struct TTally {
        std::array<int, 12> Roads{}; // by TRoad
        int Stored = 0;
    };
    const TTally& Tally() const { return Counted; }

  private:
    std::string CheckRoads(const TRoadsGiven& Given);
    std::string CheckStore(bool SummaryShown);
    std::string CheckThanks() const;
    std::string CheckTable() const;

    const TProgram& Program;
    const std::vector<std::string> Ignored;
    TShown ShownBefore;
    bool EndedBefore = false;
    QString NameInGreeting;
    std::int32_t RunCountSeen = 0;
    std::int32_t LessonOfRun = 0;
    std::optional<std::string> NameGiven; // by the greeting's last OK
    std::vector<TLessonResult> Finished;
    TTally Counted;
};

// The mark of a lesson with these counts.
std::int32_t GradeOf(std::int32_t Errors, std::int32_t WholeParts, std::int32_t Reductions);
