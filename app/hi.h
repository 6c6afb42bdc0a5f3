#pragma once
// The greeting before every lesson: asks the pupil's name under the lesson's title, then opens the lesson.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QLineEdit>

class TForm3 final : public TForm {
  public:
    TForm3();

    TBevel* Bevel1;
    TPanel* PanelHi;
    TLabel* LabelHi;
    TLabel* Label2;
    TPanel* Panel2;
    TLabel* Label3;
    QLineEdit* Edit1;
    TBitBtn* BitBtn1;

    void BitBtn1Click();
    void Edit1Change();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;

  private:
    // The greeting's lines and the prompt, in their fonts and places.
    void LayOutTexts();
};
