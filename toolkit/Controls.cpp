/*
 * Wraps Qt's label, group box, buttons, spin box and text view, and adds painted panels, frames
 * and boxes, so that captions, colours and bounds are set by single calls. Colours mostly live in
 * the widget's own palette, and since Qt hands a parent's palette down to its children, some
 * controls take the standard colours back from ProgramPalette(). Whatever is derived from
 * something else, such as a label's size, a button's picture or the place of a panel's fillers, is
 * worked out again when its source changes. The overridden change, focus and key handlers let Qt's
 * own run first and then act on the state it leaves.
 */
#include "toolkit/Controls.h"

#include "toolkit/Accessibility.h"
#include "toolkit/Palette.h"
#include "toolkit/Screen.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

// ---- TLabel

TLabel::TLabel(QWidget* Parent, const QString& Caption) : QLabel(Parent) {
    // Plain text keeps a caption that contains markup characters from being read as rich text.
    // Without margin, indent or wrapping, the font metrics alone give the label's size, which
    // AdjustToText relies on.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    SetCaption(Caption);
}

// The accessible name and the size follow the text here, so a direct setText() would leave both at
// the old caption. The new size replaces one given to the label before.
void TLabel::SetCaption(const QString& Caption) {
    setText(Caption);
    setAccessibleName(Caption);
    AdjustToText();
}

void TLabel::SetFontColour(const QColor& Colour) {
    QPalette Palette = palette();
    Palette.setColor(QPalette::WindowText, Colour);
    setPalette(Palette);
}

void TLabel::SetColour(const QColor& Colour) {
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Colour);
    setPalette(Palette);
    // A label paints its text over whatever the parent shows, so the Window colour becomes visible
    // only with the background filled.
    setAutoFillBackground(true);
}

QColor TLabel::Colour() const {
    return palette().color(QPalette::Window);
}

void TLabel::changeEvent(QEvent* Event) {
    QLabel::changeEvent(Event);
    // A font can also change through the parent, without any call to this class; this event covers
    // both ways.
    if (Event->type() == QEvent::FontChange) AdjustToText();
}

// Makes the label as wide as the caption's advance and one text line high, keeping its top left
// corner. An empty caption gives width 0 and still a full line of height.
void TLabel::AdjustToText() {
    const QFontMetrics Metrics(font());
    resize(Metrics.horizontalAdvance(text()), Metrics.height());
}

// ---- TPanel

namespace {

// Draws one bevel ring of Width pixels just inside Outline.
void DrawBevel(QPainter& Painter, QRect Outline, TBevelCut Cut, int Width, const QPalette& Palette) {
    if (Cut == TBevelCut::None) return;
    const QColor TopLeft = Palette.color(Cut == TBevelCut::Raised ? QPalette::Light : QPalette::Dark);
    const QColor BottomRight = Palette.color(Cut == TBevelCut::Raised ? QPalette::Dark : QPalette::Light);
    // Each ring lies one pixel further in than the last. The bottom and right lines are drawn
    // second, so they own the corners they share with the top and left lines.
    for (int Ring = 0; Ring < Width; ++Ring) {
        const QRect R = Outline.adjusted(Ring, Ring, -Ring, -Ring);
        Painter.setPen(TopLeft);
        Painter.drawLine(R.topLeft(), R.topRight());
        Painter.drawLine(R.topLeft(), R.bottomLeft());
        Painter.setPen(BottomRight);
        Painter.drawLine(R.bottomLeft(), R.bottomRight());
        Painter.drawLine(R.topRight(), R.bottomRight());
    }
}

} // namespace

TPanel::TPanel(QWidget* Parent) : QWidget(Parent) {
    InstallAccessibility();
    setAutoFillBackground(true);
    SetColour(Colours::ButtonFace());
}

void TPanel::SetColour(const QColor& Colour) {
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Colour);
    setPalette(Palette);
}

QColor TPanel::Colour() const {
    return palette().color(QPalette::Window);
}

void TPanel::SetBevels(TBevelCut NewOuter, TBevelCut NewInner, int Width) {
    Outer = NewOuter;
    Inner = NewInner;
    BevelWidth = Width;
    // New bevels change the client area without changing the panel's size, so no resize event
    // would refit the fillers.
    for (QWidget* Child : Fillers) Child->setGeometry(ClientRect());
    update();
}

void TPanel::SetBounds(int Left, int Top, int Width, int Height) {
    setGeometry(Left, Top, Width, Height);
    // Qt holds back the resize event of a hidden widget until it is shown. Refitting here gives
    // the fillers their place at once, so that it can be read or built upon before the show.
    for (QWidget* Child : Fillers) Child->setGeometry(ClientRect());
}

// The area inside the bevels that are present: with a width of 2 and both bevels set the inset is
// 4, so a panel of 100 by 50 leaves 92 by 42. With no bevel it is the whole panel.
QRect TPanel::ClientRect() const {
    const int Inset = BevelWidth * ((Outer != TBevelCut::None ? 1 : 0) + (Inner != TBevelCut::None ? 1 : 0));
    return rect().adjusted(Inset, Inset, -Inset, -Inset);
}

// Keeps Child at the size of the client area from now on. Each filler gets the same rectangle, so
// several of them lie on top of one another. Nothing here takes a filler off the list again, so it
// has to live as long as the panel is laid out.
void TPanel::FillWith(QWidget* Child) {
    Fillers.push_back(Child);
    Child->setGeometry(ClientRect());
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    DrawBevel(Painter, rect(), Outer, BevelWidth, palette());
    // The inner bevel starts where the outer one ends, or at the panel's edge when there is no
    // outer one. This has to agree with the inset in ClientRect, or the fillers would cover the
    // bevel or leave a gap.
    const int Step = Outer != TBevelCut::None ? BevelWidth : 0;
    DrawBevel(Painter, rect().adjusted(Step, Step, -Step, -Step), Inner, BevelWidth, palette());
}

void TPanel::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    for (QWidget* Child : Fillers) Child->setGeometry(ClientRect());
}

// ---- TBevel

TBevel::TBevel(QWidget* Parent) : QWidget(Parent) {
    // A frame says nothing to a screen reader.
    HideFromScreenReaders(this);
    // The frame may lie over other controls; clicks pass through it to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    // Two outlines one pixel apart make an etched groove. In a width of 10 the dark one covers
    // columns 0 to 8 and the light one 1 to 9, because drawRect with a thin pen reaches one pixel
    // beyond the rectangle's width. The light one comes second and wins where they cross.
    const QRect Outline = rect().adjusted(0, 0, -1, -1);
    Painter.setPen(palette().color(QPalette::Dark));
    Painter.drawRect(Outline.adjusted(0, 0, -1, -1));
    Painter.setPen(palette().color(QPalette::Light));
    Painter.drawRect(Outline.adjusted(1, 1, 0, 0));
}

// ---- TShape

TShape::TShape(QWidget* Parent) : QWidget(Parent) {
    InstallAccessibility();
}

void TShape::SetBrushColour(const QColor& Colour) {
    Brush = Colour;
    update();
}

void TShape::SetPenColour(const QColor& Colour) {
    Pen = Colour;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.fillRect(rect(), Brush);
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    // One pixel less each way keeps the right and bottom lines of the outline inside the widget.
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- TGroupBox

TGroupBox::TGroupBox(QWidget* Parent, const QString& Caption) : QGroupBox(Caption, Parent) {
    setAccessibleName(Caption);
}

void TGroupBox::SetCaptionColour(const QColor& Colour) {
    // Styles draw the caption in the window text colour or the text colour; the controls inside set their
    // own colours.
    QPalette Palette = palette();
    Palette.setColor(QPalette::WindowText, Colour);
    Palette.setColor(QPalette::Text, Colour);
    setPalette(Palette);
}

void TGroupBox::SetColour(const QColor& Colour) {
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Colour);
    setPalette(Palette);
    setAutoFillBackground(true);
}

// ---- TRadioButton

TRadioButton::TRadioButton(QWidget* Parent, const QString& Caption) : QRadioButton(Caption, Parent) {
    // Only the button that becomes checked reports it; the one that loses the mark stays silent.
    // The toggled signal also comes from setChecked(), so a choice made by the program emits
    // Chosen as well.
    connect(this, &QRadioButton::toggled, this, [this](bool Checked) {
        if (Checked) emit Chosen();
    });
}

// A group box's caption colour reaches its buttons by palette inheritance, through the text roles.
// All three roles are therefore set in each colour group: Text and ButtonText go back to the
// standard, and WindowText takes Colour except when disabled, so that a disabled button still
// looks greyed.
void TRadioButton::SetFontColour(const QColor& Colour) {
    QPalette Palette = palette();
    const QPalette Standard = ProgramPalette();
    for (const auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto Role : {QPalette::Text, QPalette::ButtonText})
            Palette.setColor(Group, Role, Standard.color(Group, Role));
        Palette.setColor(Group, QPalette::WindowText,
                         Group == QPalette::Disabled ? Standard.color(Group, QPalette::WindowText) : Colour);
    }
    setPalette(Palette);
}

void TRadioButton::mouseDoubleClickEvent(QMouseEvent* Event) {
    QRadioButton::mouseDoubleClickEvent(Event);
    if (Event->button() == Qt::LeftButton) emit DoubleClick();
}

void TRadioButton::keyPressEvent(QKeyEvent* Event) {
    const int Key = Event->key();
    const bool Arrow =
        Key == Qt::Key_Up || Key == Qt::Key_Down || Key == Qt::Key_Left || Key == Qt::Key_Right;
    // Qt's handler moves the focus first; the code below looks at where it landed.
    QRadioButton::keyPressEvent(Event);
    if (!Arrow || !autoExclusive()) return;
    // Qt may move the focus without checking the reached button, for instance when none in the
    // group is checked, as after UncheckRadioButtons. The click makes up for that. The isChecked()
    // test avoids a second click where Qt has already made the choice, and the test of the parent
    // keeps it within the group of siblings.
    auto* Reached = dynamic_cast<TRadioButton*>(QApplication::focusWidget());
    if (Reached != nullptr && Reached != this && Reached->parentWidget() == parentWidget() &&
        Reached->isEnabled() && !Reached->isChecked())
        Reached->click();
}

// Leaves the direct children of Parent with none chosen. Unchecking emits toggled(false), so no
// TRadioButton sends Chosen for it.
void UncheckRadioButtons(QWidget* Parent) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is off meanwhile.
    for (QRadioButton* Button : Parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (!Button->isChecked()) continue;
        const bool Exclusive = Button->autoExclusive();
        Button->setAutoExclusive(false);
        Button->setChecked(false);
        Button->setAutoExclusive(Exclusive);
    }
}

// ---- TBitBtn

TBitBtn::TBitBtn(QWidget* Parent, TBitBtnKind Kind, const QString& Caption) : QPushButton(Caption, Parent) {
    // In a dialog a push button is otherwise auto-default, and could become the one that Enter
    // presses.
    setAutoDefault(false);
    if (Kind == TBitBtnKind::OK || Kind == TBitBtnKind::Yes) SetGlyph(TGlyph::CheckMark);
}

void TBitBtn::SetGlyph(TGlyph NewPicture) {
    Picture = NewPicture;
    DrawGlyph();
}

void TBitBtn::SetGlyphOnRight(bool OnRight) {
    // Styles put the icon after the text in a right-to-left layout; the caption itself stays as it is.
    setLayoutDirection(OnRight ? Qt::RightToLeft : Qt::LeftToRight);
}

void TBitBtn::changeEvent(QEvent* Event) {
    QPushButton::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) DrawGlyph();
}

void TBitBtn::DrawGlyph() {
    if (Picture == TGlyph::None) {
        setIcon(QIcon());
        return;
    }
    // Three quarters of the font's height, at least 8: a height of 20 gives 15, while a height of
    // 9 would give 6 and is raised to 8.
    const int Size = std::max(8, QFontMetrics(font()).height() * 3 / 4);
    // Drawn in device pixels, so that it is sharp on a screen of high density too.
    const qreal Ratio = devicePixelRatioF();
    QPixmap Image(QSize(Size, Size) * Ratio);
    // From here the painter works in logical units, so the shapes below are fractions of Size
    // whatever the screen's density.
    Image.setDevicePixelRatio(Ratio);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    const double S = Size;
    if (Picture == TGlyph::CheckMark) {
        QPen Pen(Colours::Green, std::max(2.0, S / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        Painter.setPen(Pen);
        const QPointF Stroke[] = {{S * 0.15, S * 0.55}, {S * 0.4, S * 0.8}, {S * 0.85, S * 0.2}};
        Painter.drawPolyline(Stroke, 3);
    } else {
        QPainterPath Arrow;
        Arrow.moveTo(S * 0.1, S * 0.35);
        Arrow.lineTo(S * 0.5, S * 0.35);
        Arrow.lineTo(S * 0.5, S * 0.1);
        Arrow.lineTo(S * 0.95, S * 0.5);
        Arrow.lineTo(S * 0.5, S * 0.9);
        Arrow.lineTo(S * 0.5, S * 0.65);
        Arrow.lineTo(S * 0.1, S * 0.65);
        Arrow.closeSubpath();
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Colours::Navy);
        Painter.drawPath(Arrow);
    }
    // Painting must have ended before the pixmap is copied into the icon and greyed.
    Painter.end();
    setIconSize(QSize(Size, Size));
    // The greyed picture of a disabled button made here: Qt would make it from the application palette,
    // which the desktop may give.
    QStyleOption Option;
    Option.initFrom(this);
    // Set after initFrom(), which fills in the button's own palette.
    Option.palette = ProgramPalette();
    QIcon Icon(Image);
    Icon.addPixmap(style()->generatedIconPixmap(QIcon::Disabled, Image, &Option), QIcon::Disabled);
    setIcon(Icon);
}

// ---- TSpinEdit

TSpinEdit::TSpinEdit(QWidget* Parent) : QSpinBox(Parent) {
    // A field draws its arrows and digits in the standard colours, whatever colour its group's caption has.
    QPalette Palette = palette();
    const QPalette Standard = ProgramPalette();
    for (const auto Role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        Palette.setColor(Role, Standard.color(Role));
    setPalette(Palette);
    UseReadableSelection(this);
    setRange(0, 999);
    setValue(0);
    lineEdit()->installEventFilter(this);
}

void TSpinEdit::SetMaxLength(int Characters) {
    lineEdit()->setMaxLength(Characters);
}

// Takes in text that is still being edited before reading the value. An empty field goes through
// fixup and so counts as the minimum, which is 0 in the range set at construction.
int TSpinEdit::Number() {
    interpretText();
    return value();
}

// Refuses a keystroke that would put anything but the digits 0 to 9 in the field: "12" goes on to
// Qt's range check, "-5" does not. Empty text passes the digit test, so the field can be cleared
// while typing. A prefix, a suffix or a negative range would not work with this test.
QValidator::State TSpinEdit::validate(QString& Input, int& Position) const {
    // A sign or a group separator would take one of the few characters the field allows.
    const bool DigitsOnly =
        std::all_of(Input.cbegin(), Input.cend(), [](QChar C) { return C >= u'0' && C <= u'9'; });
    return DigitsOnly ? QSpinBox::validate(Input, Position) : QValidator::Invalid;
}

void TSpinEdit::fixup(QString& Input) const {
    // Left empty, Qt would show the last number again while the answer was read as empty.
    if (Input.isEmpty())
        Input = textFromValue(minimum());
    else
        QSpinBox::fixup(Input);
}

QString TSpinEdit::SelectedText() const {
    return lineEdit()->selectedText();
}

void TSpinEdit::SetTextColour(const QColor& Colour) {
    // Only the digits' field changes. The style keeps its drawings of the spin box's frame and arrows in
    // Qt's pixmap cache under the box's palette, and a box palette made anew at every change of value
    // would leave a new drawing there each time, never used again.
    QPalette Palette = lineEdit()->palette();
    if (Palette.color(QPalette::Text) == Colour) return;
    Palette.setColor(QPalette::Text, Colour);
    // Digits in the field's background colour are hidden on purpose of the palette, so selecting
    // them must not reveal them: their selected colour becomes that of the selection itself. With
    // another colour the standard selected text returns.
    const bool Hidden = Colour == Palette.color(QPalette::Base);
    Palette.setColor(QPalette::HighlightedText, Hidden ? Palette.color(QPalette::Highlight)
                                                       : ProgramPalette().color(QPalette::HighlightedText));
    lineEdit()->setPalette(Palette);
}

QColor TSpinEdit::TextColour() const {
    return lineEdit()->palette().color(QPalette::Text);
}

void TSpinEdit::focusInEvent(QFocusEvent* Event) {
    QSpinBox::focusInEvent(Event);
    // Whatever brings the focus here, the next digits typed replace the value.
    selectAll();
}

bool TSpinEdit::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == lineEdit() && Event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        // Qt's filter sees the release before Clicked is sent, and its answer is passed on
        // unchanged. The line edit itself handles the release only after this returns. The end of
        // a drag that selects digits counts as a click too.
        const bool Result = QSpinBox::eventFilter(Watched, Event);
        emit Clicked();
        return Result;
    }
    return QSpinBox::eventFilter(Watched, Event);
}

// ---- TMemo

TMemo::TMemo(QWidget* Parent) : QPlainTextEdit(Parent) {
    UseReadableSelection(this);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TMemo::AddLine(const QString& Line) {
    Content.append(Line);
    ShowLines();
}

void TMemo::DeleteFirstLine() {
    // removeFirst() needs a list that is not empty.
    if (Content.isEmpty()) return;
    Content.removeFirst();
    ShowLines();
}

void TMemo::ClearLines() {
    Content.clear();
    ShowLines();
}

// Rewrites the view once for the whole list, where AddLine rewrites it for each line added.
void TMemo::SetLines(const QStringList& NewLines) {
    Content = NewLines;
    ShowLines();
}

void TMemo::SetAlignment(Qt::Alignment Alignment) {
    QTextOption Option = document()->defaultTextOption();
    Option.setAlignment(Alignment);
    document()->setDefaultTextOption(Option);
    ShowLines();
}

// Content is the master copy and the view is rebuilt from it after each change, so text put
// straight into the widget is lost at the next one. The lines "a" and "b" become one text with a
// single break between them and none at the end; an empty list and a single empty line look the
// same.
void TMemo::ShowLines() {
    setPlainText(Content.join(u'\n'));
}
