/*
 * Paints an example such as 2 1/4 + 1 1/2 = ? on a canvas, puts an answer in place of the question
 * mark and draws operands as circles and sectors. A TLinePen runs through the text drawing from
 * left to right, each piece moving it on. DrawExampleLine chooses the place of a new line and
 * returns it; DrawAnswer and RedrawExampleLine need that place to meet the same pixels again. The
 * canvas's font, pen and brush are shared state that is changed and mostly not put back, so each
 * step sets what it depends on.
 */
#include "runner/ExpressionDrawing.h"

#include "lessons/LessonContract.h"
#include "runner/LessonRunner.h"
#include "runner/PictureColours.h"
#include "toolkit/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QString Text(const std::string& Utf8) {
    return QString::fromStdString(Utf8);
}

QString Number(std::int32_t Value) {
    return QString::number(Value);
}

QColor ColourOf(const TRgb& Rgb) {
    return QColor(Rgb.Red, Rgb.Green, Rgb.Blue);
}

// Big navy digits on the button face, as every text of the example area.
void UseExampleFont(TCanvas& Canvas, std::int32_t FontSize) {
    Canvas.Font.Name = TimesNewRoman;
    Canvas.Font.Size = FontSize;
    Canvas.Font.Color = Colours::Navy;
    Canvas.Brush = {Colours::ButtonFace(), true};
}

// Whole-number division rounds down, so 20 gives 13. Measuring and drawing both take the small
// size from here, which keeps the measured width of a fraction equal to the drawn one.
int SmallFontSize(std::int32_t FontSize) {
    return FontSize * 2 / 3;
}

// Draws Piece at the pen and moves the pen past it.
void DrawPiece(TCanvas& Canvas, TLinePen& Pen, const QString& Piece) {
    Canvas.TextOut(Pen.X, Pen.Y, Piece);
    Pen.X += Canvas.TextWidth(Piece);
}

void UseBarPen(TCanvas& Canvas, const TLineSizes& Sizes) {
    Canvas.Pen.Color = Colours::Navy;
    Canvas.Pen.Width = Sizes.BarPenWidth;
}

// The outline gets the fill colour too, so the rectangle wipes its area without leaving a frame.
// Pen colour and brush stay changed; a bar drawn afterwards has to go through UseBarPen again.
void PaintButtonFace(TCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas.Pen.Color = Colours::ButtonFace();
    Canvas.Brush = {Colours::ButtonFace(), true};
    Canvas.Rectangle(X1, Y1, X2, Y2);
}

TLineSizes SizesOf(const TExampleArea& Area, const TLessonRun& Run) {
    return {Run.ExampleFontSize, Area.BarPenWidth};
}

} // namespace

void DrawMixedNumber(TCanvas& Canvas, const TLineSizes& Sizes, TLinePen& Pen, const TMixedNumber& X) {
    Canvas.Font.Name = TimesNewRoman;
    Canvas.Font.Size = Sizes.FontSize;
    Canvas.Font.Color = Colours::Navy;
    // Needed even when the whole part is 0 and is not drawn: the height of the big digits decides
    // where the bar and the small digits go.
    const QString WholeText = Number(X.Whole);
    const int BigHeight = Canvas.TextHeight(WholeText);
    if (X.Whole != 0) DrawPiece(Canvas, Pen, X.Num != 0 ? WholeText + u' ' : WholeText);

    const int Left = Pen.X;
    Canvas.Font.Size = SmallFontSize(Sizes.FontSize);
    UseBarPen(Canvas, Sizes);
    const QString NumText = Number(X.Num), DenText = Number(X.Den);
    const int SmallHeight = Canvas.TextHeight(NumText);
    // Set before the return for whole numbers, because DrawExample draws its minus at this level
    // even after an operand without a fraction. With Y 100, a big height of 40, a pen width of 2
    // and a small height of 26, the bar is at 120, the numerator starts at 90 and the denominator
    // at 124.
    Pen.BarY = Pen.Y + BigHeight / 2;
    const int NumTop = Pen.Y + BigHeight / 2 - 2 * Canvas.Pen.Width - SmallHeight;
    const int DenTop = Pen.Y + BigHeight / 2 + 2 * Canvas.Pen.Width;
    if (X.Num == 0) return;

    const int NumWidth = Canvas.TextWidth(NumText), DenWidth = Canvas.TextWidth(DenText);
    // The bar is as long as the wider number, and the narrower one is centred on it: widths of 10
    // and 20 give a bar of 20 with the numerator 5 pixels in.
    const int Bar = DenWidth > NumWidth ? DenWidth : NumWidth;
    Canvas.MoveTo(Left, Pen.BarY);
    Canvas.LineTo(Left + Bar, Pen.BarY);
    Pen.X = Left + Bar;
    Canvas.TextOut(Left + (Bar - NumWidth) / 2, NumTop, NumText);
    Canvas.TextOut(Left + (Bar - DenWidth) / 2, DenTop, DenText);
}

// Sets only the size of the font, so the caller must have chosen the typeface before. For 2 1/4
// the result is the width of "2 " in the big size plus the wider of "1" and "4" in the small size;
// zero takes no width.
int MeasureMixedNumber(TCanvas& Canvas, std::int32_t FontSize, const TMixedNumber& X) {
    Canvas.Font.Size = FontSize;
    int Width = 0;
    if (X.Whole != 0) Width += Canvas.TextWidth(Number(X.Whole) + u' ');
    if (X.Num != 0) {
        Canvas.Font.Size = SmallFontSize(FontSize);
        Width += std::max(Canvas.TextWidth(Number(X.Num)), Canvas.TextWidth(Number(X.Den)));
    }
    Canvas.Font.Size = FontSize;
    return Width;
}

void DrawExample(TCanvas& Canvas, const TLineSizes& Sizes, TLinePen& Pen, const TExample& Example) {
    DrawMixedNumber(Canvas, Sizes, Pen, Example.OperandA);
    // DrawMixedNumber leaves the small fraction size behind; without this the sign and its blanks
    // would come out too small.
    Canvas.Font.Size = Sizes.FontSize;
    const QString Blank = QStringLiteral(" ");
    if (Example.Operation == TOperation::Subtract) {
        // A hyphen is too short and too thin next to stacked fractions: the minus is a line as long as a
        // plus is wide, level with the left operand's bar.
        DrawPiece(Canvas, Pen, Blank);
        const int Length = Canvas.TextWidth(QStringLiteral("+"));
        UseBarPen(Canvas, Sizes);
        Canvas.MoveTo(Pen.X, Pen.BarY);
        Canvas.LineTo(Pen.X + Length, Pen.BarY);
        Pen.X += Length;
        DrawPiece(Canvas, Pen, Blank);
    } else if (Example.Operation == TOperation::Divide) {
        DrawPiece(Canvas, Pen, Blank);
        Canvas.Font.Size = Sizes.FontSize * 5 / 6;
        DrawPiece(Canvas, Pen, QStringLiteral(":"));
        // Back to the full size before the second blank, so that the colon has equal room on both
        // sides.
        Canvas.Font.Size = Sizes.FontSize;
        DrawPiece(Canvas, Pen, Blank);
    } else {
        DrawPiece(Canvas, Pen, Text(SignTextOf(Example.Operation)));
    }
    DrawMixedNumber(Canvas, Sizes, Pen, Example.OperandB);
}

void ClearExampleArea(const TExampleArea& Area) {
    PaintButtonFace(*Area.Canvas, 0, Area.HeadingBottom, Area.Width, Area.Height);
}

TExampleLinePlace DrawExampleLine(const TExampleArea& Area, const TLessonRun& Run) {
    TCanvas& Canvas = *Area.Canvas;
    const TLineSizes Sizes = SizesOf(Area, Run);
    const TExample& Example = Run.Example;
    UseExampleFont(Canvas, Sizes.FontSize);
    // Centred as the line will stand once the solution replaces the question mark.
    const int Total = Canvas.TextWidth(Text(SignTextOf(Example.Operation) + " = ")) +
                      MeasureMixedNumber(Canvas, Sizes.FontSize, Example.OperandA) +
                      MeasureMixedNumber(Canvas, Sizes.FontSize, Example.OperandB) +
                      MeasureMixedNumber(Canvas, Sizes.FontSize, Example.Solution);
    // An area 600 wide and a total of 200 start the line at 200. A total wider than the area gives
    // a negative start, and the line then overhangs on both sides.
    TLinePen Pen{(Area.Width - Total) / 2, Area.LineTop};
    TExampleLinePlace Place;
    Place.StartX = Pen.X;
    Place.StartY = Pen.Y;
    DrawExample(Canvas, Sizes, Pen, Example);
    Canvas.Font.Size = Sizes.FontSize;
    Canvas.TextOut(Pen.X, Pen.Y, QStringLiteral(" = ?"));
    // Advances by " = " without the question mark, so that the answer later begins exactly where
    // the question mark stands.
    Pen.X += Canvas.TextWidth(QStringLiteral(" = "));
    Place.AnswerX = Pen.X;
    Place.AnswerY = Pen.Y;
    return Place;
}

int DrawAnswer(const TExampleArea& Area, const TLessonRun& Run, const TExampleLinePlace& Place,
               const TMixedNumber& Answer) {
    TCanvas& Canvas = *Area.Canvas;
    const TLineSizes Sizes = SizesOf(Area, Run);
    // Wipes from the answer's start to the right edge, so neither the question mark nor a longer
    // earlier answer shows beside the new one. The operands and the equals sign lie to the left
    // and stay.
    PaintButtonFace(Canvas, Place.AnswerX, Area.HeadingBottom + 1, Area.Width, Area.Height);
    UseExampleFont(Canvas, Sizes.FontSize);
    TLinePen Pen{Place.AnswerX, Place.AnswerY};
    DrawMixedNumber(Canvas, Sizes, Pen, Answer);
    return Pen.X;
}

void RedrawExampleLine(const TExampleArea& Area, const TLessonRun& Run, const TExampleLinePlace& Place) {
    TCanvas& Canvas = *Area.Canvas;
    const TLineSizes Sizes = SizesOf(Area, Run);
    UseExampleFont(Canvas, Sizes.FontSize);
    TLinePen Pen{Place.StartX, Place.StartY};
    DrawExample(Canvas, Sizes, Pen, Run.Example);
    Canvas.Font.Size = Sizes.FontSize;
    if (Run.AnswerShown) {
        Canvas.TextOut(Pen.X, Pen.Y, QStringLiteral(" ="));
        // The answer goes to the stored place, not to where the pen has come, so it covers the one
        // DrawAnswer put there.
        Pen = {Place.AnswerX, Place.AnswerY};
        DrawMixedNumber(Canvas, Sizes, Pen, Run.ShownAnswer);
    } else {
        Canvas.TextOut(Pen.X, Pen.Y, QStringLiteral(" = ?"));
    }
}

void PaintPictureBox(TCanvas& Canvas, int Width, int Height) {
    Canvas.Pen = {Colours::Navy, 2};
    Canvas.Brush = {Colours::Navy, true};
    Canvas.Rectangle(0, 0, Width, Height);
}

// Paints over whatever the box holds; for a new operand the box must be painted with
// PaintPictureBox first. Both colour indices of the run must be valid for PictureColours, as they
// are not checked here.
void DrawOperandPicture(TCanvas& Canvas, int BoxWidth, int BoxHeight, int PictureUnit, const TLessonRun& Run,
                        const TMixedNumber& X) {
    Canvas.Brush = {ColourOf(PictureColours[static_cast<std::size_t>(Run.PictureFillIndex)]), true};
    Canvas.Pen.Color = ColourOf(PictureColours[static_cast<std::size_t>(Run.PictureOutlineIndex)]);
    // A unit of 10 gives a radius of 20 and a gap of 10, so the circles' centres lie at heights
    // 30, 80, 130 and so on.
    const int R = 2 * PictureUnit, Gap = PictureUnit, CentreX = BoxWidth / 2;
    int CentreY = R + Gap;
    for (std::int32_t Unit = 0; Unit < X.Whole; ++Unit) {
        // Circles below the box would not be seen.
        if (CentreY - R < BoxHeight) Canvas.Ellipse(CentreX - R, CentreY - R, CentreX + R, CentreY + R);
        CentreY += 2 * R + Gap;
    }
    // Without a fraction there is nothing more to draw, and a denominator of 0 must not reach the
    // division below.
    if (X.Num < 1 || X.Den < 1) return;

    // From three o'clock counter-clockwise, one sector per unit of the numerator; the radial points are
    // rounded to whole pixels, halves to the even neighbour.
    int FromX = R, FromY = 0;
    double Angle = 0;
    for (std::int32_t Sector = 0; Sector < X.Num; ++Sector) {
        Angle += 2 * std::numbers::pi / X.Den;
        // With a radius of 20 and a denominator of 4 the first sector ends at (0, 20) and the
        // second at (-20, 0). These count upwards, so the drawing subtracts Y from the centre, as
        // canvas rows count downwards.
        const int ToX = static_cast<int>(std::nearbyint(R * std::cos(Angle)));
        const int ToY = static_cast<int>(std::nearbyint(R * std::sin(Angle)));
        // Two radial points that round to the same pixel would make a whole circle of a thin sector.
        if (ToX != FromX || ToY != FromY)
            Canvas.Pie(CentreX - R, CentreY - R, CentreX + R, CentreY + R, CentreX + FromX, CentreY - FromY,
                       CentreX + ToX, CentreY - ToY);
        FromX = ToX;
        FromY = ToY;
    }
}

// The numerator is tested first, so a value whose parts are both 0 reads "0" and not "0/5".
std::string MixedNumberText(const TMixedNumber& X) {
    const std::string Fraction = std::to_string(X.Num) + "/" + std::to_string(X.Den);
    if (X.Num == 0) return std::to_string(X.Whole);
    if (X.Whole == 0) return Fraction;
    return std::to_string(X.Whole) + " " + Fraction;
}

// No blanks are added around the sign, so the sign text has to bring its own.
std::string ExampleLineText(const TExample& Example, const std::optional<TMixedNumber>& Answer) {
    return MixedNumberText(Example.OperandA) + SignTextOf(Example.Operation) +
           MixedNumberText(Example.OperandB) +
           (Answer ? " = " + MixedNumberText(*Answer) : std::string(" = ?"));
}
