#include "results/ResultsWindow.h"

#include "results/Rounding.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Elide.h"

#include <QFontMetrics>
#include <QTextDocument>

#include <algorithm>

namespace {

const QColor Blue{0, 0, 255};
const QColor Lime{0, 255, 0};

TMemo* MakeCells(QWidget* Parent, const char* Name, Qt::Alignment Alignment, const QColor& Background) {
    auto* Memo = Named(new TMemo(Parent), Name);
    Memo->SetAlignment(Alignment);
    // A plain box with a small margin: the columns join without frames, and a number keeps clear of the
    // name beside it.
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setAutoFillBackground(true);
    Memo->document()->setDocumentMargin(2);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A column reached with Tab is read line by line with the arrow keys.
    Memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette Palette = Memo->palette();
    Palette.setColor(QPalette::Base, Background);
    Palette.setColor(QPalette::Window, Background);
    Palette.setColor(QPalette::Text, Colours::Black);
    Memo->setPalette(Palette);
    return Memo;
}

TShape* MakeHeaderBox(QWidget* Parent, const char* Name) {
    auto* Shape = Named(new TShape(Parent), Name);
    Shape->SetBrushColour(Blue);
    Shape->SetPenColour(Colours::Black);
    // The caption on it says what the box only colours.
    HideFromScreenReaders(Shape);
    return Shape;
}

TLabel* MakeHeaderCaption(QWidget* Parent, const char* Name, const QString& Caption) {
    auto* Label = Named(new TLabel(Parent, Caption), Name);
    Label->SetFontColour(Colours::Yellow);
    return Label;
}

void CentreOn(TLabel* Caption, const QWidget* Box) {
    Caption->move(Box->x() + (Box->width() - Caption->width()) / 2,
                  Box->y() + (Box->height() - Caption->height()) / 2);
}

// A name is one line of the table whatever it holds.
QString OneLine(QString Text) {
    for (QChar& Character : Text)
        if (Character == u'\n' || Character == u'\r' || Character == QChar::LineSeparator ||
            Character == QChar::ParagraphSeparator)
            Character = u' ';
    return Text;
}

} // namespace

TResultsWindow::TResultsWindow(const TResultStore& Store, const TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Dialog), Results(Store), Sizes(ScreenSizes) {
    SetCaption(QStringLiteral("Зорбалит"));
    TablePanel = Named(new TPanel(Client()), "Panel1");
    TitleLabel = Named(new TLabel(TablePanel, QStringLiteral("Выставленные оценки")), "Label1");
    TitleLabel->SetFontColour(Colours::Navy);

    struct TColumnLook {
        TResultColumn TResultColumns::*Column;
        const char* CellsName;
        Qt::Alignment Alignment;
        QColor Background;
        QString SpokenName;
        const char *BoxName, *HeaderName;
        QString Header;
    };
    const TColumnLook Looks[] = {
        {&TResultColumns::Number, "Memo1", Qt::AlignRight, Colours::White, QStringLiteral("№"), "Shape1",
         "Label2", QStringLiteral("№")},
        {&TResultColumns::Name, "Memo2", Qt::AlignLeft, Colours::White, QStringLiteral("Имя"), "Shape2",
         "Label3", QStringLiteral("Имя")},
        {&TResultColumns::Lesson, "Memo3", Qt::AlignRight, Colours::White, QStringLiteral("Урок"), "Shape3",
         "Label4", QStringLiteral("Урок")},
        {&TResultColumns::Errors, "Memo4", Qt::AlignRight, Colours::Red, QStringLiteral("Ошибки"), "Shape4",
         "Label5", QStringLiteral("Ошибки")},
        {&TResultColumns::WholePartMisses, "Memo5", Qt::AlignRight, Colours::Fuchsia,
         QStringLiteral("Недочеты: цел.ч."), "Shape5", "Label6", QStringLiteral("цел.ч.")},
        {&TResultColumns::ReductionMisses, "Memo6", Qt::AlignRight, Colours::Fuchsia,
         QStringLiteral("Недочеты: сокр."), "Shape6", "Label7", QStringLiteral("сокр.")},
        {&TResultColumns::Grade, "Memo7", Qt::AlignHCenter, Lime, QStringLiteral("Оценка"), "Shape7",
         "Label9", QStringLiteral("Оценка")}};
    for (const TColumnLook& Look : Looks) {
        TMemo* Cells = MakeCells(TablePanel, Look.CellsName, Look.Alignment, Look.Background);
        Cells->setAccessibleName(Look.SpokenName);
        (Columns.*Look.Column).Cells = Cells;
    }
    // The columns are read one by one; the table's panel reads them row by row.
    TablePanel->setAccessibleName(TitleLabel->text());

    for (const TColumnLook& Look : Looks)
        (Columns.*Look.Column).HeaderBox = MakeHeaderBox(TablePanel, Look.BoxName);
    Columns.ShortcomingsBox = MakeHeaderBox(TablePanel, "Shape8");
    // Created after the boxes, so they lie on top of them, and in the order they are read: "Недочеты"
    // before the two captions under it.
    for (const TColumnLook& Look : Looks) {
        if (Look.Column == &TResultColumns::WholePartMisses)
            Columns.ShortcomingsHeader = MakeHeaderCaption(TablePanel, "Label10", QStringLiteral("Недочеты"));
        (Columns.*Look.Column).Header = MakeHeaderCaption(TablePanel, Look.HeaderName, Look.Header);
    }

    WhatNext = new TWhatNextPanel(*this, QStringLiteral("Дальше: "),
                                  {TWhatNext::Repeat, TWhatNext::OtherLesson, TWhatNext::End},
                                  {[this] { return GreetingForm; }, [this] { return ChooserForm; }, {}});
}

int TResultsWindow::TextWidth(const QFont& Font, const QString& Text) const {
    return QFontMetrics(Font).horizontalAdvance(Text);
}

void TResultsWindow::FormCreate() {
    const int SH = ScreenHeight(), M = SH / 60;
    TableFontSize = Sizes.BaseFontSize * 3 / 4;
    const QFont TableFont = MakeFont(TimesNewRoman, TableFontSize);
    const auto All = Columns.LeftToRight();
    for (const TResultColumn* Column : All) {
        Column->Cells->ClearLines();
        Column->Cells->setFont(TableFont);
        // Half a blank on either side, in the column's colour, keeps a number clear of the name or the
        // number in the next column.
        const int Pad = QFontMetrics(TableFont).horizontalAdvance(QLatin1Char(' ')) / 2;
        Column->Cells->SetSideMargins(Pad);
    }
    NewestLineHeight = QFontMetrics(TableFont).height();

    TitleLabel->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    const QFont HeaderFont = MakeFont(TimesNewRoman, TableFontSize * 4 / 5, true);
    for (const TResultColumn* Column : All) Column->Header->setFont(HeaderFont);
    Columns.ShortcomingsHeader->setFont(HeaderFont);

    const int Full = (Columns.Number.Header->height() * 3 / 2) * 2, Half = Full / 2;
    TitleLabel->move(TitleLabel->x(), TitleLabel->height() / 2);
    const int HeaderTop = 2 * TitleLabel->y() + TitleLabel->height();

    // The widths are those of the window's own face, which is not the table's.
    const QFont Own = MakeFont(MsSansSerif, TableFontSize);
    TMemo* const Number = Columns.Number.Cells;
    const std::pair<TResultColumn TResultColumns::*, QString> Samples[] = {
        {&TResultColumns::Number, QStringLiteral("9999")},
        {&TResultColumns::Lesson, QStringLiteral(" Урок ")},
        {&TResultColumns::Errors, QStringLiteral(" Ошибки ")},
        {&TResultColumns::WholePartMisses, QStringLiteral(" в.ц.ч. ")},
        {&TResultColumns::ReductionMisses, QStringLiteral(" сокр. ")},
        {&TResultColumns::Grade, QStringLiteral(" Оценка ")}};
    for (const auto& [Column, Sample] : Samples)
        (Columns.*Column).Cells->resize(TextWidth(Own, Sample), Number->height());
    // Until the first row sets it, the name column is as wide as the room a name gets beside it.
    TMemo* const Names = Columns.Name.Cells;
    Names->resize(TextWidth(TableFont, QStringLiteral("www")), Number->height());
    const int ColumnTop = HeaderTop + Full;
    Number->move(M, ColumnTop);
    Names->move(M + Number->width(), ColumnTop);

    // Each box over its column, the columns right of the name still at the left until the activation
    // places them; the shortcoming columns' boxes take the lower half, under the one over both.
    for (const TResultColumn* Column : All) {
        const bool Under = Column == &Columns.WholePartMisses || Column == &Columns.ReductionMisses;
        Column->HeaderBox->setGeometry(Column->Cells->x(), Under ? HeaderTop + Half : HeaderTop,
                                       Column->Cells->width(), Under ? Half : Full);
    }
    Columns.ShortcomingsBox->setGeometry(
        Columns.WholePartMisses.Cells->x(), HeaderTop,
        Columns.WholePartMisses.Cells->width() + Columns.ReductionMisses.Cells->width(), Half);

    WhatNext->LayOut(Sizes.BaseFontSize);
}

void TResultsWindow::AppendResultRow(const TLessonResult& Result, std::int32_t Count) {
    const QFont TableFont = MakeFont(TimesNewRoman, TableFontSize);
    const QString Spare = QStringLiteral("www");
    const QString Name =
        FitName(TableFont, {}, OneLine(QString::fromStdString(Result.Name)), Spare, NameRoom());
    const QString Cells[] = {QString::number(Count),
                             Name,
                             QString::number(Result.LessonNumber),
                             QString::number(Result.Errors),
                             QString::number(Result.MissedWholeParts),
                             QString::number(Result.MissedReductions),
                             QString::number(Result.Grade)};
    const auto All = Columns.LeftToRight();
    for (std::size_t I = 0; I < All.size(); ++I) All[I]->Cells->AddLine(Cells[I]);
    if (Count > 10)
        for (const TResultColumn* Column : All) Column->Cells->DeleteFirstLine();
    // The name column is as wide as the widest name of the rows it shows: a long name widens it while it is
    // among them and leaves it narrower again once it has gone.
    TMemo* const Names = Columns.Name.Cells;
    int W = 0;
    for (const QString& Line : Names->Lines()) W = std::max(W, TextWidth(TableFont, Line + Spare));
    Names->resize(W, Names->height());
    NewestLineHeight = QFontMetrics(TableFont).height();
    DescribeRows();
}

int TResultsWindow::NameRoom() const {
    // The window keeps to the screen's free area: its frame, the margins around the table and the other
    // columns take their part of it, and the name column has the rest.
    const QMargins Margins = Frame();
    const int SH = ScreenHeight(), M = SH / 60;
    int Others = 0;
    for (const TResultColumn* Column : Columns.LeftToRight())
        if (Column != &Columns.Name) Others += Column->Cells->width();
    return FreeScreenWidth() - Margins.left() - Margins.right() - SH / 30 - 2 * M - Others;
}

void TResultsWindow::DescribeRows() {
    QStringList Rows;
    const qsizetype Shown = Columns.Number.Cells->Lines().size();
    for (qsizetype Row = 0; Row < Shown; ++Row) {
        QStringList Cells;
        for (const TResultColumn* Column : Columns.LeftToRight()) {
            const QStringList& Lines = Column->Cells->Lines();
            QString Cell = Row < Lines.size() ? Lines.at(Row) : QString();
            // The name is read whole, as the store keeps it, where the table shows it shortened.
            if (Column == &Columns.Name)
                Cell = OneLine(QString::fromStdString(
                    Results.Result(Results.Count() - static_cast<std::int32_t>(Shown - 1 - Row)).Name));
            Cells.append(Column->Cells->accessibleName() + u' ' + Cell);
        }
        Rows.append(Cells.join(QStringLiteral(", ")));
    }
    TablePanel->setAccessibleDescription(Rows.join(u'\n'));
}

void TResultsWindow::FormActivate(TActivation) {
    const int SH = ScreenHeight(), M = SH / 60;
    const auto All = Columns.LeftToRight();
    // The columns right of the name follow it, as wide as the longest name makes it.
    TMemo* const Number = Columns.Number.Cells;
    for (std::size_t I = 2; I < All.size(); ++I) {
        const TMemo* Before = All[I - 1]->Cells;
        All[I]->Cells->move(Before->x() + Before->width(), Number->y());
    }
    for (const TResultColumn* Column : All) {
        TShape* Box = Column->HeaderBox;
        Box->setGeometry(Column->Cells->x(), Box->y(), Column->Cells->width(), Box->height());
        CentreOn(Column->Header, Box);
    }
    Columns.ShortcomingsBox->move(Columns.WholePartMisses.Cells->x(), Columns.ShortcomingsBox->y());
    CentreOn(Columns.ShortcomingsHeader, Columns.ShortcomingsBox);

    const std::int32_t Count = Results.Count();
    const double Lines = Count <= 10 ? Count + 1.5 : 11.5;
    const int ColumnHeight = Nearest(Lines * NewestLineHeight);
    for (const TResultColumn* Column : All) Column->Cells->resize(Column->Cells->width(), ColumnHeight);

    const TMemo* Last = Columns.Grade.Cells;
    const int Panel1Width = M + Last->x() + Last->width();
    const int Panel1Height = M + Number->y() + ColumnHeight;
    // A table narrower than the choices below it still leaves them their room.
    const int ClientW = SH / 30 + std::max(Panel1Width, WhatNext->width());
    SetClientSize(ClientW, SH / 20 + Panel1Height + WhatNext->height());
    CentreOnScreen();
    TablePanel->SetBounds((ClientW - Panel1Width) / 2, M, Panel1Width, Panel1Height);
    TitleLabel->move((Panel1Width - TitleLabel->width()) / 2, TitleLabel->y());
    WhatNext->move((ClientW - WhatNext->width()) / 2, M + Panel1Height + M);

    WhatNext->AskAnew();
    // The choices come first for the keyboard; the columns follow them in the Tab order.
    WhatNext->Choice(TWhatNext::Repeat)->setFocus();
}

// The close box is the end of the work, as the last choice is.
void TResultsWindow::FormClose() {
    WhatNext->Follow(TWhatNext::End);
}
