#include "support/QtPrinting.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Screen.h"

#include <gtest/gtest.h>

namespace {

class Canvas : public testing::Test {
  protected:
    QWidget Parent;
    TPaintBox* Box = new TPaintBox(&Parent);
    TCanvas& C = Box->Canvas();

    void SetUp() override {
        Box->resize(100, 100);
        C.Pen = {Qt::white, 1};
        C.Brush = {Qt::white, true};
        C.Rectangle(0, 0, 100, 100);
    }
    QColor At(int X, int Y) const { return Box->Image().pixelColor(X, Y); }
};

TEST_F(Canvas, RectangleCoversUpToButNotIncludingItsSecondCorner) {
    C.Pen = {Qt::red, 1};
    C.Brush = {Qt::blue, true};
    C.Rectangle(10, 10, 20, 30);
    EXPECT_EQ(At(10, 10), QColor(Qt::red));
    EXPECT_EQ(At(19, 29), QColor(Qt::red));
    EXPECT_EQ(At(15, 20), QColor(Qt::blue));
    EXPECT_EQ(At(20, 15), QColor(Qt::white));
    EXPECT_EQ(At(15, 30), QColor(Qt::white));
}

TEST_F(Canvas, PieRunsCounterClockwiseFromTheFirstRadius) {
    C.Pen = {Qt::black, 1};
    C.Brush = {Qt::green, true};
    // From three o'clock to nine o'clock: the upper half.
    C.Pie(10, 10, 90, 90, 90, 50, 10, 50);
    EXPECT_EQ(At(50, 25), QColor(Qt::green));
    EXPECT_EQ(At(50, 75), QColor(Qt::white));
    // From twelve o'clock to three o'clock the long way round: all but the upper right quarter.
    C.Brush = {Qt::blue, true};
    C.Pie(10, 10, 90, 90, 50, 10, 90, 50);
    EXPECT_EQ(At(70, 30), QColor(Qt::green));
    EXPECT_EQ(At(30, 30), QColor(Qt::blue));
    EXPECT_EQ(At(30, 70), QColor(Qt::blue));
    EXPECT_EQ(At(70, 70), QColor(Qt::blue));
}

TEST_F(Canvas, LineStopsBeforeItsEndAndTextHasTheBrushBehindIt) {
    C.Pen = {Qt::black, 1};
    C.MoveTo(10, 5);
    C.LineTo(20, 5);
    EXPECT_EQ(At(10, 5), QColor(Qt::black));
    EXPECT_EQ(At(19, 5), QColor(Qt::black));
    EXPECT_EQ(At(20, 5), QColor(Qt::white));
    EXPECT_EQ(C.PenPosition(), QPoint(20, 5));

    C.Font = {TimesNewRoman, 12, Qt::black};
    C.Brush = {Qt::yellow, true};
    C.TextOut(10, 50, QStringLiteral(" "));
    EXPECT_EQ(At(10, 50), QColor(Qt::yellow));
    EXPECT_EQ(At(10 + C.TextWidth(QStringLiteral(" ")) - 1, 50 + C.TextHeight(QStringLiteral("0")) - 1),
              QColor(Qt::yellow));
}

TEST_F(Canvas, DrawingLastsThroughARepaint) {
    C.Brush = {Qt::red, true};
    C.Pen = {Qt::red, 1};
    C.Rectangle(0, 0, 50, 50);
    Parent.show();
    Box->repaint();
    EXPECT_EQ(Box->grab().toImage().pixelColor(25, 25), QColor(Qt::red));
}

// A canvas whose shapes keep coming again copies them from pictures it keeps; one whose shapes seldom come
// again draws them straight into its surface. Both ways must give the same pixels.
TEST(PaintBox, ShapesDrawnStraightMatchShapesCopiedFromTheirPictures) {
    QWidget Parent;
    const auto Draw = [](TPaintBox& Box, bool ManyShapesFirst) {
        Box.resize(120, 120);
        TCanvas& C = Box.Canvas();
        C.Pen = {Qt::yellow, 2};
        C.Brush = {Qt::darkGreen, true};
        // What the canvas drew before decides how it draws what follows.
        for (int Size = 10; Size < 50; ++Size) {
            const int Extent = ManyShapesFirst ? Size : 10;
            C.Ellipse(0, 0, Extent, Extent + 1);
        }
        C.Brush = {Qt::darkBlue, true};
        C.Rectangle(0, 0, 120, 120);
        C.Brush = {Qt::red, true};
        for (int Time = 0; Time < 3; ++Time) {
            C.Pie(10, 10, 100, 90, 100, 50, 55, 10);
            C.Ellipse(20, 95, 60, 115);
        }
    };
    TPaintBox Straight(&Parent), Copied(&Parent);
    Draw(Straight, true);
    Draw(Copied, false);
    EXPECT_EQ(Straight.Image(), Copied.Image());
}

// The image is made only when first drawn on; until then the box must still show its background, and
// drawing after the box grew must cover the whole new size.
TEST(PaintBox, ShowsItsBackgroundBeforeAnythingIsDrawnAndDrawsOverItsFullSizeAfterGrowing) {
    QWidget Parent;
    auto* Box = new TPaintBox(&Parent);
    Box->SetBackground(Qt::darkBlue);
    Box->resize(40, 30);
    Parent.show();
    Box->repaint();
    EXPECT_EQ(Box->grab().toImage().pixelColor(39, 29), QColor(Qt::darkBlue));

    Box->resize(80, 60);
    TCanvas& C = Box->Canvas();
    C.Pen = {Qt::red, 1};
    C.Brush = {Qt::red, true};
    C.Rectangle(70, 50, 80, 60);
    Box->repaint();
    const QImage Shown = Box->grab().toImage();
    EXPECT_EQ(Shown.pixelColor(75, 55), QColor(Qt::red));
    EXPECT_EQ(Shown.pixelColor(5, 5), QColor(Qt::darkBlue));
    EXPECT_EQ(Box->Image().size(), QSize(80, 60) * Box->devicePixelRatioF());
}

} // namespace
