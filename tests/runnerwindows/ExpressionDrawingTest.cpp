#include "runner/ExpressionDrawing.h"

#include "lessons/LessonContract.h"
#include "random/RandomSource.h"
#include "runner/LessonRunner.h"
#include "runner/PictureColours.h"
#include "support/MixedNumberPrinting.h"
#include "toolkit/Screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The spacings of the example line as tables. Each row lists the pieces the line is made of where they
// belong, worked out by hand from the measured text sizes below; the test draws those pieces one by one on
// a surface of its own and expects the drawing to come out the same. Two settings: the 600-pixel screen's
// (example font 36 points, small font 24, bar pen 2) and the 1080-pixel screen's (66, 44, pen 3), where
// twice the pen width and the pen width plus two tell apart.

constexpr TLineSizes Screen600{36, 2}, Screen1080{66, 3};

// The measures the tables were worked out with, in pixels at 96 DPI.
struct TTextWidth {
    int PointSize;
    const char* Text;
    int Width;
};
const TTextWidth TextWidths[] = {
    {36, "3", 24},      {36, "1 ", 36},          {36, "2 ", 36},       {36, "3 ", 36},  {36, " ", 12},
    {36, "+", 27},      {36, " + ", 51},         {36, " \u00b7 ", 40}, {36, " = ", 51}, {36, " +  = ", 102},
    {36, " -  = ", 91}, {36, " \u00b7  = ", 91}, {36, " :  = ", 88},   {30, ":", 11},   {24, "1", 16},
    {24, "2", 16},      {24, "3", 16},           {24, "4", 16},        {24, "5", 16},   {24, "6", 16},
    {24, "7", 16},      {24, "8", 16},           {24, "10", 32},       {24, "12", 32},  {66, "3", 44},
    {66, "3 ", 66},     {66, "1 ", 66},          {66, "2 ", 66},       {66, " ", 22},   {66, "+", 50},
    {66, " = ", 94},    {66, " -  = ", 167},     {66, " :  = ", 162},  {55, ":", 20},   {44, "1", 30},
    {44, "2", 30},      {44, "3", 30},           {44, "4", 30},        {44, "5", 30},   {44, "6", 30},
    {44, "12", 59},
};
// Text heights, the same for every text of a size.
const std::pair<int, int> TextHeights[] = {{36, 53}, {24, 36}, {66, 97}, {44, 66}};

TEST(ExampleFonts, MeasureAsTheTablesBelowAssume) {
    QWidget Parent;
    auto* Box = new TPaintBox(&Parent);
    TCanvas& Canvas = Box->Canvas();
    Canvas.Font.Name = TimesNewRoman;
    for (const TTextWidth& Measure : TextWidths) {
        Canvas.Font.Size = Measure.PointSize;
        EXPECT_EQ(Canvas.TextWidth(QString::fromUtf8(Measure.Text)), Measure.Width)
            << '"' << Measure.Text << "\" at " << Measure.PointSize << " points";
    }
    for (const auto& [PointSize, Height] : TextHeights) {
        Canvas.Font.Size = PointSize;
        EXPECT_EQ(Canvas.TextHeight(QStringLiteral("0")), Height) << PointSize << " points";
    }
}

// One piece of the line: a navy text with its top-left corner at (X, Y); a bar or minus from (X, Y) to
// (ToX, Y) with the bar pen; or the answer area painted over from (X, Y) to the bottom-right corner.
struct TPiece {
    enum class TKind { Text, Line, Clear } Kind;
    int PointSize;
    const char* Text;
    int X, Y, ToX;
};
TPiece Text(int PointSize, const char* Utf8, int X, int Y) {
    return {TPiece::TKind::Text, PointSize, Utf8, X, Y, 0};
}
TPiece Line(int X, int ToX, int Y) {
    return {TPiece::TKind::Line, 0, "", X, Y, ToX};
}
TPiece Clear(int X, int Y) {
    return {TPiece::TKind::Clear, 0, "", X, Y, 0};
}

// A surface on the button face, as large as any line of the tables needs.
class Surface {
  public:
    Surface() {
        Box->SetBackground(Colours::ButtonFace());
        Box->resize(1000, 300);
    }
    TCanvas& Canvas() { return Box->Canvas(); }
    const QImage& Image() const { return Box->Image(); }
    TExampleArea Area(int BarPenWidth) {
        return {&Box->Canvas(), Box->width(), Box->height(), 30, 100, BarPenWidth};
    }

    void Draw(const std::vector<TPiece>& Pieces, int PenWidth) {
        TCanvas& C = Canvas();
        for (const TPiece& Piece : Pieces) {
            switch (Piece.Kind) {
            case TPiece::TKind::Text:
                C.Font = {TimesNewRoman, Piece.PointSize, Colours::Navy};
                C.Brush = {Colours::ButtonFace(), true};
                C.TextOut(Piece.X, Piece.Y, QString::fromUtf8(Piece.Text));
                break;
            case TPiece::TKind::Line:
                C.Pen = {Colours::Navy, PenWidth};
                C.MoveTo(Piece.X, Piece.Y);
                C.LineTo(Piece.ToX, Piece.Y);
                break;
            case TPiece::TKind::Clear:
                C.Pen = {Colours::ButtonFace(), 1};
                C.Brush = {Colours::ButtonFace(), true};
                C.Rectangle(Piece.X, Piece.Y, Box->width(), Box->height());
                break;
            }
        }
    }

  private:
    QWidget Parent;
    TPaintBox* Box = new TPaintBox(&Parent);
};

// Where Drawn differs from Expected, as a box and a count; empty when they are the same. The edges of a large
// glyph can come out a few shades apart the first time Qt draws it in a process; a shade is not a place,
// so only a clear difference counts.
std::string Difference(const QImage& Drawn, const QImage& Expected) {
    const auto Apart = [](QRgb A, QRgb B) {
        return std::abs(qRed(A) - qRed(B)) > 32 || std::abs(qGreen(A) - qGreen(B)) > 32 ||
               std::abs(qBlue(A) - qBlue(B)) > 32;
    };
    QRect Where;
    int Pixels = 0;
    for (int Y = 0; Y < Drawn.height(); ++Y)
        for (int X = 0; X < Drawn.width(); ++X)
            if (Apart(Drawn.pixel(X, Y), Expected.pixel(X, Y))) {
                Where |= QRect(X, Y, 1, 1);
                ++Pixels;
            }
    if (Pixels == 0) return {};
    return std::to_string(Pixels) + " pixels differ within x " + std::to_string(Where.left()) + ".." +
           std::to_string(Where.right()) + ", y " + std::to_string(Where.top()) + ".." +
           std::to_string(Where.bottom());
}

// One mixed number drawn from the pen at (20, 60).
struct TMixedRow {
    const char* Name;
    TLineSizes Setting;
    TMixedNumber X;
    int Measure; // its width in the line, a blank after a whole part included
    int PenXAfter, BarY;
    std::vector<TPiece> Pieces;
};

void PrintTo(const TMixedRow& Row, std::ostream* Out) {
    *Out << Row.Name << ": " << Row.X << " at " << Row.Setting.FontSize << " points, bar pen "
         << Row.Setting.BarPenWidth;
}

// At 36 points (H = 53) with the small size 24 (h = 36) and pen 2, from PenY 60: the bar at 60 + 53 div 2 =
// 86, the numerator's top at 86 - 2 * 2 - 36 = 46, the denominator's at 86 + 2 * 2 = 90.
// At 66 points (H = 97) with 44 (h = 66) and pen 3: the bar at 60 + 48 = 108, the numerator at
// 108 - 6 - 66 = 36, the denominator at 108 + 6 = 114.
// clang-format off
const TMixedRow MixedRows[] = {
    // Name, setting, X, measure, PenX after, BarY; the pieces.
    // The blank after a whole number counts in the line but is not drawn; there is no bar.
    {"WholeNumber", Screen600, {3, 0, 1}, 36, 20 + 24, 86,
     {Text(36, "3", 20, 60)}},
    {"Zero", Screen600, {0, 0, 1}, 0, 20, 86, {}},
    {"ProperFraction", Screen600, {0, 2, 5}, 16, 36, 86,
     {Line(20, 36, 86), Text(24, "2", 20, 46), Text(24, "5", 20, 90)}},
    // The fraction starts right after "2 ": 20 + 36.
    {"MixedNumber", Screen600, {2, 1, 4}, 52, 72, 86,
     {Text(36, "2 ", 20, 60), Line(56, 72, 86), Text(24, "1", 56, 46), Text(24, "4", 56, 90)}},
    // The bar is as long as "12"; "7" stands (32 - 16) div 2 = 8 into it.
    {"WiderDenominator", Screen600, {0, 7, 12}, 32, 52, 86,
     {Line(20, 52, 86), Text(24, "7", 28, 46), Text(24, "12", 20, 90)}},
    {"WiderNumerator", Screen600, {0, 10, 3}, 32, 52, 86,
     {Line(20, 52, 86), Text(24, "10", 20, 46), Text(24, "3", 28, 90)}},
    {"WholeNumberLarge", Screen1080, {3, 0, 1}, 66, 20 + 44, 108,
     {Text(66, "3", 20, 60)}},
    {"MixedNumberLarge", Screen1080, {2, 1, 4}, 96, 116, 108,
     {Text(66, "2 ", 20, 60), Line(86, 116, 108), Text(44, "1", 86, 36), Text(44, "4", 86, 114)}},
    // "5" stands (59 - 30) div 2 = 14 into a bar as long as "12".
    {"WiderDenominatorLarge", Screen1080, {1, 5, 12}, 125, 145, 108,
     {Text(66, "1 ", 20, 60), Line(86, 145, 108), Text(44, "5", 100, 36), Text(44, "12", 86, 114)}},
};
// clang-format on

class MixedNumberDrawing : public testing::TestWithParam<TMixedRow> {};

TEST_P(MixedNumberDrawing, PiecesStandWhereTheTableSays) {
    const TMixedRow& Row = GetParam();
    Surface Drawn, Expected;
    // The brush the example line draws with.
    Drawn.Canvas().Brush = {Colours::ButtonFace(), true};
    TLinePen Pen{20, 60};
    DrawMixedNumber(Drawn.Canvas(), Row.Setting, Pen, Row.X);
    EXPECT_EQ(Pen.X, Row.PenXAfter);
    EXPECT_EQ(Pen.Y, 60);
    EXPECT_EQ(Pen.BarY, Row.BarY);
    Expected.Draw(Row.Pieces, Row.Setting.BarPenWidth);
    EXPECT_EQ(Difference(Drawn.Image(), Expected.Image()), "");
    EXPECT_EQ(MeasureMixedNumber(Drawn.Canvas(), Row.Setting.FontSize, Row.X), Row.Measure);
}

INSTANTIATE_TEST_SUITE_P(Table, MixedNumberDrawing, testing::ValuesIn(MixedRows),
                         [](const testing::TestParamInfo<TMixedRow>& Info) {
                             return std::string(Info.param.Name);
                         });

// A new example line on a surface 1000 pixels wide whose line starts 100 pixels down, then its solution
// drawn after " = ".
struct TLineRow {
    const char* Name;
    TLineSizes Setting;
    TMixedNumber A;
    TOperation Operation;
    TMixedNumber B, Solution;
    int StartX, AnswerX, PenXAfterAnswer;
    std::vector<TPiece> Question, Answer;
};

void PrintTo(const TLineRow& Row, std::ostream* Out) {
    const char* Sign = Row.Operation == TOperation::Add        ? "plus"
                       : Row.Operation == TOperation::Subtract ? "minus"
                       : Row.Operation == TOperation::Multiply ? "times"
                                                               : "divided by";
    *Out << Row.Name << ": " << Row.A << " " << Sign << " " << Row.B << " is " << Row.Solution << " at "
         << Row.Setting.FontSize << " points, bar pen " << Row.Setting.BarPenWidth;
}

// From PenY 100, at 36 points: bars at 126, numerators' tops at 86, denominators' at 130; at 66 points:
// bars at 148, numerators at 76, denominators at 154. The line starts at (1000 - total) div 2, the total
// being the sign followed by " = " as one text, and the widths of both operands and of the solution.
// clang-format off
const TLineRow LineRows[] = {
    // Name, setting, A, operation, B, solution, StartX, AnswerX, PenX after the answer; the pieces of the
    // question, then those of the answer.
    // 102 + 52 + 52 + 52 = 258, from 371; centred on 500 once the solution stands after " = ".
    {"Plus", Screen600, {2, 1, 4}, TOperation::Add, {1, 1, 2}, {3, 3, 4}, 371, 526 + 51, 629,
     {Text(36, "2 ", 371, 100), Line(407, 423, 126), Text(24, "1", 407, 86), Text(24, "4", 407, 130),
      Text(36, " + ", 423, 100),
      Text(36, "1 ", 474, 100), Line(510, 526, 126), Text(24, "1", 510, 86), Text(24, "2", 510, 130),
      Text(36, " = ?", 526, 100)},
     {Text(36, "3 ", 577, 100), Line(613, 629, 126), Text(24, "3", 613, 86), Text(24, "4", 613, 130)}},
    // 91 + 52 + 16 + 52 = 211, from 394. The minus is a blank, a line as long as "+" (27) at the left
    // operand's bar, and a blank; it is measured as the hyphen.
    {"Minus", Screen600, {1, 1, 2}, TOperation::Subtract, {0, 1, 3}, {1, 1, 6}, 394, 513 + 51, 616,
     {Text(36, "1 ", 394, 100), Line(430, 446, 126), Text(24, "1", 430, 86), Text(24, "2", 430, 130),
      Text(36, " ", 446, 100), Line(458, 485, 126), Text(36, " ", 485, 100),
      Line(497, 513, 126), Text(24, "1", 497, 86), Text(24, "3", 497, 130),
      Text(36, " = ?", 513, 100)},
     {Text(36, "1 ", 564, 100), Line(600, 616, 126), Text(24, "1", 600, 86), Text(24, "6", 600, 130)}},
    // 91 + 36 + 16 + 52 = 195, from 402; the whole "3" is drawn without the blank it is measured with.
    {"Times", Screen600, {3, 0, 1}, TOperation::Multiply, {0, 2, 5}, {1, 1, 5}, 402, 482 + 51, 585,
     {Text(36, "3", 402, 100),
      Text(36, " \u00b7 ", 426, 100),
      Line(466, 482, 126), Text(24, "2", 466, 86), Text(24, "5", 466, 130),
      Text(36, " = ?", 482, 100)},
     {Text(36, "1 ", 533, 100), Line(569, 585, 126), Text(24, "1", 569, 86), Text(24, "5", 569, 130)}},
    // 88 + 16 + 52 + 16 = 172, from 414. The colon at 36 * 5 div 6 = 30 points between two blanks.
    {"Divide", Screen600, {0, 5, 6}, TOperation::Divide, {1, 1, 3}, {0, 5, 8}, 414, 517 + 51, 584,
     {Line(414, 430, 126), Text(24, "5", 414, 86), Text(24, "6", 414, 130),
      Text(36, " ", 430, 100), Text(30, ":", 442, 100), Text(36, " ", 453, 100),
      Text(36, "1 ", 465, 100), Line(501, 517, 126), Text(24, "1", 501, 86), Text(24, "3", 501, 130),
      Text(36, " = ?", 517, 100)},
     {Line(568, 584, 126), Text(24, "5", 568, 86), Text(24, "8", 568, 130)}},
    // 102 + 16 + 16 + 36 = 170, from 415: the whole result's blank is measured, not drawn, so the line
    // ends at 573 and its middle is half a blank left of 500.
    {"WholeResult", Screen600, {0, 1, 2}, TOperation::Add, {0, 1, 2}, {1, 0, 1}, 415, 498 + 51, 573,
     {Line(415, 431, 126), Text(24, "1", 415, 86), Text(24, "2", 415, 130),
      Text(36, " + ", 431, 100),
      Line(482, 498, 126), Text(24, "1", 482, 86), Text(24, "2", 482, 130),
      Text(36, " = ?", 498, 100)},
     {Text(36, "1", 549, 100)}},
    // 167 + 96 + 125 + 96 = 484, from 258; the minus is as long as "+" at 66 points (50).
    {"MinusLarge", Screen1080, {2, 3, 4}, TOperation::Subtract, {1, 5, 12}, {1, 1, 3}, 258, 573 + 94, 763,
     {Text(66, "2 ", 258, 100), Line(324, 354, 148), Text(44, "3", 324, 76), Text(44, "4", 324, 154),
      Text(66, " ", 354, 100), Line(376, 426, 148), Text(66, " ", 426, 100),
      Text(66, "1 ", 448, 100), Line(514, 573, 148), Text(44, "5", 528, 76), Text(44, "12", 514, 154),
      Text(66, " = ?", 573, 100)},
     {Text(66, "1 ", 667, 100), Line(733, 763, 148), Text(44, "1", 733, 76), Text(44, "3", 733, 154)}},
    // 162 + 30 + 96 + 30 = 318, from 341; the colon at 55 points.
    {"DivideLarge", Screen1080, {0, 5, 6}, TOperation::Divide, {1, 1, 4}, {0, 2, 3}, 341, 531 + 94, 655,
     {Line(341, 371, 148), Text(44, "5", 341, 76), Text(44, "6", 341, 154),
      Text(66, " ", 371, 100), Text(55, ":", 393, 100), Text(66, " ", 413, 100),
      Text(66, "1 ", 435, 100), Line(501, 531, 148), Text(44, "1", 501, 76), Text(44, "4", 501, 154),
      Text(66, " = ?", 531, 100)},
     {Line(625, 655, 148), Text(44, "2", 625, 76), Text(44, "3", 625, 154)}},
};
// clang-format on

class ExampleLineDrawing : public testing::TestWithParam<TLineRow> {
  protected:
    TRandomSource Random;
    TLessonRun Run{Random};

    void SetUp() override {
        const TLineRow& Row = GetParam();
        Run.ExampleFontSize = Row.Setting.FontSize;
        Run.Example = {Row.A, Row.B, Row.Solution, Row.Operation};
    }
};

TEST_P(ExampleLineDrawing, TheQuestionThenTheAnswerStandWhereTheTableSays) {
    const TLineRow& Row = GetParam();
    Surface Drawn, Expected;
    const TExampleLinePlace Place = DrawExampleLine(Drawn.Area(Row.Setting.BarPenWidth), Run);
    EXPECT_EQ(Place.StartX, Row.StartX);
    EXPECT_EQ(Place.StartY, 100);
    EXPECT_EQ(Place.AnswerX, Row.AnswerX) << "right after \" = \"";
    EXPECT_EQ(Place.AnswerY, 100);
    Expected.Draw(Row.Question, Row.Setting.BarPenWidth);
    EXPECT_EQ(Difference(Drawn.Image(), Expected.Image()), "") << "the question";

    // Below the heading (its bottom at 30) the question mark gives way to the answer.
    EXPECT_EQ(DrawAnswer(Drawn.Area(Row.Setting.BarPenWidth), Run, Place, Row.Solution), Row.PenXAfterAnswer);
    Expected.Draw({Clear(Row.AnswerX, 31)}, Row.Setting.BarPenWidth);
    Expected.Draw(Row.Answer, Row.Setting.BarPenWidth);
    EXPECT_EQ(Difference(Drawn.Image(), Expected.Image()), "") << "the answer";
}

INSTANTIATE_TEST_SUITE_P(Table, ExampleLineDrawing, testing::ValuesIn(LineRows),
                         [](const testing::TestParamInfo<TLineRow>& Info) {
                             return std::string(Info.param.Name);
                         });

// An example surface of its own, cleared to the button face, with the sizes of a lesson on a 600-pixel
// screen.
class Drawing : public testing::Test {
  protected:
    QWidget Parent;
    TPaintBox* Box = new TPaintBox(&Parent);
    TExampleArea Area;
    TRandomSource Random;
    TLessonRun Run{Random};

    void SetUp() override {
        Box->resize(560, 190);
        Run.ExampleFontSize = 36;
        Area = {&Box->Canvas(), Box->width(), Box->height(), 30, 100, 2};
        ClearExampleArea(Area);
    }
    // The example A Operation B with its solution.
    void SetExample(const TMixedNumber& A, TOperation Operation, const TMixedNumber& B) {
        Run.Example = {A, B, {}, Operation};
        Run.Example.Solution = ComputeSolution(Run.Example);
    }

    TCanvas& Canvas() { return Box->Canvas(); }
    bool NavyAt(int X, int Y) const { return Box->Image().pixelColor(X, Y) == Colours::Navy; }
};

TEST_F(Drawing, TheLineIsCentredAsItWillStandWithTheSolution) {
    SetExample({2, 1, 4}, TOperation::Add, {1, 1, 2});
    const TExampleLinePlace Place = DrawExampleLine(Area, Run);
    DrawAnswer(Area, Run, Place, Run.Example.Solution);
    int Leftmost = Box->width(), Rightmost = 0;
    for (int Y = Area.HeadingBottom; Y < Box->height(); ++Y)
        for (int X = 0; X < Box->width(); ++X)
            if (NavyAt(X, Y)) {
                Leftmost = std::min(Leftmost, X);
                Rightmost = std::max(Rightmost, X);
            }
    // Within the side bearings of the first and the last glyph.
    EXPECT_NEAR(Leftmost + (Rightmost - Leftmost) / 2, Box->width() / 2, 3);
    EXPECT_EQ(ExampleLineText(Run.Example, std::nullopt), "2 1/4 + 1 1/2 = ?");
    EXPECT_EQ(ExampleLineText(Run.Example, Run.Example.Solution), "2 1/4 + 1 1/2 = 3 3/4");
}

TEST_F(Drawing, ARedrawOverTheLineLeavesItAsItWas) {
    SetExample({3, 5, 6}, TOperation::Divide, {1, 1, 3});
    const TExampleLinePlace Place = DrawExampleLine(Area, Run);
    Run.ShownAnswer = Run.Example.Solution;
    Run.AnswerShown = true;
    DrawAnswer(Area, Run, Place, Run.ShownAnswer);
    const QImage Once = Box->Image();
    RedrawExampleLine(Area, Run, Place);
    RedrawExampleLine(Area, Run, Place);
    EXPECT_EQ(Box->Image(), Once);
}

// A side box of the lesson window with the picture unit 10: radius 20, gap 10, 60 pixels wide.
class Pictures : public testing::Test {
  protected:
    QWidget Parent;
    TPaintBox* Box = new TPaintBox(&Parent);
    TRandomSource Random;
    TLessonRun Run{Random};
    static constexpr int Unit = 10, R = 20, CentreX = 30;

    void SetUp() override {
        Box->resize(6 * Unit, 31 * Unit);
        Run.PictureFillIndex = 11;    // yellow
        Run.PictureOutlineIndex = 15; // aqua
        PaintPictureBox(Box->Canvas(), Box->width(), Box->height());
    }
    void Draw(const TMixedNumber& X) {
        DrawOperandPicture(Box->Canvas(), Box->width(), Box->height(), Unit, Run, X);
    }
    QColor At(int X, int Y) const { return Box->Image().pixelColor(X, Y); }
    static QColor Fill() { return QColor(255, 255, 0); }
};

TEST_F(Pictures, ThreeQuartersLeaveTheLowerRightQuarterEmpty) {
    Draw({0, 3, 4});
    const int CentreY = R + 10, Off = R / 2;
    EXPECT_EQ(At(CentreX + Off, CentreY - Off), Fill()) << "upper right";
    EXPECT_EQ(At(CentreX - Off, CentreY - Off), Fill()) << "upper left";
    EXPECT_EQ(At(CentreX - Off, CentreY + Off), Fill()) << "lower left";
    EXPECT_EQ(At(CentreX + Off, CentreY + Off), Colours::Navy) << "lower right";
}

TEST_F(Pictures, WholeUnitsAreFullCirclesStackedDownTheBox) {
    Draw({2, 0, 1});
    // Circle k is centred 3u + 5u (k - 1) below the top.
    for (int CentreY : {30, 80}) {
        for (int Dx : {-R / 2, R / 2})
            for (int Dy : {-R / 2, R / 2}) EXPECT_EQ(At(CentreX + Dx, CentreY + Dy), Fill()) << CentreY;
    }
    EXPECT_EQ(At(CentreX, 130), Colours::Navy) << "no third circle";
}

TEST_F(Pictures, TheFractionFollowsTheWholeCircles) {
    Draw({1, 1, 2});
    EXPECT_EQ(At(CentreX, 30), Fill());
    EXPECT_EQ(At(CentreX, 80 - R / 2), Fill()) << "upper half of the second circle";
    EXPECT_EQ(At(CentreX, 80 + R / 2), Colours::Navy) << "its lower half is not drawn";
}

} // namespace
