#pragma once
// Drawing the example as school writes it, the judged answer after it, and the pictures of the operands as
// whole circles and pie sectors.

#include "arith/MixedNumber.h"
#include "toolkit/PaintBox.h"

#include <cstdint>
#include <optional>
#include <string>

// Drawing state of the example line, in pixels of the example area. PenY is the top of the big text line.
inline std::int32_t PenX = 0;
inline std::int32_t PenY = 0;
inline std::int32_t StartX = 0;
inline std::int32_t StartY = 0;
inline std::int32_t AnswerX = 0;
inline std::int32_t AnswerY = 0;
inline std::int32_t BarY = 0; // the fraction bar of the mixed number drawn last

// Fixed when the lesson window is created: the fraction bar's pen width (screen height div 300) and the
// picture unit u (side panel height div 31; circles have radius 2u and gaps of u).
inline std::int32_t BarPenWidth = 1;
inline std::int32_t PictureUnit = 1;

// The example surface and where the heading above it ends.
struct TExampleArea {
    TCanvas* Canvas = nullptr;
    int Width = 0, Height = 0;
    int HeadingBottom = 0; // bottom of the heading, in the surface's coordinates
    int LineTop = 0;       // top of the big text line of a new example
};

// Draws X at (PenX, PenY), advances PenX and sets BarY. A whole number has no bar and no trailing blank;
// zero draws nothing.
void DrawMixedNumber(TCanvas& Canvas, const TMixedNumber& X);
// The width X takes in the example line, a blank after a non-zero whole part included.
int MeasureMixedNumber(TCanvas& Canvas, const TMixedNumber& X);
// OperandA, the sign and OperandB from (PenX, PenY).
void DrawExample(TCanvas& Canvas);

// Paints the area below the heading in the button-face colour.
void ClearExampleArea(const TExampleArea& Area);
// A new example line, centred as it will look with the solution after it, followed by " = ?".
void DrawExampleLine(const TExampleArea& Area);
// Replaces whatever stands after " = " by Answer.
void DrawAnswer(const TExampleArea& Area, const TMixedNumber& Answer);
// Draws the example line again over itself, with the answer if one is shown.
void RedrawExampleLine(const TExampleArea& Area);

// Paints a side box navy.
void PaintPictureBox(TCanvas& Canvas, int Width, int Height);
// Whole circles from the top of a box BoxWidth wide, then the fraction as sectors of one more circle, in
// the picture colours of the current example.
void DrawOperandPicture(TCanvas& Canvas, int BoxWidth, int BoxHeight, const TMixedNumber& X);

// As a screen reader reads them: "3", "2/5", "2 1/4", "0".
std::string MixedNumberText(const TMixedNumber& X);
// The example line as text: "2 1/4 + 1 1/2 = ?", or with Answer in place of the question mark.
std::string ExampleLineText(const std::optional<TMixedNumber>& Answer);
