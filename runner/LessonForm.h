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

class TLessonForm final : public TForm, public TLessonView {
  public:
    TLessonForm(TLessonRun& LessonRun, const TPupilChoice& PupilChoice, const TScreenSizes& ScreenSizes);

    TPanel* PanelLeft;
    TShape* Shape1;
    TPaintBox* PaintBoxLeft;
    TPanel* PanelRight;
    TShape* Shape2;
    TPaintBox* PaintBoxRight;
    TPanel* PanelTop;
    TPaintBox* PaintBox1;
    TLabel* Label1;
    TLabel* Label2;
    TPanel* PanelAnswer;
    TGroupBox* GroupBoxAnswer;
    TLabel* LabelIntPart;
    TLabel* LabelNum;
    TLabel* LabelDenom;
    TSpinEdit* SpinEditIntPart;
    TSpinEdit* SpinEditNum;
    TSpinEdit* SpinEditDen;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TPanel* PanelHelp;
    TLabel* LabelMessage;
    TPanel* PanelWork;
    TLabel* LabelWork;
    TShape *ShapeP1, *ShapeP2, *ShapeP3, *ShapeP4, *ShapeP5, *ShapeP6, *ShapeP7, *ShapeP8;
    TLabel *LabelP1, *LabelP2, *LabelP3, *LabelP4, *LabelP5, *LabelP6, *LabelP7, *LabelP8;
    QTimer* Timer1; // start: the first example, once, 100 ms after the lesson start
    QTimer* Timer2; // prompt scroller, 100 ms
    QTimer* Timer3; // periodic redraw, 2000 ms
    QMenu* PopupMenu1;
    QAction* N1;
    QAction* N2;
    QAction* N3;

    // The part of the code word typed so far, and the scroller's direction.
    QString CodeWordPrefix;
    bool ScrollRight = true;
    bool ScrollLeft = false;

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
    TShape* ProgressShape(int Mark) const { return Shapes.at(static_cast<std::size_t>(Mark - 1)); }
    TLabel* ProgressLabel(int Mark) const { return Numbers.at(static_cast<std::size_t>(Mark - 1)); }

    // TLessonView
    void SetCaption(const std::string& Caption) override;
    void ShowGreeting(const std::string& Text) override;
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

    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void BitBtn1Click();
    void BitBtn2Click();

  protected:
    void FormCreate() override;
    void FormActivate(TActivation How) override;
    void FormClose() override;
    bool FormKeyPress(QChar Key) override;

  private:
    void CreateControls();
    void Layout();
    void SpinEditChange(TSpinEdit* Field);
    // The example area and both picture boxes as a new window shows them.
    void ClearLessonSurfaces();
    void MatchCodeWord(QChar Key);

    TLessonRun& Run;
    const TPupilChoice& Choice;
    const TScreenSizes& Sizes;
    // Where the current example's line stands, for its answer and the periodic redraw.
    TExampleLinePlace LinePlace;

    std::array<TShape*, 8> Shapes{};
    std::array<TLabel*, 8> Numbers{};
};

// What a screen reader says of progress mark 1..8 in Colour, e.g. "пример 3: решён с ошибкой".
QString ProgressMarkText(int Mark, TLessonColour Colour);
