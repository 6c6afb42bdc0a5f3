#pragma once
// The greeting before every lesson: asks the pupil's name under the lesson's title, then opens the lesson.

#include "runner/LessonRunner.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Screen.h"

#include <QLineEdit>

class TGreetingWindow final : public TForm {
  public:
    TGreetingWindow(TPupilChoice& PupilChoice, TScreenSizes& ScreenSizes);

    TBevel* Frame;
    TPanel* GreetingPanel;
    TLabel* HelloLabel;
    TLabel* QuestionLabel;
    TPanel* NamePanel;
    TLabel* PromptLabel;
    QLineEdit* NameField;
    TBitBtn* OkButton;

    // Where OK and the close box lead; set by program start.
    TForm* LessonWindow = nullptr;
    TForm* ContinueForm = nullptr;

    void OnOk();
    void OnNameEdited();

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
