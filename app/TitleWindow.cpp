/*
 * Builds, lays out and animates the title window. The constructor makes the controls, FormCreate
 * sizes them from the screen height and starts the timer, and from then on a tick reseeds the
 * shared random source and redraws both strips. A strip is drawn by choosing colours and a
 * fraction for a circle, normalising the fraction and painting it as a full disc or as sectors.
 * The circles drawn are also kept in Circles. Starting leads to the chooser and stops the timer,
 * while closing the window ends the program.
 */
#include "app/TitleWindow.h"

#include "random/RandomSource.h"
#include "runner/PictureColours.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Navigation.h"
#include "toolkit/Program.h"
#include "toolkit/ProgramVersion.h"
#include "toolkit/Screen.h"

#include <cmath>
#include <numbers>

namespace {

// The index is not checked against the table, so it must be one that ChoosePictureColours handed
// out or otherwise lie inside PictureColours.
QColor ColourOf(int Index) {
    const TRgb& Colour = PictureColours[static_cast<std::size_t>(Index)];
    return {Colour.Red, Colour.Green, Colour.Blue};
}

// The pupil reads the name first; the three lines below it say what the program is.
const char* const TitleLines[] = {"Зорбалит", "Тренажёр", "по действиям", "с дробями"};

} // namespace

// A sector starts at the very point where the previous one ended, so neighbours share a ray and
// leave no gap between them. For Radius 10 and 3/8 the end points are (7, 7), (0, 10) and (-7, 7),
// the first sector starting at (10, 0). A Num of 0 gives an empty list.
std::vector<TTitleSector> TitleSectors(int Radius, int Num, int Den) {
    std::vector<TTitleSector> Sectors;
    const double Step = 2 * std::numbers::pi / Den;
    double Angle = 0;
    int PX = Radius, PY = 0;
    for (int Sector = 0; Sector < Num; ++Sector) {
        Angle += Step;
        const int X = static_cast<int>(std::trunc(Radius * std::cos(Angle)));
        const int Y = static_cast<int>(std::trunc(Radius * std::sin(Angle)));
        Sectors.push_back({PX, PY, X, Y});
        PX = X;
        PY = Y;
    }
    return Sectors;
}

void PaintTitleCircle(TCanvas& Canvas, const TTitleCircle& Circle) {
    Canvas.Brush.Color = ColourOf(Circle.FillIndex);
    Canvas.Brush.Solid = true;
    Canvas.Pen.Color = ColourOf(Circle.OutlineIndex);
    const int CX = Circle.CentreX, CY = Circle.CentreY, R = Circle.Radius;
    // A numerator equal to the denominator, such as 12/12, normalises to (1, 0, 1). Its Num of 0
    // would yield no sectors, so the full circle needs this branch of its own.
    if (Circle.Value.Whole != 0) {
        Canvas.Ellipse(CX - R, CY - R, CX + R, CY + R);
        return;
    }
    // Sector points have y upwards while the canvas counts it downwards, hence CY minus the y but
    // CX plus the x.
    for (const TTitleSector& Sector : TitleSectors(R, Circle.Value.Num, Circle.Value.Den))
        Canvas.Pie(CX - R, CY - R, CX + R, CY + R, CX + Sector.StartX, CY - Sector.StartY, CX + Sector.EndX,
                   CY - Sector.EndY);
}

std::array<TTitleCircle, 3> DrawTitleStrip(TCanvas& Canvas, int Width, int Height, TRandomSource& Random) {
    // PaintTitleCircle sets the pen's colour but not its width, so the circles' outlines take
    // their width of 2 from here.
    Canvas.Pen.Width = 2;
    Canvas.Pen.Color = Colours::Navy;
    Canvas.Brush.Color = Colours::Navy;
    Canvas.Brush.Solid = true;
    Canvas.Rectangle(0, 0, Width, Height);

    std::array<TTitleCircle, 3> Drawn{};
    // The strip is ten radii high with centres at 2R, 5R and 8R, which leaves one radius free
    // above, between and below the circles. A height of 300 gives R = 30 and centres at 60, 150
    // and 240.
    const int R = Height / 10, CX = Width / 2;
    for (int Row = 0; Row < 3; ++Row) {
        TTitleCircle& Circle = Drawn[static_cast<std::size_t>(Row)];
        Circle.CentreX = CX;
        Circle.CentreY = (2 + 3 * Row) * R;
        Circle.Radius = R;
        const TPictureColourPair Colours = ChoosePictureColours(Random);
        Circle.FillIndex = Colours.Fill;
        Circle.OutlineIndex = Colours.Outline;
        TMixedNumber TitlePieValue;
        // The denominator is drawn first because it bounds the numerator's draw. Draws of 10 and 3
        // make 4/12, which normalises to 1/3 and is painted as one sector of a third. Changing the
        // order or number of draws changes the picture a given seed produces.
        TitlePieValue.Den = Random.Random(20) + 2;
        TitlePieValue.Num = Random.Random(TitlePieValue.Den) + 1;
        NormalizeMixed(TitlePieValue, TitlePieValue);
        Circle.Value = TitlePieValue;
        PaintTitleCircle(Canvas, Circle);
    }
    return Drawn;
}

// The window keeps only a reference to the random source, which must therefore outlive it.
TTitleWindow::TTitleWindow(TRandomSource& DrawFrom) : TForm(TBorderStyle::Single), Random(DrawFrom) {
    CreateControls();
}

void TTitleWindow::CreateControls() {
    QWidget* Area = Client();
    Frame = Named(new TBevel(Area), "Bevel1");

    LeftStripPanel = MakePictureStrip(Area, "Panel3", "Shape1", "PaintBoxLeft", LeftStripFrame, LeftStrip);
    RightStripPanel =
        MakePictureStrip(Area, "Panel4", "Shape2", "PaintBoxRight", RightStripFrame, RightStrip);
    // The circles change every second; what they are is all a screen reader needs to say.
    for (TPaintBox* Box : {LeftStrip, RightStrip})
        ShowAsPicture(Box, QStringLiteral("Картинка: дроби кругами"));

    TitlePanel = Named(new TPanel(Area), "Panel1");
    // The order here must match TitleLines and LineNames, since one index picks the text, the
    // object name and the member that receives the label.
    TLabel** Lines[] = {&NameLine, &TrainerLine, &ActionsLine, &FractionsLine};
    const char* LineNames[] = {"Label1", "Label2", "Label5", "Label6"};
    for (int Line = 0; Line < 4; ++Line) {
        auto* Label = Named(new TLabel(TitlePanel, QString::fromUtf8(TitleLines[Line])), LineNames[Line]);
        Label->SetFontColour(Colours::Navy);
        *Lines[Line] = Label;
    }
    TitlePanel->setAccessibleName(
        QStringLiteral("%1 %2 %3 %4")
            .arg(NameLine->text(), TrainerLine->text(), ActionsLine->text(), FractionsLine->text()));

    CreditPanel = Named(new TPanel(Area), "Panel2");
    VersionLine =
        Named(new TLabel(CreditPanel, QStringLiteral("Версия ") + QLatin1String(ProgramVersion)), "Label7");
    TeamLine = Named(new TLabel(CreditPanel, QStringLiteral("Команда «Зорбалит», 2026")), "Label8");

    StartButton = Named(new TBitBtn(Area, TBitBtnKind::Yes, QStringLiteral("&Старт")), "BitBtn1");
    // The main menu's "&Старт" answers Alt+С; a second owner of the key would make it ambiguous, and Qt
    // then only moves the focus. The button keeps its underlined letter.
    StartButton->setShortcut(QKeySequence());
    connect(StartButton, &QPushButton::clicked, this, &TTitleWindow::OnStart);

    MenuBar = Named(new QMenuBar, "MainMenu1");
    StartItem = Named(MenuBar->addAction(QStringLiteral("&Старт")), "N3");
    ExitItem = Named(MenuBar->addAction(QStringLiteral("&Выход")), "N4");
    AboutItem = Named(MenuBar->addAction(QStringLiteral("&О программе")), "N5");
    connect(StartItem, &QAction::triggered, this, &TTitleWindow::OnStart);
    connect(ExitItem, &QAction::triggered, this, &TTitleWindow::OnExit);
    connect(AboutItem, &QAction::triggered, this, &TTitleWindow::OnAbout);
    SetMainMenu(MenuBar);

    ContextMenu = Named(new QMenu(this), "PopupMenu1");
    ContextStartItem = Named(ContextMenu->addAction(QStringLiteral("&Старт")), "Cnfhn1");
    ContextSeparator = Named(ContextMenu->addSeparator(), "N1");
    ContextAboutItem = Named(ContextMenu->addAction(QStringLiteral("&О программе")), "N2");
    connect(ContextStartItem, &QAction::triggered, this, &TTitleWindow::OnStart);
    connect(ContextAboutItem, &QAction::triggered, this, &TTitleWindow::OnAbout);
    SetPopupMenu(ContextMenu);

    // The timer is only set up here; FormCreate starts it, and the first tick comes a second
    // later.
    AnimationTimer = Named(new QTimer(this), "Timer1");
    AnimationTimer->setInterval(1000);
    connect(AnimationTimer, &QTimer::timeout, this, &TTitleWindow::OnAnimationTick);
}

void TTitleWindow::FormCreate() {
    SetCaption(QStringLiteral("Зорбалит"));
    Layout();
    CentreOnScreen();
    AnimationTimer->start();
}

void TTitleWindow::Layout() {
    const int H = ScreenHeight(), M = H / 60;
    // At H = 1080 the margin M is 18 and the client area 1116 x 612. The side strips are 162 wide,
    // at x = 18 and x = 936.
    SetClientSize(H * 31 / 30, H * 17 / 30);
    const int ClientW = ClientWidth(), ClientH = ClientHeight();
    Frame->setGeometry(0, 0, ClientW, ClientH);

    const int SideW = H * 3 / 20, SideH = H * 16 / 30;
    LeftStripPanel->SetBounds(M, M, SideW, SideH);
    RightStripPanel->SetBounds(ClientW - SideW - M, M, SideW, SideH);
    // H / 15 stands for four margins: at H = 1080 the panel runs from 198 to 918, one margin short
    // of the right strip.
    TitlePanel->SetBounds(M + LeftStripPanel->x() + LeftStripPanel->width(), LeftStripPanel->y(),
                          ClientW - 2 * SideW - H / 15, H * 21 / 60);
    const int Panel2W = H * 13 / 30, Panel2H = ClientH - TitlePanel->height() - H / 20;
    CreditPanel->SetBounds(RightStripPanel->x() - Panel2W - M, TitlePanel->y() + TitlePanel->height() + M,
                           Panel2W, Panel2H);

    // The fonts must be set before the heights are summed, because the gaps are worked out from
    // the labels' final sizes. Four lines have five equal gaps around them.
    int TextHeights = 0;
    for (TLabel* Line : {NameLine, TrainerLine, ActionsLine, FractionsLine}) {
        Line->setFont(MakeFont(TimesNewRoman, H / 20, true));
        TextHeights += Line->height();
    }
    const int LineGap = (TitlePanel->height() - TextHeights) / 5;
    int Top = LineGap;
    for (TLabel* Line : {NameLine, TrainerLine, ActionsLine, FractionsLine}) {
        Line->move((TitlePanel->width() - Line->width()) / 2, Top);
        Top += Line->height() + LineGap;
    }

    StartButton->setFont(MakeFont(MsSansSerif, 10, true));
    StartButton->resize(StartButton->sizeHint());
    // Centres the button in the space left of the credit panel, under the title panel.
    StartButton->move((TitlePanel->width() - CreditPanel->width() - StartButton->width()) / 2 +
                          TitlePanel->x(),
                      (CreditPanel->height() - StartButton->height()) / 2 + CreditPanel->y());

    for (TLabel* Label : {VersionLine, TeamLine}) Label->setFont(MakeFont(TimesNewRoman, 2 * H / 75));
    // The team line is centred, and the version line ends at the same right edge.
    const int CreditLeft = (CreditPanel->width() - TeamLine->width()) / 2;
    const int Gap = (CreditPanel->height() - VersionLine->height() - TeamLine->height()) / 3;
    VersionLine->move(CreditPanel->width() - CreditLeft - VersionLine->width(), Gap);
    TeamLine->move(CreditLeft, Gap + VersionLine->height() + Gap);
}

void TTitleWindow::OnStart() {
    // The title window is not needed again: the chooser is where every road comes back to.
    ShowInstead(this, ChooserForm);
    // A timer left running would go on reseeding the source that the lessons draw from.
    AnimationTimer->stop();
}

void TTitleWindow::OnExit() {
    close();
}

void TTitleWindow::OnAbout() {
    ShowInFront(AboutForm);
}

void TTitleWindow::FormClose() {
    EndProgram();
}

// Seeding once for both strips lets the right one continue the left one's sequence instead of
// repeating it.
void TTitleWindow::OnAnimationTick() {
    Random.SeedFromClock();
    DrawAnimation();
}

void TTitleWindow::DrawAnimation() {
    const auto Left = DrawTitleStrip(LeftStrip->Canvas(), LeftStrip->width(), LeftStrip->height(), Random);
    const auto Right =
        DrawTitleStrip(RightStrip->Canvas(), RightStrip->width(), RightStrip->height(), Random);
    // The right strip's rows follow at 3 to 5, so its middle circle is Circles[4].
    for (std::size_t Row = 0; Row < 3; ++Row) {
        Circles[Row] = Left[Row];
        Circles[Row + 3] = Right[Row];
    }
}
