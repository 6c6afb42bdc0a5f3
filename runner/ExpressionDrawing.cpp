/*
 * Draws the example line, the answer and the operand pictures, and gives the same example as plain
 * text. The pieces of the line are chained through the shared pen position: a drawing step starts
 * at PenX and leaves PenX behind what it drew. DrawExampleLine measures the line, centres it and
 * stores where it starts and where the answer belongs. DrawAnswer and RedrawExampleLine work from
 * those stored positions, so DrawExampleLine has to come before them.
 */
#include "runner/ExpressionDrawing.h"

#include "lessons/LessonContract.h"
#include "runner/LessonRunner.h"
#include "runner/PictureColours.h"
#include "toolkit/Screen.h"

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
void UseExampleFont(TCanvas& Canvas) {
    Canvas.Font.Name = TimesNewRoman;
    Canvas.Font.Size = ExampleFontSize;
    Canvas.Font.Color = Colours::Navy;
    Canvas.Brush = {Colours::ButtonFace(), true};
}

// The size of numerator and denominator. Multiplied first, so 30 gives 20.
int SmallFontSize() {
    return ExampleFontSize * 2 / 3;
}

// Draws Piece at the pen and moves the pen past it.
void DrawPiece(TCanvas& Canvas, const QString& Piece) {
    Canvas.TextOut(PenX, PenY, Piece);
    PenX += Canvas.TextWidth(Piece);
}

void UseBarPen(TCanvas& Canvas) {
    Canvas.Pen.Color = Colours::Navy;
    Canvas.Pen.Width = BarPenWidth;
}

// The outline takes the colour of the filling; otherwise the cleared area would keep a frame.
void PaintButtonFace(TCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas.Pen.Color = Colours::ButtonFace();
    Canvas.Brush = {Colours::ButtonFace(), true};
    Canvas.Rectangle(X1, Y1, X2, Y2);
}

} // namespace

// Leaves the small font selected, so callers set ExampleFontSize again before their next text.
void DrawMixedNumber(TCanvas& Canvas, const TMixedNumber& X) {
    Canvas.Font.Name = TimesNewRoman;
    Canvas.Font.Size = ExampleFontSize;
    Canvas.Font.Color = Colours::Navy;
    const QString WholeText = Number(X.Whole);
    // Measured even when the whole part is 0 and not drawn: the bar is placed by it, so a bare
    // fraction stands level with a mixed number.
    const int BigHeight = Canvas.TextHeight(WholeText);
    // The blank separates the digits from a fraction, so it is left out when no fraction follows.
    if (X.Whole != 0) DrawPiece(Canvas, X.Num != 0 ? WholeText + u' ' : WholeText);

    const int Left = PenX;
    Canvas.Font.Size = SmallFontSize();
    UseBarPen(Canvas);
    const QString NumText = Number(X.Num), DenText = Number(X.Den);
    const int SmallHeight = Canvas.TextHeight(NumText);
    // Set before the early return below, so that a whole number as left operand also gives the
    // minus sign its height.
    BarY = PenY + BigHeight / 2;
    // Two pen widths keep the digits clear of the bar. With PenY 100, a big height of 40, a small
    // height of 26 and a pen of 3, the bar lies at 120, the numerator starts at 88 and the
    // denominator at 126.
    const int NumTop = PenY + BigHeight / 2 - 2 * Canvas.Pen.Width - SmallHeight;
    const int DenTop = PenY + BigHeight / 2 + 2 * Canvas.Pen.Width;
    if (X.Num == 0) return;

    const int NumWidth = Canvas.TextWidth(NumText), DenWidth = Canvas.TextWidth(DenText);
    // The bar is as wide as the wider number, and the other is centred on it: a numerator 10 wide
    // over a bar of 24 is moved in by 7.
    const int Bar = DenWidth > NumWidth ? DenWidth : NumWidth;
    Canvas.MoveTo(Left, BarY);
    Canvas.LineTo(Left + Bar, BarY);
    PenX = Left + Bar;
    Canvas.TextOut(Left + (Bar - NumWidth) / 2, NumTop, NumText);
    Canvas.TextOut(Left + (Bar - DenWidth) / 2, DenTop, DenText);
}

// Sets sizes but no font name, so the caller must have chosen the face first, as DrawExampleLine
// does.
int MeasureMixedNumber(TCanvas& Canvas, const TMixedNumber& X) {
    Canvas.Font.Size = ExampleFontSize;
    int Width = 0;
    if (X.Whole != 0) Width += Canvas.TextWidth(Number(X.Whole) + u' ');
    if (X.Num != 0) {
        Canvas.Font.Size = SmallFontSize();
        Width += std::max(Canvas.TextWidth(Number(X.Num)), Canvas.TextWidth(Number(X.Den)));
    }
    // The next measurement or text by the caller expects the big size.
    Canvas.Font.Size = ExampleFontSize;
    return Width;
}

// The left operand must be drawn first: it sets BarY, which the minus sign uses.
void DrawExample(TCanvas& Canvas) {
    DrawMixedNumber(Canvas, OperandA);
    Canvas.Font.Size = ExampleFontSize;
    const QString Blank = QStringLiteral(" ");
    if (SignText == SignMinus) {
        // A hyphen is too short and too thin next to stacked fractions: the minus is a line as long as a
        // plus is wide, level with the left operand's bar.
        DrawPiece(Canvas, Blank);
        const int Length = Canvas.TextWidth(QStringLiteral("+"));
        UseBarPen(Canvas);
        Canvas.MoveTo(PenX, BarY);
        Canvas.LineTo(PenX + Length, BarY);
        // Drawing a line leaves PenX alone, so it is moved by hand.
        PenX += Length;
        DrawPiece(Canvas, Blank);
    } else if (SignText == SignDivide) {
        DrawPiece(Canvas, Blank);
        // Only the colon is smaller; the blanks around it keep the full size.
        Canvas.Font.Size = ExampleFontSize * 5 / 6;
        DrawPiece(Canvas, QStringLiteral(":"));
        Canvas.Font.Size = ExampleFontSize;
        DrawPiece(Canvas, Blank);
    } else {
        DrawPiece(Canvas, Text(SignText));
    }
    DrawMixedNumber(Canvas, OperandB);
}

void ClearExampleArea(const TExampleArea& Area) {
    PaintButtonFace(*Area.Canvas, 0, Area.HeadingBottom, Area.Width, Area.Height);
}

void DrawExampleLine(const TExampleArea& Area) {
    TCanvas& Canvas = *Area.Canvas;
    UseExampleFont(Canvas);
    // Centred as the line will stand once the solution replaces the question mark.
    const int Total = Canvas.TextWidth(Text(SignText + " = ")) + MeasureMixedNumber(Canvas, OperandA) +
                      MeasureMixedNumber(Canvas, OperandB) + MeasureMixedNumber(Canvas, Solution);
    PenX = (Area.Width - Total) / 2;
    PenY = Area.LineTop;
    // Stored before DrawExample moves the pen; RedrawExampleLine starts from here again.
    StartX = PenX;
    StartY = PenY;
    DrawExample(Canvas);
    Canvas.Font.Size = ExampleFontSize;
    Canvas.TextOut(PenX, PenY, QStringLiteral(" = ?"));
    // Moves past " = " only, so the answer position is where the question mark stands and the
    // answer takes its place.
    PenX += Canvas.TextWidth(QStringLiteral(" = "));
    AnswerX = PenX;
    AnswerY = PenY;
}

// Clears from the answer position to the right edge, which leaves the question and the equals sign
// standing. The stored position does not change, so a later answer can replace this one.
void DrawAnswer(const TExampleArea& Area, const TMixedNumber& Answer) {
    TCanvas& Canvas = *Area.Canvas;
    PaintButtonFace(Canvas, AnswerX, Area.HeadingBottom + 1, Area.Width, Area.Height);
    UseExampleFont(Canvas);
    PenX = AnswerX;
    PenY = AnswerY;
    DrawMixedNumber(Canvas, Answer);
}

// Starts from the stored position and clears nothing, so the same text falls on the same pixels.
// AnswerShown and ShownAnswer decide what follows the equals sign.
void RedrawExampleLine(const TExampleArea& Area) {
    TCanvas& Canvas = *Area.Canvas;
    UseExampleFont(Canvas);
    PenX = StartX;
    PenY = StartY;
    DrawExample(Canvas);
    Canvas.Font.Size = ExampleFontSize;
    if (AnswerShown) {
        Canvas.TextOut(PenX, PenY, QStringLiteral(" ="));
        PenX = AnswerX;
        PenY = AnswerY;
        DrawMixedNumber(Canvas, ShownAnswer);
    } else {
        Canvas.TextOut(PenX, PenY, QStringLiteral(" = ?"));
        PenX += Canvas.TextWidth(QStringLiteral(" = "));
    }
}

void PaintPictureBox(TCanvas& Canvas, int Width, int Height) {
    Canvas.Pen = {Colours::Navy, 2};
    Canvas.Brush = {Colours::Navy, true};
    Canvas.Rectangle(0, 0, Width, Height);
}

void DrawOperandPicture(TCanvas& Canvas, int BoxWidth, int BoxHeight, const TMixedNumber& X) {
    Canvas.Brush = {ColourOf(PictureColours[static_cast<std::size_t>(PictureFillIndex)]), true};
    Canvas.Pen.Color = ColourOf(PictureColours[static_cast<std::size_t>(PictureOutlineIndex)]);
    const int R = 2 * PictureUnit, Gap = PictureUnit, CentreX = BoxWidth / 2;
    // With a unit of 10 the radius is 20, the first centre lies at 30 and the next one 50 lower.
    int CentreY = R + Gap;
    for (std::int32_t Unit = 0; Unit < X.Whole; ++Unit) {
        // Circles below the box would not be seen.
        if (CentreY - R < BoxHeight) Canvas.Ellipse(CentreX - R, CentreY - R, CentreX + R, CentreY + R);
        CentreY += 2 * R + Gap;
    }
    // Also keeps a denominator of 0 away from the division below.
    if (X.Num < 1 || X.Den < 1) return;

    // From three o'clock counter-clockwise, one sector per unit of the numerator; the radial points are
    // rounded to whole pixels, halves to the even neighbour.
    int FromX = R, FromY = 0;
    double Angle = 0;
    for (std::int32_t Sector = 0; Sector < X.Num; ++Sector) {
        Angle += 2 * std::numbers::pi / X.Den;
        // For 1/4 and a radius of 20 the first sector runs from (20, 0) to (0, 20). These points
        // count upwards, so their y is subtracted from the centre when drawn.
        const int ToX = static_cast<int>(std::nearbyint(R * std::cos(Angle)));
        const int ToY = static_cast<int>(std::nearbyint(R * std::sin(Angle)));
        // Two radial points that round to the same pixel would make a whole circle of a thin sector.
        if (ToX != FromX || ToY != FromY)
            Canvas.Pie(CentreX - R, CentreY - R, CentreX + R, CentreY + R, CentreX + FromX, CentreY - FromY,
                       CentreX + ToX, CentreY - ToY);
        // The next sector begins at the rounded point where this one ended, so no gap opens
        // between them.
        FromX = ToX;
        FromY = ToY;
    }
}

std::string MixedNumberText(const TMixedNumber& X) {
    const std::string Fraction = std::to_string(X.Num) + "/" + std::to_string(X.Den);
    // Tested before the whole part, so zero reads "0" and not as a fraction with numerator 0.
    if (X.Num == 0) return std::to_string(X.Whole);
    if (X.Whole == 0) return Fraction;
    return std::to_string(X.Whole) + " " + Fraction;
}

std::string ExampleLineText(const std::optional<TMixedNumber>& Answer) {
    return MixedNumberText(OperandA) + SignText + MixedNumberText(OperandB) +
           (Answer ? " = " + MixedNumberText(*Answer) : std::string(" = ?"));
}
