#pragma once
// The about window: what the program is and who made it, on a raised panel, closed by its cross button.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

class TAboutWindow final : public TForm {
  public:
    TAboutWindow();

    TPanel* TextPanel;
    TMemo* TextBox;
    TBitBtn* CloseButton;

    void OnClose();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
};
