#pragma once
// The greeting before every lesson: asks the pupil's name under the lesson's title, then opens the lesson.

#include "runner/LessonRunner.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"

#include <QLineEdit>

class TForm3 final : public TForm {
  public:
    TForm3(TPupilChoice& PupilChoice, TScreenSizes& ScreenSizes);

    TBevel* Bevel1;
    TPanel* PanelHi;
    TLabel* LabelHi;
    TLabel* Label2;
    TPanel* Panel2;
    TLabel* Label3;
    QLineEdit* Edit1;
    TBitBtn* BitBtn1;

    // Where OK and the close box lead; set by program start.
    TForm* LessonWindow = nullptr;
    TForm* ContinueForm = nullptr;

    void BitBtn1Click();
    void Edit1Change();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;

  private:
    // The greeting's lines and the prompt, in their fonts and places.
    void LayOutTexts();

    TPupilChoice& Choice;
    TScreenSizes& Sizes;
    // The caption: the title of the lesson last chosen.
    std::string Title;
};
