#pragma once
// The three windows after a lesson, in the whole program: the way a pupil gives each of their choices, the
// rows of where every choice leads, and the moves between windows that set a test up.

#include "support/ProgramFixture.h"

#include "toolkit/Navigation.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// How a pupil gives a choice.
enum class TInput { ClickAndOk, DoubleClick, Keys };

inline std::string InputName(TInput Input) {
    switch (Input) {
    case TInput::ClickAndOk:
        return "ClickAndOk";
    case TInput::DoubleClick:
        return "DoubleClick";
    case TInput::Keys:
        return "Keys";
    }
    return {};
}

class AfterLesson : public ProgramFixture {
  protected:
    // One window of the program, open, handing over to another: the next shown first, then this one hidden.
    static void Go(TForm* From, TForm* To) {
        ASSERT_TRUE(From->isVisible());
        ShowInstead(From, To);
        WaitActive(To);
    }
    // The close box of a window that offers the continue dialog instead of ending the program.
    void CloseInto(TForm* Window) {
        ASSERT_TRUE(Window->isVisible());
        Window->close();
        WaitActive(Continue);
    }
    // Gives the choice Button of Window by Input: a click and then OK, a double click, or Space and Enter.
    static void Choose(TForm* Window, TRadioButton* Button, TBitBtn* Ok, TInput Input) {
        switch (Input) {
        case TInput::ClickAndOk:
            ClickChoice(Button);
            EXPECT_TRUE(Ok->isEnabled());
            EXPECT_TRUE(Window->isVisible()) << "a click only chooses";
            Click(Ok);
            break;
        case TInput::DoubleClick:
            DoubleClickChoice(Button);
            break;
        case TInput::Keys:
            Button->setFocus();
            QTest::keyClick(Button, Qt::Key_Space);
            QTest::keyClick(Button, Qt::Key_Return);
            break;
        }
    }
};

inline std::string WayName(TWhatNext Way) {
    switch (Way) {
    case TWhatNext::Repeat:
        return "Repeat";
    case TWhatNext::OtherLesson:
        return "OtherLesson";
    case TWhatNext::Marks:
        return "Marks";
    case TWhatNext::End:
        return "End";
    }
    return {};
}

// A row of a window's ways on: its choice, how it is given, the windows visible afterwards, and whether the
// program ends.
struct TChoiceRow {
    TWhatNext Way;
    TInput Input;
    const char* Shown;
    bool Ends;
};

inline std::ostream& operator<<(std::ostream& Out, const TChoiceRow& Row) {
    return Out << WayName(Row.Way) << " by " << InputName(Row.Input);
}

// Every choice a window offers by every input; each with the windows it leads to, "" where it ends the
// program.
inline std::vector<TChoiceRow> ChoiceRows(std::initializer_list<std::pair<TWhatNext, const char*>> Shown) {
    std::vector<TChoiceRow> Rows;
    for (TInput Input : {TInput::ClickAndOk, TInput::DoubleClick, TInput::Keys})
        for (const auto& [Way, Windows] : Shown) Rows.push_back({Way, Input, Windows, *Windows == '\0'});
    return Rows;
}

inline std::string ChoiceRowName(const testing::TestParamInfo<TChoiceRow>& Info) {
    return WayName(Info.param.Way) + "_" + InputName(Info.param.Input);
}
