/*
 * Builds the lesson window and connects it to the lesson's logic: buttons, menu entries and timers
 * call functions that receive the run and this window, while the window itself only shows, reads
 * and redraws. CreateControls makes the controls once, and Layout must then place them before
 * anything is drawn, since the drawing areas are taken from their geometry. DrawExample stores the
 * place of the line in LinePlace, which DrawAnswer and the periodic redraw read, so an example has
 * to be drawn before either. What is painted or coloured is also given as text for screen readers.
 */
#include "runner/LessonForm.h"

#include "lessons/LessonContract.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Navigation.h"

#include <algorithm>

namespace {

QColor ColourOf(TLessonColour Colour) {
    switch (Colour) {
    case TLessonColour::ButtonFace:
        return Colours::ButtonFace();
    case TLessonColour::Navy:
        return Colours::Navy;
    case TLessonColour::White:
        return Colours::White;
    case TLessonColour::Green:
        return Colours::Green;
    case TLessonColour::Red:
        return Colours::Red;
    case TLessonColour::Fuchsia:
        return Colours::Fuchsia;
    case TLessonColour::Yellow:
        return Colours::Yellow;
    case TLessonColour::Teal:
        return Colours::Teal;
    }
    // Reached only by a value that is none of the cases above.
    return Colours::ButtonFace();
}

// One key of the hidden code word: its Latin letter and the Cyrillic letter on the same key of the standard
// Russian layout, both upper case. Only the keys are kept, one by one.
struct TCodeKey {
    char16_t Latin, Cyrillic;
};
// The entries stand in the order of typing, and their number tells MatchCodeWord which key is the
// last.
constexpr std::array<TCodeKey, 6> CodeKeys{{
    {u'C', u'\u0421'}, // С
    {u'R', u'\u041a'}, // К
    {u'E', u'\u0423'}, // У
    {u'D', u'\u0412'}, // В
    {u'I', u'\u0428'}, // Ш
    {u'T', u'\u0415'}, // Е
}};

TLabel* NavyLabel(QWidget* Parent, const char* Name, const QString& Caption) {
    auto* Label = Named(new TLabel(Parent, Caption), Name);
    Label->SetFontColour(Colours::Navy);
    return Label;
}

// Uses the width the widget has at the moment of the call, so its font and caption must be set
// before. The height on the parent is kept.
void CentreHorizontally(QWidget* Widget, int ParentWidth) {
    Widget->move((ParentWidth - Widget->width()) / 2, Widget->y());
}

} // namespace

// Turns a mark's colour into words: mark 3 in yellow reads "пример 3: текущий". A colour without a
// case of its own is read like teal, as an example still ahead.
QString ProgressMarkText(int Mark, TLessonColour Colour) {
    QString State;
    switch (Colour) {
    case TLessonColour::Yellow:
        State = QStringLiteral("текущий");
        break;
    case TLessonColour::Green:
        State = QStringLiteral("решён без ошибок");
        break;
    case TLessonColour::Fuchsia:
        State = QStringLiteral("решён с недочётом");
        break;
    case TLessonColour::Red:
        State = QStringLiteral("решён с ошибкой");
        break;
    case TLessonColour::Teal:
    default:
        State = QStringLiteral("впереди");
        break;
    }
    return QStringLiteral("пример %1: %2").arg(Mark).arg(State);
}

// Only makes the controls. Positions and fonts come with FormCreate, which calls Layout.
TLessonForm::TLessonForm(TLessonRun& LessonRun, const TPupilChoice& PupilChoice,
                         const TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Single), Run(LessonRun), Choice(PupilChoice), Sizes(ScreenSizes) {
    SetKeyPreview(true);
    CreateControls();
}

void TLessonForm::CreateControls() {
    QWidget* Area = Client();

    PanelLeft = MakePictureStrip(Area, "PanelLeft", "Shape1", "PaintBoxLeft", Shape1, PaintBoxLeft);
    PanelRight = MakePictureStrip(Area, "PanelRight", "Shape2", "PaintBoxRight", Shape2, PaintBoxRight);

    PanelTop = Named(new TPanel(Area), "PanelTop");
    PaintBox1 = Named(new TPaintBox(PanelTop), "PaintBox1");
    PaintBox1->SetBackground(Colours::ButtonFace());
    // The example is painted text; a screen reader reads it as text.
    ShowAsText(PaintBox1);
    PanelTop->FillWith(PaintBox1);
    // Made after PaintBox1, because later children of the same panel lie above earlier ones; the
    // other way round the painted surface would cover both labels.
    Label1 = NavyLabel(PanelTop, "Label1", {});
    Label2 = NavyLabel(PanelTop, "Label2", QStringLiteral("Сколько будет:"));

    PanelAnswer = Named(new TPanel(Area), "PanelAnswer");
    GroupBoxAnswer = Named(new TGroupBox(PanelAnswer, QStringLiteral("Ответ")), "GroupBoxAnswer");
    GroupBoxAnswer->SetCaptionColour(Colours::Purple);
    GroupBoxAnswer->SetColour(Colours::ButtonFace());
    PanelAnswer->FillWith(GroupBoxAnswer);
    LabelIntPart = NavyLabel(GroupBoxAnswer, "LabelIntPart", QStringLiteral("Целая часть:"));
    LabelNum = NavyLabel(GroupBoxAnswer, "LabelNum", QStringLiteral("Числитель:"));
    LabelDenom = NavyLabel(GroupBoxAnswer, "LabelDenom", QStringLiteral("Знаменатель:"));
    // Makes one answer field for 0 to 999, tied to its label. The 0 stands for an empty field,
    // which SpinEditChange makes look empty.
    const auto AnswerField = [&](const char* Name, TLabel* Label) {
        auto* Field = Named(new TSpinEdit(GroupBoxAnswer), Name);
        Field->setRange(0, 999);
        Field->SetMaxLength(3);
        Field->setValue(0);
        // The label names the field for screen readers.
        Label->setBuddy(Field);
        connect(Field, &QSpinBox::valueChanged, this, [this, Field] { SpinEditChange(Field); });
        connect(Field, &TSpinEdit::Clicked, Field, &TSpinEdit::SelectWholeText);
        // The value was set before the signal was connected, so the first colouring has to be
        // asked for directly; otherwise the starting zero would be visible.
        SpinEditChange(Field);
        return Field;
    };
    SpinEditIntPart = AnswerField("SpinEditIntPart", LabelIntPart);
    SpinEditNum = AnswerField("SpinEditNum", LabelNum);
    SpinEditDen = AnswerField("SpinEditDen", LabelDenom);
    BitBtn1 = Named(new TBitBtn(GroupBoxAnswer, TBitBtnKind::OK, QStringLiteral("&OK")), "BitBtn1");
    BitBtn2 = Named(new TBitBtn(GroupBoxAnswer, TBitBtnKind::Custom, QStringLiteral("&Дальше")), "BitBtn2");
    BitBtn2->SetGlyph(TGlyph::RightArrow);
    BitBtn2->SetGlyphOnRight(true);
    // At the start only OK can be used, here and in the popup menu. Later changes go through
    // EnableCommands, which keeps button and menu entry alike.
    BitBtn2->setEnabled(false);
    SetDefaultButton(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &TLessonForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TLessonForm::BitBtn2Click);
    // The Tab key follows the order in which an answer is written: whole part, numerator,
    // denominator, OK, next. Each call continues the chain from the widget that ended the one
    // before.
    setTabOrder(SpinEditIntPart, SpinEditNum);
    setTabOrder(SpinEditNum, SpinEditDen);
    setTabOrder(SpinEditDen, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    PanelHelp = Named(new TPanel(Area), "PanelHelp");
    LabelMessage = Named(new TLabel(PanelHelp), "LabelMessage");
    // The panel speaks the verdict; the label inside it would say it a second time.
    ShowAsAlert(PanelHelp);
    HideFromScreenReaders(LabelMessage);

    PanelWork = Named(new TPanel(Area), "PanelWork");
    LabelWork = Named(new TLabel(PanelWork, QStringLiteral("Ход решения")), "LabelWork");
    LabelWork->SetFontColour(Colours::Purple);
    // Lets the loop fill the single named members and the arrays together, so both ways lead to
    // the same controls. Marks count from 1 and arrays from 0: mark 8 has index 7.
    TShape** ShapeMembers[] = {&ShapeP1, &ShapeP2, &ShapeP3, &ShapeP4,
                               &ShapeP5, &ShapeP6, &ShapeP7, &ShapeP8};
    TLabel** LabelMembers[] = {&LabelP1, &LabelP2, &LabelP3, &LabelP4,
                               &LabelP5, &LabelP6, &LabelP7, &LabelP8};
    for (int Mark = 1; Mark <= 8; ++Mark) {
        const QString Number = QString::number(Mark);
        auto* Shape = Named(new TShape(PanelWork), QStringLiteral("ShapeP") + Number);
        Shape->SetPenColour(Colours::Navy);
        ShowAsText(Shape);
        auto* Label = Named(new TLabel(PanelWork, Number), QStringLiteral("LabelP") + Number);
        // The mark's own text says its number.
        HideFromScreenReaders(Label);
        Label->SetFontColour(Colours::Navy);
        *ShapeMembers[Mark - 1] = Shapes[static_cast<std::size_t>(Mark - 1)] = Shape;
        *LabelMembers[Mark - 1] = Numbers[static_cast<std::size_t>(Mark - 1)] = Label;
        // Must follow the assignments above, as SetProgressMark looks up the shape and the label
        // by the mark's number.
        SetProgressMark(Mark, TLessonColour::Teal);
    }

    // The timers are made but not started, and a QTimer repeats until it is stopped. Timer1
    // therefore stops itself in its own handler, Timer2 moves the message one pixel every 100 ms,
    // about ten a second, and Timer3 redraws every two seconds.
    const auto MakeTimer = [&](const char* Name, int Interval, void (TLessonForm::*Tick)()) {
        auto* Timer = Named(new QTimer(this), Name);
        Timer->setInterval(Interval);
        connect(Timer, &QTimer::timeout, this, Tick);
        return Timer;
    };
    Timer1 = MakeTimer("Timer1", 100, &TLessonForm::Timer1Timer);
    Timer2 = MakeTimer("Timer2", 100, &TLessonForm::Timer2Timer);
    Timer3 = MakeTimer("Timer3", 2000, &TLessonForm::Timer3Timer);

    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    N1 = Named(PopupMenu1->addAction(QStringLiteral("&ОК")), "N1");
    N2 = Named(PopupMenu1->addSeparator(), "N2");
    N3 = Named(PopupMenu1->addAction(QStringLiteral("&Дальше")), "N3");
    N3->setEnabled(false);
    // The menu entries share the buttons' handlers, so a command does the same whichever way it is
    // given.
    connect(N1, &QAction::triggered, this, &TLessonForm::BitBtn1Click);
    connect(N3, &QAction::triggered, this, &TLessonForm::BitBtn2Click);
    SetPopupMenu(PopupMenu1);

    SpinEditIntPart->setFocus();
}

void TLessonForm::FormCreate() {
    Layout();
    CodeWordPrefix.clear();
}

// Derives the sizes from the screen height and from panels already placed, in whole pixels. The
// order matters: the outer size is set before the client size is read, panels before their
// contents, and fonts before labels, fields and buttons are measured.
void TLessonForm::Layout() {
    const int SH = ScreenHeight(), SW = ScreenWidth();
    PlaceAt(0, 0);
    SetOuterSize(SW, SH);
    const int ClientW = ClientWidth(), ClientH = ClientHeight();

    // With a screen height of 600 and a client height of 570 the strips are 560 high, the unit is
    // 18 and the bar pen 2. A strip of six units, 108, holds a circle four units across with one
    // unit free on either side; 31 units of height have room for six circles with gaps before,
    // between and after them.
    const int SideHeight = ClientH - SH / 60;
    PictureUnit = SideHeight / 31;
    BarPenWidth = SH / 300;
    PanelLeft->SetBounds(SH / 120, SH / 120, 6 * PictureUnit, SideHeight);
    PanelRight->SetBounds(ClientW - SH / 120 - PanelLeft->width(), PanelLeft->y(), PanelLeft->width(),
                          SideHeight);
    // Leaves the same gap towards both strips. At a screen height of 600, a client width of 790
    // and strips of 108, the left strip ends at 113, this panel runs from 118 to 672 and the right
    // strip begins at 677.
    PanelTop->SetBounds(SH / 60 + PanelLeft->width(), PanelLeft->y(),
                        PanelRight->x() - SH / 60 - SH / 120 - PanelLeft->width(), (ClientH - SH / 30) / 3);

    const int AnswerWidth = PanelTop->width() / 2, AnswerHeight = PanelTop->height() * 6 / 5;
    // The two lower panels share what the answer and the example leave over, and they are stacked
    // upwards from the bottom edge of the strips. With a client height of 570, the example panel
    // is 183 high, the answer 219 and each lower panel 59; they start at 506 and 437, and the
    // answer is centred in the space between 188 and 437, at 203.
    const int HelpHeight = (ClientH - AnswerHeight - PanelTop->height() - SH / 12) / 2;
    const int SideBottom = PanelRight->y() + PanelRight->height();
    PanelWork->SetBounds(PanelTop->x(), SideBottom - HelpHeight, PanelTop->width(), HelpHeight);
    PanelHelp->SetBounds(PanelTop->x(), PanelWork->y() - HelpHeight - SH / 60, PanelTop->width(), HelpHeight);
    const int TopBottom = PanelTop->y() + PanelTop->height();
    PanelAnswer->SetBounds((ClientW - AnswerWidth) / 2,
                           TopBottom + (PanelHelp->y() - TopBottom - AnswerHeight) / 2, AnswerWidth,
                           AnswerHeight);

    Label1->setFont(MakeFont(TimesNewRoman, PanelTop->height() / 8));
    Label1->move(0, PanelTop->height() / 16);
    Label2->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    Label2->move(0, PanelTop->height() / 4);
    CentreHorizontally(Label2, PanelTop->width());

    GroupBoxAnswer->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    for (TLabel* Label : {LabelIntPart, LabelNum, LabelDenom})
        Label->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    // Each division rounds down in turn: a panel height of 183 gives 22, then a field font of 14,
    // and the buttons take three quarters of that, 10.
    const int FieldFontSize = (PanelTop->height() / 8) * 2 / 3;
    for (TSpinEdit* Field : {SpinEditIntPart, SpinEditNum, SpinEditDen}) {
        Field->setFont(MakeFont(TimesNewRoman, FieldFontSize));
        // Only after the font is set, since the size hint depends on it. The button sizes and the
        // rows below use the resulting height.
        Field->resize(Field->sizeHint());
    }
    // The commands share one size, as high as an answer field.
    for (TBitBtn* Button : {BitBtn1, BitBtn2})
        Button->setFont(MakeFont(MsSansSerif, FieldFontSize * 3 / 4, true));
    const int ButtonWidth = std::max(BitBtn1->sizeHint().width(), BitBtn2->sizeHint().width());
    const int ButtonHeight =
        std::max({BitBtn1->sizeHint().height(), BitBtn2->sizeHint().height(), SpinEditNum->height()});
    BitBtn1->resize(ButtonWidth, ButtonHeight);
    BitBtn2->resize(ButtonWidth, ButtonHeight);

    const int F = Sizes.BaseFontSize, FieldHeight = SpinEditNum->height();
    // The height left after three fields, the button row and one font size for the caption is
    // split into five gaps: one above each row, one above the buttons and one below them. A box
    // 219 high with fields of 30, buttons of 32 and a font size of 12 gives 17, with rows at 29,
    // 76 and 123 and the buttons at 170.
    const int S = (GroupBoxAnswer->height() - 3 * FieldHeight - BitBtn1->height() - F) / 5;
    // One third of the free width goes left of the labels, one between labels and fields, and one
    // right of the fields. The denominator's label sets the measure for all three rows, which
    // keeps the fields in one column.
    const int Columns = (PanelAnswer->width() - LabelDenom->width() - SpinEditDen->width()) / 3;
    const int FieldLeft = 2 * Columns + LabelDenom->width();
    const std::pair<TLabel*, TSpinEdit*> Rows[] = {
        {LabelIntPart, SpinEditIntPart}, {LabelNum, SpinEditNum}, {LabelDenom, SpinEditDen}};
    for (int Row = 0; Row < 3; ++Row) {
        const auto [Label, Field] = Rows[Row];
        Field->move(FieldLeft, F + (Row + 1) * S + Row * FieldHeight);
        Label->move(Columns, Field->y() + (Field->height() - Label->height()) / 2);
    }
    // Seven parts of free width: three left of the buttons, one between them, three to the right.
    // A panel of 277 with buttons of 100 makes a part 11, so the buttons stand at 33 and 144.
    const int Commands = (PanelAnswer->width() - 2 * BitBtn1->width()) / 7;
    BitBtn1->move(3 * Commands, F + 4 * S + 3 * FieldHeight);
    BitBtn2->move(4 * Commands + BitBtn1->width(), BitBtn1->y());

    LabelWork->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    LabelWork->move(SH / 60, (PanelWork->height() - LabelWork->height()) / 2);
    // The marks touch each other and share the width left beside the label. At a screen height of
    // 600 the 30 pixels taken off are 10 before the label, 10 after it and 10 behind the last
    // mark, apart from what rounding leaves over.
    const int MarkWidth = (PanelWork->width() - LabelWork->width() - SH / 20) / 8;
    const int MarkHeight = PanelWork->height() - SH / 30;
    for (int Mark = 1; Mark <= 8; ++Mark) {
        TShape* Shape = ProgressShape(Mark);
        Shape->setGeometry(SH / 30 + LabelWork->width() + (Mark - 1) * MarkWidth, SH / 60, MarkWidth,
                           MarkHeight);
        TLabel* Number = ProgressLabel(Mark);
        Number->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
        Number->move(Shape->x() + (Shape->width() - Number->width()) / 2, LabelWork->y());
        // Keeps the digit above the shape it stands on, which would otherwise cover it.
        Number->raise();
    }
}

// Put together anew for each call from the controls' present geometry, so it is useful only after
// Layout. The canvas still belongs to PaintBox1; the result just points to it and must not be kept
// longer than that control lives. The heading's bottom is converted from the panel's coordinates
// to those of the paint box.
TExampleArea TLessonForm::ExampleArea() const {
    return {.Canvas = &PaintBox1->Canvas(),
            .Width = PaintBox1->width(),
            .Height = PaintBox1->height(),
            .HeadingBottom = Label2->y() + Label2->height() - PaintBox1->y(),
            .LineTop = PanelTop->height() * 25 / 48,
            .BarPenWidth = BarPenWidth};
}

void TLessonForm::FormActivate(TActivation How) {
    // A lesson starts when the window is shown for it. Coming back from the credits window or another
    // window of the program keeps the lesson the pupil is in the middle of.
    if (How != TActivation::Shown) return;
    // The first example comes 100 ms after the start; until then the previous lesson's example and its
    // pictures would stand as if they were the new lesson's.
    ClearLessonSurfaces();
    StartLesson(Run, *this, Choice, Sizes.BaseFontSize);
}

void TLessonForm::ClearLessonSurfaces() {
    ClearExampleArea();
    PaintPictureBox(PaintBoxLeft->Canvas(), PaintBoxLeft->width(), PaintBoxLeft->height());
    PaintPictureBox(PaintBoxRight->Canvas(), PaintBoxRight->width(), PaintBoxRight->height());
    // Otherwise a screen reader would still read the previous example from surfaces that are
    // already blank.
    for (QWidget* Box : {PaintBox1, PaintBoxLeft, PaintBoxRight}) Box->setAccessibleName({});
}

void TLessonForm::FormClose() {
    // The lesson is abandoned and stores nothing; the window hides after this, and the periodic redraw
    // keeps running.
    if (ContinueForm != nullptr) ContinueForm->show();
}

// Keys are only watched here: the result is false whether or not the key belongs to the code word.
bool TLessonForm::FormKeyPress(QChar Key) {
    MatchCodeWord(Key);
    return false;
}

// The length of CodeWordPrefix is the number of keys matched so far and thus the index of the key
// expected next. Either letter of a key counts, in upper or lower case, so the keyboard layout
// does not matter. A wrong key drops the prefix and is not itself tried as a first letter.
void TLessonForm::MatchCodeWord(QChar Key) {
    const auto Typed = static_cast<std::size_t>(CodeWordPrefix.size());
    const TCodeKey& Next = CodeKeys[Typed];
    const QChar Upper = Key.toUpper();
    if (Upper != QChar(Next.Latin) && Upper != QChar(Next.Cyrillic)) {
        CodeWordPrefix.clear();
        return;
    }
    // The prefix grows only while a further key is to come, so it holds five letters at most and
    // the index above stays within the six entries.
    if (Typed + 1 < CodeKeys.size()) {
        CodeWordPrefix += QChar(Next.Latin);
        return;
    }
    // The last letter opens the credits and leaves the prefix as it is, so typing it again opens them again.
    ShowInFront(CreditsForm);
}

// A zero is written in the field's background colour, so the field looks empty while its value is
// still 0; other values are black.
void TLessonForm::SpinEditChange(TSpinEdit* Field) {
    Field->SetTextColour(Field->value() == 0 ? Colours::Window() : Colours::Black);
}

// Makes a single tick of a repeating timer. The stop comes after the call, so a start of Timer1
// from within MakeNextExample would be undone.
void TLessonForm::Timer1Timer() {
    MakeNextExample(Run, *this);
    Timer1->stop();
}

// Moves the message one pixel per tick and turns it round at a margin from each edge, 20 pixels at
// a screen height of 600. At the right margin the first test fails and sets the direction to left,
// and the second test already moves it back in the same tick. A message wider than the panel less
// both margins starts, when centred, beyond both limits, so neither test moves it and it stands
// still.
void TLessonForm::Timer2Timer() {
    const int Margin = ScreenHeight() / 30;
    if (LabelMessage->x() + LabelMessage->width() < PanelHelp->width() - Margin && ScrollRight) {
        LabelMessage->move(LabelMessage->x() + 1, LabelMessage->y());
    } else {
        ScrollLeft = true;
        ScrollRight = false;
    }
    if (LabelMessage->x() > Margin && ScrollLeft) {
        LabelMessage->move(LabelMessage->x() - 1, LabelMessage->y());
    } else {
        ScrollLeft = false;
        ScrollRight = true;
    }
}

void TLessonForm::Timer3Timer() {
    // Over what is already there: the pictures and the line come out the same, nothing is cleared.
    DrawOperandPicture(PaintBoxLeft->Canvas(), PaintBoxLeft->width(), PaintBoxLeft->height(), PictureUnit,
                       Run, Run.Example.OperandA);
    DrawOperandPicture(PaintBoxRight->Canvas(), PaintBoxRight->width(), PaintBoxRight->height(), PictureUnit,
                       Run, Run.Example.OperandB);
    // LinePlace has to belong to the example now in Run; with the place of an earlier one the line
    // would appear beside the old one instead of over it.
    RedrawExampleLine(ExampleArea(), Run, LinePlace);
}

void TLessonForm::BitBtn1Click() {
    JudgeAnswer(Run, *this);
}

void TLessonForm::BitBtn2Click() {
    NextExampleOrFinish(Run, *this);
}

void TLessonForm::SetCaption(const std::string& Caption) {
    TForm::SetCaption(QString::fromStdString(Caption));
}

void TLessonForm::ShowGreeting(const std::string& Text) {
    PaintBox1->Canvas().Font.Name = TimesNewRoman;
    PaintBox1->Canvas().Font.Size = Sizes.BaseFontSize;
    Label1->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    Label1->SetCaption(QString::fromStdString(Text));
    // Comes last because the label's width follows from the font and the caption just set. Layout
    // leaves this label at the left edge, as the text is known only now.
    CentreHorizontally(Label1, PanelTop->width());
}

void TLessonForm::SetProgressMark(int Mark, TLessonColour Colour) {
    ProgressShape(Mark)->SetBrushColour(ColourOf(Colour));
    // The number has a background of its own and takes the mark's colour, so that it does not
    // stand out as a patch.
    ProgressLabel(Mark)->SetColour(ColourOf(Colour));
    // A pupil who cannot see the colours hears what they mean.
    const QString State = ProgressMarkText(Mark, Colour);
    ProgressShape(Mark)->setAccessibleName(State);
    ProgressShape(Mark)->setAccessibleDescription(State);
}

// Button and menu entry of a command are switched together; if one were left out, a disabled
// command could still be given through the other.
void TLessonForm::EnableCommands(bool OkEnabled, bool NextEnabled) {
    BitBtn1->setEnabled(OkEnabled);
    N1->setEnabled(OkEnabled);
    BitBtn2->setEnabled(NextEnabled);
    N3->setEnabled(NextEnabled);
}

// A value that changes to 0 passes through SpinEditChange, which hides the digit, so the fields
// look empty for the next answer.
void TLessonForm::SetAnswerFieldsToZero() {
    for (TSpinEdit* Field : {SpinEditIntPart, SpinEditNum, SpinEditDen}) {
        Field->setValue(0);
        // A field that keeps the focus takes no focus-in to select its text: the first digit typed would
        // stand beside the invisible zero instead of replacing it.
        if (Field->hasFocus()) Field->SelectWholeText();
    }
}

void TLessonForm::FocusControl(TLessonControl Control) {
    switch (Control) {
    case TLessonControl::WholePartField:
        SpinEditIntPart->setFocus();
        break;
    case TLessonControl::NumeratorField:
        SpinEditNum->setFocus();
        break;
    case TLessonControl::DenominatorField:
        SpinEditDen->setFocus();
        break;
    case TLessonControl::NextButton:
        BitBtn2->setFocus();
        break;
    }
}

// A field the pupil has not touched gives 0, so the denominator can be 0 here and the caller has
// to allow for it.
TMixedNumber TLessonForm::ReadAnswerFields() {
    return {SpinEditIntPart->Number(), SpinEditNum->Number(), SpinEditDen->Number()};
}

// Draws the pictures of a new example. Unlike the periodic redraw it paints both boxes navy first:
// after an operand of 3, an operand of 1 would otherwise leave two old circles standing.
void TLessonForm::DrawOperandPictures() {
    PaintPictureBox(PaintBoxLeft->Canvas(), PaintBoxLeft->width(), PaintBoxLeft->height());
    PaintPictureBox(PaintBoxRight->Canvas(), PaintBoxRight->width(), PaintBoxRight->height());
    const TExample& Example = Run.Example;
    DrawOperandPicture(PaintBoxLeft->Canvas(), PaintBoxLeft->width(), PaintBoxLeft->height(), PictureUnit,
                       Run, Example.OperandA);
    DrawOperandPicture(PaintBoxRight->Canvas(), PaintBoxRight->width(), PaintBoxRight->height(), PictureUnit,
                       Run, Example.OperandB);
    PaintBoxLeft->setAccessibleName(QString::fromStdString(MixedNumberText(Example.OperandA)));
    PaintBoxRight->setAccessibleName(QString::fromStdString(MixedNumberText(Example.OperandB)));
}

// The leading colons reach the drawing function of the same name. Without them the name would mean
// this method, which takes no argument, and the call would not compile.
void TLessonForm::ClearExampleArea() {
    ::ClearExampleArea(ExampleArea());
}

// Does not wipe an earlier line, so ClearExampleArea has to come first when one is there. The
// place is kept for the answer and for the redraws.
void TLessonForm::DrawExample() {
    LinePlace = DrawExampleLine(ExampleArea(), Run);
    PaintBox1->setAccessibleName(QString::fromStdString(ExampleLineText(Run.Example, std::nullopt)));
}

// Changes only the screen, not the run. The periodic redraw takes AnswerShown and ShownAnswer from
// the run, so these must agree with what is drawn here, or the next tick would paint something
// else over it.
void TLessonForm::DrawAnswer(const TMixedNumber& Answer) {
    ::DrawAnswer(ExampleArea(), Run, LinePlace, Answer);
    PaintBox1->setAccessibleName(QString::fromStdString(ExampleLineText(Run.Example, Answer)));
}

void TLessonForm::ShowMessage(TLessonColour PanelColour, const std::string& Text, TLessonColour TextColour,
                              int PointSize) {
    PanelHelp->SetColour(ColourOf(PanelColour));
    // In the panel's colour rather than transparent: the gliding prompt then moves as a block instead of
    // being painted anew over the panel at every step.
    LabelMessage->SetColour(ColourOf(PanelColour));
    LabelMessage->setFont(MakeFont(TimesNewRoman, PointSize));
    LabelMessage->SetFontColour(ColourOf(TextColour));
    LabelMessage->SetCaption(QString::fromStdString(Text));
    // Centred only after font and caption are set, because both change the label's size. If the
    // prompt scroller runs, it glides on from this position.
    LabelMessage->move((PanelHelp->width() - LabelMessage->width()) / 2,
                       (PanelHelp->height() - LabelMessage->height()) / 2);
    LabelMessage->show();
    // Every verdict is news, a second "ОШИБКА!" after another wrong answer too.
    PanelHelp->setAccessibleName(LabelMessage->text());
    // Follows the new accessible name, so that the text announced is the present message and not
    // the one before.
    Announce(PanelHelp);
}

void TLessonForm::StartStartTimer() {
    Timer1->start();
}

// Without RightFirst the direction flags stay as the last glide left them, and the message goes on
// the way it was going.
void TLessonForm::StartPromptScroller(bool RightFirst) {
    if (RightFirst) {
        ScrollRight = true;
        ScrollLeft = false;
    }
    Timer2->start();
}

// The message stays where it has come to, and the direction flags are kept for a later start.
void TLessonForm::StopPromptScroller() {
    Timer2->stop();
}

// Calling start on a running QTimer begins its interval again, so examples following each other
// within two seconds would keep putting the redraw off.
void TLessonForm::StartPeriodicRedraw() {
    // Already running from an earlier example: it keeps its rhythm.
    if (!Timer3->isActive()) Timer3->start();
}

void TLessonForm::StopPeriodicRedraw() {
    Timer3->stop();
}

// Without a taker the outcome is dropped, and the summary window still takes this window's place.
void TLessonForm::FinishLesson(const TLessonOutcome& Outcome) {
    // The summary shows the lesson it was handed, so it takes the outcome before it is shown.
    if (OutcomeTaker != nullptr) OutcomeTaker->TakeOutcome(Outcome);
    ShowInstead(this, SummaryForm);
}
