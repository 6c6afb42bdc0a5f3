#pragma once
// What the summary, the results window and the continue dialog share: the group of choices with its OK
// button and measuring label, and the rounding of their layouts.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QString>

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
