/*
 * Builds and measures the parts of a window that asks how to go on. A window creates its group,
 * choices, OK button and measuring label, then sets their font; sizing sends each caption through
 * the one hidden label, whose height afterwards serves the windows as their unit of layout.
 */
#include "results/ChoiceParts.h"

#include "toolkit/Screen.h"

#include <algorithm>
#include <cmath>

int Nearest(double X) {
    const double Down = std::floor(X);
    const double Rest = X - Down;
    double Rounded = Rest < 0.5 ? Down : Down + 1;
    // A half goes to the even side, also below zero: 2.5 gives 2, 3.5 gives 4 and -2.5, with Down
    // = -3, gives -2.
    if (Rest == 0.5) Rounded = std::fmod(Down, 2.0) == 0 ? Down : Down + 1;
    return static_cast<int>(Rounded);
}

TGroupBox* MakeChoiceGroup(QWidget* Parent, const char* Name, const QString& Caption) {
    auto* Group = Named(new TGroupBox(Parent, Caption), Name);
    Group->SetCaptionColour(Colours::Purple);
    Group->SetColour(Colours::ButtonFace());
    return Group;
}

TRadioButton* MakeChoice(QWidget* Group, const char* Name, const QString& Caption) {
    auto* Button = Named(new TRadioButton(Group, Caption), Name);
    Button->SetFontColour(Colours::Navy);
    return Button;
}

TBitBtn* MakeOkButton(QWidget* Group, const char* Name) {
    auto* Button = Named(new TBitBtn(Group, TBitBtnKind::OK, QStringLiteral("&OK")), Name);
    Button->setEnabled(false);
    return Button;
}

TLabel* MakeMeasuringLabel(QWidget* Group, const char* Name) {
    auto* Label = Named(new TLabel(Group), Name);
    Label->hide();
    return Label;
}

void SizeChoiceToCaption(TRadioButton* Button, TLabel* Measure) {
    Measure->setFont(Button->font());
    Measure->SetCaption(Button->text());
    Button->resize(std::max(Measure->width() * 12 / 10, Button->sizeHint().width()), Measure->height());
}

void SetChoiceFont(TGroupBox* Group, TLabel* Measure, std::initializer_list<TRadioButton*> Choices,
                   int Size) {
    Measure->setFont(MakeFont(TimesNewRoman, Size));
    Group->setFont(MakeFont(TimesNewRoman, Size));
    for (TRadioButton* Button : Choices) {
        // The font comes first, since SizeChoiceToCaption measures with the font the button has at
        // that moment.
        Button->setFont(MakeFont(TimesNewRoman, Size));
        SizeChoiceToCaption(Button, Measure);
    }
}
