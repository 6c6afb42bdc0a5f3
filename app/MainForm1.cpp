/*
 * Runs the title window: the program's name and version, a Start button, two menus, and a strip of
 * fraction circles down each side. Once FormCreate has laid out the window and started Timer1,
 * each tick reseeds Random and has DrawAnimation repaint both strips. DrawTitleStrip picks the
 * colours and a fraction for each circle, and PaintTitleCircle draws it from the points
 * TitleSectors works out. Start, from the button or either menu, stops the timer and leads to
 * ChooserForm, while closing the window ends the program.
 */
#include "app/MainForm1.h"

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

QColor ColourOf(int Index) {
    const TRgb& Colour = PictureColours[static_cast<std::size_t>(Index)];
    return {Colour.Red, Colour.Green, Colour.Blue};
}

// The pupil reads the name first; the three lines below it say what the program is.
const char* const TitleLines[] = {"Зорбалит", "Тренажёр", "по действиям", "с дробями"};

} // namespace

// Returns the Num sectors of a circle cut into Den, as points relative to the centre with y
// pointing up. The first starts at the right and they go round anticlockwise. Radius 10 with 2/4
// gives (10, 0) to (0, 10), then (0, 10) to (-10, 0). A Num of 0 gives an empty list; Den must not
// be 0.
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
        // Each sector starts at the very point where the last one ended, so rounding opens no gap
        // between them.
        PX = X;
        PY = Y;
    }
    return Sectors;
}

// Sets the brush and the pen's colour but not the pen's width, which stays as the caller left it.
void PaintTitleCircle(TCanvas& Canvas, const TTitleCircle& Circle) {
    Canvas.Brush.Color = ColourOf(Circle.FillIndex);
    Canvas.Brush.Solid = true;
    Canvas.Pen.Color = ColourOf(Circle.OutlineIndex);
    const int CX = Circle.CentreX, CY = Circle.CentreY, R = Circle.Radius;
    // A whole value is one full disc without dividing lines; Num and Den are not read then.
    if (Circle.Value.Whole != 0) {
        Canvas.Ellipse(CX - R, CY - R, CX + R, CY + R);
        return;
    }
    // Canvas y grows downwards, so the sectors' y is subtracted: around centre (50, 50), the point
    // (0, 10) lands at (50, 40), above the centre.
    for (const TTitleSector& Sector : TitleSectors(R, Circle.Value.Num, Circle.Value.Den))
        Canvas.Pie(CX - R, CY - R, CX + R, CY + R, CX + Sector.StartX, CY - Sector.StartY, CX + Sector.EndX,
                   CY - Sector.EndY);
}

std::array<TTitleCircle, 3> DrawTitleStrip(TCanvas& Canvas, int Width, int Height, TRandomSource& Random) {
    Canvas.Pen.Width = 2;
    Canvas.Pen.Color = Colours::Navy;
    Canvas.Brush.Color = Colours::Navy;
    Canvas.Brush.Solid = true;
    // Filling the whole strip also wipes out the circles of the previous tick.
    Canvas.Rectangle(0, 0, Width, Height);

    std::array<TTitleCircle, 3> Drawn{};
    // The circles are centred at 2R, 5R and 8R, which leaves one R above the first and between
    // neighbours. A strip 576 high has R = 57 and centres at 114, 285 and 456.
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
        // Den is drawn first because it bounds the draw for Num. The added 2 and 1 keep both above
        // zero as long as Random returns nothing negative.
        TitlePieValue.Den = Random.Random(20) + 2;
        TitlePieValue.Num = Random.Random(TitlePieValue.Den) + 1;
        // The value is normalized in place before it is stored and painted, because
        // PaintTitleCircle looks at Whole to decide between a disc and sectors.
        NormalizeMixed(TitlePieValue, TitlePieValue);
        Circle.Value = TitlePieValue;
        PaintTitleCircle(Canvas, Circle);
    }
    return Drawn;
}

// DrawFrom is kept by reference and used at every tick, so it must outlive the form.
TMainForm1::TMainForm1(TRandomSource& DrawFrom) : TForm(TBorderStyle::Single), Random(DrawFrom) {
    CreateControls();
}

void TMainForm1::CreateControls() {
    QWidget* Area = Client();
    Bevel1 = Named(new TBevel(Area), "Bevel1");

    // The call also sets Shape1 and PaintBoxLeft, so both strips must be made before the loop
    // below uses their paint boxes.
    Panel3 = MakePictureStrip(Area, "Panel3", "Shape1", "PaintBoxLeft", Shape1, PaintBoxLeft);
    Panel4 = MakePictureStrip(Area, "Panel4", "Shape2", "PaintBoxRight", Shape2, PaintBoxRight);
    // The circles change every second; what they are is all a screen reader needs to say.
    for (TPaintBox* Box : {PaintBoxLeft, PaintBoxRight})
        ShowAsPicture(Box, QStringLiteral("Картинка: дроби кругами"));

    Panel1 = Named(new TPanel(Area), "Panel1");
    // The labels take TitleLines in order, although their numbers jump from 2 to 5.
    TLabel** Lines[] = {&Label1, &Label2, &Label5, &Label6};
    const char* LineNames[] = {"Label1", "Label2", "Label5", "Label6"};
    for (int Line = 0; Line < 4; ++Line) {
        auto* Label = Named(new TLabel(Panel1, QString::fromUtf8(TitleLines[Line])), LineNames[Line]);
        Label->SetFontColour(Colours::Navy);
        *Lines[Line] = Label;
    }
    Panel1->setAccessibleName(
        QStringLiteral("%1 %2 %3 %4").arg(Label1->text(), Label2->text(), Label5->text(), Label6->text()));

    Panel2 = Named(new TPanel(Area), "Panel2");
    Label7 = Named(new TLabel(Panel2, QStringLiteral("Версия ") + QLatin1String(ProgramVersion)), "Label7");
    Label8 = Named(new TLabel(Panel2, QStringLiteral("Команда «Зорбалит», 2026")), "Label8");

    BitBtn1 = Named(new TBitBtn(Area, TBitBtnKind::Yes, QStringLiteral("&Старт")), "BitBtn1");
    // The main menu's "&Старт" answers Alt+С; a second owner of the key would make it ambiguous, and Qt
    // then only moves the focus. The button keeps its underlined letter.
    BitBtn1->setShortcut(QKeySequence());
    connect(BitBtn1, &QPushButton::clicked, this, &TMainForm1::BitBtn1Click);

    MainMenu1 = Named(new QMenuBar, "MainMenu1");
    N3 = Named(MainMenu1->addAction(QStringLiteral("&Старт")), "N3");
    N4 = Named(MainMenu1->addAction(QStringLiteral("&Выход")), "N4");
    N5 = Named(MainMenu1->addAction(QStringLiteral("&О программе")), "N5");
    connect(N3, &QAction::triggered, this, &TMainForm1::BitBtn1Click);
    connect(N4, &QAction::triggered, this, &TMainForm1::N4Click);
    connect(N5, &QAction::triggered, this, &TMainForm1::N5Click);
    SetMainMenu(MainMenu1);

    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    Cnfhn1 = Named(PopupMenu1->addAction(QStringLiteral("&Старт")), "Cnfhn1");
    N1 = Named(PopupMenu1->addSeparator(), "N1");
    N2 = Named(PopupMenu1->addAction(QStringLiteral("&О программе")), "N2");
    connect(Cnfhn1, &QAction::triggered, this, &TMainForm1::BitBtn1Click);
    connect(N2, &QAction::triggered, this, &TMainForm1::N5Click);
    SetPopupMenu(PopupMenu1);

    // The timer is only set up here; FormCreate starts it, and the first tick comes a second
    // later.
    Timer1 = Named(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMainForm1::Timer1Timer);
}

void TMainForm1::FormCreate() {
    SetCaption(QStringLiteral("Зорбалит"));
    Layout();
    CentreOnScreen();
    Timer1->start();
}

void TMainForm1::Layout() {
    const int H = ScreenHeight(), M = H / 60;
    // The panels are fitted into this area with margins of M. On a screen 1080 high it is 1116 by
    // 612 and M is 18: the strips are 576 high, and Panel1 runs from 198 to 918, 18 short of
    // Panel4 at 936.
    SetClientSize(H * 31 / 30, H * 17 / 30);
    const int ClientW = ClientWidth(), ClientH = ClientHeight();
    Bevel1->setGeometry(0, 0, ClientW, ClientH);

    const int SideW = H * 3 / 20, SideH = H * 16 / 30;
    Panel3->SetBounds(M, M, SideW, SideH);
    Panel4->SetBounds(ClientW - SideW - M, M, SideW, SideH);
    Panel1->SetBounds(M + Panel3->x() + Panel3->width(), Panel3->y(), ClientW - 2 * SideW - H / 15,
                      H * 21 / 60);
    const int Panel2W = H * 13 / 30, Panel2H = ClientH - Panel1->height() - H / 20;
    Panel2->SetBounds(Panel4->x() - Panel2W - M, Panel1->y() + Panel1->height() + M, Panel2W, Panel2H);

    int TextHeights = 0;
    for (TLabel* Line : {Label1, Label2, Label5, Label6}) {
        // The font has to be set before the height is read, since the gaps are worked out from the
        // sum of the heights.
        Line->setFont(MakeFont(TimesNewRoman, H / 20, true));
        TextHeights += Line->height();
    }
    // Four lines leave five equal gaps, counting those above the first and below the last.
    const int LineGap = (Panel1->height() - TextHeights) / 5;
    int Top = LineGap;
    for (TLabel* Line : {Label1, Label2, Label5, Label6}) {
        Line->move((Panel1->width() - Line->width()) / 2, Top);
        Top += Line->height() + LineGap;
    }

    BitBtn1->setFont(MakeFont(MsSansSerif, 10, true));
    BitBtn1->resize(BitBtn1->sizeHint());
    // Centres the button in the space to the left of Panel2, under Panel1. With panels 720 and 468
    // wide and a button of 90, that is (720 - 468 - 90) / 2 = 81 from Panel1's left edge.
    BitBtn1->move((Panel1->width() - Panel2->width() - BitBtn1->width()) / 2 + Panel1->x(),
                  (Panel2->height() - BitBtn1->height()) / 2 + Panel2->y());

    for (TLabel* Label : {Label7, Label8}) Label->setFont(MakeFont(TimesNewRoman, 2 * H / 75));
    // Label8 is centred and Label7 ends at the same right edge. In a panel 468 wide with labels of
    // 200 and 100, Label8 starts at 134, Label7 at 234, and both end at 334.
    const int CreditLeft = (Panel2->width() - Label8->width()) / 2;
    const int Gap = (Panel2->height() - Label7->height() - Label8->height()) / 3;
    Label7->move(Panel2->width() - CreditLeft - Label7->width(), Gap);
    Label8->move(CreditLeft, Gap + Label7->height() + Gap);
}

void TMainForm1::BitBtn1Click() {
    // The title window is not needed again: the chooser is where every road comes back to.
    ShowInstead(this, ChooserForm);
    // Only FormCreate starts the timer, so the strips are not redrawn by it after this.
    Timer1->stop();
}

void TMainForm1::N4Click() {
    close();
}

void TMainForm1::N5Click() {
    ShowInFront(AboutForm);
}

void TMainForm1::FormClose() {
    EndProgram();
}

void TMainForm1::Timer1Timer() {
    // One seed serves both strips: the right one goes on where the left one stopped. Seeding again
    // between them could repeat the same circles if the clock had not moved on.
    Random.SeedFromClock();
    DrawAnimation();
}

void TMainForm1::DrawAnimation() {
    const auto Left =
        DrawTitleStrip(PaintBoxLeft->Canvas(), PaintBoxLeft->width(), PaintBoxLeft->height(), Random);
    const auto Right =
        DrawTitleStrip(PaintBoxRight->Canvas(), PaintBoxRight->width(), PaintBoxRight->height(), Random);
    // Circles keeps what was last drawn, top to bottom: the left strip at 0 to 2, the right one at
    // 3 to 5.
    for (std::size_t Row = 0; Row < 3; ++Row) {
        Circles[Row] = Left[Row];
        Circles[Row + 3] = Right[Row];
    }
}
