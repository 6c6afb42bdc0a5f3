/*
 * Drives the program's opening window through clicks, Alt keys, menu actions and sent events, and
 * reads the outcome from Visible(), ProgramEnded() and the windows' own fields. The animation is
 * checked by seeding the program's random source, calling DrawAnimation directly and looking at
 * the circles it leaves behind. The last two tests do without the fixture: one checks sector end
 * points as numbers, the other paints on a bare paint box and samples single pixels. Tests that
 * draw by hand stop the timer first, since a tick would take numbers from the same source.
 */
#include "support/ProgramFixture.h"

#include "random/RandomSource.h"
#include "runner/PictureColours.h"

#include <QContextMenuEvent>

#include <set>

namespace {

using TitleWindow = ProgramFixture;

// Turns a palette index into a QColor, so that it compares directly with a pixel read from a
// QImage. The index is not checked and must lie within PictureColours.
QColor PictureColour(int Index) {
    const TRgb& C = PictureColours[static_cast<std::size_t>(Index)];
    return {C.Red, C.Green, C.Blue};
}

TEST_F(TitleWindow, OnlyTheTitleWindowIsShownAtStartAndItsAnimationRuns) {
    EXPECT_EQ(Visible(), "title");
    EXPECT_EQ(Title->windowTitle(), QStringLiteral("Зорбалит"));
    EXPECT_TRUE(Title->AnimationTimer->isActive());
    EXPECT_EQ(Title->AnimationTimer->interval(), 1000);
    EXPECT_EQ(Title->StartButton->text(), QStringLiteral("&Старт"));
    EXPECT_EQ(Title->VersionLine->text(), QStringLiteral("Версия 2.1"));
}

// Each way of giving Start: the title window goes for good, the chooser comes, the animation stops.
TEST_F(TitleWindow, EveryStartCommandLeadsToTheChooser) {
    const std::pair<const char*, std::function<void()>> Ways[] = {
        {"button", [this] { Click(Title->StartButton); }},
        {"Alt+С", [] { PressAlt(u'с'); }},
        {"main menu", [this] { Title->StartItem->trigger(); }},
        {"pop-up menu", [this] { Title->ContextStartItem->trigger(); }},
    };
    for (const auto& [Name, Give] : Ways) {
        SCOPED_TRACE(Name);
        // Start has hidden the title window, shown the chooser and stopped the timer in the round
        // before, so all three are put back. The title window must be active again before Give(),
        // or the Alt key would not reach its shortcut.
        Title->show();
        Chooser->hide();
        Title->AnimationTimer->start();
        WaitActive(Title);
        Give();
        EXPECT_EQ(Visible(), "chooser");
        EXPECT_FALSE(Title->AnimationTimer->isActive());
    }
}

TEST_F(TitleWindow, TheAboutWindowComesBackAsTheSameOneWindow) {
    PressAlt(u'о');
    EXPECT_EQ(Visible(), "title, about window");
    WaitActive(About);
    ClickBackInto(Title);
    Title->ContextAboutItem->trigger();
    WaitActive(About);
    Title->AboutItem->trigger();
    EXPECT_EQ(Visible(), "title, about window");
    // topLevelWidgets() lists hidden windows as well, so this also catches a second about window
    // that Visible() would not report.
    int AboutWindows = 0;
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (dynamic_cast<TAboutWindow*>(Window) != nullptr) ++AboutWindows;
    EXPECT_EQ(AboutWindows, 1);
    // The title window stays usable meanwhile: Start still works.
    Title->StartButton->click();
    EXPECT_EQ(Visible(), "chooser, about window");
}

TEST_F(TitleWindow, ExitAndTheCloseBoxEndTheProgram) {
    PressAlt(u'в');
    EXPECT_TRUE(ProgramEnded());
    EXPECT_TRUE(Visible().empty());

    // Clears the end recorded for the Alt key; otherwise the next ProgramEnded() would hold before
    // the close box did anything.
    ResetProgramEnd();
    Title->show();
    About->show();
    WaitActive(About);
    CloseBox(Title);
    EXPECT_TRUE(ProgramEnded());
    EXPECT_TRUE(Visible().empty()) << "ending the program closes every window at once";
}

TEST_F(TitleWindow, ARightClickOpensThePopUpMenu) {
    QWidget* Target = Title->TitlePanel;
    // The event carries the point twice: in the panel's own coordinates and on the screen, where a
    // pop-up menu is placed.
    QContextMenuEvent RightClick(QContextMenuEvent::Mouse, QPoint(5, 5), Target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Target, &RightClick);
    EXPECT_TRUE(Title->ContextMenu->isVisible());
    const QList<QAction*> Items = Title->ContextMenu->actions();
    // An assertion that stops the test, because the items are indexed right below.
    ASSERT_EQ(Items.size(), 3);
    EXPECT_EQ(Items[0]->text(), QStringLiteral("&Старт"));
    EXPECT_TRUE(Items[1]->isSeparator());
    EXPECT_EQ(Items[2]->text(), QStringLiteral("&О программе"));
    Title->ContextMenu->close();
}

// The draws of one tick, made again here in the order they are taken: per circle the fill, the outline
// (again while it is the fill or a dark colour), the denominator, the numerator; left strip, then right.
TEST_F(TitleWindow, ATickDrawsItsCirclesInTheirOrderFromTheSeed) {
    TRandomSource& Random = Program.State.Random;
    Title->AnimationTimer->stop();
    Random.Seed(20260);
    Title->DrawAnimation();

    // The same seed replays the sequence DrawAnimation has just used, so one draw more, less or
    // out of order shifts all the values after it.
    Random.Seed(20260);
    for (std::size_t K = 0; K < 6; ++K) {
        SCOPED_TRACE("circle " + std::to_string(K));
        const TTitleCircle& Drawn = Title->Circles[K];
        const int Fill = Random.Random(16);
        int Outline = 0;
        // Random(13) + 3 gives 3 to 15. A draw of 2 gives 5, which is dark, so another number is
        // taken; the repeats count as draws too.
        do Outline = Random.Random(13) + 3;
        while (Outline == Fill || (Outline >= 4 && Outline <= 7));
        // Den is 2 to 21 and has to be drawn first, as it bounds Num, which is 1 to Den. Num may
        // equal Den, which normalises to one whole.
        const int Den = Random.Random(20) + 2, Num = Random.Random(Den) + 1;
        EXPECT_EQ(Drawn.FillIndex, Fill);
        EXPECT_EQ(Drawn.OutlineIndex, Outline);
        TMixedNumber Expected;
        NormalizeMixed({0, Num, Den}, Expected);
        EXPECT_EQ(Drawn.Value, Expected) << Num << "/" << Den;
        // Circles 0 to 2 stand in the left strip and 3 to 5 in the right, from top to bottom. In a
        // strip 100 high R is 10 and the centres lie at 20, 50 and 80.
        const TPaintBox* Box = K < 3 ? Title->LeftStrip : Title->RightStrip;
        const int R = Box->height() / 10;
        EXPECT_EQ(Drawn.Radius, R);
        EXPECT_EQ(Drawn.CentreX, Box->width() / 2);
        EXPECT_EQ(Drawn.CentreY, (K % 3 == 0 ? 2 : K % 3 == 1 ? 5 : 8) * R);
    }
}

TEST_F(TitleWindow, OutlinesAreNeverTheFillNorADarkColour) {
    Title->AnimationTimer->stop();
    std::set<int> Outlines;
    for (std::uint32_t Seed = 1; Seed <= 300; ++Seed) {
        Program.State.Random.Seed(Seed);
        Title->DrawAnimation();
        for (const TTitleCircle& Circle : Title->Circles) {
            EXPECT_NE(Circle.OutlineIndex, Circle.FillIndex);
            EXPECT_TRUE(Circle.OutlineIndex == 3 || Circle.OutlineIndex >= 8) << Circle.OutlineIndex;
            EXPECT_LE(Circle.OutlineIndex, 15);
            Outlines.insert(Circle.OutlineIndex);
        }
    }
    // Equality works both ways: no other colour turned up, and each permitted one did within the
    // 300 seeds.
    EXPECT_EQ(Outlines, (std::set<int>{3, 8, 9, 10, 11, 12, 13, 14, 15}));
}

// A sector holds its start point and then its end point, with y counted upwards, and starts where
// the one before it ended. One third ends at x = -15 because the computed product falls just short
// of -16 and truncation goes towards zero.
TEST(TitleSectors, PointsAreTruncatedFromTheAddedUpAngle) {
    // cos and sin of pi and 3pi/2 are not exactly -1, 0: truncation brings them to whole pixels.
    EXPECT_EQ(TitleSectors(32, 1, 2), (std::vector<TTitleSector>{{32, 0, -32, 0}}));
    EXPECT_EQ(TitleSectors(32, 3, 4),
              (std::vector<TTitleSector>{{32, 0, 0, 32}, {0, 32, -32, 0}, {-32, 0, 0, -32}}));
    // 32 cos(2pi/3) = -16.000..., 32 sin(2pi/3) = 27.71.
    EXPECT_EQ(TitleSectors(32, 1, 3), (std::vector<TTitleSector>{{32, 0, -15, 27}}));
    EXPECT_TRUE(TitleSectors(32, 0, 5).empty());
}

// What a circle covers: its fill where a sector lies, the navy beneath elsewhere.
TEST(TitleCircles, ShowTheReducedFractionFromThreeOClockCounterClockwise) {
    struct TCase {
        const char* Name;
        TMixedNumber Raw;
        // Filled at 30, 120, 210 and 300 degrees, off every spoke (upper right, upper left, lower left, lower
        // right).
        bool UpperRight, UpperLeft, LowerLeft, LowerRight;
    };
    // The 7/8 row fills all four probes since it reaches 315 degrees, past the last probe at 300.
    // 5/5 normalises to a whole part with no fraction, so it has to be painted without any sectors
    // to go by.
    const TCase Cases[] = {
        {"1/4", {0, 1, 4}, true, false, false, false},
        {"2/4 is one half", {0, 2, 4}, true, true, false, false},
        {"3/4", {0, 3, 4}, true, true, true, false},
        {"5/5 is the whole circle", {0, 5, 5}, true, true, true, true},
        {"7/8", {0, 7, 8}, true, true, true, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TPaintBox Box(nullptr);
        Box.resize(100, 100);
        TCanvas& Canvas = Box.Canvas();
        Canvas.Pen.Width = 2;
        Canvas.Pen.Color = Colours::Navy;
        Canvas.Brush.Color = Colours::Navy;
        Canvas.Rectangle(0, 0, 100, 100);
        TTitleCircle Circle{50, 50, 40, 11, 9, {}};
        NormalizeMixed(Case.Raw, Circle.Value);
        PaintTitleCircle(Canvas, Circle);
        const QImage& Image = Box.Image();
        // Image y grows downwards, so a negative DY is above the centre. The probes lie about 20
        // pixels out, half the radius of 40, well away from the outline.
        const auto Filled = [&](int DX, int DY) {
            return QColor(Image.pixel(50 + DX, 50 + DY)) == PictureColour(11);
        };
        EXPECT_EQ(Filled(17, -10), Case.UpperRight);
        EXPECT_EQ(Filled(-10, -17), Case.UpperLeft);
        EXPECT_EQ(Filled(-17, 10), Case.LowerLeft);
        EXPECT_EQ(Filled(10, 17), Case.LowerRight);
        EXPECT_EQ(QColor(Image.pixel(5, 5)), Colours::Navy) << "outside the circle";
    }
    // A half has one sector, not two quarters: no spoke stands at twelve o'clock.
    TMixedNumber Half;
    NormalizeMixed({0, 2, 4}, Half);
    EXPECT_EQ(TitleSectors(40, Half.Num, Half.Den).size(), 1u);
}

} // namespace
