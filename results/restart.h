#pragma once
// The continue dialog: what next, after a window of the lesson path was closed.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class TFormRestart final : public TForm {
  public:
    TFormRestart();

    TBevel* Bevel1;
    TPanel* Panel2;
    TGroupBox* GroupBox1;
    TRadioButton* RadioButton1; // повторить урок
    TRadioButton* RadioButton2; // перейти к другому уроку
    TRadioButton* RadioButton3; // вывести оценки
    TRadioButton* RadioButton4; // закончить работу
    TBitBtn* BitBtn2;
    TLabel* Label8; // measures captions, never shown

    void RadioButtonClick();
    void BitBtn2Click();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;
};
