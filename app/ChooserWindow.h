#pragma once
// The chooser: the pupil picks a topic and one of its lessons, reads what the lesson contains, and goes on
// to the greeting. Its one result is the lesson of the pupil's choice.

#include "lessons/LessonCatalogue.h"
#include "runner/LessonRunner.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <array>

class TChooserWindow final : public TForm {
  public:
    explicit TChooserWindow(TPupilChoice& PupilChoice);

    TPanel* TitlePanel;
    TLabel* TitleLabel;
    TPanel* TopicPanel;
    TGroupBox* TopicGroup;
    TPanel* LessonPanel;
    TGroupBox* LessonGroup;
    TPanel* DescriptionPanel;
    TGroupBox* DescriptionGroup;
    TMemo* DescriptionBox;
    TBitBtn* StartButton;
    TLabel* MeasuringLabel;

    // Where Start and the close box lead; set by program start.
    TForm* GreetingForm = nullptr;
    TForm* ContinueForm = nullptr;

    // TopicButton 1..7 and lesson button 1..5.
    TRadioButton* TopicButton(int No) const { return TopicButtons.at(static_cast<std::size_t>(No - 1)); }
    TRadioButton* LessonButton(int No) const { return LessonButtons.at(static_cast<std::size_t>(No - 1)); }
    // The checked topic, 0 while none is.
    int TopicNo() const;

    void OnTopicChosen(int No);
    void OnLessonChosen(int No);
    void OnStart();
    void ShowGeneralText();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;

  private:
    void CreateControls();
    void Layout();
    void ShowDescription(int Lesson);

    std::array<TRadioButton*, TopicCount> TopicButtons{};
    std::array<TRadioButton*, 5> LessonButtons{};
    TPupilChoice& Choice;
};
