/*
 * Shows the report on a finished lesson and asks what comes next. TakeOutcome has to run before
 * the window is activated: it grades and stores the outcome and keeps both for display. Each
 * activation then composes the report from the kept data, fills the labels, lays the window out
 * around them and clears the previous choice. The chosen button decides which window replaces this
 * one, or whether the program ends.
 */
#include "results/FormResume.h"

#include "lessons/LessonCatalogue.h"
#include "results/ChoiceParts.h"
#include "results/results.h"
#include "toolkit/Navigation.h"
#include "toolkit/Program.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Sets the colour only; the font follows in FormCreate.
TLabel* ReportLine(QWidget* Parent, const char* Name) {
    auto* Label = Named(new TLabel(Parent), Name);
    Label->SetFontColour(Colours::Navy);
    return Label;
}

} // namespace

TFormResume::TFormResume(TResultStore& Store, const TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Dialog), Results(Store), Sizes(ScreenSizes) {
    SetCaption(QStringLiteral("Зорбалит"));
    QWidget* Area = Client();
    Panel1 = Named(new TPanel(Area), "Panel1");
    Label1 = ReportLine(Panel1, "Label1");
    Label2 = ReportLine(Panel1, "Label2");
    Label3 = ReportLine(Panel1, "Label3");
    Label4 = ReportLine(Panel1, "Label4");
    Label6 = ReportLine(Panel1, "Label6");
    Label7 = ReportLine(Panel1, "Label7");

    Panel2 = Named(new TPanel(Area), "Panel2");
    GroupBox1 = MakeChoiceGroup(Panel2, "GroupBox1", QStringLiteral("Дальше: "));
    Panel2->FillWith(GroupBox1);
    RadioButton1 = MakeChoice(GroupBox1, "RadioButton1", QStringLiteral("повторить урок"));
    RadioButton2 = MakeChoice(GroupBox1, "RadioButton2", QStringLiteral("перейти к другому уроку"));
    RadioButton3 = MakeChoice(GroupBox1, "RadioButton3", QStringLiteral("вывести оценки"));
    RadioButton4 = MakeChoice(GroupBox1, "RadioButton4", QStringLiteral("закончить работу"));
    BitBtn2 = MakeOkButton(GroupBox1, "BitBtn2");
    Label8 = MakeMeasuringLabel(GroupBox1, "Label8");
    SetDefaultButton(BitBtn2);
    ConnectChoices(this, {RadioButton1, RadioButton2, RadioButton3, RadioButton4}, BitBtn2);
}

void TFormResume::FormCreate() {
    for (TLabel* Line : {Label1, Label2, Label3, Label4, Label6, Label7})
        Line->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    // Multiplying before dividing keeps the integer fraction: a base size of 24 gives 19, while 4
    // / 5 on its own would be 0.
    SetChoiceFont(GroupBox1, Label8, {RadioButton1, RadioButton2, RadioButton3, RadioButton4},
                  Sizes.BaseFontSize * 4 / 5);
    BitBtn2->setFont(MakeFont(MsSansSerif, Sizes.BaseFontSize * 5 / 6, true));
    // The size hint depends on the font, so this follows setFont. LayOut builds the second panel's
    // width and height on the size set here.
    BitBtn2->resize(BitBtn2->sizeHint());
}

// Every call adds one result to the store, so it belongs to the end of a lesson and not to showing
// the window.
void TFormResume::TakeOutcome(const TLessonOutcome& Outcome) {
    KeptOutcome = Outcome;
    KeptMark = MarkOf(Outcome);
    const TLessonResult& Result = Results.Add(Outcome, KeptMark.Grade);
    // Without a results window the outcome is still stored; only the new row is skipped.
    if (ResultsForm != nullptr) ResultsForm->AppendResultRow(Result, Results.Count());
}

// The lesson was stored when it was handed over; every activation, the first and a return from another
// window of the program alike, only shows it, so a lesson is never counted twice.
void TFormResume::FormActivate(TActivation) {
    SetCaption(QString::fromStdString(LessonTitleOf(KeptOutcome.LessonNo)));
    const QFontMetrics Metrics(Label1->font());
    // Line widths are measured in Label1's font, which FormCreate gives to all six report labels,
    // so the widths hold for whichever label shows the text.
    ShowReport(ComposeReport(KeptOutcome.PupilName, KeptOutcome.ErrorCount, KeptOutcome.WholePartMisses,
                             KeptOutcome.ReductionMisses, KeptMark.Grade,
                             [&Metrics](const std::string& Line) {
                                 return Metrics.horizontalAdvance(QString::fromStdString(Line));
                             }));
    // Runs after ShowReport because it reads the labels' texts and widths to size the panels.
    LayOut();
    // OK stays disabled until RadioButtonClick, so each activation needs a fresh choice.
    BitBtn2->setEnabled(false);
    UncheckRadioButtons(GroupBox1);
}

void TFormResume::ShowReport(const TReport& Report) {
    const std::pair<TLabel*, const std::string*> Lines[] = {
        {Label1, &Report.Label1}, {Label2, &Report.Label2}, {Label3, &Report.Label3},
        {Label4, &Report.Label4}, {Label6, &Report.Label6}, {Label7, &Report.Label7}};
    for (const auto& [Label, Text] : Lines) Label->SetCaption(QString::fromStdString(*Text));
}

void TFormResume::LayOut() {
    const int SH = ScreenHeight();
    TLabel* const Lines[] = {Label1, Label2, Label3, Label4, Label6, Label7};
    int Shown = 0, Widest = 0;
    for (TLabel* Line : Lines) {
        const bool HasText = !Line->text().isEmpty();
        Line->setVisible(HasText);
        if (!HasText) continue;
        ++Shown;
        Widest = std::max(Widest, Line->width());
    }
    const int LineHeight = Label1->height();
    // Lines are half a line apart, with one line of margin above and below. Four shown lines of
    // height 20 give (1.5 + 6) * 20 = 150: margin 20, text and gaps 110, margin 20.
    const int Panel1Height = Nearest(((Shown - 1) * 0.5 + (Shown + 2)) * LineHeight);
    // The extra quarter is split by the centring below: a widest line of 400 gives a panel of 500
    // with 50 on either side.
    const int Panel1Width = Widest * 5 / 4;
    const int Panel1Top = SH / 60;

    // The buttons were measured in the smaller font of the window's creation; in the larger one they are
    // measured anew, or their captions would be cut.
    SetChoiceFont(GroupBox1, Label8, {RadioButton1, RadioButton2, RadioButton3, RadioButton4},
                  Sizes.BaseFontSize * 5 / 6);
    const int H8 = Label8->height();
    // The last choice starts at 6 * H8 and ends near 7 * H8 when it is one caption high. The two
    // button heights below it hold the OK button with half its height free above and below.
    const int Panel2Height = Nearest(7 * H8) + 2 * BitBtn2->height();
    const int Panel2Top = SH / 60 + Panel1Top + Panel1Height;
    // SH / 20 covers three margins of SH / 60: above, between and below the panels. A screen
    // height of 1080 gives 54 = 3 * 18, so a change to one margin must be carried into this sum.
    const int ClientH = SH / 20 + Panel1Height + Panel2Height;

    const int Left = Nearest(0.5 * BitBtn2->width());
    const double Steps[] = {1.5, 3, 4.5, 6};
    TRadioButton* const Buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    for (int I = 0; I < 4; ++I) Buttons[I]->move(Left, Nearest(Steps[I] * H8));

    // Choices start half an OK button's width from the left, which leaves the same space to the
    // right of RadioButton2. Only that button sets the width, so a wider caption on another choice
    // would eat into the right margin.
    const int Panel2Width = RadioButton2->width() + BitBtn2->width();
    const int Button4Bottom = RadioButton4->y() + RadioButton4->height();
    BitBtn2->move((Panel2Width - BitBtn2->width()) / 2,
                  Button4Bottom + (Panel2Height - Button4Bottom - BitBtn2->height()) / 2);

    // The wider panel gets a margin of SH / 60 on each side; the narrower one is centred in the
    // same client width.
    const int ClientW = SH / 30 + std::max(Panel1Width, Panel2Width);
    SetClientSize(ClientW, ClientH);
    CentreOnScreen();
    Panel1->SetBounds((ClientW - Panel1Width) / 2, Panel1Top, Panel1Width, Panel1Height);
    Panel2->SetBounds((ClientW - Panel2Width) / 2, Panel2Top, Panel2Width, Panel2Height);

    const int Gap = Nearest(0.5 * LineHeight);
    int Top = 2 * Gap;
    const TLabel* Before = nullptr;
    for (TLabel* Line : Lines) {
        // An empty line keeps the Top of the line before it and, being hidden, takes no room of
        // its own. With lines and empty labels 20 high and a gap of 10, the tops run 20, 50, 50
        // (hidden), 80.
        if (Before != nullptr && !Line->text().isEmpty()) Top = Before->y() + Before->height() + Gap;
        Line->move((Panel1Width - Line->width()) / 2, Top);
        Before = Line;
    }
}

void TFormResume::RadioButtonClick() {
    BitBtn2->setEnabled(true);
}

// With no choice checked nothing happens and the window stays open.
void TFormResume::BitBtn2Click() {
    if (RadioButton1->isChecked())
        ShowInstead(this, GreetingForm);
    else if (RadioButton2->isChecked())
        ShowInstead(this, ChooserForm);
    else if (RadioButton3->isChecked())
        ShowInstead(this, ResultsForm);
    else if (RadioButton4->isChecked())
        EndProgram();
}

// Closing the window has the same effect as the fourth choice.
void TFormResume::FormClose() {
    EndProgram();
}
