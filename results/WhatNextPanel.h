#pragma once
// The ways on from the summary, the results window and the continue dialog: one panel with the choices
// under their group caption, the OK button that follows the chosen one, and where each choice leads.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

enum class TWhatNext {
    Repeat,      // повторить урок: the greeting of the same lesson
    OtherLesson, // перейти к другому уроку: the chooser
    Marks,       // вывести оценки: the results window
    End,         // закончить работу: the end of the program
};

// The windows the choices lead to. Program start hands them to the window the panel is in only after every
// window is made, so the panel asks for them when a choice is followed, not when it is made.
struct TWhatNextRoads {
    std::function<TForm*()> Greeting, Chooser, Results;
};

// Named Panel2 and filled by its group GroupBox1, which holds the choices RadioButton1.. top to bottom, the
// OK button BitBtn2 and the measuring label Label8: tests, tools and screen-reader checks find them so.
class TWhatNextPanel final : public TPanel {
  public:
    // In Window's client area, captioned Caption, offering Ways top to bottom, each enabled. OK is the
    // window's default button and waits for a choice.
    TWhatNextPanel(TForm& Window, const QString& Caption, std::initializer_list<TWhatNext> Ways,
                   TWhatNextRoads WhereTheyLead);

    // The choice for Way; null where the panel does not offer it.
    TRadioButton* Choice(TWhatNext Way) const;
    // A disabled choice greys out and leads nowhere, also when it was made before it was disabled.
    void SetEnabled(TWhatNext Way, bool Enabled);

    // The choices and OK in their fonts from the base font size, each choice as wide as its caption needs,
    // placed, and the panel sized round them; the window only places the panel.
    void LayOut(int BaseFontSize);

    // No choice made and OK waiting for one: every activation of a window asks anew.
    void AskAnew();

    // Goes where Way leads, from the window the panel is in, whether or not the panel offers it.
    void Follow(TWhatNext Way);

    TGroupBox* Group;
    TBitBtn* OkButton;
    // Measures captions in the choices' font; never shown.
    TLabel* MeasuringLabel;

  private:
    // A choice made enables OK.
    void OnChoiceMade();
    // OK, or a double click on a choice, which is the choice and OK at once.
    void OnOkClicked();
    // 12/10 of the caption's width in the measuring label's font, and the caption's height. Where that
    // leaves the round indicator too little room, as with short captions in small fonts, the button takes
    // the width it needs to show its whole caption.
    void SizeToCaption(TRadioButton* Button);

    TForm& Host;
    TWhatNextRoads Roads;
    // Top to bottom.
    std::vector<std::pair<TWhatNext, TRadioButton*>> Choices;
};
