#pragma once
// What the summary, the results window and the continue dialog share: the group of choices with its OK
// button and measuring label, and the rounding of their layouts.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QString>

#include <initializer_list>

// x to the nearest integer, halves to the even neighbour.
int Nearest(double X);

TGroupBox* MakeChoiceGroup(QWidget* Parent, const char* Name, const QString& Caption);
TRadioButton* MakeChoice(QWidget* Group, const char* Name, const QString& Caption);
TBitBtn* MakeOkButton(QWidget* Group, const char* Name);
// Hidden; it only measures captions in its font.
TLabel* MakeMeasuringLabel(QWidget* Group, const char* Name);

// 12/10 of the caption's width in the measuring label's font, and the caption's height. Where that leaves
// the round indicator too little room, as with short captions in small fonts, the button takes the width
// it needs to show its whole caption.
void SizeChoiceToCaption(TRadioButton* Button, TLabel* Measure);

// The group's caption, the choices and the measuring label in Times New Roman of Size points, each choice
// sized to its caption in it.
void SetChoiceFont(TGroupBox* Group, TLabel* Measure, std::initializer_list<TRadioButton*> Choices, int Size);

// A choice enables OK (the window's RadioButtonClick); OK, or a double click on a choice, which is the choice
// and OK at once, goes on (BitBtn2Click).
template <typename TWindow>
void ConnectChoices(TWindow* Window, std::initializer_list<TRadioButton*> Choices, TBitBtn* Ok) {
    for (TRadioButton* Button : Choices) {
        QObject::connect(Button, &TRadioButton::Chosen, Window, &TWindow::RadioButtonClick);
        QObject::connect(Button, &TRadioButton::DoubleClick, Window, &TWindow::BitBtn2Click);
    }
    QObject::connect(Ok, &QPushButton::clicked, Window, &TWindow::BitBtn2Click);
}
