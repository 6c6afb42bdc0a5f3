#pragma once
// The summary after a lesson: the mark, a short personal report, and the four ways on.

#include "results/Report.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class TFormResume final : public TForm {
  public:
    TFormResume();

    TPanel* Panel1;
    TLabel* Label1; // thanks
    TLabel* Label2; // praise or the number of errors
    TLabel* Label3; // the number of shortcomings
    TLabel* Label4; // advice
    TLabel* Label6; // the rest of the advice
    TLabel* Label7; // the mark or an admonition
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

  private:
    void ShowReport(const TReport& Report);
    void LayOut();
};
