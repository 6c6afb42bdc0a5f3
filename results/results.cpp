/*
 * Shows the results as a table made of seven memos side by side, one per column, where line N of
 * each memo belongs to the same row. FormCreate sets fonts, fixed widths and header heights, and
 * must run before AppendResultRow, which uses its font size. AppendResultRow adds one line to each
 * column and may widen the name column. FormActivate then puts columns, headers and panels in
 * place around the current widths. Row text comes from AppendResultRow but the height from the
 * store's count, so each stored result needs its own call.
 */
#include "results/results.h"

#include "results/ChoiceParts.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Navigation.h"
#include "toolkit/Program.h"

#include <QFontMetrics>
#include <QTextDocument>

#include <algorithm>

namespace {

const QColor Blue{0, 0, 255};
const QColor Lime{0, 255, 0};

TMemo* Column(QWidget* Parent, const char* Name, Qt::Alignment Alignment, const QColor& Background) {
    auto* Memo = Named(new TMemo(Parent), Name);
    Memo->SetAlignment(Alignment);
    // A plain box with a small margin: the columns join without frames, and a number keeps clear of the
    // name beside it.
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setAutoFillBackground(true);
    Memo->document()->setDocumentMargin(2);
    // Without scroll bars a row outside the box would be out of sight, so the height FormActivate
    // sets has to hold all the rows.
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A column reached with Tab is read line by line with the arrow keys.
    Memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Base colours the text area and Window the margins around it. Both are set so that the column
    // is one even strip, side margins included.
    QPalette Palette = Memo->palette();
    Palette.setColor(QPalette::Base, Background);
    Palette.setColor(QPalette::Window, Background);
    Palette.setColor(QPalette::Text, Colours::Black);
    Memo->setPalette(Palette);
    return Memo;
}

TShape* HeaderBox(QWidget* Parent, const char* Name) {
    auto* Shape = Named(new TShape(Parent), Name);
    Shape->SetBrushColour(Blue);
    Shape->SetPenColour(Colours::Black);
    // The caption on it says what the box only colours.
    HideFromScreenReaders(Shape);
    return Shape;
}

TLabel* HeaderCaption(QWidget* Parent, const char* Name, const QString& Caption) {
    auto* Label = Named(new TLabel(Parent, Caption), Name);
    Label->SetFontColour(Colours::Yellow);
    return Label;
}

// Both positions are relative to the parent, so caption and box must share one. A box at x 100, 60
// wide, puts a caption 40 wide at x 110; a caption wider than its box sticks out on both sides.
void CentreOn(TLabel* Caption, const QWidget* Box) {
    Caption->move(Box->x() + (Box->width() - Caption->width()) / 2,
                  Box->y() + (Box->height() - Caption->height()) / 2);
}

// A name is one line of the table whatever it holds.
QString OneLine(QString Text) {
    // A break left in a name would add a line to the name column alone and shift its later names
    // against the other columns. Each break character becomes one blank, so a carriage return with
    // a line feed gives two.
    for (QChar& Character : Text)
        if (Character == u'\n' || Character == u'\r' || Character == QChar::LineSeparator ||
            Character == QChar::ParagraphSeparator)
            Character = u' ';
    return Text;
}

} // namespace

TFormResults::TFormResults(const TResultStore& Store, const TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Dialog), Results(Store), Sizes(ScreenSizes) {
    SetCaption(QStringLiteral("Зорбалит"));
    QWidget* Area = Client();
    Panel1 = Named(new TPanel(Area), "Panel1");
    Label1 = Named(new TLabel(Panel1, QStringLiteral("Выставленные оценки")), "Label1");
    Label1->SetFontColour(Colours::Navy);

    Memo1 = Column(Panel1, "Memo1", Qt::AlignRight, Colours::White);
    Memo2 = Column(Panel1, "Memo2", Qt::AlignLeft, Colours::White);
    Memo3 = Column(Panel1, "Memo3", Qt::AlignRight, Colours::White);
    Memo4 = Column(Panel1, "Memo4", Qt::AlignRight, Colours::Red);
    Memo5 = Column(Panel1, "Memo5", Qt::AlignRight, Colours::Fuchsia);
    Memo6 = Column(Panel1, "Memo6", Qt::AlignRight, Colours::Fuchsia);
    Memo7 = Column(Panel1, "Memo7", Qt::AlignHCenter, Lime);
    // DescribeRows also puts these names before the cells of each row, so changing one changes the
    // spoken rows as well.
    Memo1->setAccessibleName(QStringLiteral("№"));
    Memo2->setAccessibleName(QStringLiteral("Имя"));
    Memo3->setAccessibleName(QStringLiteral("Урок"));
    Memo4->setAccessibleName(QStringLiteral("Ошибки"));
    Memo5->setAccessibleName(QStringLiteral("Недочеты: цел.ч."));
    Memo6->setAccessibleName(QStringLiteral("Недочеты: сокр."));
    Memo7->setAccessibleName(QStringLiteral("Оценка"));
    // The columns are read one by one; the table's panel reads them row by row.
    Panel1->setAccessibleName(Label1->text());

    Shape1 = HeaderBox(Panel1, "Shape1");
    Shape2 = HeaderBox(Panel1, "Shape2");
    Shape3 = HeaderBox(Panel1, "Shape3");
    Shape4 = HeaderBox(Panel1, "Shape4");
    Shape5 = HeaderBox(Panel1, "Shape5");
    Shape6 = HeaderBox(Panel1, "Shape6");
    Shape7 = HeaderBox(Panel1, "Shape7");
    Shape8 = HeaderBox(Panel1, "Shape8");
    // Created after the boxes, so they lie on top of them.
    Label2 = HeaderCaption(Panel1, "Label2", QStringLiteral("№"));
    Label3 = HeaderCaption(Panel1, "Label3", QStringLiteral("Имя"));
    Label4 = HeaderCaption(Panel1, "Label4", QStringLiteral("Урок"));
    Label5 = HeaderCaption(Panel1, "Label5", QStringLiteral("Ошибки"));
    Label10 = HeaderCaption(Panel1, "Label10", QStringLiteral("Недочеты"));
    Label6 = HeaderCaption(Panel1, "Label6", QStringLiteral("цел.ч."));
    Label7 = HeaderCaption(Panel1, "Label7", QStringLiteral("сокр."));
    Label9 = HeaderCaption(Panel1, "Label9", QStringLiteral("Оценка"));

    Panel2 = Named(new TPanel(Area), "Panel2");
    GroupBox1 = MakeChoiceGroup(Panel2, "GroupBox1", QStringLiteral("Дальше: "));
    Panel2->FillWith(GroupBox1);
    RadioButton1 = MakeChoice(GroupBox1, "RadioButton1", QStringLiteral("повторить урок"));
    RadioButton2 = MakeChoice(GroupBox1, "RadioButton2", QStringLiteral("перейти к другому уроку"));
    RadioButton3 = MakeChoice(GroupBox1, "RadioButton3", QStringLiteral("закончить работу"));
    BitBtn2 = MakeOkButton(GroupBox1, "BitBtn2");
    Label8 = MakeMeasuringLabel(GroupBox1, "Label8");
    SetDefaultButton(BitBtn2);
    ConnectChoices(this, {RadioButton1, RadioButton2, RadioButton3}, BitBtn2);
}

int TFormResults::TextWidth(const QFont& Font, const QString& Text) const {
    return QFontMetrics(Font).horizontalAdvance(Text);
}

void TFormResults::FormCreate() {
    const int SH = ScreenHeight(), M = SH / 60;
    TableFontSize = Sizes.BaseFontSize * 3 / 4;
    const QFont TableFont = MakeFont(TimesNewRoman, TableFontSize);
    TMemo* const Columns[] = {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7};
    for (TMemo* Memo : Columns) {
        // The columns start empty; rows arrive only through AppendResultRow.
        Memo->ClearLines();
        Memo->setFont(TableFont);
        // Half a blank on either side, in the column's colour, keeps a number clear of the name or the
        // number in the next column.
        const int Pad = QFontMetrics(TableFont).horizontalAdvance(QLatin1Char(' ')) / 2;
        Memo->SetSideMargins(Pad);
    }
    // Gives FormActivate a usable line height even when no row has been added yet.
    NewestLineHeight = QFontMetrics(TableFont).height();

    Label1->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    TLabel* const Captions[] = {Label2, Label3, Label4, Label5, Label10, Label6, Label7, Label9};
    for (TLabel* Caption : Captions) Caption->setFont(MakeFont(TimesNewRoman, TableFontSize * 4 / 5, true));

    // Halving before doubling keeps Full even, so the two half-height header boxes fill it
    // exactly. A caption 15 high gives 22 for Half and 44 for Full; 15 * 3 would be 45 and lose a
    // pixel when halved.
    const int Full = (Label2->height() * 3 / 2) * 2, Half = Full / 2;
    Label1->move(Label1->x(), Label1->height() / 2);
    // The title has the same gap above and below: a title 30 high stands at y 15 and the header
    // starts at 60.
    const int HeaderTop = 2 * Label1->y() + Label1->height();

    // The widths are those of the window's own face, which is not the table's.
    const QFont Own = MakeFont(MsSansSerif, TableFontSize);
    const QString Samples[] = {QStringLiteral("9999"),     QStringLiteral(" Урок "),
                               QStringLiteral(" Ошибки "), QStringLiteral(" в.ц.ч. "),
                               QStringLiteral(" сокр. "),  QStringLiteral(" Оценка ")};
    TMemo* const Measured[] = {Memo1, Memo3, Memo4, Memo5, Memo6, Memo7};
    // Samples and Measured are paired by index, so they must keep the same order and length. Memo2
    // is absent because its width depends on the names. The heights are left as they are until
    // FormActivate sets them.
    for (int I = 0; I < 6; ++I) Measured[I]->resize(TextWidth(Own, Samples[I]), Memo1->height());
    // Until the first row sets it, the name column is as wide as the room a name gets beside it.
    Memo2->resize(TextWidth(TableFont, QStringLiteral("www")), Memo1->height());
    const int ColumnTop = HeaderTop + Full;
    Memo1->move(M, ColumnTop);
    Memo2->move(M + Memo1->width(), ColumnTop);

    Shape1->setGeometry(Memo1->x(), HeaderTop, Memo1->width(), Full);
    Shape2->setGeometry(Memo2->x(), HeaderTop, Memo2->width(), Full);
    // From here on x is only a placeholder, since these boxes stand over columns whose place
    // depends on the name column; FormActivate moves them. Their heights, tops and widths are
    // final.
    Shape3->setGeometry(0, HeaderTop, Memo3->width(), Full);
    Shape4->setGeometry(0, HeaderTop, Memo4->width(), Full);
    // One box spans Memo5 and Memo6 in the upper half of the header, and Shape5 and Shape6 split
    // the lower half beneath it.
    Shape8->setGeometry(0, HeaderTop, Memo5->width() + Memo6->width(), Half);
    Shape5->setGeometry(0, HeaderTop + Half, Memo5->width(), Half);
    Shape6->setGeometry(0, HeaderTop + Half, Memo6->width(), Half);
    Shape7->setGeometry(0, HeaderTop, Memo7->width(), Full);

    const int ChoiceSize = Sizes.BaseFontSize * 5 / 6;
    SetChoiceFont(GroupBox1, Label8, {RadioButton1, RadioButton2, RadioButton3}, ChoiceSize);
    BitBtn2->setFont(MakeFont(MsSansSerif, ChoiceSize, true));
    BitBtn2->resize(BitBtn2->sizeHint());
    const int H8 = Label8->height();
    // One line for each of the three choices and three more for spacing, plus twice the OK button.
    // With a line of 20 and a button of 30 the panel is 180 high.
    const int Panel2Height = Nearest(6 * H8) + 2 * BitBtn2->height();
    const int Left = Nearest(0.5 * BitBtn2->width());
    RadioButton1->move(Left, Nearest(1.5 * H8));
    RadioButton2->move(Left, Nearest(3 * H8));
    RadioButton3->move(Left, Nearest(4.5 * H8));
    const int Panel2Width = RadioButton2->width() + BitBtn2->width();
    const int Button3Bottom = RadioButton3->y() + RadioButton3->height();
    BitBtn2->move((Panel2Width - BitBtn2->width()) / 2,
                  Button3Bottom + (Panel2Height - Button3Bottom - BitBtn2->height()) / 2);
    Panel2->SetBounds(0, 0, Panel2Width, Panel2Height);
}

void TFormResults::AppendResultRow(const TLessonResult& Result, std::int32_t Count) {
    const QFont TableFont = MakeFont(TimesNewRoman, TableFontSize);
    const QString Name = OneLine(QString::fromStdString(Result.Name));
    const int W = TextWidth(TableFont, Name + QStringLiteral("www"));
    // The first row sets the width even if that makes the column narrower; later rows can only
    // widen it. If the first name needs 190, one needing 160 changes nothing and one needing 270
    // widens it. The width stays when the row that needed it is dropped. The columns to the right
    // are moved at the next FormActivate.
    if (Count == 1 || W > Memo2->width()) Memo2->resize(W, Memo2->height());
    // The order of the cells must match that of Columns below. The first cell is the running
    // count, not the place in the table.
    const QString Cells[] = {QString::number(Count),
                             Name,
                             QString::number(Result.LessonNumber),
                             QString::number(Result.Errors),
                             QString::number(Result.MissedWholeParts),
                             QString::number(Result.MissedReductions),
                             QString::number(Result.Grade)};
    TMemo* const Columns[] = {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7};
    for (int I = 0; I < 7; ++I) Columns[I]->AddLine(Cells[I]);
    // Each call adds one row, so removing one is enough to stay at ten. At a count of 11 the first
    // row goes and rows 2 to 11 remain. Every column must lose its line together, or the rows
    // would no longer match.
    if (Count > 10)
        for (TMemo* Memo : Columns) Memo->DeleteFirstLine();
    NewestLineHeight = QFontMetrics(TableFont).height();
    DescribeRows();
}

// Rebuilds the whole description from the lines in the columns, so it has to run after both adding
// and dropping. A row reads like "№ 11, Имя ..., Урок 5", with the other columns following in the
// same way.
void TFormResults::DescribeRows() {
    TMemo* const Columns[] = {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7};
    QStringList Rows;
    for (int Row = 0; Row < Memo1->Lines().size(); ++Row) {
        QStringList Cells;
        for (TMemo* Memo : Columns) {
            const QStringList& Lines = Memo->Lines();
            // Memo1 decides how many rows there are; a column with fewer lines gives an empty cell
            // instead of an index out of range.
            Cells.append(Memo->accessibleName() + u' ' + (Row < Lines.size() ? Lines.at(Row) : QString()));
        }
        Rows.append(Cells.join(QStringLiteral(", ")));
    }
    Panel1->setAccessibleDescription(Rows.join(u'\n'));
}

void TFormResults::FormActivate(TActivation) {
    const int SH = ScreenHeight(), M = SH / 60;
    TMemo* const Columns[] = {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7};
    // Must run from left to right, because each column is placed at the right edge of the one just
    // moved. It starts at the third, as the first two keep their place from FormCreate. With Memo2
    // at x 60 and 190 wide, Memo3 goes to 250.
    for (int I = 2; I < 7; ++I) Columns[I]->move(Columns[I - 1]->x() + Columns[I - 1]->width(), Memo1->y());
    // The name column is the only one that changes width after FormCreate, so only its header box
    // is resized.
    Shape2->resize(Memo2->width(), Shape2->height());
    // Shape8 covers two columns and therefore follows the left one, Memo5.
    const std::pair<TShape*, TMemo*> Follow[] = {{Shape3, Memo3}, {Shape4, Memo4}, {Shape5, Memo5},
                                                 {Shape6, Memo6}, {Shape7, Memo7}, {Shape8, Memo5}};
    for (const auto& [Box, Memo] : Follow) Box->move(Memo->x(), Box->y());
    const std::pair<TLabel*, TShape*> Captions[] = {{Label2, Shape1}, {Label3, Shape2},  {Label4, Shape3},
                                                    {Label5, Shape4}, {Label10, Shape8}, {Label6, Shape5},
                                                    {Label7, Shape6}, {Label9, Shape7}};
    // Comes after the boxes have been moved and resized, since the captions take their position
    // from them.
    for (const auto& [Caption, Box] : Captions) CentreOn(Caption, Box);

    const std::int32_t Count = Results.Count();
    // The store may count more than ten results while the table keeps ten, so the height stops
    // growing there. At a line height of 20, three results give 4.5 lines or 90, and ten or more
    // give 11.5 lines or 230.
    const double Lines = Count <= 10 ? Count + 1.5 : 11.5;
    const int ColumnHeight = Nearest(Lines * NewestLineHeight);
    for (TMemo* Memo : Columns) Memo->resize(Memo->width(), ColumnHeight);

    const int Panel1Width = M + Memo7->x() + Memo7->width();
    const int Panel1Height = M + Memo1->y() + ColumnHeight;
    const int Panel2Width = Panel2->width(), Panel2Height = Panel2->height();
    // A table narrower than the choices below it still leaves them their room.
    const int ClientW = SH / 30 + std::max(Panel1Width, Panel2Width);
    // SH / 20 is three margins of SH / 60: above the table, between the panels and below the
    // choices. At a screen height of 1200, panels 400 and 200 high give 660; the second starts at
    // 440 and ends at 640, leaving 20.
    SetClientSize(ClientW, SH / 20 + Panel1Height + Panel2Height);
    CentreOnScreen();
    Panel1->SetBounds((ClientW - Panel1Width) / 2, M, Panel1Width, Panel1Height);
    // The title can be centred only now, because the panel's width depends on the name column.
    Label1->move((Panel1Width - Label1->width()) / 2, Label1->y());
    Panel2->SetBounds((ClientW - Panel2Width) / 2, M + Panel1Height + M, Panel2Width, Panel2Height);

    // An earlier answer does not survive a return to this window: OK stays off until a new choice
    // is made.
    BitBtn2->setEnabled(false);
    UncheckRadioButtons(GroupBox1);
    // The choices come first for the keyboard; the columns follow them in the Tab order.
    RadioButton1->setFocus();
}

void TFormResults::RadioButtonClick() {
    BitBtn2->setEnabled(true);
}

void TFormResults::BitBtn2Click() {
    // Nothing here disables a choice, so being checked is enough. With none checked the window
    // stays.
    if (RadioButton1->isChecked())
        ShowInstead(this, GreetingForm);
    else if (RadioButton2->isChecked())
        ShowInstead(this, ChooserForm);
    else if (RadioButton3->isChecked())
        EndProgram();
}

// Closing the window has the same effect as the third choice.
void TFormResults::FormClose() {
    EndProgram();
}
