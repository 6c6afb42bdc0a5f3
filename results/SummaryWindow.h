#pragma once
// The summary after a lesson: the mark, a short personal report, and the four ways on.

#include "results/Mark.h"
#include "results/Report.h"
#include "results/ResultStore.h"
#include "results/WhatNextPanel.h"
#include "runner/LessonOutcome.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"

class TResultsWindow;

class TSummaryWindow final : public TForm, public TLessonOutcomeTaker {
  public:
    TSummaryWindow(TResultStore& Store, const TScreenSizes& ScreenSizes);

    TPanel* ReportPanel; // the report
    // Label1, Label2, Label3, Label4, Label6 and Label7, in ReportPanel.
    TReportLines<TLabel*> ReportLines;
    TWhatNextPanel* WhatNext;

    // Where the four ways on lead, and the window the new rows go to; set by program start.
    TForm* GreetingForm = nullptr;
    TForm* ChooserForm = nullptr;
    TResultsWindow* ResultsForm = nullptr;

    // A finished lesson: marked, stored with its mark, its row handed to the results window, and kept for
    // every activation of the summary until the next one.
    void TakeOutcome(const TLessonOutcome& Outcome) override;

    // The mark of the lesson the summary shows.
    const TMark& Mark() const { return KeptMark; }

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;

  private:
    void ShowReport(const TReport& Report);
    void FitThanks();
    void LayOut();

    TResultStore& Results;
    const TScreenSizes& Sizes;
    TLessonOutcome KeptOutcome;
    TMark KeptMark{};
};
