/*
 * Builds a group of radio buttons from the ways it is given and leads from the host window to the
 * chosen place. The constructor makes and connects the buttons; LayOut then gives them fonts,
 * sizes and positions. A choice enables OK, and OK or a double click goes through OnOkClicked to
 * Follow, which changes windows or ends the program. Choices ties each way to its button, and
 * lookup, layout and the OK handler all walk through it.
 */
#include "results/WhatNextPanel.h"

#include "results/Rounding.h"
#include "toolkit/Navigation.h"
#include "toolkit/Program.h"
#include "toolkit/Screen.h"

#include <algorithm>

namespace {

QString CaptionOf(TWhatNext Way) {
    switch (Way) {
    case TWhatNext::Repeat:
        return QStringLiteral("повторить урок");
    case TWhatNext::OtherLesson:
        return QStringLiteral("перейти к другому уроку");
    case TWhatNext::Marks:
        return QStringLiteral("вывести оценки");
    case TWhatNext::End:
        return QStringLiteral("закончить работу");
    }
    return {};
}

// A road the window was not given leads nowhere.
TForm* WindowOf(const std::function<TForm*()>& Road) {
    // Calling an empty std::function throws, so it is tested first. A road may itself return null,
    // so ShowInstead can be handed null either way.
    return Road ? Road() : nullptr;
}

} // namespace

TWhatNextPanel::TWhatNextPanel(TForm& Window, const QString& Caption, std::initializer_list<TWhatNext> Ways,
                               TWhatNextRoads WhereTheyLead)
    : TPanel(Window.Client()), Host(Window), Roads(std::move(WhereTheyLead)) {
    setObjectName(QStringLiteral("Panel2"));
    Group = Named(new TGroupBox(this, Caption), "GroupBox1");
    Group->SetCaptionColour(Colours::Purple);
    Group->SetColour(Colours::ButtonFace());
    FillWith(Group);
    for (TWhatNext Way : Ways) {
        auto* Button = new TRadioButton(Group, CaptionOf(Way));
        // The number is the position in this panel, taken before the button is stored, not the
        // value of Way: with only OtherLesson and End offered, End is RadioButton2.
        Named(Button, QStringLiteral("RadioButton%1").arg(static_cast<int>(Choices.size()) + 1));
        Button->SetFontColour(Colours::Navy);
        Choices.emplace_back(Way, Button);
    }
    OkButton = Named(new TBitBtn(Group, TBitBtnKind::OK, QStringLiteral("&OK")), "BitBtn2");
    OkButton->setEnabled(false);
    MeasuringLabel = Named(new TLabel(Group), "Label8");
    MeasuringLabel->hide();
    Host.SetDefaultButton(OkButton);

    for (const auto& [Way, Button] : Choices) {
        connect(Button, &TRadioButton::Chosen, this, &TWhatNextPanel::OnChoiceMade);
        connect(Button, &TRadioButton::DoubleClick, this, &TWhatNextPanel::OnOkClicked);
    }
    connect(OkButton, &QPushButton::clicked, this, &TWhatNextPanel::OnOkClicked);
}

TRadioButton* TWhatNextPanel::Choice(TWhatNext Way) const {
    for (const auto& [Offered, Button] : Choices)
        if (Offered == Way) return Button;
    return nullptr;
}

void TWhatNextPanel::SetEnabled(TWhatNext Way, bool Enabled) {
    if (TRadioButton* Button = Choice(Way)) Button->setEnabled(Enabled);
}

void TWhatNextPanel::SizeToCaption(TRadioButton* Button) {
    MeasuringLabel->setFont(Button->font());
    MeasuringLabel->SetCaption(Button->text());
    // A caption measured at 100 gives 120, but a size hint of 126 would win. The button's font
    // must be set before this call, because the measuring label copies it.
    Button->resize(std::max(MeasuringLabel->width() * 12 / 10, Button->sizeHint().width()),
                   MeasuringLabel->height());
}

void TWhatNextPanel::LayOut(int BaseFontSize) {
    const int Size = BaseFontSize * 5 / 6;
    MeasuringLabel->setFont(MakeFont(TimesNewRoman, Size));
    Group->setFont(MakeFont(TimesNewRoman, Size));
    for (const auto& [Way, Button] : Choices) {
        Button->setFont(MakeFont(TimesNewRoman, Size));
        SizeToCaption(Button);
    }
    OkButton->setFont(MakeFont(MsSansSerif, Size, true));
    OkButton->resize(OkButton->sizeHint());

    // In lines of the choices' font: the choices stand a line and a half apart, the first a line and a half
    // down, clear of the group's caption, indented by half the OK button; OK is centred in the room below
    // them, which is three lines and twice its height more than one line for each choice.
    const int Line = MeasuringLabel->height();
    // With three choices, a line of 20, an OK button of 80 by 30 and a widest choice of 200, the
    // choices stand at x 40 and y 30, 60 and 90. The last ends at 110, the panel becomes 280 by
    // 180, and OK goes to 100, 130.
    const int Left = Nearest(0.5 * OkButton->width());
    const int Count = static_cast<int>(Choices.size());
    int Widest = 0, LastBottom = 0;
    for (int K = 1; K <= Count; ++K) {
        TRadioButton* Button = Choices[static_cast<std::size_t>(K - 1)].second;
        Button->move(Left, Nearest(1.5 * K * Line));
        Widest = std::max(Widest, Button->width());
        LastBottom = Button->y() + Button->height();
    }
    const int Height = (Count + 3) * Line + 2 * OkButton->height();
    const int Width = Widest + OkButton->width();
    OkButton->move((Width - OkButton->width()) / 2,
                   LastBottom + (Height - LastBottom - OkButton->height()) / 2);
    SetBounds(x(), y(), Width, Height);
}

void TWhatNextPanel::AskAnew() {
    OkButton->setEnabled(false);
    UncheckRadioButtons(Group);
}

// The enabled state is not looked at here; OnOkClicked tests it before calling.
void TWhatNextPanel::Follow(TWhatNext Way) {
    switch (Way) {
    case TWhatNext::Repeat:
        ShowInstead(&Host, WindowOf(Roads.Greeting));
        break;
    case TWhatNext::OtherLesson:
        ShowInstead(&Host, WindowOf(Roads.Chooser));
        break;
    case TWhatNext::Marks:
        ShowInstead(&Host, WindowOf(Roads.Results));
        break;
    case TWhatNext::End:
        EndProgram();
        break;
    }
}

void TWhatNextPanel::OnChoiceMade() {
    OkButton->setEnabled(true);
}

void TWhatNextPanel::OnOkClicked() {
    for (const auto& [Way, Button] : Choices)
        if (Button->isChecked()) {
            // A checked but disabled choice ends the search without going anywhere; with nothing
            // checked the loop runs out and the window stays.
            if (Button->isEnabled()) Follow(Way);
            return;
        }
}
