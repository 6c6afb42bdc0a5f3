#pragma once
// The credits window, opened from the lesson window by the hidden code word.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class TFormLabel final : public TForm {
  public:
    TFormLabel();

    TBevel* Bevel1;
    TLabel* Label1;
    TLabel* Label3;
    TLabel* Label7;
    TLabel* Label2;

  protected:
    void FormCreate() override;
};
