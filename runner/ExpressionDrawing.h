#pragma once
// Drawing the example as school writes it, the judged answer after it, and the pictures of the operands as
// whole circles and pie sectors.

#include "arith/MixedNumber.h"
#include "lessons/LessonContract.h"
#include "toolkit/PaintBox.h"

#include <cstdint>
#include <optional>
#include <string>

struct TLessonRun;

// The pen of one drawing, in pixels of the example area: Y is the top of the big text line, BarY the
// fraction bar of the mixed number drawn last.
struct TLinePen {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t BarY = 0;
};

// What the example line is drawn in: the big text's point size (fractions take two thirds of it) and the
// pen width of the fraction bars and the minus.
struct TLineSizes {
    std::int32_t FontSize = 0;
    std::int32_t BarPenWidth = 1;
};

// Where a new example line was put, for the answer and the redraws that follow it: the start of the line
// and the place after " = ".
struct TExampleLinePlace {
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;
    std::int32_t AnswerX = 0;
    std::int32_t AnswerY = 0;
};

// The example surface and where the heading above it ends.
struct TExampleArea {
    TCanvas* Canvas = nullptr;
    int Width = 0, Height = 0;
    int HeadingBottom = 0; // bottom of the heading, in the surface's coordinates
    int LineTop = 0;       // top of the big text line of a new example
    // The pen width of the fraction bars and the minus, fixed by the lesson window's layout.
    int BarPenWidth = 1;
};

// Draws X at the pen, advances Pen.X and sets Pen.BarY. A whole number has no bar and no trailing blank;
// zero draws nothing.
void DrawMixedNumber(TCanvas& Canvas, const TLineSizes& Sizes, TLinePen& Pen, const TMixedNumber& X);
// The width X takes in the example line at FontSize, a blank after a non-zero whole part included.
int MeasureMixedNumber(TCanvas& Canvas, std::int32_t FontSize, const TMixedNumber& X);
// The example's first operand, its sign and its second operand from the pen.
void DrawExample(TCanvas& Canvas, const TLineSizes& Sizes, TLinePen& Pen, const TExample& Example);

// Paints the area below the heading in the button-face colour.
void ClearExampleArea(const TExampleArea& Area);
// A new line for the run's example, centred as it will look with the solution after it, followed by " = ?".
// Returns where it stands.
TExampleLinePlace DrawExampleLine(const TExampleArea& Area, const TLessonRun& Run);
// Replaces whatever stands after " = " of the line at Place by Answer. Returns where the answer ends.
int DrawAnswer(const TExampleArea& Area, const TLessonRun& Run, const TExampleLinePlace& Place,
               const TMixedNumber& Answer);
// Draws the line at Place again over itself, with the run's answer if one is shown.
void RedrawExampleLine(const TExampleArea& Area, const TLessonRun& Run, const TExampleLinePlace& Place);

// Paints a side box navy.
void PaintPictureBox(TCanvas& Canvas, int Width, int Height);
// Whole circles from the top of a box BoxWidth wide, then the fraction as sectors of one more circle, in
// the picture colours the run chose for its example. PictureUnit u is the lesson window's (side panel
// height div 31): circles have radius 2u and gaps of u.
void DrawOperandPicture(TCanvas& Canvas, int BoxWidth, int BoxHeight, int PictureUnit, const TLessonRun& Run,
                        const TMixedNumber& X);

// As a screen reader reads them: "3", "2/5", "2 1/4", "0".
std::string MixedNumberText(const TMixedNumber& X);
// The example line as text: "2 1/4 + 1 1/2 = ?", or with Answer in place of the question mark.
std::string ExampleLineText(const TExample& Example, const std::optional<TMixedNumber>& Answer);
