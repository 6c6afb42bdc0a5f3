// A pupil who presses anything: seeded random keys, clicks, the pop-up menu, the code word, hiding and
// showing the window, over several lessons, with the lesson's state checked after every single action.
// A second monkey does the same over the whole program from its start: every window, its commands, double
// clicks and close box, with the roads between the windows, the end of the program, the result store and
// the results table checked besides, until the program ends (a run stops there) or the actions run out.
//
// Environment:
//   ZORBALIT_MONKEY_SEED=S     the seed of a run (the program's random source takes it too); a failure prints
//                              the seed to replay
//   ZORBALIT_MONKEY_ACTIONS=N  actions per run (a short run by default); the whole program's monkey runs
//                              seeds one after another until it has taken that many
//   ZORBALIT_MONKEY_SECONDS=T  runs one after another, seeds S, S+1, ..., until T seconds have passed, in
//                              each mix
//   ZORBALIT_MONKEY_SKIP=a,b   leaves out these kinds of action (ActNames below) and these checks (named
//                              in LessonOracle.h, "table" in ProgramOracle.h, and "keyboard-after-show"),
//                              to look past a known fault;
//                              "bareshow" shows the lesson window again only after another window;
//                              "placement" leaves out that every window lies on the screen's free area and
//                              every control inside its window

#include "LessonOracle.h"

#include "ProgramOracle.h"

#include "lessons/LessonContract.h"
#include "random/RandomSource.h"
#include "support/ProgramFixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class TAct {
    Digit,
    Letter,
    Plus,
    Enter,
    Tab,
    Escape,
    Backspace,
    Space,
    Mnemonic,
    MenuKey,
    CodeWord,
    Click,
    RightClick,
    Answer,
    Pause,
    HideShow,
    Credits,
    Finish,
    Count
};
constexpr std::size_t ActCount = static_cast<std::size_t>(TAct::Count);

constexpr std::array<const char*, ActCount> ActNames{
    "digit",   "letter",   "plus",  "enter",      "tab",    "escape", "backspace", "space",   "mnemonic",
    "menukey", "codeword", "click", "rightclick", "answer", "pause",  "hideshow",  "credits", "finish"};

// How often each kind of action comes, by mix.
struct TMix {
    const char* Name;
    std::array<int, ActCount> Weights;
};

void PrintTo(const TMix& Mix, std::ostream* Out) {
    *Out << Mix.Name;
}

// clang-format off
const TMix Mixes[] = {
    //                 dig let plus ent tab esc bsp spc mnem menu code clk rclk ans pau hide cred fin
    {"Keyboard",      {20,  6,  4,  10,  6,  3,  6,  3,   8,   2,   2,   0,  0, 12,  8,   0,   0,  1}},
    {"MouseAndMenu",  {10,  2,  1,   4,  2,  4,  2,  2,   2,   4,   0,  25,  8, 12,  8,   0,   0,  1}},
    {"Windows",       { 8,  3,  1,   6,  2,  2,  2,  1,   4,   1,   4,   5,  2, 12, 10,   6,   6,  2}},
    {"Everything",    {12,  4,  2,   8,  4,  3,  4,  2,   6,   2,   2,  10,  4, 14,  8,   3,   3,  2}},
};
// In the lesson window of the whole program: most lessons are finished, so that a short run fills the results
// table beyond its ten rows.
const TMix ProgramMix =
                      {"Program",
                      {10,  3,  1,   6,  3,  2,  3,  2,   5,   2,   2,   8,  3, 14,  6,   2,   3, 40}};
// clang-format on

// The hidden code word, key by key: its Latin letter and the Cyrillic letter on the same key.
const std::array<std::pair<QChar, QChar>, 6> CodeKeys{{{u'C', u'\u0421'},
                                                       {u'R', u'\u041a'},
                                                       {u'E', u'\u0423'},
                                                       {u'D', u'\u0412'},
                                                       {u'I', u'\u0428'},
                                                       {u'T', u'\u0415'}}};

const QChar CyrillicO(u'\u041e'), CyrillicDe(u'\u0414');

struct TSettings {
    std::uint32_t Seed = 20260601;
    int Actions = 600;
    double Seconds = 0;
    std::array<bool, ActCount> Skipped{};
    std::vector<std::string> IgnoredChecks;
    std::string Unknown; // a name in ZORBALIT_MONKEY_SKIP that is neither an action nor a check
};

const std::vector<std::string> CheckNames{"late-command", "fields-shown",  "digits-only",
                                          "fresh-field",  "stale-example", "keyboard-after-show",
                                          "bareshow",     "table",         "placement"};

TSettings ReadSettings() {
    TSettings Settings;
    if (const char* Seed = std::getenv("ZORBALIT_MONKEY_SEED"))
        Settings.Seed = static_cast<std::uint32_t>(std::strtoul(Seed, nullptr, 10));
    if (const char* Actions = std::getenv("ZORBALIT_MONKEY_ACTIONS")) Settings.Actions = std::atoi(Actions);
    if (const char* Seconds = std::getenv("ZORBALIT_MONKEY_SECONDS")) Settings.Seconds = std::atof(Seconds);
    if (const char* Skip = std::getenv("ZORBALIT_MONKEY_SKIP")) {
        std::stringstream List(Skip);
        for (std::string Name; std::getline(List, Name, ',');) {
            const auto Act = std::find(ActNames.begin(), ActNames.end(), Name);
            if (Act != ActNames.end())
                Settings.Skipped[static_cast<std::size_t>(Act - ActNames.begin())] = true;
            else if (std::find(CheckNames.begin(), CheckNames.end(), Name) != CheckNames.end())
                Settings.IgnoredChecks.push_back(Name);
            else
                Settings.Unknown = Name;
        }
    }
    return Settings;
}

std::string Str(const QString& Text) {
    return Text.toStdString();
}

// What the greeting's field may never hold: it shows each of these as a blank.
bool IsControl(QChar Character) {
    const QChar::Category Category = Character.category();
    return Category == QChar::Other_Control || Category == QChar::Separator_Line ||
           Category == QChar::Separator_Paragraph;
}

QString Blanked(QString Text) {
    for (QChar& Character : Text)
        if (IsControl(Character)) Character = u' ';
    return Text;
}

// A pasted text in a line of the log: controls spelt out, a long one cut short.
std::string Spelt(const QString& Text) {
    QString Out;
    for (QChar Character : Text.left(40))
        Out += IsControl(Character) ? QStringLiteral("\\x%1").arg(Character.unicode(), 2, 16, QChar(u'0'))
                                    : QString(Character);
    return Str(Out) + (Text.size() > 40 ? "..." : "") + " (" + std::to_string(Text.size()) + " UTF-16 units)";
}

std::string NameOf(const TProgramWindows& Windows, const QWidget* Widget) {
    if (Widget == nullptr) return "nothing";
    if (qobject_cast<const QMenu*>(Widget) != nullptr) return "the pop-up menu";
    if (const TWindow Window = WindowOfWidget(Windows, Widget);
        Window != TWindow::None && Widget == FormOf(Windows, Window))
        return WindowName(Window);
    for (const QWidget* W = Widget; W != nullptr; W = W->parentWidget())
        if (!W->objectName().isEmpty() && !W->objectName().startsWith(QLatin1String("qt_")))
            return Str(W->objectName());
    return Widget->metaObject()->className();
}

// One run of the monkey over fresh windows: the seed decides every action and every example.
class TMonkey {
  public:
    // The lesson window alone, or the whole program as it starts.
    TMonkey(const TMix& OfMix, const TSettings& With, std::uint32_t RunSeed, bool Whole = false)
        : Mix(OfMix), Settings(With), Seed(RunSeed), WholeProgram(Whole), Dice(RunSeed) {
        // The title animation seeds the random source from the clock once a second; without it the seed
        // alone decides every example, so a run can be replayed.
        Program.Windows.Title->AnimationTimer->stop();
        Form = Program.Windows.Lesson;
        Credits = Program.Windows.Credits;
        if (WholeProgram) {
            ProgramOracle = std::make_unique<TProgramOracle>(Program, Settings.IgnoredChecks);
            (void)QTest::qWaitForWindowActive(Program.Windows.Title, 1000);
        } else {
            // Gone as Start makes it go; the monkey shows the lesson window itself, as the greeting would.
            Program.Windows.Title->hide();
        }
        Program.State.Random.Seed(RunSeed);
        Oracle = std::make_unique<TLessonOracle>(*Form, Program.State.Lesson, Program.State.Choice,
                                                 Settings.IgnoredChecks);
    }
    int StepsTaken() const { return Steps; }

    // Empty when every action left a lawful state; otherwise the failure with what led to it.
    std::string Run() {
        if (WholeProgram) return RunTheProgram();
        while (Failure.empty() && Steps < Settings.Actions) Act(ChooseAct());
        // Whatever the monkey did, the lesson it left can be finished by right answers.
        if (Failure.empty()) FinishTheLesson();
        PrintTally();
        return Failure;
    }

  private:
    void PrintTally() const {
        const TLessonOracle::TTally& Tally = Oracle->Tally();
        std::printf(
            "  %d actions, %d lessons started, %d finished; verdicts: %d right, %d errors, %d whole part, "
            "%d reduce\n",
            Steps, Tally.Lessons, Tally.LessonsFinished, Tally.Verdicts[1], Tally.Verdicts[2],
            Tally.Verdicts[3], Tally.Verdicts[4]);
    }

    // ---- choosing

    int Roll(int Below) { return std::uniform_int_distribution<int>(0, Below - 1)(Dice); }
    bool Chance(int Percent) { return Roll(100) < Percent; }
    template <typename T> const T& Pick(const std::vector<T>& Items) {
        return Items[static_cast<std::size_t>(Roll(static_cast<int>(Items.size())))];
    }

    TAct ChooseAct() {
        int Total = 0;
        for (std::size_t Act = 0; Act < ActCount; ++Act)
            if (!Settings.Skipped[Act]) Total += Mix.Weights[Act];
        if (Total == 0) return TAct::Pause;
        int Roll = this->Roll(Total);
        for (std::size_t Act = 0; Act < ActCount; ++Act) {
            if (Settings.Skipped[Act]) continue;
            Roll -= Mix.Weights[Act];
            if (Roll < 0) return static_cast<TAct>(Act);
        }
        return TAct::Pause;
    }

    bool Skipped(TAct Act) const { return Settings.Skipped[static_cast<std::size_t>(Act)]; }
    bool Checked(const std::string& Name) const {
        return std::find(Settings.IgnoredChecks.begin(), Settings.IgnoredChecks.end(), Name) ==
               Settings.IgnoredChecks.end();
    }

    // ---- one action, checked

    // Runs one action of the pupil and checks the state it leaves. Extra checks what this kind of action
    // must have done besides.
    bool Step(const std::string& What, const TCommandsGiven& Given, const std::function<void()>& Do,
              const std::function<std::string()>& Extra = {}) {
        if (!Failure.empty()) return false;
        ++Steps;
        Recent.push_back(std::to_string(Steps) + ": " + What);
        if (Recent.size() > 40) Recent.pop_front();
        const TRoadsGiven Roads = std::exchange(PendingRoads, {});
        // Only the greeting shows the lesson window, and its show starts a lesson.
        TCommandsGiven Commands = Given;
        if (WholeProgram) Commands.MayStart = Roads.To == TWindow::Greeting && !Roads.CloseBox;
        if (ProgramOracle) ProgramOracle->Before();
        Do();
        QCoreApplication::processEvents();
        // The lesson window's monkey stays with it: the summary and the continue dialog it hands over to go
        // at once, so that nothing it types or clicks next chooses in them, and it shows the window again
        // itself, as the greeting would.
        if (!WholeProgram)
            for (TForm* Next : std::array<TForm*, 2>{Program.Windows.Summary, Program.Windows.Continue})
                if (Next->isVisible()) Next->hide();
        std::string Complaint = Oracle->Check(Commands);
        if (Complaint.empty() && ProgramOracle) Complaint = ProgramOracle->Check(Roads);
        if (Complaint.empty() && Extra) Complaint = Extra();
        if (Complaint.empty() && Checked("placement")) Complaint = CheckPlacement();
        if (Complaint.empty()) return true;
        std::ostringstream Out;
        Out << "mix " << Mix.Name << ", seed " << Seed << ", screen " << ScreenWidth() << "x"
            << ScreenHeight() << ", lesson " << Program.State.Choice.LessonNo << ", action " << Steps << ": "
            << Complaint << "\nthe last actions:\n";
        for (const std::string& Line : Recent) Out << "  " << Line << "\n";
        Out << "replay: ZORBALIT_MONKEY_SEED=" << Seed << " ZORBALIT_MONKEY_ACTIONS=" << Settings.Actions
            << " ZORBALIT_TEST_SCREEN=" << ScreenWidth() << "x" << ScreenHeight()
            << " monkey_tests --gtest_filter='*" << (WholeProgram ? "LawfulProgram" : Mix.Name) << "'";
        Failure = Out.str();
        return false;
    }

    // Every window on the screen lies within the screen's free area, its frame too, and every control the
    // pupil may use lies inside its window, where it can be seen and reached.
    std::string CheckPlacement() const {
        for (std::size_t K = 0; K < WindowCount; ++K) {
            const TForm* Window = FormOf(Program.Windows, static_cast<TWindow>(K));
            if (Window == nullptr || !Window->isVisible()) continue;
            const QRect Free = Window->screen()->availableGeometry(), Frame = Window->frameGeometry();
            const auto Rect = [](const QRect& R) {
                return std::to_string(R.width()) + "x" + std::to_string(R.height()) + " at " +
                       std::to_string(R.x()) + "," + std::to_string(R.y());
            };
            if (!Free.contains(Frame))
                return WindowName(static_cast<TWindow>(K)) + " (" + Rect(Frame) +
                       ", frame included) leaves the screen's free area " + Rect(Free);
            for (const QWidget* Control : Window->findChildren<QWidget*>()) {
                if (!Control->isVisible() || !Control->isEnabled() || Control->focusPolicy() == Qt::NoFocus)
                    continue;
                // What scrolls inside a scroll area may lie beyond its view.
                bool Scrolled = false;
                for (const QWidget* W = Control; W != Window && W != nullptr && !Scrolled;
                     W = W->parentWidget())
                    if (const auto* Area = qobject_cast<const QAbstractScrollArea*>(W->parentWidget()))
                        Scrolled = W == Area->viewport();
                if (Scrolled) continue;
                const QRect At(Control->mapTo(Window, QPoint(0, 0)), Control->size());
                if (!Window->rect().contains(At))
                    return NameOf(Program.Windows, Control) + " (" + Rect(At) + ") is not inside " +
                           WindowName(static_cast<TWindow>(K)) + " (" + Rect(Window->rect()) + ")";
            }
        }
        return {};
    }

    static QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // Where a key goes: the open pop-up menu, else the focused control, else the control the window that
    // has the keyboard would give it to.
    QWidget* KeyReceiver() const {
        if (QWidget* Popup = QApplication::activePopupWidget()) return Popup;
        if (QWidget* Focused = QApplication::focusWidget()) return Focused;
        QWidget* Window = QApplication::activeWindow();
        if (Window == nullptr && Form->isVisible()) Window = Form;
        if (Window == nullptr && Credits->isVisible()) Window = Credits;
        for (std::size_t K = 0; WholeProgram && Window == nullptr && K < WindowCount; ++K)
            if (TForm* Other = FormOf(Program.Windows, static_cast<TWindow>(K));
                Other != nullptr && Other->isVisible())
                Window = Other;
        if (Window == nullptr) return nullptr;
        return Window->focusWidget() != nullptr ? Window->focusWidget() : Window;
    }

    // Where the style has Alt lead into the menu bar, Alt pressed over an open menu closes it.
    static bool AltClosesTheMenu(Qt::KeyboardModifiers Modifiers) {
        QMenu* Popup = OpenPopup();
        return Popup != nullptr && Modifiers.testFlag(Qt::AltModifier) &&
               Popup->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, Popup) != 0;
    }

    // What a key gives, judged from what is enabled at the moment it is pressed.
    TCommandsGiven CommandsOfKey(QWidget* Receiver, Qt::Key Code, const QString& Text,
                                 Qt::KeyboardModifiers Modifiers) const {
        TCommandsGiven Given;
        const bool Ok = Form->OkButton->isEnabled(), Next = Form->NextButton->isEnabled();
        const bool Enter = Code == Qt::Key_Return || Code == Qt::Key_Enter;
        QMenu* Popup = OpenPopup();
        // Alt pressed over an open menu closes it: the chord then reaches the window beneath, whose
        // mnemonics see it as if no menu had been open. The menu's own letters are never reached.
        if (AltClosesTheMenu(Modifiers)) {
            QWidget* Beneath = Popup->parentWidget() != nullptr ? Popup->parentWidget()->window() : nullptr;
            if (Beneath == nullptr) return Given;
            Receiver = Beneath->focusWidget() != nullptr ? Beneath->focusWidget() : Beneath;
            Popup = nullptr;
        }
        if (Popup != nullptr) {
            const QChar Letter = Text.isEmpty() ? QChar() : Text.front().toUpper();
            Given.MustJudge =
                Popup == Form->ContextMenu && Letter == CyrillicO && Form->ContextOkItem->isEnabled();
            Given.MustMoveOn =
                Popup == Form->ContextMenu && Letter == CyrillicDe && Form->ContextNextItem->isEnabled();
            // Enter and the space bar take the item the menu has highlighted, if any.
            const bool Highlighted = Enter || Code == Qt::Key_Space;
            Given.MayJudge = Given.MustJudge || (Highlighted && Form->ContextOkItem->isEnabled());
            Given.MayMoveOn = Given.MustMoveOn || (Highlighted && Form->ContextNextItem->isEnabled());
            return Given;
        }
        if (Receiver->window() != Form) return Given;
        auto* Button = qobject_cast<QPushButton*>(Receiver);
        if (Modifiers == Qt::AltModifier) {
            Given.MustJudge = Code == Qt::Key_O && Ok;
            Given.MustMoveOn = Code == static_cast<Qt::Key>(CyrillicDe.unicode()) && Next;
        } else if (Enter) {
            if (Button == Form->NextButton)
                Given.MustMoveOn = Next;
            else if (Button == Form->OkButton || Button == nullptr)
                Given.MustJudge = Ok;
        } else if (Code == Qt::Key_Space) {
            Given.MustJudge = Button == Form->OkButton && Ok;
            Given.MustMoveOn = Button == Form->NextButton && Next;
        }
        Given.MayJudge = Given.MustJudge;
        Given.MayMoveOn = Given.MustMoveOn;
        Given.KeyReceiver = Receiver;
        if (Text.size() == 1 && Text.front().isDigit() && Modifiers == Qt::NoModifier) {
            Given.DigitReceiver = Receiver;
            Given.Digit = Text.front();
        }
        return Given;
    }

    bool Key(Qt::Key Code, const QString& Text, Qt::KeyboardModifiers Modifiers = Qt::NoModifier,
             const std::function<std::string()>& Extra = {}) {
        QWidget* Receiver = KeyReceiver();
        if (Receiver == nullptr) return true;
        const TCommandsGiven Given = CommandsOfKey(Receiver, Code, Text, Modifiers);
        std::string Name = (Modifiers & Qt::AltModifier) ? "Alt+" : "";
        Name +=
            Text.isEmpty() || Text.front() < u' ' ? QKeySequence(Code).toString().toStdString() : Str(Text);
        QPointer<QWidget> Target = Receiver;
        if (PendingRoads.To == TWindow::None) PendingRoads.To = WindowOfWidget(Program.Windows, Receiver);
        const bool AltFirst = AltClosesTheMenu(Modifiers);
        return Step(
            "key " + Name + " to " + NameOf(Program.Windows, Receiver) +
                (AltFirst ? " (its Alt closes it)" : ""),
            Given,
            [&] {
                if (!Target) return;
                // The keyboard sends Alt on its own first. Once it has closed the menu, the letter goes to
                // the window that has the keyboard again, not to the menu that is gone.
                if (AltFirst) {
                    QTest::sendKeyEvent(QTest::Press, Target, Qt::Key_Alt, QString(), Qt::NoModifier);
                    if (!Target->isVisible()) Target = KeyReceiver();
                }
                if (Target) QTest::sendKeyEvent(QTest::Click, Target, Code, Text, Modifiers);
            },
            Extra);
    }

    bool Character(QChar Character) {
        const QChar Upper = Character.toUpper();
        const auto Code = static_cast<Qt::Key>(Upper.unicode() < 0x80 && Upper.isLetterOrNumber()
                                                   ? Upper.unicode()
                                                   : (Upper.unicode() >= 0x400 ? Upper.unicode() : 0));
        return Key(Code == 0 ? Qt::Key_unknown : Code, QString(Character));
    }

    bool Type(const QString& Text) {
        for (QChar C : Text)
            if (!Character(C)) return false;
        return true;
    }

    // A mouse click at a point of a window, delivered to the window as the window system would.
    bool Click(QWidget* Window, QPoint At, Qt::MouseButton Button) {
        if (Window == nullptr || !Window->isVisible() || Window->windowHandle() == nullptr) return true;
        QMenu* Popup = OpenPopup();
        // Where the open menu covers the window, the menu takes the click.
        if (Popup != nullptr && Window != Popup && Popup->geometry().contains(Window->mapToGlobal(At))) {
            At = Popup->mapFromGlobal(Window->mapToGlobal(At));
            Window = Popup;
        }
        QWidget* Hit = Window->childAt(At);
        if (Hit == nullptr) Hit = Window;
        TCommandsGiven Given;
        if (Popup != nullptr && Window == Popup) {
            // A menu takes its item on the release of either button.
            QAction* Item = Popup->actionAt(At);
            Given.MustJudge = Item == Form->ContextOkItem && Form->ContextOkItem->isEnabled();
            Given.MustMoveOn = Item == Form->ContextNextItem && Form->ContextNextItem->isEnabled();
        } else if (Window == Form && Button == Qt::LeftButton) {
            const bool Ok = Hit == Form->OkButton && Form->OkButton->isEnabled();
            const bool Next = Hit == Form->NextButton && Form->NextButton->isEnabled();
            // A click that closes a menu may or may not reach what lies under it.
            Given.MustJudge = Ok && Popup == nullptr;
            Given.MustMoveOn = Next && Popup == nullptr;
            Given.MayJudge = Ok;
            Given.MayMoveOn = Next;
        }
        Given.MayJudge = Given.MayJudge || Given.MustJudge;
        Given.MayMoveOn = Given.MayMoveOn || Given.MustMoveOn;
        Given.Clicked = Hit;
        std::ostringstream What;
        What << (Button == Qt::LeftButton ? "click" : "right click") << " at " << At.x() << "," << At.y()
             << " of " << NameOf(Program.Windows, Window) << " on " << NameOf(Program.Windows, Hit);
        QPointer<QWidget> Target = Window;
        if (PendingRoads.To == TWindow::None) PendingRoads.To = WindowOfWidget(Program.Windows, Window);
        return Step(What.str(), Given, [&] {
            if (Target && Target->windowHandle() != nullptr)
                QTest::mouseClick(Target->windowHandle(), Button, Qt::NoModifier, At);
        });
    }

    bool ClickOn(QWidget* Widget, Qt::MouseButton Button = Qt::LeftButton) {
        QWidget* Window = Widget->window();
        return Click(Window, Widget->mapTo(Window, Widget->rect().center()), Button);
    }

    bool Pause(int Milliseconds) {
        return Step("pause " + std::to_string(Milliseconds) + " ms", {},
                    [Milliseconds] { QTest::qWait(Milliseconds); });
    }

    // The window manager gives the keyboard to a window the pupil clicks into.
    bool Activate(QWidget* Window) {
        if (Window->isActiveWindow()) return true;
        return Step("activate " + NameOf(Program.Windows, Window), {}, [Window] {
            Window->activateWindow();
            (void)QTest::qWaitForWindowActive(Window, 1000);
        });
    }

    // ---- the pupil's actions

    void Act(TAct Act) {
        // A hidden lesson window comes back only as the greeting shows it, for a new lesson.
        if (!WholeProgram && !Form->isVisible() && Act != TAct::Pause &&
            (!Credits->isVisible() || Chance(50))) {
            ShowForANewLesson();
            return;
        }
        switch (Act) {
        case TAct::Digit:
            Character(QChar(u'0' + Roll(10)));
            break;
        case TAct::Letter: {
            static const QString Letters =
                QStringLiteral("abcdefghijklmnopqrstuvwxyzABCXYZабвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЯ.,-/ ");
            Character(Letters[Roll(static_cast<int>(Letters.size()))]);
            break;
        }
        case TAct::Plus:
            Character(u'+');
            break;
        case TAct::Enter:
            Key(Chance(80) ? Qt::Key_Return : Qt::Key_Enter, QStringLiteral("\r"));
            break;
        case TAct::Tab:
            if (Chance(75))
                Key(Qt::Key_Tab, QStringLiteral("\t"));
            else
                Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
            break;
        case TAct::Escape:
            Key(Qt::Key_Escape, QStringLiteral("\x1b"));
            break;
        case TAct::Backspace:
            Key(Qt::Key_Backspace, QStringLiteral("\b"));
            break;
        case TAct::Space:
            Key(Qt::Key_Space, QStringLiteral(" "));
            break;
        case TAct::Mnemonic:
            PressMnemonic();
            break;
        case TAct::MenuKey:
            Key(Qt::Key_Menu, {});
            break;
        case TAct::CodeWord:
            TypeTheCodeWord();
            break;
        case TAct::Click:
            ClickSomewhere(Qt::LeftButton);
            break;
        case TAct::RightClick:
            ClickSomewhere(Qt::RightButton);
            break;
        case TAct::Answer:
            EnterAnAnswer();
            break;
        case TAct::Pause:
            Pause(Chance(70) ? 5 + Roll(60) : 60 + Roll(200));
            break;
        case TAct::HideShow:
            HideAndShow();
            break;
        case TAct::Credits:
            VisitTheCredits();
            break;
        case TAct::Finish:
            FinishTheLesson();
            break;
        case TAct::Count:
            break;
        }
    }

    void PressMnemonic() {
        switch (Roll(4)) {
        case 0:
            Key(Qt::Key_O, QStringLiteral("o"), Qt::AltModifier);
            break;
        case 1:
            Key(static_cast<Qt::Key>(CyrillicDe.unicode()), QStringLiteral("д"), Qt::AltModifier);
            break;
        case 2: // the pop-up menu's letters, with or without the menu open
            Key(static_cast<Qt::Key>(CyrillicO.unicode()), QStringLiteral("о"), Qt::AltModifier);
            break;
        default:
            Key(static_cast<Qt::Key>(CyrillicO.unicode()), QStringLiteral("о"));
            break;
        }
    }

    void ClickSomewhere(Qt::MouseButton Button) {
        if (QMenu* Popup = OpenPopup(); Popup != nullptr && Chance(60)) {
            Click(Popup, QPoint(Roll(Popup->width()), Roll(Popup->height())), Button);
            return;
        }
        QWidget* Window = Credits->isVisible() && Chance(30) ? static_cast<QWidget*>(Credits) : Form;
        if (!Window->isVisible()) return;
        // The window manager hands the keyboard to a window clicked into; with a menu open the click only
        // closes it.
        if (OpenPopup() == nullptr && !Activate(Window)) return;
        // Half the clicks aim at a control, so that buttons and fields are hit often enough.
        QPoint At(Roll(Window->width()), Roll(Window->height()));
        if (Window == Form && Chance(50)) {
            const std::vector<QWidget*> Targets{Form->AnswerWholePart,   Form->AnswerNumerator,
                                                Form->AnswerDenominator, Form->OkButton,
                                                Form->NextButton,        Form->ExampleBox,
                                                Form->MessagePanel,      Form->ProgressShape(3)};
            QWidget* Target = Pick(Targets);
            At = Target->mapTo(Form, QPoint(Roll(Target->width()), Roll(Target->height())));
        }
        Click(Window, At, Button);
    }

    // Closes a pop-up menu left open, as a pupil would before doing something else.
    bool ClosePopup() {
        for (int Attempt = 0; OpenPopup() != nullptr && Attempt < 3; ++Attempt)
            if (!Key(Qt::Key_Escape, QStringLiteral("\x1b"))) return false;
        return OpenPopup() == nullptr;
    }

    // The six letters of the code word, each in either layout and either case, typed into the lesson window.
    void TypeTheCodeWord() {
        if (!ClosePopup() || !Form->isVisible() || !Activate(Form)) return;
        for (const auto& [Latin, Cyrillic] : CodeKeys) {
            QChar Letter = Chance(50) ? Latin : Cyrillic;
            if (Chance(50)) Letter = Letter.toLower();
            // The prefix grows by a matching letter; any other letter empties it; the sixth opens the
            // credits.
            const QString Before = Form->CodeWordPrefix;
            const auto Typed = static_cast<std::size_t>(Before.size());
            const bool Matches =
                Letter.toUpper() == CodeKeys[Typed].first || Letter.toUpper() == CodeKeys[Typed].second;
            const bool Opens = Matches && Typed == 5;
            const QString Expected = !Matches ? QString() : Opens ? Before : Before + CodeKeys[Typed].first;
            const bool InLesson = KeyReceiver() != nullptr && KeyReceiver()->window() == Form;
            const auto Extra = [this, Expected, Opens, InLesson, Letter]() -> std::string {
                if (!InLesson) return {};
                if (Form->CodeWordPrefix != Expected)
                    return "typing " + Str(QString(Letter)) + " left the code word's prefix \"" +
                           Str(Form->CodeWordPrefix) + "\", not \"" + Str(Expected) + "\"";
                if (Opens && !Credits->isVisible()) return "the whole code word did not open the credits";
                return {};
            };
            const QChar Upper = Letter.toUpper();
            if (!Key(static_cast<Qt::Key>(Upper.unicode()), QString(Letter), Qt::NoModifier, Extra)) return;
            if (Credits->isVisible()) return;
        }
    }

    // Opens the credits by the code word and comes back: closing them, or clicking back into the lesson.
    void VisitTheCredits() {
        if (!Credits->isVisible()) TypeTheCodeWord();
        if (!Credits->isVisible() || !Failure.empty()) return;
        if (Chance(50)) {
            PendingRoads = {TWindow::Credits, true, TRoad::CloseBox};
            Step("close the credits", {}, [this] { Credits->close(); });
            if (Form->isVisible()) Activate(Form);
        } else {
            Activate(Form);
        }
    }

    // A name of the kinds pupils paste: long ones, several lines, tabs, escapes, right-to-left letters,
    // emoji, combining marks.
    QString NameToPaste() {
        static const QString Letters = QStringLiteral("АБВЁЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюяabcxyzQW -");
        switch (Roll(8)) {
        case 0: {
            // Past what the field, the labels and the store have room for; some letters of two UTF-16 units
            // or with a mark, which the store counts as one.
            const int Length = Pick(std::vector<int>{41, 200, 300});
            QString Text;
            for (int K = 0; K < Length; ++K) {
                const int Kind = Roll(20);
                if (Kind == 0)
                    Text += QStringLiteral("\U0001F600");
                else if (Kind == 1)
                    Text += QStringLiteral("e\u0301");
                else
                    Text += Letters[Roll(static_cast<int>(Letters.size()))];
            }
            return Text;
        }
        case 1:
            return Pick(std::vector<QString>{QStringLiteral("Маша\nПетя"),
                                             QStringLiteral("Анна\r\nМария\r\n"), QStringLiteral("\nОля"),
                                             QStringLiteral("Ира\u2028Ира\u2029")});
        case 2:
            return Pick(std::vector<QString>{QStringLiteral("Маша\tПетя"), QStringLiteral("\t\tОля\t")});
        case 3:
            return Pick(std::vector<QString>{QStringLiteral("Оля\x1b[31m"),
                                             QStringLiteral("\x1b\x07Петя\x7f"),
                                             QStringLiteral("Ян\x01\x1f\u0085")});
        case 4:
            return Pick(std::vector<QString>{QStringLiteral("שרה"), QStringLiteral("مريم"),
                                             QStringLiteral("Сара \u200fשרה\u200f"),
                                             QStringLiteral("\u202eАня\u202c")});
        case 5:
            return Pick(std::vector<QString>{
                QStringLiteral("Маша \U0001F642"), QStringLiteral("\U0001F469\u200D\U0001F393Аня"),
                QStringLiteral("\U0001F1F7\U0001F1FA"), QStringLiteral("Лев\U0001F981\uFE0F")});
        case 6:
            return Pick(std::vector<QString>{QStringLiteral("Зое\u0301"), QStringLiteral("Е\u0308жик"),
                                             QStringLiteral("и\u0306\u0301\u0308ра"),
                                             QStringLiteral("\u0301Ада")});
        default:
            return QStringLiteral("Анна-Мария");
        }
    }

    void ShowForANewLesson() {
        static const std::vector<std::string> Names{"Маша", "Петя", "Анна-Мария", "Oleg", "Ёжик", "Ю"};
        Program.State.Choice.LessonNo = 1 + Roll(19);
        // The greeting passes on an odd name too, blanks for its controls.
        Program.State.Choice.PupilName = Chance(30) ? Str(Blanked(NameToPaste())) : Pick(Names);
        // Shown again with nothing else on the screen in between, or after another window took it.
        const bool SomethingElseFirst = Chance(50) || !Checked("bareshow");
        if (SomethingElseFirst && !Credits->isVisible())
            Step("another window takes the screen", {}, [this] { Credits->show(); });
        else if (SomethingElseFirst)
            Activate(Credits);
        TCommandsGiven Given;
        Given.MayStart = true;
        const TLessonRun& Lesson = Program.State.Lesson;
        const std::int32_t RunsBefore = Lesson.LessonRunCount;
        Step(
            "show the window for lesson " + std::to_string(Program.State.Choice.LessonNo), Given,
            [this, &Lesson, RunsBefore] {
                Form->show();
                (void)QTest::qWaitFor([&Lesson, RunsBefore] { return Lesson.LessonRunCount != RunsBefore; },
                                      3000);
            },
            [this, &Lesson, RunsBefore]() -> std::string {
                if (Lesson.LessonRunCount == RunsBefore)
                    return "the window was shown for a new lesson but none started";
                if (!Credits->isVisible() && QApplication::activeWindow() != Form &&
                    Checked("keyboard-after-show"))
                    return "the window was shown for a new lesson but does not have the keyboard (the active "
                           "window is " +
                           NameOf(Program.Windows, QApplication::activeWindow()) + ")";
                return {};
            });
        if (SomethingElseFirst && Credits->isVisible()) {
            Step("the other window goes", {}, [this] { Credits->hide(); });
            if (Form->isVisible()) Activate(Form);
        }
    }

    void HideAndShow() {
        if (!ClosePopup()) return;
        if (WholeProgram) {
            // The lesson window leaves only by its close box; the greeting alone brings it back.
            if (Form->isVisible()) CloseBox(TWindow::Lesson);
            return;
        }
        if (Form->isVisible()) {
            if (Chance(60))
                Step("close box", {}, [this] { Form->close(); });
            else
                Step("hide", {}, [this] { Form->hide(); });
            if (!Failure.empty()) return;
            if (Chance(40)) Pause(Roll(150));
        }
        ShowForANewLesson();
    }

    // The answer fields with an answer to the current example: right, not fully simplified, wrong, a field
    // emptied, a "+" typed; then checked, or not, in one of the ways a pupil can.
    void EnterAnAnswer() {
        if (!ClosePopup() || !Form->isVisible() || !Activate(Form)) return;
        const TMixedNumber S = Program.State.Lesson.Example.Solution;
        std::array<QString, 3> Texts{QString::number(S.Whole), QString::number(S.Num),
                                     QString::number(S.Den)};
        const int Factor = 2 + Roll(4);
        const auto Fits = [](std::int64_t Value) { return Value >= 0 && Value <= 999; };
        switch (Roll(12)) {
        case 0: // right, with the denominator ignored
            if (S.Num == 0) Texts[2] = QString::number(Roll(1000));
            break;
        case 1:
        case 2: // not reduced
            if (S.Num != 0 && Fits(std::int64_t{S.Num} * Factor) && Fits(std::int64_t{S.Den} * Factor)) {
                Texts[1] = QString::number(S.Num * Factor);
                Texts[2] = QString::number(S.Den * Factor);
            }
            break;
        case 3:
        case 4: { // the whole part not extracted, and perhaps not reduced either
            const std::int64_t Num = std::int64_t{S.Whole} * S.Den + S.Num;
            const int By = Chance(50) ? 1 : Factor;
            if (S.Whole > 0 && Fits(Num * By) && Fits(std::int64_t{S.Den} * By)) {
                Texts[0] = QString::number(Chance(70) ? 0 : S.Whole - 1);
                Texts[1] = QString::number(Texts[0] == QStringLiteral("0") ? Num * By : (S.Den + S.Num) * By);
                Texts[2] = QString::number(S.Den * By);
            }
            break;
        }
        case 5:
        case 6: { // wrong by one somewhere
            const auto Field = static_cast<std::size_t>(Roll(3));
            Texts[Field] = QString::number(Texts[Field].toInt() + 1);
            break;
        }
        case 7: // a zero denominator
            Texts[1] = QString::number(1 + Roll(9));
            Texts[2] = QStringLiteral("0");
            break;
        case 8: // a field emptied
            Texts[static_cast<std::size_t>(Roll(3))] = QString();
            break;
        case 9: // a sign before the digits
            if (!Skipped(TAct::Plus)) Texts[static_cast<std::size_t>(Roll(3))].prepend(u'+');
            break;
        default: // right
            break;
        }
        const std::array<TSpinEdit*, 3> Fields{Form->AnswerWholePart, Form->AnswerNumerator,
                                               Form->AnswerDenominator};
        for (std::size_t Index = 0; Index < 3; ++Index) {
            if (Index > 0 && Chance(30)) {
                if (!Key(Qt::Key_Tab, QStringLiteral("\t"))) return;
            } else if (!ClickOn(Fields[Index])) {
                return;
            }
            if (Texts[Index].isEmpty()) {
                if (!Key(Qt::Key_Backspace, QStringLiteral("\b"))) return;
            } else if (!Type(Texts[Index])) {
                return;
            }
        }
        SubmitAnswer();
    }

    void SubmitAnswer() {
        switch (Roll(8)) {
        case 0:
        case 1:
        case 5:
            Key(Qt::Key_Return, QStringLiteral("\r"));
            break;
        case 2:
            if (Skipped(TAct::Mnemonic))
                ClickOn(Form->OkButton);
            else
                Key(Qt::Key_O, QStringLiteral("o"), Qt::AltModifier);
            break;
        case 3:
            ClickOn(Form->OkButton);
            break;
        case 4:
        case 6: // the pop-up menu's OK, by a click or by its letter
            if (ClickOn(Form->ExampleBox, Qt::RightButton) && OpenPopup() == Form->ContextMenu) {
                if (Chance(50))
                    Click(Form->ContextMenu, Form->ContextMenu->actionGeometry(Form->ContextOkItem).center(),
                          Qt::LeftButton);
                else
                    Key(static_cast<Qt::Key>(CyrillicO.unicode()), QStringLiteral("о"));
            }
            break;
        default: // left for later
            break;
        }
    }

    // Drives the lesson to its end by right answers, whatever state the monkey left it in.
    void FinishTheLesson() {
        if (!ClosePopup()) return;
        if (Credits->isVisible()) {
            PendingRoads = {TWindow::Credits, true, TRoad::CloseBox};
            Step("close the credits", {}, [this] { Credits->close(); });
        }
        if (!Form->isVisible() && WholeProgram) return;
        if (!Form->isVisible()) ShowForANewLesson();
        if (!Failure.empty() || !Activate(Form)) return;
        const TLessonRun& Lesson = Program.State.Lesson;
        if (Lesson.Step == TLessonStep::Starting) {
            Step("wait for the first example", {}, [&Lesson] {
                (void)QTest::qWaitFor([&Lesson] { return Lesson.Step != TLessonStep::Starting; }, 3000);
            });
            if (Lesson.Step == TLessonStep::Starting && Failure.empty())
                Failure = "mix " + std::string(Mix.Name) + ", seed " + std::to_string(Seed) +
                          ": the first example never came";
        }
        for (int Attempt = 0; Failure.empty() && Form->isVisible() && Attempt < 40; ++Attempt) {
            if (Lesson.Step == TLessonStep::Awaiting) {
                const TMixedNumber S = Lesson.Example.Solution;
                if (S.Whole < 0 || S.Whole > 999 || S.Num < 0 || S.Num > 999 || S.Den < 1 || S.Den > 999) {
                    Step(
                        "look at the example", {}, [] {},
                        [S] {
                            return "the answer " + std::to_string(S.Whole) + " " + std::to_string(S.Num) +
                                   "/" + std::to_string(S.Den) + " does not fit the answer fields";
                        });
                    return;
                }
                const std::array<TSpinEdit*, 3> Fields{Form->AnswerWholePart, Form->AnswerNumerator,
                                                       Form->AnswerDenominator};
                const int Values[] = {S.Whole, S.Num, S.Den};
                for (std::size_t Index = 0; Index < 3; ++Index)
                    if (!ClickOn(Fields[Index]) || !Type(QString::number(Values[Index]))) return;
                Key(Qt::Key_Return, QStringLiteral("\r"));
            } else if (Lesson.Step == TLessonStep::Solved) {
                if (QApplication::focusWidget() == Form->NextButton)
                    Key(Qt::Key_Return, QStringLiteral("\r"));
                else
                    ClickOn(Form->NextButton);
            } else {
                break;
            }
        }
        if (Failure.empty() && (Lesson.Step != TLessonStep::Over || Form->isVisible()))
            Step(
                "look at the lesson", {}, [] {},
                [] { return std::string("right answers did not finish the lesson"); });
    }

    // ---- the whole program

    std::string RunTheProgram() {
        while (Failure.empty() && Steps < Settings.Actions && !ProgramEnded()) ActInTheProgram();
        // Once ended, it stays ended: nothing comes back on the next turns of the event loop.
        if (Failure.empty() && ProgramEnded()) Pause(Roll(60));
        PrintTally();
        const TProgramOracle::TTally& Roads = ProgramOracle->Tally();
        std::printf("  %d results stored; roads:", Roads.Stored);
        static const char* const RoadNames[] = {"start",   "about",  "exit",  "ok",    "close",  "summary",
                                                "credits", "repeat", "other", "marks", "finish", "cross"};
        for (std::size_t Road = 0; Road < Roads.Roads.size(); ++Road)
            std::printf(" %s %d", RoadNames[Road], Roads.Roads[Road]);
        std::printf("%s\n", ProgramEnded() ? "; the program ended" : "");
        return Failure;
    }

    std::vector<TWindow> VisibleWindows() const {
        std::vector<TWindow> Visible;
        for (std::size_t K = 0; K < WindowCount; ++K)
            if (FormOf(Program.Windows, static_cast<TWindow>(K))->isVisible())
                Visible.push_back(static_cast<TWindow>(K));
        return Visible;
    }

    void ActInTheProgram() {
        const std::vector<TWindow> Visible = VisibleWindows();
        if (Visible.empty()) {
            Pause(Roll(100));
            return;
        }
        TWindow Front = WindowOfWidget(Program.Windows, QApplication::activeWindow());
        // The pop-up menus of the title and the lesson window are acted on as the pupil finds them; any
        // other menu (a text box's own, say) is closed first, as it is before turning to another window.
        if (QWidget* Popup = QApplication::activePopupWidget();
            Popup != nullptr && !(Front == TWindow::Title && Popup == Program.Windows.Title->ContextMenu) &&
            !(Front == TWindow::Lesson && Popup == Form->ContextMenu) && !ClosePopup())
            return;
        const bool InFront = std::find(Visible.begin(), Visible.end(), Front) != Visible.end();
        if (!InFront || Chance(8)) {
            // The window manager gives the keyboard to the window clicked into.
            Front = Pick(Visible);
            if (QApplication::activePopupWidget() != nullptr && !ClosePopup()) return;
            if (!Activate(FormOf(Program.Windows, Front))) return;
        }
        switch (Front) {
        case TWindow::Title:
            ActOnTheTitle();
            break;
        case TWindow::Chooser:
            ActOnTheChooser();
            break;
        case TWindow::Greeting:
            ActOnTheGreeting();
            break;
        case TWindow::Lesson:
            Act(ChooseAct());
            break;
        case TWindow::Summary:
        case TWindow::Results:
        case TWindow::Restart:
            ActOnTheChoices(Front);
            break;
        case TWindow::About:
            ActOnTheAbout();
            break;
        case TWindow::Credits:
            if (Chance(50))
                CloseBox(TWindow::Credits);
            else
                Noise(TWindow::Credits);
            break;
        case TWindow::None:
            break;
        }
    }

    // The road an action must take, or none, for the next step.
    void Expect(TWindow To, std::optional<TRoad> Road) {
        PendingRoads = {};
        PendingRoads.To = To;
        PendingRoads.Must = Road;
        PendingRoads.MustStay = !Road;
    }

    bool CloseBox(TWindow Which) {
        PendingRoads = {Which, true, TRoad::CloseBox};
        TForm* Window = FormOf(Program.Windows, Which);
        return Step(std::string("close box of ") + WindowName(Which), {}, [Window] { Window->close(); });
    }

    // A real double click: press, release, the double-click event and its release.
    bool DoubleClickOn(QWidget* Target, QPoint At) {
        return Step("double click on " + NameOf(Program.Windows, Target), {}, [Target, At] {
            QTest::mouseClick(Target, Qt::LeftButton, {}, At);
            QTest::mouseDClick(Target, Qt::LeftButton, {}, At);
            QTest::mouseRelease(Target, Qt::LeftButton, {}, At);
        });
    }

    // On a radio button's round indicator, which takes every click.
    bool ClickOnChoice(QWidget* Button) {
        return Click(Button->window(), Button->mapTo(Button->window(), OnIndicator(Button)), Qt::LeftButton);
    }

    // Whatever a pupil may press or click that no other action aims at: the checks allow any road of the
    // window but its close box.
    void Noise(TWindow Which) {
        TForm* Window = FormOf(Program.Windows, Which);
        if (Chance(50)) {
            const QPoint At(Roll(Window->width()), Roll(Window->height()));
            // A scroll bar's own menu runs a loop of its own until it is closed, which no action here can
            // reach.
            const QWidget* Hit = Window->childAt(At);
            const bool OnScrollBar =
                Hit != nullptr && (qobject_cast<const QScrollBar*>(Hit) != nullptr ||
                                   qobject_cast<const QScrollBar*>(Hit->parentWidget()) != nullptr);
            Click(Window, At, Chance(85) || OnScrollBar ? Qt::LeftButton : Qt::RightButton);
            return;
        }
        switch (Roll(8)) {
        case 0:
            Key(Qt::Key_Return, QStringLiteral("\r"));
            break;
        case 1:
            Key(Qt::Key_Space, QStringLiteral(" "));
            break;
        case 2:
            Key(Qt::Key_Tab, QStringLiteral("\t"));
            break;
        case 3:
            Key(Qt::Key_Escape, QStringLiteral("\x1b"));
            break;
        default:
            Character(QStringLiteral("0123456789abcxyzабвгдоСОВ")[Roll(25)]);
            break;
        }
    }

    void ActOnTheTitle() {
        TTitleWindow* T = Program.Windows.Title;
        if (QMenu* Popup = OpenPopup(); Popup == T->ContextMenu) {
            const int Choice = Roll(10);
            if (Choice < 4) {
                QAction* Item = Pick(
                    std::vector<QAction*>{T->ContextStartItem, T->ContextSeparator, T->ContextAboutItem});
                Expect(TWindow::Title, Item == T->ContextStartItem   ? std::optional(TRoad::Start)
                                       : Item == T->ContextAboutItem ? std::optional(TRoad::About)
                                                                     : std::nullopt);
                Click(Popup, Popup->actionGeometry(Item).center(), Qt::LeftButton);
            } else if (Choice < 7) {
                const bool Start = Chance(50);
                Expect(TWindow::Title, Start ? TRoad::Start : TRoad::About);
                Character(Start ? QChar(u'\u0441') : QChar(u'\u043e'));
            } else {
                Expect(TWindow::Title, std::nullopt);
                Key(Qt::Key_Escape, QStringLiteral("\x1b"));
            }
            return;
        }
        const auto Alt = [this](QChar Letter, std::optional<TRoad> Road) {
            Expect(TWindow::Title, Road);
            Key(static_cast<Qt::Key>(Letter.toUpper().unicode()), QString(Letter), Qt::AltModifier);
        };
        const auto MenuItem = [this, T](QAction* Item, TRoad Road) {
            Expect(TWindow::Title, Road);
            Click(T, T->MenuBar->mapTo(T, T->MenuBar->actionGeometry(Item).center()), Qt::LeftButton);
        };
        switch (Roll(20)) {
        case 0:
        case 1:
        case 2:
            Expect(TWindow::Title, TRoad::Start);
            ClickOn(T->StartButton);
            break;
        case 3:
            Alt(u'\u0441', TRoad::Start); // С
            break;
        case 4:
        case 5:
            Alt(u'\u043e', TRoad::About); // О
            break;
        case 6:
            if (Chance(30)) Alt(u'\u0432', TRoad::Exit); // В
            break;
        case 7:
            MenuItem(T->StartItem, TRoad::Start);
            break;
        case 8:
        case 9:
            MenuItem(T->AboutItem, TRoad::About);
            break;
        case 10:
            if (Chance(30)) MenuItem(T->ExitItem, TRoad::Exit);
            break;
        case 11:
        case 12:
        case 13:
            Expect(TWindow::Title, std::nullopt);
            Click(T, QPoint(Roll(T->width()), Roll(T->height())), Qt::RightButton);
            break;
        case 14:
            if (Chance(30)) CloseBox(TWindow::Title);
            break;
        default:
            Noise(TWindow::Title);
            break;
        }
    }

    void ActOnTheChooser() {
        TChooserWindow* C = Program.Windows.Chooser;
        const auto OkIfEnabled = [C] {
            return C->StartButton->isEnabled() ? std::optional(TRoad::Ok) : std::nullopt;
        };
        switch (Roll(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            Expect(TWindow::Chooser, std::nullopt);
            ClickOnChoice(C->TopicButton(1 + Roll(7)));
            break;
        case 5:
        case 6:
        case 7:
        case 8:
            Expect(TWindow::Chooser, std::nullopt);
            ClickOnChoice(C->LessonButton(1 + Roll(5)));
            break;
        case 9:
        case 10: {
            TRadioButton* Button = C->LessonButton(1 + Roll(5));
            // The first click picks the lesson, the second starts it, but only on an enabled button.
            Expect(TWindow::Chooser, Button->isEnabled() ? std::optional(TRoad::Ok) : std::nullopt);
            DoubleClickOn(Button, OnIndicator(Button));
            break;
        }
        case 11:
        case 12:
            Expect(TWindow::Chooser, OkIfEnabled());
            ClickOn(C->StartButton);
            break;
        case 13:
            Expect(TWindow::Chooser, OkIfEnabled());
            Key(Qt::Key_Return, QStringLiteral("\r"));
            break;
        case 14:
            if (Chance(40)) CloseBox(TWindow::Chooser);
            break;
        default:
            Noise(TWindow::Chooser);
            break;
        }
    }

    void ActOnTheGreeting() {
        TGreetingWindow* G = Program.Windows.Greeting;
        static const QString Letters = QStringLiteral("АБВЁЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюяabcxyzQW -");
        const auto OkIfEnabled = [G] {
            return G->OkButton->isEnabled() ? std::optional(TRoad::Ok) : std::nullopt;
        };
        switch (Roll(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: {
            const int Count = 1 + Roll(4);
            for (int K = 0; K < Count && Failure.empty(); ++K) {
                Expect(TWindow::Greeting, std::nullopt);
                Character(Letters[Roll(static_cast<int>(Letters.size()))]);
            }
            break;
        }
        case 6: {
            // Pasted, by the keyboard or by the field's own command; whatever came, the field shows the name
            // without its controls.
            const QString Text = NameToPaste();
            const auto Shown = [G]() -> std::string {
                const QString Name = G->NameField->text();
                if (std::any_of(Name.begin(), Name.end(), IsControl))
                    return "the name field holds a control character: \"" + Spelt(Name) + "\"";
                return {};
            };
            Expect(TWindow::Greeting, std::nullopt);
            if (Chance(50)) {
                QGuiApplication::clipboard()->setText(Text);
                Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier, Shown);
            } else {
                Step(
                    "paste \"" + Spelt(Text) + "\" into the name field", {},
                    [G, Text] { G->NameField->insert(Text); }, Shown);
            }
            break;
        }
        case 7:
            Expect(TWindow::Greeting, std::nullopt);
            Key(Qt::Key_Backspace, QStringLiteral("\b"));
            break;
        case 8:
        case 9:
        case 10:
            Expect(TWindow::Greeting, OkIfEnabled());
            ClickOn(G->OkButton);
            break;
        case 11:
        case 12:
            Expect(TWindow::Greeting, OkIfEnabled());
            Key(Qt::Key_Return, QStringLiteral("\r"));
            break;
        case 13:
            Expect(TWindow::Greeting, std::nullopt);
            ClickOn(G->NameField);
            break;
        case 14:
            if (Chance(40)) CloseBox(TWindow::Greeting);
            break;
        default:
            Noise(TWindow::Greeting);
            break;
        }
    }

    // The summary, the results window and the continue dialog: choices, their OK, double clicks.
    void ActOnTheChoices(TWindow Which) {
        std::vector<TRadioButton*> Choices;
        std::vector<TRoad> RoadsOf{TRoad::Repeat, TRoad::Other, TRoad::Marks, TRoad::Finish};
        TBitBtn* Ok = nullptr;
        if (Which == TWindow::Summary) {
            TSummaryWindow* W = Program.Windows.Summary;
            Choices = {W->WhatNext->Choice(TWhatNext::Repeat), W->WhatNext->Choice(TWhatNext::OtherLesson),
                       W->WhatNext->Choice(TWhatNext::Marks), W->WhatNext->Choice(TWhatNext::End)};
            Ok = W->WhatNext->OkButton;
        } else if (Which == TWindow::Restart) {
            TContinueDialog* W = Program.Windows.Continue;
            Choices = {W->WhatNext->Choice(TWhatNext::Repeat), W->WhatNext->Choice(TWhatNext::OtherLesson),
                       W->WhatNext->Choice(TWhatNext::Marks), W->WhatNext->Choice(TWhatNext::End)};
            Ok = W->WhatNext->OkButton;
        } else {
            TResultsWindow* W = Program.Windows.Results;
            Choices = {W->WhatNext->Choice(TWhatNext::Repeat), W->WhatNext->Choice(TWhatNext::OtherLesson),
                       W->WhatNext->Choice(TWhatNext::End)};
            RoadsOf = {TRoad::Repeat, TRoad::Other, TRoad::Finish};
            Ok = W->WhatNext->OkButton;
        }
        // Finishing ends the run, so it comes seldom.
        const auto Last = static_cast<int>(Choices.size()) - 1;
        const auto K = static_cast<std::size_t>(Chance(97) ? Roll(Last) : Last);
        const auto Chosen = [&]() -> std::optional<TRoad> {
            if (!Ok->isEnabled()) return std::nullopt;
            for (std::size_t Choice = 0; Choice < Choices.size(); ++Choice)
                if (Choices[Choice]->isChecked() && Choices[Choice]->isEnabled()) return RoadsOf[Choice];
            return std::nullopt;
        };
        switch (Roll(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            Expect(Which, std::nullopt);
            ClickOnChoice(Choices[K]);
            break;
        case 6:
        case 7:
            Expect(Which, Choices[K]->isEnabled() ? std::optional(RoadsOf[K]) : std::nullopt);
            DoubleClickOn(Choices[K], OnIndicator(Choices[K]));
            break;
        case 8:
        case 9:
        case 10:
        case 11:
            Expect(Which, Chosen());
            ClickOn(Ok);
            break;
        case 12:
        case 13:
            Expect(Which, Chosen());
            Key(Qt::Key_Return, QStringLiteral("\r"));
            break;
        case 14:
            if (Chance(8)) CloseBox(Which);
            break;
        default:
            Noise(Which);
            break;
        }
    }

    void ActOnTheAbout() {
        TAboutWindow* A = Program.Windows.About;
        switch (Roll(6)) {
        case 0:
        case 1:
            Expect(TWindow::About, TRoad::Cross);
            ClickOn(A->CloseButton);
            break;
        case 2:
            // The window gives its cross the keyboard when it is shown.
            Expect(TWindow::About, QApplication::focusWidget() == A->CloseButton ? std::optional(TRoad::Cross)
                                                                                 : std::nullopt);
            if (Chance(50))
                Key(Qt::Key_Return, QStringLiteral("\r"));
            else
                Key(Qt::Key_Space, QStringLiteral(" "));
            break;
        default:
            Noise(TWindow::About);
            break;
        }
    }

    const TMix& Mix;
    const TSettings& Settings;
    const std::uint32_t Seed;
    const bool WholeProgram;
    std::mt19937 Dice;
    // Ended with the run, after the oracles that watch it.
    const TStartedProgram Started;
    TProgram& Program = Started.Program;
    TLessonWindow* Form = nullptr;
    TCreditsWindow* Credits = nullptr;
    std::unique_ptr<TLessonOracle> Oracle;
    std::unique_ptr<TProgramOracle> ProgramOracle;
    // What the next step is given to and must do, set by the action that takes it.
    TRoadsGiven PendingRoads;
    int Steps = 0;
    std::deque<std::string> Recent;
    std::string Failure;
};

class Monkey : public testing::TestWithParam<TMix> {};

TEST_P(Monkey, EveryActionLeavesALawfulLesson) {
    const TSettings Settings = ReadSettings();
    ASSERT_TRUE(Settings.Unknown.empty()) << "ZORBALIT_MONKEY_SKIP names nothing called " << Settings.Unknown;
    const auto Start = std::chrono::steady_clock::now();
    const auto Elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    };
    std::uint32_t Seed = Settings.Seed;
    int Runs = 0;
    do {
        // Printed first, so that even a crash tells which seed to replay.
        std::printf("monkey %s: seed %u, %d actions, screen %dx%d\n", GetParam().Name, Seed, Settings.Actions,
                    ScreenWidth(), ScreenHeight());
        std::fflush(stdout);
        const std::string Failure = TMonkey(GetParam(), Settings, Seed).Run();
        ASSERT_TRUE(Failure.empty()) << Failure;
        ++Seed;
        ++Runs;
    } while (Elapsed() < Settings.Seconds);
    std::printf("monkey %s: %d runs in %.1f s\n", GetParam().Name, Runs, Elapsed());
}

// The whole program from its start: every window, its commands and its close box, until the program ends
// or the actions run out; then the next seed, until the run has taken its actions (and its time).
TEST(ProgramMonkey, EveryActionLeavesALawfulProgram) {
    TSettings Settings = ReadSettings();
    // A lesson takes some ninety actions, and the table drops its oldest row only from the eleventh on.
    if (std::getenv("ZORBALIT_MONKEY_ACTIONS") == nullptr) Settings.Actions = 1200;
    ASSERT_TRUE(Settings.Unknown.empty()) << "ZORBALIT_MONKEY_SKIP names nothing called " << Settings.Unknown;
    const auto Start = std::chrono::steady_clock::now();
    const auto Elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    };
    std::uint32_t Seed = Settings.Seed;
    int Runs = 0, Actions = 0;
    do {
        std::printf("monkey Program: seed %u, up to %d actions, screen %dx%d\n", Seed, Settings.Actions,
                    ScreenWidth(), ScreenHeight());
        std::fflush(stdout);
        TMonkey Monkey(ProgramMix, Settings, Seed, true);
        const std::string Failure = Monkey.Run();
        ASSERT_TRUE(Failure.empty()) << Failure;
        Actions += Monkey.StepsTaken();
        ++Seed;
        ++Runs;
    } while (Actions < Settings.Actions || Elapsed() < Settings.Seconds);
    std::printf("monkey Program: %d runs, %d actions in %.1f s\n", Runs, Actions, Elapsed());
}

INSTANTIATE_TEST_SUITE_P(Mixes, Monkey, testing::ValuesIn(Mixes),
                         [](const testing::TestParamInfo<TMix>& Info) {
                             return std::string(Info.param.Name);
                         });

} // namespace
