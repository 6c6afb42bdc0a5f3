#pragma once
// The lesson window: the example, the answer fields, OK and Next, the verdict and the progress row. The
// lesson runner drives it through the lesson view; its events drive the runner.

#include "runner/ExpressionDrawing.h"
#include "runner/LessonOutcome.h"
#include "runner/LessonRunner.h"
#include "runner/LessonView.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Screen.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <array>

class TLessonWindow final : public TForm, public TLessonView {
  public:
    TLessonWindow(TLessonRun& LessonRun, const TPupilChoice& PupilChoice, const TScreenSizes& ScreenSizes);

    TPanel* LeftPicturePanel;
    TShape* LeftPictureFrame;
    TPaintBox* LeftPicture;
    TPanel* RightPicturePanel;
    TShape* RightPictureFrame;
    TPaintBox* RightPicture;
    TPanel* ExamplePanel;
    TPaintBox* ExampleBox;
    TLabel* GreetingLabel;
    TLabel* QuestionLabel;
    TPanel* AnswerPanel;
    TGroupBox* AnswerGroup;
    TLabel* WholePartLabel;
    TLabel* NumeratorLabel;
    TLabel* DenominatorLabel;
    TSpinEdit* AnswerWholePart;
    TSpinEdit* AnswerNumerator;
    TSpinEdit* AnswerDenominator;
    TBitBtn* OkButton;
    TBitBtn* NextButton;
    TPanel* MessagePanel;
    TLabel* MessageLabel;
    TPanel* ProgressPanel;
    TLabel* ProgressCaption;
    QTimer* StartTimer;     // start: the first example, once, 100 ms after the lesson start
    QTimer* PromptScroller; // prompt scroller, 100 ms
    QTimer* RedrawTimer;    // periodic redraw, 2000 ms
    QMenu* ContextMenu;
    QAction* ContextOkItem;
    QAction* ContextSeparator;
    QAction* ContextNextItem;

    // The part of the code word typed so far, and the scroller's direction.
    QString CodeWordPrefix;
    bool ScrollingRight = true;

    // Where the lesson leads: the summary after the eighth example, the continue dialog after the close box,
    // the credits on the code word; and who takes the finished lesson. Set by program start.
    TForm* SummaryForm = nullptr;
    TForm* ContinueForm = nullptr;
    TForm* CreditsForm = nullptr;
    TLessonOutcomeTaker* OutcomeTaker = nullptr;

    // Fixed by the layout: the fraction bar's pen width (screen height div 300) and the picture unit u
    // (side panel height div 31; circles have radius 2u and gaps of u).
    int BarPenWidth = 1;
    int PictureUnit = 1;

    // The example surface as the drawing sees it.
    TExampleArea ExampleArea() const;
    // Progress mark 1..8 and its number label.
    TShape* ProgressShape(int Mark) const { return ProgressShapes.at(static_cast<std::size_t>(Mark - 1)); }
    TLabel* ProgressNumber(int Mark) const { return ProgressNumbers.at(static_cast<std::size_t>(Mark - 1)); }

    // TLessonView
    void SetCaption(const std::string& Caption) override;
    void ShowGreeting(const std::string& Name, const std::string& After) override;
    void SetProgressMark(int Mark, TLessonColour Colour) override;
    void EnableCommands(bool OkEnabled, bool NextEnabled) override;
    void SetAnswerFieldsToZero() override;
    void FocusControl(TLessonControl Control) override;
    TMixedNumber ReadAnswerFields() override;
    void DrawOperandPictures() override;
    void ClearExampleArea() override;
    void DrawExample() override;
    void DrawAnswer(const TMixedNumber& Answer) override;
    void ShowMessage(TLessonColour PanelColour, const std::string& Text, TLessonColour TextColour,
                     int PointSize) override;
    void StartStartTimer() override;
    void StartPromptScroller(bool RightFirst) override;
    void StopPromptScroller() override;
    void StartPeriodicRedraw() override;
    void StopPeriodicRedraw() override;
    void FinishLesson(const TLessonOutcome& Outcome) override;

    void OnStartTimer();
    void OnScrollerTick();
    void OnRedrawTick();
    void OnOk();
    void OnNext();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;
    bool FormKeyPress(QChar Key) override;

  private:
    void CreateControls();
    void Layout();
    void OnAnswerFieldEdited(TSpinEdit* Field);
    // The example area and both picture boxes as a new window shows them.
    void ClearLessonSurfaces();
    void MatchCodeWord(QChar Key);

    TLessonRun& Run;
    const TPupilChoice& Choice;
    const TScreenSizes& Sizes;
    // Where the current example's line stands, for its answer and the periodic redraw.
    TExampleLinePlace LinePlace;

    std::array<TShape*, 8> ProgressShapes{};
    std::array<TLabel*, 8> ProgressNumbers{};
};

// What a screen reader says of progress mark 1..8 in Colour, e.g. "пример 3: решён с ошибкой".
QString ProgressMarkText(int Mark, TLessonColour Colour);
