/*
 * Builds the lesson screen in code, sizes it from the screen's dimensions and turns the lesson
 * runner's requests into changes of widgets and canvases. Control runs in a circle: a button, a
 * menu item or the start timer calls a runner step with this window as its view, and the step
 * calls back into the overrides here before it returns. The lesson's state stays in Run, which the
 * drawing functions read, while the window keeps screen matters such as the line's place, the
 * scroll direction and the typed code letters. Controls are created in the constructor and
 * measured in FormCreate; activation as newly shown then starts a lesson, whose drawing relies on
 * the sizes set by the layout.
 */
#include "runner/LessonWindow.h"

#include "lessons/LessonContract.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Elide.h"
#include "toolkit/Navigation.h"

#include <algorithm>

namespace {

// The switch has no default, so a compiler can warn when a colour is added to the enum and not
// mapped here.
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
    // Reached by a value outside the enum; the neutral panel colour then stands in for it.
    return Colours::ButtonFace();
}

// One key of the hidden code word: its Latin letter and the Cyrillic letter on the same key of the standard
// Russian layout, both upper case. Only the keys are kept, one by one.
struct TCodeKey {
    char16_t Latin, Cyrillic;
};
// Array order is typing order: the number of letters matched so far is the index of the key
// expected next, and the array's size tells which match is the last.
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

// Reads the width at the time of the call, so font and caption have to be set first. A widget
// wider than its parent gets a negative x and sticks out equally on both sides: 300 in 200 lands
// at -50.
void CentreHorizontally(QWidget* Widget, int ParentWidth) {
    Widget->move((ParentWidth - Widget->width()) / 2, Widget->y());
}

} // namespace

// Four colours have a meaning of their own; a colour that no mark is given, such as navy, reads
// the same as teal.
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

// TLessonRun cannot be copied, so Run refers to the caller's object, which has to outlive the
// window.
TLessonWindow::TLessonWindow(TLessonRun& LessonRun, const TPupilChoice& PupilChoice,
                             const TScreenSizes& ScreenSizes)
    : TForm(TBorderStyle::Single), Run(LessonRun), Choice(PupilChoice), Sizes(ScreenSizes) {
    // The form has to see keys while an answer field has the focus, or FormKeyPress could not
    // follow the code word.
    SetKeyPreview(true);
    CreateControls();
}

// Sets no sizes; Layout does that. The order counts in places: a label exists before the field it
// names, both buttons before the tab chain, and a timer's handler is connected before anything can
// start it.
void TLessonWindow::CreateControls() {
    QWidget* Area = Client();

    LeftPicturePanel =
        MakePictureStrip(Area, "PanelLeft", "Shape1", "PaintBoxLeft", LeftPictureFrame, LeftPicture);
    RightPicturePanel =
        MakePictureStrip(Area, "PanelRight", "Shape2", "PaintBoxRight", RightPictureFrame, RightPicture);

    ExamplePanel = Named(new TPanel(Area), "PanelTop");
    ExampleBox = Named(new TPaintBox(ExamplePanel), "PaintBox1");
    ExampleBox->SetBackground(Colours::ButtonFace());
    // The example is painted text; a screen reader reads it as text.
    ShowAsText(ExampleBox);
    ExamplePanel->FillWith(ExampleBox);
    // The labels are siblings of the paint box and are created after it, so Qt stacks them above
    // the painted surface.
    GreetingLabel = NavyLabel(ExamplePanel, "Label1", {});
    QuestionLabel = NavyLabel(ExamplePanel, "Label2", QStringLiteral("Сколько будет:"));

    AnswerPanel = Named(new TPanel(Area), "PanelAnswer");
    AnswerGroup = Named(new TGroupBox(AnswerPanel, QStringLiteral("Ответ")), "GroupBoxAnswer");
    AnswerGroup->SetCaptionColour(Colours::Purple);
    AnswerGroup->SetColour(Colours::ButtonFace());
    AnswerPanel->FillWith(AnswerGroup);
    WholePartLabel = NavyLabel(AnswerGroup, "LabelIntPart", QStringLiteral("Целая часть:"));
    NumeratorLabel = NavyLabel(AnswerGroup, "LabelNum", QStringLiteral("Числитель:"));
    DenominatorLabel = NavyLabel(AnswerGroup, "LabelDenom", QStringLiteral("Знаменатель:"));
    const auto AnswerField = [&](const char* Name, TLabel* Label) {
        auto* Field = Named(new TSpinEdit(AnswerGroup), Name);
        // Range and text length agree: 999 is the largest number that three digits can hold.
        Field->setRange(0, 999);
        Field->SetMaxLength(3);
        Field->setValue(0);
        // The label names the field for screen readers.
        Label->setBuddy(Field);
        connect(Field, &QSpinBox::valueChanged, this, [this, Field] { OnAnswerFieldEdited(Field); });
        // With the whole text selected, the next digit replaces the old value, including a zero
        // the pupil cannot see.
        connect(Field, &TSpinEdit::Clicked, Field, &TSpinEdit::SelectWholeText);
        // A new spin box already holds 0, so setting 0 above signals no change, and the handler
        // was not yet connected then. This direct call gives the field its first text colour.
        OnAnswerFieldEdited(Field);
        return Field;
    };
    AnswerWholePart = AnswerField("SpinEditIntPart", WholePartLabel);
    AnswerNumerator = AnswerField("SpinEditNum", NumeratorLabel);
    AnswerDenominator = AnswerField("SpinEditDen", DenominatorLabel);
    OkButton = Named(new TBitBtn(AnswerGroup, TBitBtnKind::OK, QStringLiteral("&OK")), "BitBtn1");
    NextButton = Named(new TBitBtn(AnswerGroup, TBitBtnKind::Custom, QStringLiteral("&Дальше")), "BitBtn2");
    NextButton->SetGlyph(TGlyph::RightArrow);
    NextButton->SetGlyphOnRight(true);
    // Next and its menu item start disabled; later EnableCommands switches button and menu item
    // together, so neither offers what the other refuses.
    NextButton->setEnabled(false);
    SetDefaultButton(OkButton);
    connect(OkButton, &QPushButton::clicked, this, &TLessonWindow::OnOk);
    connect(NextButton, &QPushButton::clicked, this, &TLessonWindow::OnNext);
    // Each call puts its second widget right after its first, so the chain is built from front to
    // back.
    setTabOrder(AnswerWholePart, AnswerNumerator);
    setTabOrder(AnswerNumerator, AnswerDenominator);
    setTabOrder(AnswerDenominator, OkButton);
    setTabOrder(OkButton, NextButton);

    MessagePanel = Named(new TPanel(Area), "PanelHelp");
    MessageLabel = Named(new TLabel(MessagePanel), "LabelMessage");
    // The panel speaks the verdict; the label inside it would say it a second time.
    ShowAsAlert(MessagePanel);
    HideFromScreenReaders(MessageLabel);

    ProgressPanel = Named(new TPanel(Area), "PanelWork");
    ProgressCaption = Named(new TLabel(ProgressPanel, QStringLiteral("Ход решения")), "LabelWork");
    ProgressCaption->SetFontColour(Colours::Purple);
    for (int Mark = 1; Mark <= 8; ++Mark) {
        const QString Number = QString::number(Mark);
        auto* Shape = Named(new TShape(ProgressPanel), QStringLiteral("ShapeP") + Number);
        Shape->SetPenColour(Colours::Navy);
        ShowAsText(Shape);
        auto* Label = Named(new TLabel(ProgressPanel, Number), QStringLiteral("LabelP") + Number);
        // The mark's own text says its number.
        HideFromScreenReaders(Label);
        Label->SetFontColour(Colours::Navy);
        // Both arrays are filled before SetProgressMark, which finds the mark's shape and number
        // through them.
        ProgressShapes[static_cast<std::size_t>(Mark - 1)] = Shape;
        ProgressNumbers[static_cast<std::size_t>(Mark - 1)] = Label;
        SetProgressMark(Mark, TLessonColour::Teal);
    }

    // Sets up a timer without starting it. None is made single-shot, so each repeats until
    // stopped; the start timer fires once because its own handler stops it.
    const auto MakeTimer = [&](const char* Name, int Interval, void (TLessonWindow::*Tick)()) {
        auto* Timer = Named(new QTimer(this), Name);
        Timer->setInterval(Interval);
        connect(Timer, &QTimer::timeout, this, Tick);
        return Timer;
    };
    StartTimer = MakeTimer("Timer1", 100, &TLessonWindow::OnStartTimer);
    PromptScroller = MakeTimer("Timer2", 100, &TLessonWindow::OnScrollerTick);
    RedrawTimer = MakeTimer("Timer3", 2000, &TLessonWindow::OnRedrawTick);

    ContextMenu = Named(new QMenu(this), "PopupMenu1");
    ContextOkItem = Named(ContextMenu->addAction(QStringLiteral("&ОК")), "N1");
    ContextSeparator = Named(ContextMenu->addSeparator(), "N2");
    ContextNextItem = Named(ContextMenu->addAction(QStringLiteral("&Дальше")), "N3");
    ContextNextItem->setEnabled(false);
    // The menu items share the buttons' handlers, so the runner's checks hold for both ways of
    // giving a command.
    connect(ContextOkItem, &QAction::triggered, this, &TLessonWindow::OnOk);
    connect(ContextNextItem, &QAction::triggered, this, &TLessonWindow::OnNext);
    SetPopupMenu(ContextMenu);

    AnswerWholePart->setFocus();
}

void TLessonWindow::FormCreate() {
    Layout();
    CodeWordPrefix.clear();
}

// Works in whole pixels from the outside in: window, side panels, example panel, then the lower
// panels from the bottom up, and the answer panel in what is left. Fonts are set before anything
// that depends on a text's size is measured.
void TLessonWindow::Layout() {
    const int SH = ScreenHeight(), SW = ScreenWidth();
    PlaceAt(0, 0);
    SetOuterSize(SW, SH);
    // Read after the outer size is set, since every panel below is placed within this client area.
    const int ClientW = ClientWidth(), ClientH = ClientHeight();

    const int SideHeight = ClientH - SH / 60;
    // With screen height 1080 and client height 1050, SideHeight is 1050 - 18 = 1032 and the unit
    // is 33. The pen is then 3 wide and a side panel 6 * 33 = 198.
    PictureUnit = SideHeight / 31;
    BarPenWidth = SH / 300;
    LeftPicturePanel->SetBounds(SH / 120, SH / 120, 6 * PictureUnit, SideHeight);
    RightPicturePanel->SetBounds(ClientW - SH / 120 - LeftPicturePanel->width(), LeftPicturePanel->y(),
                                 LeftPicturePanel->width(), SideHeight);
    // The same screen with a client width of 1920 puts the right panel at 1713. The example panel
    // starts at 216 and is 1488 wide, ending at 1704, which leaves a gap of 9 on either side.
    ExamplePanel->SetBounds(SH / 60 + LeftPicturePanel->width(), LeftPicturePanel->y(),
                            RightPicturePanel->x() - SH / 60 - SH / 120 - LeftPicturePanel->width(),
                            (ClientH - SH / 30) / 3);

    const int AnswerWidth = ExamplePanel->width() / 2, AnswerHeight = ExamplePanel->height() * 6 / 5;
    // Message and progress panels share equally what the example and answer panels leave, less SH
    // / 12 for the gaps. Continuing the example: heights 338 and 405 leave 1050 - 405 - 338 - 90 =
    // 217, so each gets 108.
    const int HelpHeight = (ClientH - AnswerHeight - ExamplePanel->height() - SH / 12) / 2;
    const int SideBottom = RightPicturePanel->y() + RightPicturePanel->height();
    ProgressPanel->SetBounds(ExamplePanel->x(), SideBottom - HelpHeight, ExamplePanel->width(), HelpHeight);
    MessagePanel->SetBounds(ExamplePanel->x(), ProgressPanel->y() - HelpHeight - SH / 60,
                            ExamplePanel->width(), HelpHeight);
    const int TopBottom = ExamplePanel->y() + ExamplePanel->height();
    // Centred between the example panel's bottom, 347 in the example, and the message panel's top,
    // 807: the 55 spare pixels put its top at 347 + 27 = 374.
    AnswerPanel->SetBounds((ClientW - AnswerWidth) / 2,
                           TopBottom + (MessagePanel->y() - TopBottom - AnswerHeight) / 2, AnswerWidth,
                           AnswerHeight);

    GreetingLabel->setFont(MakeFont(TimesNewRoman, ExamplePanel->height() / 8));
    // The height set here lasts, while ShowGreeting sets the font and the horizontal place anew
    // for each greeting.
    GreetingLabel->move(0, ExamplePanel->height() / 16);
    QuestionLabel->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    QuestionLabel->move(0, ExamplePanel->height() / 4);
    CentreHorizontally(QuestionLabel, ExamplePanel->width());

    AnswerGroup->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    for (TLabel* Label : {WholePartLabel, NumeratorLabel, DenominatorLabel})
        Label->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    // Each division drops its remainder, so the order matters: a panel height of 338 gives 42,
    // then 84 / 3 = 28.
    const int FieldFontSize = (ExamplePanel->height() / 8) * 2 / 3;
    for (TSpinEdit* Field : {AnswerWholePart, AnswerNumerator, AnswerDenominator}) {
        Field->setFont(MakeFont(TimesNewRoman, FieldFontSize));
        // The size hint depends on the font, so it is taken after the font is set.
        Field->resize(Field->sizeHint());
    }
    // The commands share one size, as high as an answer field.
    for (TBitBtn* Button : {OkButton, NextButton})
        Button->setFont(MakeFont(MsSansSerif, FieldFontSize * 3 / 4, true));
    const int ButtonWidth = std::max(OkButton->sizeHint().width(), NextButton->sizeHint().width());
    const int ButtonHeight =
        std::max({OkButton->sizeHint().height(), NextButton->sizeHint().height(), AnswerNumerator->height()});
    OkButton->resize(ButtonWidth, ButtonHeight);
    NextButton->resize(ButtonWidth, ButtonHeight);

    const int F = Sizes.BaseFontSize, FieldHeight = AnswerNumerator->height();
    // F keeps room at the top for the group's caption, and the rest is split into five equal gaps:
    // one above each of the three rows, one above the buttons, one below. Height 405, F 33 and
    // fields and buttons 50 high give S = 172 / 5 = 34, rows at 67, 151 and 235, and buttons at
    // 319.
    const int S = (AnswerGroup->height() - 3 * FieldHeight - OkButton->height() - F) / 5;
    // The denominator row sets the columns for all three rows: equal gaps left of the label,
    // between label and field, and right of the field.
    const int Columns = (AnswerPanel->width() - DenominatorLabel->width() - AnswerDenominator->width()) / 3;
    const int FieldLeft = 2 * Columns + DenominatorLabel->width();
    const std::pair<TLabel*, TSpinEdit*> Rows[] = {{WholePartLabel, AnswerWholePart},
                                                   {NumeratorLabel, AnswerNumerator},
                                                   {DenominatorLabel, AnswerDenominator}};
    for (int Row = 0; Row < 3; ++Row) {
        const auto [Label, Field] = Rows[Row];
        Field->move(FieldLeft, F + (Row + 1) * S + Row * FieldHeight);
        Label->move(Columns, Field->y() + (Field->height() - Label->height()) / 2);
    }
    // The spare width is cut into seven parts: three left of OK, one between the buttons, three
    // right of Next. A panel 744 wide with buttons of 120 gives 504 / 7 = 72, so OK stands at 216
    // and Next at 408.
    const int Commands = (AnswerPanel->width() - 2 * OkButton->width()) / 7;
    OkButton->move(3 * Commands, F + 4 * S + 3 * FieldHeight);
    NextButton->move(4 * Commands + OkButton->width(), OkButton->y());

    ProgressCaption->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
    ProgressCaption->move(SH / 60, (ProgressPanel->height() - ProgressCaption->height()) / 2);
    // SH / 20 covers three margins of SH / 60: one before the caption, one after it and one behind
    // the last mark. The eight marks stand edge to edge.
    const int MarkWidth = (ProgressPanel->width() - ProgressCaption->width() - SH / 20) / 8;
    const int MarkHeight = ProgressPanel->height() - SH / 30;
    for (int Mark = 1; Mark <= 8; ++Mark) {
        TShape* Shape = ProgressShape(Mark);
        Shape->setGeometry(SH / 30 + ProgressCaption->width() + (Mark - 1) * MarkWidth, SH / 60, MarkWidth,
                           MarkHeight);
        TLabel* Number = ProgressNumber(Mark);
        Number->setFont(MakeFont(TimesNewRoman, Sizes.BaseFontSize));
        // Sharing the caption's y and font puts the numbers on one line with it.
        Number->move(Shape->x() + (Shape->width() - Number->width()) / 2, ProgressCaption->y());
        // Number and shape are siblings that overlap, so the number has to be on top to be seen.
        Number->raise();
    }
}

// Describes the surface from the current widget sizes on each call, so nothing here goes stale
// after a layout. The heading's bottom is converted from panel to box coordinates, and the line
// begins a little below the middle: a panel height of 338 gives 338 * 25 / 48 = 176.
TExampleArea TLessonWindow::ExampleArea() const {
    return {.Canvas = &ExampleBox->Canvas(),
            .Width = ExampleBox->width(),
            .Height = ExampleBox->height(),
            .HeadingBottom = QuestionLabel->y() + QuestionLabel->height() - ExampleBox->y(),
            .LineTop = ExamplePanel->height() * 25 / 48,
            .BarPenWidth = BarPenWidth};
}

void TLessonWindow::FormActivate(TActivation How) {
    // A lesson starts when the window is shown for it. Coming back from the credits window or another
    // window of the program keeps the lesson the pupil is in the middle of.
    if (How != TActivation::Shown) return;
    // The first example comes 100 ms after the start; until then the previous lesson's example and its
    // pictures would stand as if they were the new lesson's.
    ClearLessonSurfaces();
    // Calls back into this window for the caption, greeting, marks and timers before it returns.
    // It also stops a redraw left running by an abandoned lesson; Qt timers fire from the event
    // loop, so no tick comes between the clearing above and that stop.
    StartLesson(Run, *this, Choice, Sizes.BaseFontSize);
}

void TLessonWindow::ClearLessonSurfaces() {
    ClearExampleArea();
    PaintPictureBox(LeftPicture->Canvas(), LeftPicture->width(), LeftPicture->height());
    PaintPictureBox(RightPicture->Canvas(), RightPicture->width(), RightPicture->height());
    // Emptied along with the pixels, or a screen reader would still read the previous example and
    // its operands.
    for (QWidget* Box : {ExampleBox, LeftPicture, RightPicture}) Box->setAccessibleName({});
}

void TLessonWindow::FormClose() {
    // The lesson is abandoned and stores nothing; the window hides after this, and the periodic redraw
    // keeps running.
    if (ContinueForm != nullptr) ContinueForm->show();
}

bool TLessonWindow::FormKeyPress(QChar Key) {
    MatchCodeWord(Key);
    // The key is watched, not consumed, so digits still reach the answer field.
    return false;
}

// The prefix's length is the matching state. The last match adds nothing to it, so it stays
// between 0 and 5 and the index below stays within the six keys.
void TLessonWindow::MatchCodeWord(QChar Key) {
    const auto Typed = static_cast<std::size_t>(CodeWordPrefix.size());
    const TCodeKey& Next = CodeKeys[Typed];
    // Case does not matter, and each key is tested in both alphabets, so the layout may even
    // change in the middle of the word.
    const QChar Upper = Key.toUpper();
    if (Upper != QChar(Next.Latin) && Upper != QChar(Next.Cyrillic)) {
        CodeWordPrefix.clear();
        return;
    }
    if (Typed + 1 < CodeKeys.size()) {
        // The Latin letter is stored whichever alphabet was typed, so the prefix has one form for
        // both layouts.
        CodeWordPrefix += QChar(Next.Latin);
        return;
    }
    // The last letter opens the credits and leaves the prefix as it is, so typing it again opens them again.
    ShowInFront(CreditsForm);
}

// A zero is painted in the field's background colour: an untouched field looks empty, though it
// still reads as the number 0.
void TLessonWindow::OnAnswerFieldEdited(TSpinEdit* Field) {
    Field->SetTextColour(Field->value() == 0 ? Colours::Window() : Colours::Black);
}

void TLessonWindow::OnStartTimer() {
    // The runner accepts this just while the lesson is starting; a tick at any other step changes
    // nothing.
    MakeNextExample(Run, *this);
    StartTimer->stop();
}

// Moves the prompt one pixel per tick. With a margin of 36, a panel of 1488 and a label of 600, it
// goes right until x is 852; the next tick turns and steps to 851. At x = 36 on the left, a tick
// just turns the direction, and the first step right comes with the one after.
void TLessonWindow::OnScrollerTick() {
    const int Margin = ScreenHeight() / 30;
    // At an edge the direction turns, and the step back is taken in the same tick.
    if (MessageLabel->x() + MessageLabel->width() < MessagePanel->width() - Margin && ScrollingRight)
        MessageLabel->move(MessageLabel->x() + 1, MessageLabel->y());
    else
        ScrollingRight = false;
    if (MessageLabel->x() > Margin && !ScrollingRight)
        MessageLabel->move(MessageLabel->x() - 1, MessageLabel->y());
    else
        ScrollingRight = true;
}

// Needs the line's place from DrawExample. The runner starts this timer after it has drawn the
// example, so the place is known by the first tick.
void TLessonWindow::OnRedrawTick() {
    // Over what is already there: the pictures and the line come out the same, nothing is cleared.
    DrawOperandPicture(LeftPicture->Canvas(), LeftPicture->width(), LeftPicture->height(), PictureUnit, Run,
                       Run.Example.OperandA);
    DrawOperandPicture(RightPicture->Canvas(), RightPicture->width(), RightPicture->height(), PictureUnit,
                       Run, Run.Example.OperandB);
    RedrawExampleLine(ExampleArea(), Run, LinePlace);
}

void TLessonWindow::OnOk() {
    // The returned refusal needs no handling: the runner refuses before it touches the view, so
    // the window is unchanged.
    JudgeAnswer(Run, *this);
}

void TLessonWindow::OnNext() {
    // Either draws the next example into this window or, after the eighth, comes back through
    // FinishLesson.
    NextExampleOrFinish(Run, *this);
}

void TLessonWindow::SetCaption(const std::string& Caption) {
    // Qualified because this class's own SetCaption hides the form's, which takes the converted
    // string.
    TForm::SetCaption(QString::fromStdString(Caption));
}

void TLessonWindow::ShowGreeting(const std::string& PupilName, const std::string& Following) {
    ExampleBox->Canvas().Font.Name = TimesNewRoman;
    ExampleBox->Canvas().Font.Size = Sizes.BaseFontSize;
    const QFont Font = MakeFont(TimesNewRoman, Sizes.BaseFontSize);
    GreetingLabel->setFont(Font);
    // However long the name, the greeting stays inside the example panel: the name gives way, what the
    // runner puts after it stays. A screen reader still reads the greeting whole.
    const QString Name = QString::fromStdString(PupilName), After = QString::fromStdString(Following);
    // FitName is told what follows, so it can leave room for it, and returns the name alone; the
    // ending is then added uncut.
    GreetingLabel->SetCaption(FitName(Font, {}, Name, After, ExamplePanel->width()) + After);
    GreetingLabel->setAccessibleDescription(Name + After);
    // Comes last, because the new font and caption change the label's width.
    CentreHorizontally(GreetingLabel, ExamplePanel->width());
}

void TLessonWindow::SetProgressMark(int Mark, TLessonColour Colour) {
    ProgressShape(Mark)->SetBrushColour(ColourOf(Colour));
    // The number has a background of its own; in another colour it would show as a patch on the
    // mark.
    ProgressNumber(Mark)->SetColour(ColourOf(Colour));
    // A pupil who cannot see the colours hears what they mean.
    const QString State = ProgressMarkText(Mark, Colour);
    ProgressShape(Mark)->setAccessibleName(State);
    ProgressShape(Mark)->setAccessibleDescription(State);
}

void TLessonWindow::EnableCommands(bool OkEnabled, bool NextEnabled) {
    OkButton->setEnabled(OkEnabled);
    ContextOkItem->setEnabled(OkEnabled);
    NextButton->setEnabled(NextEnabled);
    ContextNextItem->setEnabled(NextEnabled);
}

void TLessonWindow::SetAnswerFieldsToZero() {
    for (TSpinEdit* Field : {AnswerWholePart, AnswerNumerator, AnswerDenominator}) {
        // A field that held another value signals the change, and the handler turns its zero
        // invisible again.
        Field->setValue(0);
        // A field that keeps the focus takes no focus-in to select its text: the first digit typed would
        // stand beside the invisible zero instead of replacing it.
        if (Field->hasFocus()) Field->SelectWholeText();
    }
}

void TLessonWindow::FocusControl(TLessonControl Control) {
    switch (Control) {
    case TLessonControl::WholePartField:
        AnswerWholePart->setFocus();
        break;
    case TLessonControl::NumeratorField:
        AnswerNumerator->setFocus();
        break;
    case TLessonControl::DenominatorField:
        AnswerDenominator->setFocus();
        break;
    case TLessonControl::NextButton:
        // A disabled button cannot take the focus in Qt, so the runner enables Next before it asks
        // for this.
        NextButton->setFocus();
        break;
    }
}

// Hands the fields over as typed, even with a denominator of 0. The runner makes that 1 when the
// numerator is 0, so 2, 0, 0 counts as the whole number 2; with 0, 3, 0 it skips normalizing and
// compares the answer as it stands.
TMixedNumber TLessonWindow::ReadAnswerFields() {
    return {AnswerWholePart->Number(), AnswerNumerator->Number(), AnswerDenominator->Number()};
}

void TLessonWindow::DrawOperandPictures() {
    // The background goes first because it wipes out the previous example's pictures; painted
    // later, it would cover the new ones.
    PaintPictureBox(LeftPicture->Canvas(), LeftPicture->width(), LeftPicture->height());
    PaintPictureBox(RightPicture->Canvas(), RightPicture->width(), RightPicture->height());
    const TExample& Example = Run.Example;
    DrawOperandPicture(LeftPicture->Canvas(), LeftPicture->width(), LeftPicture->height(), PictureUnit, Run,
                       Example.OperandA);
    DrawOperandPicture(RightPicture->Canvas(), RightPicture->width(), RightPicture->height(), PictureUnit,
                       Run, Example.OperandB);
    LeftPicture->setAccessibleName(QString::fromStdString(MixedNumberText(Example.OperandA)));
    RightPicture->setAccessibleName(QString::fromStdString(MixedNumberText(Example.OperandB)));
}

// The leading :: in the call selects the free drawing function, which this method's name would
// otherwise hide.
void TLessonWindow::ClearExampleArea() {
    ::ClearExampleArea(ExampleArea());
}

void TLessonWindow::DrawExample() {
    // The place is kept because DrawAnswer and the periodic redraw have to find this same line
    // again.
    LinePlace = DrawExampleLine(ExampleArea(), Run);
    // No answer is passed, so the spoken line does not claim one before the pupil has given it.
    ExampleBox->setAccessibleName(QString::fromStdString(ExampleLineText(Run.Example, std::nullopt)));
}

// Must follow DrawExample for the same example, since it paints at the place stored there.
void TLessonWindow::DrawAnswer(const TMixedNumber& Answer) {
    ::DrawAnswer(ExampleArea(), Run, LinePlace, Answer);
    ExampleBox->setAccessibleName(QString::fromStdString(ExampleLineText(Run.Example, Answer)));
}

void TLessonWindow::ShowMessage(TLessonColour PanelColour, const std::string& Text, TLessonColour TextColour,
                                int PointSize) {
    MessagePanel->SetColour(ColourOf(PanelColour));
    // In the panel's colour rather than transparent: the gliding prompt then moves as a block instead of
    // being painted anew over the panel at every step.
    MessageLabel->SetColour(ColourOf(PanelColour));
    MessageLabel->setFont(MakeFont(TimesNewRoman, PointSize));
    MessageLabel->SetFontColour(ColourOf(TextColour));
    MessageLabel->SetCaption(QString::fromStdString(Text));
    // Centred after font and caption are set, as both change the label's size. This is also where
    // the scroller starts gliding from.
    MessageLabel->move((MessagePanel->width() - MessageLabel->width()) / 2,
                       (MessagePanel->height() - MessageLabel->height()) / 2);
    MessageLabel->show();
    // Every verdict is news, a second "ОШИБКА!" after another wrong answer too.
    MessagePanel->setAccessibleName(MessageLabel->text());
    // Comes after the name is set, so that the new text is what gets announced.
    Announce(MessagePanel);
}

void TLessonWindow::StartStartTimer() {
    // Starting a running QTimer begins its interval again, so a new lesson gets the full delay.
    StartTimer->start();
}

void TLessonWindow::StartPromptScroller(bool RightFirst) {
    // False does not mean left first: the prompt keeps the direction it had when it last stopped.
    // Later examples are started this way.
    if (RightFirst) ScrollingRight = true;
    PromptScroller->start();
}

void TLessonWindow::StopPromptScroller() {
    PromptScroller->stop();
}

void TLessonWindow::StartPeriodicRedraw() {
    // Already running from an earlier example: it keeps its rhythm.
    if (!RedrawTimer->isActive()) RedrawTimer->start();
}

void TLessonWindow::StopPeriodicRedraw() {
    RedrawTimer->stop();
}

void TLessonWindow::FinishLesson(const TLessonOutcome& Outcome) {
    // The summary shows the lesson it was handed, so it takes the outcome before it is shown.
    if (OutcomeTaker != nullptr) OutcomeTaker->TakeOutcome(Outcome);
    // The runner still stops the periodic redraw on this window after the call returns, so the
    // window has to be hidden here, not destroyed.
    ShowInstead(this, SummaryForm);
}
