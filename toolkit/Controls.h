#pragma once
// The controls whose behaviour the windows rely on where plain Qt widgets behave otherwise. Everything not
// here (timers, menus, one-line edits) is used as Qt gives it.

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

#include <vector>

// A label as wide and as high as its text in its font. Its text is always plain text, never markup, so a
// pupil's name shows exactly as typed. Transparent unless given a colour.
class TLabel : public QLabel {
  public:
    explicit TLabel(QWidget* Parent, const QString& Caption = {});

    void SetCaption(const QString& Caption);
    void SetFontColour(const QColor& Colour);
    void SetColour(const QColor& Colour);
    QColor Colour() const;

  protected:
    void changeEvent(QEvent* Event) override;

  private:
    void AdjustToText();
};

// Gives a control the name by which tests, tools and screen-reader checks find it; returns the control.
template <typename TControl> TControl* Named(TControl* Control, const QString& Name) {
    Control->setObjectName(Name);
    return Control;
}

enum class TBevelCut { None, Lowered, Raised };

// A coloured panel with an outer and an inner bevel; children that fill it stay inside the bevels.
class TPanel : public QWidget {
  public:
    explicit TPanel(QWidget* Parent);

    void SetColour(const QColor& Colour);
    QColor Colour() const;
    void SetBevels(TBevelCut Outer, TBevelCut Inner, int Width = 1);
    // Places and sizes the panel and at once the children that fill it; a hidden widget would learn of
    // its new size only when shown.
    void SetBounds(int Left, int Top, int Width, int Height);
    // The area inside the bevels.
    QRect ClientRect() const;
    // Child covers the client area from now on.
    void FillWith(QWidget* Child);

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

  private:
    TBevelCut Outer = TBevelCut::Raised, Inner = TBevelCut::None;
    int BevelWidth = 1;
    std::vector<QWidget*> Fillers;
};

// An etched frame; mouse clicks go through it.
class TBevel : public QWidget {
  public:
    explicit TBevel(QWidget* Parent);

  protected:
    void paintEvent(QPaintEvent* Event) override;
};

// A filled rectangle with an outline.
class TShape : public QWidget {
  public:
    explicit TShape(QWidget* Parent);

    void SetBrushColour(const QColor& Colour);
    QColor BrushColour() const { return Brush; }
    void SetPenColour(const QColor& Colour);
    QColor PenColour() const { return Pen; }

  protected:
    void paintEvent(QPaintEvent* Event) override;

  private:
    QColor Brush = Qt::white, Pen = Qt::black;
};

class TGroupBox : public QGroupBox {
  public:
    TGroupBox(QWidget* Parent, const QString& Caption);

    void SetCaptionColour(const QColor& Colour);
    void SetColour(const QColor& Colour);
};

// A radio button whose click event also fires when it is checked from code, and that has a double click.
class TRadioButton : public QRadioButton {
    Q_OBJECT
  public:
    TRadioButton(QWidget* Parent, const QString& Caption);

    // The caption's colour while the choice can be made; a disabled choice greys out, so that the pupil
    // sees it cannot be chosen. The round mark keeps the standard colours whatever the group's caption
    // colour the button would inherit.
    void SetFontColour(const QColor& Colour);

  Q_SIGNALS:
    // A choice was made: by the pupil, or by checking the button from code.
    void Chosen();
    void DoubleClick();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    // An arrow key moves to the next choice of the group and makes it, as it does on the system the windows
    // were drawn for; Qt would only move the focus while no choice is made yet.
    void keyPressEvent(QKeyEvent* Event) override;
};

// Unchecks every radio button of the group that Parent holds.
void UncheckRadioButtons(QWidget* Parent);

enum class TBitBtnKind {
    Custom,
    OK,  // check mark
    Yes, // check mark
};

enum class TGlyph { None, CheckMark, RightArrow };

// A push button with a picture beside its caption, drawn to the caption's height.
class TBitBtn : public QPushButton {
  public:
    TBitBtn(QWidget* Parent, TBitBtnKind Kind, const QString& Caption);

    void SetGlyph(TGlyph Picture);
    TGlyph Glyph() const { return Picture; }
    void SetGlyphOnRight(bool OnRight);

  protected:
    void changeEvent(QEvent* Event) override;

  private:
    void DrawGlyph();

    TGlyph Picture = TGlyph::None;
};

// A number field 0..999 (by default) of digits only, that selects its whole text when it takes the focus and
// reports a click into its text. Emptied by the pupil, it counts as its minimum and shows it as soon as it
// is read or left, so that what counts is what is shown.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
  public:
    explicit TSpinEdit(QWidget* Parent);

    void SetMaxLength(int Characters);
    // The number the field shows; an emptied field shows its minimum from now on and counts as that, not as
    // the last number it held.
    int Number();
    void SelectWholeText() { selectAll(); }
    QString SelectedText() const;
    // The colour of the digits; selected digits take it too when it is the field's background, so that such
    // a value stays invisible.
    void SetTextColour(const QColor& Colour);
    QColor TextColour() const;

  Q_SIGNALS:
    void Clicked();

  protected:
    QValidator::State validate(QString& Input, int& Position) const override;
    void fixup(QString& Input) const override;
    void focusInEvent(QFocusEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// A read-only text box of whole lines.
class TMemo : public QPlainTextEdit {
  public:
    explicit TMemo(QWidget* Parent);

    void AddLine(const QString& Line);
    void DeleteFirstLine();
    void ClearLines();
    void SetLines(const QStringList& NewLines);
    const QStringList& Lines() const { return Content; }
    void SetAlignment(Qt::Alignment Alignment);
    // Room on the left and the right of the text, in the box's own colour.
    void SetSideMargins(int Pixels) { setViewportMargins(Pixels, 0, Pixels, 0); }

  private:
    void ShowLines();

    QStringList Content;
};
