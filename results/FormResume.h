#pragma once
// The summary after a lesson: the mark, a short personal report, and the four ways on.

#include "results/Mark.h"
#include "results/Report.h"
#include "results/ResultStore.h"
#include "runner/LessonOutcome.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"

class TFormResults;

class TFormResume final : public TForm, public TLessonOutcomeTaker {
  public:
    TFormResume(TResultStore& Store, const TScreenSizes& ScreenSizes);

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

    // Where the four ways on lead, and the window the new rows go to; set by program start.
    TForm* GreetingForm = nullptr;
    TForm* ChooserForm = nullptr;
    TFormResults* ResultsForm = nullptr;

    // A finished lesson: marked, stored with its mark, its row handed to the results window, and kept for
    // every activation of the summary until the next one.
    void TakeOutcome(const TLessonOutcome& Outcome) override;

    // The mark of the lesson the summary shows.
    const TMark& Mark() const { return KeptMark; }

    void RadioButtonClick();
    void BitBtn2Click();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;

  private:
    void ShowReport(const TReport& Report);
    void LayOut();

    TResultStore& Results;
    const TScreenSizes& Sizes;
    TLessonOutcome KeptOutcome;
    TMark KeptMark{};
};
