#pragma once
// The credits window, opened from the lesson window by the hidden code word.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class TCreditsWindow final : public TForm {
  public:
    TCreditsWindow();

    TBevel* Frame;
    TLabel* NameLine;
    TLabel* NameSecondLine;
    TLabel* VersionLine;
    TLabel* CopyrightLine;

  protected:
    void FormCreate() override;
};
