#include "runner/ExpressionDrawing.h"

#include "lessons/LessonContract.h"
#include "runner/LessonRunner.h"
#include "runner/PictureColours.h"
#include "toolkit/Screen.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// An example surface of its own, cleared to the button face, with the sizes of a lesson on a 600-pixel
// screen.
class Drawing : public testing::Test {
  protected:
    QWidget Parent;
    TPaintBox* Box = new TPaintBox(&Parent);
    TExampleArea Area;

    void SetUp() override {
        Box->resize(560, 190);
        ExampleFontSize = 36;
        BarPenWidth = 2;
        Area = {&Box->Canvas(), Box->width(), Box->height(), 30, 100};
        ClearExampleArea(Area);
        PenX = 20;
        PenY = 60;
    }

    TCanvas& Canvas() { return Box->Canvas(); }
    bool NavyAt(int X, int Y) const { return Box->Image().pixelColor(X, Y) == Colours::Navy; }
    // How many pixels of row Y are navy from X on, without a break.
    int NavyRun(int X, int Y) const {
        int Length = 0;
        while (X + Length < Box->width() && NavyAt(X + Length, Y)) ++Length;
        return Length;
    }
    // Anything drawn on the cleared area from column X on.
    bool DrawnFrom(int X) const {
        for (int Y = Area.HeadingBottom; Y < Box->height(); ++Y)
            for (int Column = X; Column < Box->width(); ++Column)
                if (Box->Image().pixelColor(Column, Y) != Colours::ButtonFace()) return true;
        return false;
    }
    int SmallWidth(const QString& Text) {
        Canvas().Font.Name = TimesNewRoman;
        Canvas().Font.Size = ExampleFontSize * 2 / 3;
        return Canvas().TextWidth(Text);
    }
    int BigWidth(const QString& Text) {
        Canvas().Font.Name = TimesNewRoman;
        Canvas().Font.Size = ExampleFontSize;
        return Canvas().TextWidth(Text);
    }
};

TEST_F(Drawing, WholeNumberHasNoBarAndNoTrailingBlank) {
    const int Width = BigWidth(QStringLiteral("3"));
    DrawMixedNumber(Canvas(), {3, 0, 1});
    EXPECT_EQ(PenX, 20 + Width);
    EXPECT_FALSE(DrawnFrom(20 + Width + 2)) << "nothing after the digit";
    EXPECT_EQ(MeasureMixedNumber(Canvas(), {3, 0, 1}), BigWidth(QStringLiteral("3 ")))
        << "the line is measured with the blank";
}

TEST_F(Drawing, ZeroDrawsNothing) {
    const QImage Before = Box->Image();
    DrawMixedNumber(Canvas(), {0, 0, 1});
    EXPECT_EQ(PenX, 20);
    EXPECT_EQ(Box->Image(), Before);
    EXPECT_EQ(MeasureMixedNumber(Canvas(), {0, 0, 1}), 0);
}

TEST_F(Drawing, TheBarIsAsWideAsTheWiderNumber) {
    struct TCase {
        TMixedNumber X;
        QString Wider, WholeText;
    };
    const TCase Cases[] = {
        {{0, 7, 12}, QStringLiteral("12"), {}},
        {{0, 10, 3}, QStringLiteral("10"), {}},
        {{0, 2, 5}, QStringLiteral("2"), {}},
        {{2, 1, 4}, QStringLiteral("4"), QStringLiteral("2 ")},
    };
    for (const TCase& Case : Cases) {
        ClearExampleArea(Area);
        PenX = 20;
        const int Left = 20 + (Case.WholeText.isEmpty() ? 0 : BigWidth(Case.WholeText));
        const int Bar = SmallWidth(Case.Wider);
        DrawMixedNumber(Canvas(), Case.X);
        EXPECT_EQ(PenX, Left + Bar) << Case.Wider.toStdString();
        EXPECT_EQ(NavyRun(Left, BarY), Bar) << Case.Wider.toStdString();
        EXPECT_EQ(MeasureMixedNumber(Canvas(), Case.X), Left - 20 + Bar);
    }
}

TEST_F(Drawing, TheLineIsCentredAsItWillStandWithTheSolution) {
    OperandA = {2, 1, 4};
    OperandB = {1, 1, 2};
    SignText = SignPlus;
    Solution = ComputeSolution();
    DrawExampleLine(Area);
    DrawAnswer(Area, Solution);
    int Leftmost = Box->width(), Rightmost = 0;
    for (int Y = Area.HeadingBottom; Y < Box->height(); ++Y)
        for (int X = 0; X < Box->width(); ++X)
            if (NavyAt(X, Y)) {
                Leftmost = std::min(Leftmost, X);
                Rightmost = std::max(Rightmost, X);
            }
    // Within the side bearings of the first and the last glyph.
    EXPECT_NEAR(Leftmost + (Rightmost - Leftmost) / 2, Box->width() / 2, 3);
    EXPECT_EQ(ExampleLineText(std::nullopt), "2 1/4 + 1 1/2 = ?");
    EXPECT_EQ(ExampleLineText(Solution), "2 1/4 + 1 1/2 = 3 3/4");
}

TEST_F(Drawing, TheMinusIsALineAtTheLeftOperandsBarAsLongAsAPlusIsWide) {
    OperandA = {1, 1, 2};
    OperandB = {0, 1, 3};
    SignText = SignMinus;
    DrawMixedNumber(Canvas(), OperandA);
    const int LeftBar = BarY, MinusLeft = PenX + BigWidth(QStringLiteral(" "));
    ClearExampleArea(Area);
    PenX = 20;
    DrawExample(Canvas());
    EXPECT_EQ(NavyRun(MinusLeft, LeftBar), BigWidth(QStringLiteral("+")));
}

TEST_F(Drawing, ARedrawOverTheLineLeavesItAsItWas) {
    OperandA = {3, 5, 6};
    OperandB = {1, 1, 3};
    SignText = SignDivide;
    Solution = ComputeSolution();
    DrawExampleLine(Area);
    ShownAnswer = Solution;
    AnswerShown = true;
    DrawAnswer(Area, ShownAnswer);
    const QImage Once = Box->Image();
    RedrawExampleLine(Area);
    RedrawExampleLine(Area);
    EXPECT_EQ(Box->Image(), Once);
}

// A side box of the lesson window with the picture unit 10: radius 20, gap 10, 60 pixels wide.
class Pictures : public testing::Test {
  protected:
    QWidget Parent;
    TPaintBox* Box = new TPaintBox(&Parent);
    static constexpr int R = 20, CentreX = 30;

    void SetUp() override {
        Box->resize(6 * 10, 31 * 10);
        PictureUnit = 10;
        PictureFillIndex = 11;    // yellow
        PictureOutlineIndex = 15; // aqua
        PaintPictureBox(Box->Canvas(), Box->width(), Box->height());
    }
    QColor At(int X, int Y) const { return Box->Image().pixelColor(X, Y); }
    static QColor Fill() { return QColor(255, 255, 0); }
};

TEST_F(Pictures, ThreeQuartersLeaveTheLowerRightQuarterEmpty) {
    DrawOperandPicture(Box->Canvas(), Box->width(), Box->height(), {0, 3, 4});
    const int CentreY = R + 10, Off = R / 2;
    EXPECT_EQ(At(CentreX + Off, CentreY - Off), Fill()) << "upper right";
    EXPECT_EQ(At(CentreX - Off, CentreY - Off), Fill()) << "upper left";
    EXPECT_EQ(At(CentreX - Off, CentreY + Off), Fill()) << "lower left";
    EXPECT_EQ(At(CentreX + Off, CentreY + Off), Colours::Navy) << "lower right";
}

TEST_F(Pictures, WholeUnitsAreFullCirclesStackedDownTheBox) {
    DrawOperandPicture(Box->Canvas(), Box->width(), Box->height(), {2, 0, 1});
    // Circle k is centred 3u + 5u (k - 1) below the top.
    for (int CentreY : {30, 80}) {
        for (int Dx : {-R / 2, R / 2})
            for (int Dy : {-R / 2, R / 2}) EXPECT_EQ(At(CentreX + Dx, CentreY + Dy), Fill()) << CentreY;
    }
    EXPECT_EQ(At(CentreX, 130), Colours::Navy) << "no third circle";
}

TEST_F(Pictures, TheFractionFollowsTheWholeCircles) {
    DrawOperandPicture(Box->Canvas(), Box->width(), Box->height(), {1, 1, 2});
    EXPECT_EQ(At(CentreX, 30), Fill());
    EXPECT_EQ(At(CentreX, 80 - R / 2), Fill()) << "upper half of the second circle";
    EXPECT_EQ(At(CentreX, 80 + R / 2), Colours::Navy) << "its lower half is not drawn";
}

} // namespace
