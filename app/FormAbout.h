#pragma once
// The about window: what the program is and who made it, on a raised panel, closed by its cross button.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class TFormAbout final : public TForm {
  public:
    TFormAbout();

    TPanel* Panel1;
    TMemo* Memo1;
    TBitBtn* BitBtn1;

    void BitBtn1Click();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
};
