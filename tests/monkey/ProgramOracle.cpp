/*
 * Checks a running program against a model of what an action given to one of its windows may do:
 * which windows appear or go, what the result store keeps, and what the summary and the results
 * table show. Before() records the state ahead of an action and Check() compares it with the state
 * afterwards, so the two are called in pairs around it. Check() returns the first complaint as
 * text, or an empty string when it finds none. The model's memory, such as the pupil's name, the
 * lesson number and the list of finished lessons, is carried from one action to the next.
 */
#include "ProgramOracle.h"

#include "LessonOracle.h"

#include "support/ProgramFixture.h"

#include <QMenu>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr std::size_t Index(TWindow Window) {
    return static_cast<std::size_t>(Window);
}

// Indexed by the value of a TRoad, so the order here must follow the order of the enumerators.
const char* const RoadNames[] = {"Start",     "About",  "Exit",  "OK",    "close box", "the eighth Next",
                                 "code word", "repeat", "other", "marks", "finish",    "cross"};

const char* RoadName(TRoad Road) {
    return RoadNames[static_cast<std::size_t>(Road)];
}

// The roads between the windows: what each command of a window shows and hides, or that it ends the program.
struct TRoadRow {
    // The window the action is given to; a row can only explain a change if this window was on the
    // screen before.
    TWindow From;
    TRoad Road;
    // W::None when the road opens nothing, as with a window that merely closes.
    TWindow Shows;
    bool HidesFrom;
    // When set, After() ignores Shows and HidesFrom and expects an empty screen.
    bool Ends;
};

using W = TWindow;
using R = TRoad;
// CheckRoads() accepts a change of windows only if a row here explains it, so a new way between
// windows needs its own row. For example, with only the title on the screen, Start leaves only the
// chooser, while About leaves both the title and the about window.
const TRoadRow Roads[] = {
    {W::Title, R::Start, W::Chooser, true, false},
    {W::Title, R::About, W::About, false, false},
    {W::Title, R::Exit, W::None, false, true},
    {W::Title, R::CloseBox, W::None, false, true},
    {W::Chooser, R::Ok, W::Greeting, true, false},
    {W::Chooser, R::CloseBox, W::Restart, true, false},
    {W::Greeting, R::Ok, W::Lesson, true, false},
    {W::Greeting, R::CloseBox, W::Restart, true, false},
    {W::Lesson, R::NextAfterEighth, W::Summary, true, false},
    {W::Lesson, R::CloseBox, W::Restart, true, false},
    {W::Lesson, R::CodeWord, W::Credits, false, false},
    {W::Summary, R::Repeat, W::Greeting, true, false},
    {W::Summary, R::Other, W::Chooser, true, false},
    {W::Summary, R::Marks, W::Results, true, false},
    {W::Summary, R::Finish, W::None, false, true},
    {W::Summary, R::CloseBox, W::None, false, true},
    {W::Restart, R::Repeat, W::Greeting, true, false},
    {W::Restart, R::Other, W::Chooser, true, false},
    {W::Restart, R::Marks, W::Results, true, false},
    {W::Restart, R::Finish, W::None, false, true},
    {W::Restart, R::CloseBox, W::None, false, true},
    {W::Results, R::Repeat, W::Greeting, true, false},
    {W::Results, R::Other, W::Chooser, true, false},
    {W::Results, R::Finish, W::None, false, true},
    {W::Results, R::CloseBox, W::None, false, true},
    {W::About, R::Cross, W::None, true, false},
    {W::Credits, R::CloseBox, W::None, true, false},
};

// Works on its own copy of the set, so the caller's record of the earlier screen stays as it was.
// Windows that the row doesn't mention keep their state: with the lesson and the credits shown,
// the lesson's close box gives the credits and the restart window.
TProgramOracle::TShown After(const TRoadRow& Row, TProgramOracle::TShown Windows) {
    if (Row.Ends) return {};
    if (Row.Shows != W::None) Windows.set(Index(Row.Shows));
    if (Row.HidesFrom) Windows.reset(Index(Row.From));
    return Windows;
}

// Streams the parts one after another in the order given. Each part needs an operator<< for
// std::ostream, which is why the callers turn a QString into a std::string first.
template <typename... TParts> std::string Say(const TParts&... Parts) {
    std::ostringstream Out;
    ((Out << Parts), ...);
    return Out.str();
}

std::string Str(const TLessonResult& Result) {
    return Say("\"", Result.Name, "\", lesson ", Result.LessonNumber, ", ", Result.Errors, " errors, ",
               Result.MissedWholeParts, " whole part, ", Result.MissedReductions, " reduce, mark ",
               Result.Grade);
}

bool Same(const TLessonResult& A, const TLessonResult& B) {
    return A.Name == B.Name && A.LessonNumber == B.LessonNumber && A.Errors == B.Errors &&
           A.MissedWholeParts == B.MissedWholeParts && A.MissedReductions == B.MissedReductions &&
           A.Grade == B.Grade;
}

// The first Count characters as a pupil sees them: a letter with its combining marks, an emoji of two UTF-16
// units, each is one.
QString FirstCharacters(const QString& Text, std::size_t Count) {
    // Cutting by QChar could split a letter from its mark. For an "e", a combining accent and an
    // "x", a Count of 1 ends at unit 2 and keeps the accent.
    QTextBoundaryFinder Characters(QTextBoundaryFinder::Grapheme, Text);
    qsizetype End = 0;
    for (std::size_t Taken = 0; Taken < Count; ++Taken) {
        const qsizetype Next = Characters.toNextBoundary();
        // A negative boundary means the text ran out before Count characters, so it is returned
        // whole; an empty text ends here too.
        if (Next < 0) return Text;
        End = Next;
    }
    return Text.left(End);
}

} // namespace

// TWindow follows the order of program start, as the shared list of the windows does.
TForm* FormOf(const TProgramWindows& Windows, TWindow Window) {
    // None has no place in the list, so it must be caught before the index is taken.
    return Window == W::None ? nullptr : WindowsInOrder(Windows)[Index(Window)];
}

std::string WindowName(TWindow Window) {
    return Window == W::None ? std::string("no window") : std::string("the ") + WindowNames[Index(Window)];
}

// Finds the program window that a widget belongs to, or None for a null widget or one whose
// top-level window isn't in the list.
TWindow WindowOfWidget(const TProgramWindows& Windows, const QWidget* Widget) {
    if (Widget == nullptr) return W::None;
    // A menu is a top-level window of its own, so window() would return the menu itself; its
    // parent leads to the form that owns it.
    if (auto* Menu = qobject_cast<const QMenu*>(Widget); Menu != nullptr && Menu->parentWidget() != nullptr)
        Widget = Menu->parentWidget();
    const QWidget* Top = Widget->window();
    for (std::size_t K = 0; K < WindowCount; ++K)
        if (FormOf(Windows, static_cast<TWindow>(K)) == Top) return static_cast<TWindow>(K);
    return W::None;
}

std::int32_t GradeOf(std::int32_t Errors, std::int32_t WholeParts, std::int32_t Reductions) {
    // The score is cut towards zero, so a lone half point already costs the top mark: one missed
    // reduction gives 7.5, then 7, and the mark is 4. Three errors and one missed whole part give
    // 4.5, then 4, and the mark is 2.
    const auto Score =
        static_cast<std::int32_t>(std::trunc(8.0 - Errors - 0.5 * Reductions - 0.5 * WholeParts));
    if (Score == 8) return 5;
    if (Score <= 4) return 2;
    // Reached with a score of 5 to 7, where the number of slips decides: one of each kind scores 6
    // but makes three slips, so the mark is 3.
    return Errors + WholeParts + Reductions > 2 ? 3 : 4;
}

TProgramOracle::TShown TProgramOracle::Shown() const {
    TShown Windows;
    // Bit K stands for the window with value K; a form that doesn't exist counts as not shown.
    for (std::size_t K = 0; K < WindowCount; ++K)
        if (const TForm* Form = FormOf(Program.Windows, static_cast<TWindow>(K));
            Form != nullptr && Form->isVisible())
            Windows.set(K);
    return Windows;
}

std::string TProgramOracle::Names(const TShown& Windows) {
    std::string Text;
    for (std::size_t K = 0; K < WindowCount; ++K)
        if (Windows[K]) Text += std::string(Text.empty() ? "" : ", ") + WindowName(static_cast<TWindow>(K));
    return Text.empty() ? std::string("no window") : Text;
}

void TProgramOracle::Before() {
    ShownBefore = Shown();
    EndedBefore = ProgramEnded();
    // Taken ahead of the action, so that CheckRoads() can compare it with the name the program
    // holds after the greeting's OK.
    NameInGreeting = Program.Windows.Greeting->NameField->text();
}

std::string TProgramOracle::Check(const TRoadsGiven& Given) {
    // The lesson number is noted when the run count changes and kept for that run, so a later
    // change of the choice doesn't alter the result expected for it.
    if (Program.State.Lesson.LessonRunCount != RunCountSeen) {
        RunCountSeen = Program.State.Lesson.LessonRunCount;
        LessonOfRun = Program.State.Choice.LessonNo;
    }
    // True only when the summary was absent before the action and is there now; this is the moment
    // a lesson counts as finished.
    const bool SummaryShown = !ShownBefore[Index(W::Summary)] && Shown()[Index(W::Summary)];
    // The roads come first because CheckRoads() may set NameGiven, which CheckStore() uses for the
    // expected result and the thanks.
    if (std::string Complaint = CheckRoads(Given); !Complaint.empty()) return Complaint;
    if (std::string Complaint = CheckStore(SummaryShown); !Complaint.empty()) return Complaint;
    // The word "table" in Ignored leaves out the check of the results table alone.
    if (std::find(Ignored.begin(), Ignored.end(), "table") == Ignored.end()) return CheckTable();
    return {};
}

std::string TProgramOracle::CheckRoads(const TRoadsGiven& Given) {
    const TShown Now = Shown();
    const bool Ended = ProgramEnded();
    // An ended program must stay ended; its windows are not compared any further here.
    if (EndedBefore) return Ended ? std::string() : "the program ended, and then it had not";
    // Nothing moved, which is a complaint only if the action had to take a certain road.
    if (!Ended && Now == ShownBefore) {
        if (!Given.Must) return {};
        // A road that shows what is already on the screen changes nothing.
        for (const TRoadRow& Row : Roads)
            if (Row.From == Given.To && Row.Road == *Given.Must && After(Row, ShownBefore) == Now) return {};
        return Say(WindowName(Given.To), "'s ", RoadName(*Given.Must), " was given while enabled, yet ",
                   Names(Now), " stay on the screen");
    }
    const TRoadRow* Taken = nullptr;
    // A row is a candidate if it starts at the window acted on, that window was shown, and both
    // row and action agree on whether the close box was used. It must then lead to exactly the
    // present screen, or to the end of the program. If several rows fit, the required road is
    // preferred over the first one found.
    for (const TRoadRow& Row : Roads) {
        if (Row.From != Given.To || !ShownBefore[Index(Row.From)] ||
            (Row.Road == R::CloseBox) != Given.CloseBox)
            continue;
        if (Row.Ends != Ended || (!Ended && After(Row, ShownBefore) != Now)) continue;
        if (Taken == nullptr || (Given.Must && Row.Road == *Given.Must)) Taken = &Row;
    }
    // A change is refused if no row explains it, if the action had to leave the windows alone, or
    // if it took another road than the required one.
    if (Taken == nullptr || Given.MustStay || (Given.Must && Taken->Road != *Given.Must)) {
        std::string Road = Given.MustStay ? "none" : Given.Must ? RoadName(*Given.Must) : "any";
        return Say(Ended ? "the program ended" : "the windows on the screen changed", " from ",
                   Names(ShownBefore), " to ", Names(Now), " by an action given to ", WindowName(Given.To),
                   Given.CloseBox ? " (its close box)" : "", ", which may take ", Road, " of its roads");
    }
    // The search above doesn't compare the windows once the program has ended, so any left on the
    // screen are caught here.
    if (Ended && Now.any()) return Say("the program ended, yet ", Names(Now), " stay on the screen");
    ++Counted.Roads[static_cast<std::size_t>(Taken->Road)];
    if (Taken->Road == R::NextAfterEighth && Program.State.Lesson.Step != TLessonStep::Over)
        return "the summary came while the lesson is not over";
    if (Taken->From == W::Greeting && Taken->Road == R::Ok) {
        if (Program.State.Choice.PupilName != NameInGreeting.toStdString())
            return Say("the greeting's OK took the name \"", NameInGreeting.toStdString(), "\" as \"",
                       Program.State.Choice.PupilName, "\"");
        // Kept until the next OK in the greeting, so a lesson repeated without a new name would
        // still be expected under this one.
        NameGiven = Program.State.Choice.PupilName;
    }
    return {};
}

std::string TProgramOracle::CheckStore(bool SummaryShown) {
    const TLessonRun& Run = Program.State.Lesson;
    const TResultStore& Store = Program.State.Results;
    if (SummaryShown) {
        TLessonResult Result;
        // The store is expected to hold only the first NameCharacters characters, whereas
        // CheckThanks() looks for the name at full length.
        Result.Name =
            FirstCharacters(QString::fromStdString(NameGiven.value_or(std::string())), NameCharacters)
                .toStdString();
        Result.LessonNumber = LessonOfRun;
        Result.Errors = Run.ErrorCount;
        Result.MissedWholeParts = Run.WholePartMisses;
        Result.MissedReductions = Run.ReductionMisses;
        Result.Grade = GradeOf(Run.ErrorCount, Run.WholePartMisses, Run.ReductionMisses);
        // Added before the comparison below, so the store must already hold the new result when
        // the summary appears.
        Finished.push_back(Result);
        ++Counted.Stored;
    }
    if (SummaryShown) {
        if (std::string Complaint = CheckThanks(); !Complaint.empty()) return Complaint;
    }
    const auto Count = static_cast<std::int32_t>(Finished.size());
    if (Store.Count() != Count)
        return Say("the result store counts ", Store.Count(), " after ", Count, " lessons finished",
                   SummaryShown ? ", the last one just now" : "");
    // Results are numbered from 1, and only the last ResultSlots of them are compared; the count
    // above still covers them all.
    for (std::int32_t K = std::max(1, Count - ResultSlots + 1); K <= Count; ++K) {
        const TLessonResult& Expected = Finished[static_cast<std::size_t>(K - 1)];
        if (!Same(Store.Result(K), Expected))
            return Say("result ", K, " is stored as ", Str(Store.Result(K)), ", not as ", Str(Expected));
    }
    return {};
}

// The thanks name the pupil whole to a screen reader; on the screen a long name may give way.
std::string TProgramOracle::CheckThanks() const {
    const TLabel* Thanks = Program.Windows.Summary->ReportLines.Thanks;
    const QString Name = QString::fromStdString(NameGiven.value_or(std::string()));
    const QString Whole = Thanks->accessibleDescription(), Shown = Thanks->text();
    // The last match is taken because the name may also occur earlier in the sentence, above all
    // when it is short.
    const qsizetype At = Whole.lastIndexOf(Name + u'!');
    if (At < 0)
        return Say("the summary's thanks are read as \"", Whole.toStdString(), "\", without the name \"",
                   Name.toStdString(), "!\"");
    const QString Before = Whole.left(At), After = Whole.mid(At + Name.size());
    // What remains of the visible text once the wording around the name is taken off. With "Well
    // done, Ann!" read aloud and "Well done, An…!" shown, 15 - 11 - 1 leaves 3 units, "An…", for
    // ShowsName() to judge. A negative value means the text is too short to hold both ends without
    // overlap.
    const qsizetype Middle = Shown.size() - Before.size() - After.size();
    if (Middle < 0 || !Shown.startsWith(Before) || !Shown.endsWith(After) ||
        !ShowsName(Shown.mid(Before.size(), Middle), Name))
        return Say("the summary thanks \"", Name.toStdString(), "\" as \"", Shown.toStdString(), "\"");
    return {};
}

std::string TProgramOracle::CheckTable() const {
    const TResultsWindow* Window = Program.Windows.Results;
    const TMemo* const Columns[] = {Window->Columns.Number.Cells,
                                    Window->Columns.Name.Cells,
                                    Window->Columns.Lesson.Cells,
                                    Window->Columns.Errors.Cells,
                                    Window->Columns.WholePartMisses.Cells,
                                    Window->Columns.ReductionMisses.Cells,
                                    Window->Columns.Grade.Cells};
    const auto Count = static_cast<std::int32_t>(Finished.size());
    std::array<QStringList, 7> Expected;
    const QString Described = Window->TablePanel->accessibleDescription();
    // The table is expected to hold the last ten results: after 12 lessons rows 3 to 12, after 4
    // lessons rows 1 to 4, and with none the columns must be empty.
    for (std::int32_t K = std::max(1, Count - 9); K <= Count; ++K) {
        const TLessonResult& Row = Finished[static_cast<std::size_t>(K - 1)];
        // In column order; the 0 only holds the place of the name, which is taken as text below.
        const std::int32_t Numbers[] = {
            K, 0, Row.LessonNumber, Row.Errors, Row.MissedWholeParts, Row.MissedReductions, Row.Grade};
        for (std::size_t Column = 0; Column < 7; ++Column)
            Expected[Column].append(Column == 1 ? QString::fromStdString(Row.Name)
                                                : QString::number(Numbers[Column]));
        // Read whole, as the store keeps it, however the column shortens it.
        if (!Described.contains(QString::fromStdString(Row.Name)))
            return Say("the results table is read as \"", Described.toStdString(), "\", without the name \"",
                       Row.Name, "\" of result ", K);
    }
    // A name that would not fit is shown with its end cut off.
    if (const QStringList Shown = Columns[1]->Lines(); Shown.size() == Expected[1].size()) {
        // The shown names replace the expected ones only if every row passes. Otherwise the full
        // names stay, and the comparison below reports the column.
        bool Fits = true;
        for (qsizetype Row = 0; Row < Shown.size(); ++Row)
            Fits = Fits && ShowsName(Shown[Row], Expected[1][Row]);
        if (Fits) Expected[1] = Shown;
    }
    for (std::size_t Column = 0; Column < 7; ++Column)
        if (Columns[Column]->Lines() != Expected[Column])
            return Say("column ", Column + 1, " of the results table reads \"",
                       Columns[Column]->Lines().join(u'|').toStdString(), "\" where \"",
                       Expected[Column].join(u'|').toStdString(), "\" belongs after ", Count, " results");
    return {};
}
