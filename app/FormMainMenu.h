#pragma once
// The chooser: the pupil picks a topic and one of its lessons, reads what the lesson contains, and goes on
// to the greeting. Its one result is the lesson of the pupil's choice.

#include "lessons/LessonCatalogue.h"
#include "runner/LessonRunner.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <array>

class TFormMainMenu final : public TForm {
  public:
    explicit TFormMainMenu(TPupilChoice& PupilChoice);

    TPanel* PanelTitle;
    TLabel* Label1;
    TPanel* PanelTopic;
    TGroupBox* GroupBoxTopic;
    TRadioButton *Topic1, *Topic2, *Topic3, *Topic4, *Topic5, *Topic6, *Topic7;
    TPanel* PanelLesson;
    TGroupBox* GroupBoxLesson;
    TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5;
    TPanel* PanelContent;
    TGroupBox* GroupBoxContent;
    TMemo* MemoContent;
    TBitBtn* BitBtn1;
    TLabel* Label8;

    // Where Start and the close box lead; set by program start.
    TForm* GreetingForm = nullptr;
    TForm* ContinueForm = nullptr;

    // Topic 1..7 and lesson button 1..5.
    TRadioButton* Topic(int No) const { return Topics.at(static_cast<std::size_t>(No - 1)); }
    TRadioButton* LessonButton(int No) const { return Lessons.at(static_cast<std::size_t>(No - 1)); }
    // The checked topic, 0 while none is.
    int TopicNo() const;

    void TopicClick(int No);
    void RadioButtonClick(int No);
    void BitBtn1Click();
    void ShowGeneralText();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;

  private:
    void CreateControls();
    void Layout();
    void ShowDescription(int Lesson);

    std::array<TRadioButton*, TopicCount> Topics{};
    std::array<TRadioButton*, 5> Lessons{};
    TPupilChoice& Choice;
};
