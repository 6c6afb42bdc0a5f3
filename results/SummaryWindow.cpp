#include "results/SummaryWindow.h"

#include "lessons/LessonCatalogue.h"
#include "results/ResultsWindow.h"
#include "results/Rounding.h"
#include "toolkit/Elide.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

TLabel* ReportLine(QWidget* Parent, const char* Name) {
    auto* Label = Named(new TLabel(Parent), Name);
    Label->SetFontColour(Colours::Navy);
    return Label;
}

} // namespace

TSummaryWindow::TSummaryWindow(TResultStore& Store, const TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Dialog), Results(Store), Sizes(ScreenSizes) {
    SetCaption(QStringLiteral("Зорбалит"));
    ReportPanel = Named(new TPanel(Client()), "Panel1");
    ReportLines.Thanks = ReportLine(ReportPanel, "Label1");
    ReportLines.PraiseOrErrors = ReportLine(ReportPanel, "Label2");
    ReportLines.Shortcomings = ReportLine(ReportPanel, "Label3");
    ReportLines.Advice = ReportLine(ReportPanel, "Label4");
    ReportLines.MoreAdvice = ReportLine(ReportPanel, "Label6");
    ReportLines.MarkOrAdmonition = ReportLine(ReportPanel, "Label7");

    WhatNext = new TWhatNextPanel(
        *this, QStringLiteral("Дальше: "),
        {TWhatNext::Repeat, TWhatNext::OtherLesson, TWhatNext::Marks, TWhatNext::End},
        {[this] { return GreetingForm; }, [this] { return ChooserForm; }, [this] { return ResultsForm; }});
}

void TSummaryWindow::FormCreate() {
    for (TLabel* Line : ReportLines.TopToBottom()) Line->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    WhatNext->LayOut(Sizes.BaseFontSize);
}

void TSummaryWindow::TakeOutcome(const TLessonOutcome& Outcome) {
    KeptOutcome = Outcome;
    KeptMark = MarkOf(Outcome);
    const TLessonResult& Result = Results.Add(Outcome, KeptMark.Grade);
    if (ResultsForm != nullptr) ResultsForm->AppendResultRow(Result, Results.Count());
}

// The lesson was stored when it was handed over; every activation, the first and a return from another
// window of the program alike, only shows it, so a lesson is never counted twice.
void TSummaryWindow::FormActivate(TActivation) {
    SetCaption(QString::fromStdString(LessonTitleOf(KeptOutcome.LessonNo)));
    const QFontMetrics Metrics(ReportLines.Thanks->font());
    ShowReport(ComposeReport(KeptOutcome.PupilName, KeptOutcome.ErrorCount, KeptOutcome.WholePartMisses,
                             KeptOutcome.ReductionMisses, KeptMark.Grade,
                             [&Metrics](const std::string& Line) {
                                 return Metrics.horizontalAdvance(QString::fromStdString(Line));
                             }));
    FitThanks();
    LayOut();
    WhatNext->AskAnew();
}

void TSummaryWindow::ShowReport(const TReport& Report) {
    const auto Labels = ReportLines.TopToBottom();
    const auto Texts = Report.TopToBottom();
    for (std::size_t I = 0; I < Labels.size(); ++I) Labels[I]->SetCaption(QString::fromStdString(Texts[I]));
}

// The report's panel is a quarter wider than its widest line and the window a margin wider than the panel, so
// the thanks line has four fifths of what the screen's free area leaves the panel. A name that would make it
// wider gives way; the other lines are the program's own and always fit. A screen reader reads it whole.
void TSummaryWindow::FitThanks() {
    TLabel* Thanks = ReportLines.Thanks;
    const QString Whole = Thanks->text(), Name = QString::fromStdString(KeptOutcome.PupilName);
    Thanks->setAccessibleDescription(Whole);
    const qsizetype At = Whole.lastIndexOf(Name + u'!');
    if (At < 0) return;
    const QMargins Margins = Frame();
    const int PanelRoom = FreeScreenWidth() - Margins.left() - Margins.right() - ScreenHeight() / 30;
    const QString Before = Whole.left(At), After = Whole.mid(At + Name.size());
    Thanks->SetCaption(Before + FitName(Thanks->font(), Before, Name, After, PanelRoom * 4 / 5) + After);
    Thanks->setAccessibleDescription(Whole);
}

void TSummaryWindow::LayOut() {
    const int SH = ScreenHeight();
    const auto Lines = ReportLines.TopToBottom();
    int Shown = 0, Widest = 0;
    for (TLabel* Line : Lines) {
        const bool HasText = !Line->text().isEmpty();
        Line->setVisible(HasText);
        if (!HasText) continue;
        ++Shown;
        Widest = std::max(Widest, Line->width());
    }
    const int LineHeight = ReportLines.Thanks->height();
    const int Panel1Height = Nearest(((Shown - 1) * 0.5 + (Shown + 2)) * LineHeight);
    const int Panel1Width = Widest * 5 / 4;
    const int Panel1Top = SH / 60;
    const int WhatNextTop = SH / 60 + Panel1Top + Panel1Height;
    const int ClientH = SH / 20 + Panel1Height + WhatNext->height();

    const int ClientW = SH / 30 + std::max(Panel1Width, WhatNext->width());
    SetClientSize(ClientW, ClientH);
    CentreOnScreen();
    ReportPanel->SetBounds((ClientW - Panel1Width) / 2, Panel1Top, Panel1Width, Panel1Height);
    WhatNext->move((ClientW - WhatNext->width()) / 2, WhatNextTop);

    const int Gap = Nearest(0.5 * LineHeight);
    int Top = 2 * Gap;
    const TLabel* Before = nullptr;
    for (TLabel* Line : Lines) {
        if (Before != nullptr && !Line->text().isEmpty()) Top = Before->y() + Before->height() + Gap;
        Line->move((Panel1Width - Line->width()) / 2, Top);
        Before = Line;
    }
}

// The close box is the end of the work, as the last choice is.
void TSummaryWindow::FormClose() {
    WhatNext->Follow(TWhatNext::End);
}
