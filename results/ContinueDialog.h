#pragma once
// The continue dialog: what next, after a window of the lesson path was closed.

#include "results/ResultStore.h"
#include "results/WhatNextPanel.h"
#include "runner/LessonRunner.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"

class TContinueDialog final : public TForm {
  public:
    // The choice and the store are read anew on every activation: the repeat is offered for a lesson there
    // is, the results once there are any.
    TContinueDialog(const TPupilChoice& PupilChoice, const TResultStore& Store,
                    const TScreenSizes& ScreenSizes);

    TBevel* Frame;
    TWhatNextPanel* WhatNext;

    // Where the ways on lead; set by program start.
    TForm* GreetingForm = nullptr;
    TForm* ChooserForm = nullptr;
    TForm* ResultsForm = nullptr;

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;

  private:
    const TPupilChoice& Choice;
    const TResultStore& Results;
    const TScreenSizes& Sizes;
};
