#pragma once
// The title window, the program's main window: the name, the version, Start, and two strips of coloured
// fraction circles that change once a second until the pupil starts.

#include "arith/MixedNumber.h"
#include "random/RandomSource.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PaintBox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <array>
#include <vector>

// One circle of an animation strip, as drawn: centre and radius in the strip's pixels, the indices into
// PictureColours, and the fraction after normalising (a whole part of 1 means the full circle).
struct TTitleCircle {
    int CentreX = 0, CentreY = 0, Radius = 0;
    int FillIndex = 0, OutlineIndex = 0;
    TMixedNumber Value;
};

// One sector of a circle: the points, relative to the centre with y upwards, of the ray it starts from and
// of the ray it ends at, counter-clockwise.
struct TTitleSector {
    int StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    friend bool operator==(const TTitleSector&, const TTitleSector&) = default;
};

// The sectors that show Num/Den (reduced, 0 < Num < Den) of a circle of Radius: Num sectors of 1/Den of the
// turn each, from three o'clock on. The angle grows by repeated addition and each point is truncated, so
// the points are exactly those the strips have always shown.
std::vector<TTitleSector> TitleSectors(int Radius, int Num, int Den);

// Paints one circle: the whole circle when Value has a whole part, its sectors otherwise; the rest of the
// circle keeps what lies beneath.
void PaintTitleCircle(TCanvas& Canvas, const TTitleCircle& Circle);

// Fills a strip of Width x Height with navy and draws its three circles, top to bottom, with the next draws
// of the random source: per circle the fill, the outline, the denominator and the numerator.
std::array<TTitleCircle, 3> DrawTitleStrip(TCanvas& Canvas, int Width, int Height, TRandomSource& Random);

class TTitleWindow final : public TForm {
  public:
    explicit TTitleWindow(TRandomSource& DrawFrom);

    TBevel* Frame;
    TPanel* LeftStripPanel;
    TShape* LeftStripFrame;
    TPaintBox* LeftStrip;
    TPanel* RightStripPanel;
    TShape* RightStripFrame;
    TPaintBox* RightStrip;
    TPanel* TitlePanel;
    TLabel* NameLine;
    TLabel* TrainerLine;
    TLabel* ActionsLine;
    TLabel* FractionsLine;
    TPanel* CreditPanel;
    TLabel* VersionLine;
    TLabel* TeamLine;
    TBitBtn* StartButton;
    QMenuBar* MenuBar;
    QAction* StartItem;
    QAction* ExitItem;
    QAction* AboutItem;
    QMenu* ContextMenu;
    QAction* ContextStartItem;
    QAction* ContextSeparator;
    QAction* ContextAboutItem;
    QTimer* AnimationTimer;

    // Where Start and the about item lead; set by program start.
    TForm* ChooserForm = nullptr;
    TForm* AboutForm = nullptr;

    // The circles of the last tick, left strip first.
    std::array<TTitleCircle, 6> Circles{};

    void OnStart();
    void OnExit();
    void OnAbout();
    void OnAnimationTick();
    // The tick's drawing, without its seeding.
    void DrawAnimation();

  protected:
    void FormCreate() override;
    void FormClose() override;

  private:
    void CreateControls();
    void Layout();

    TRandomSource& Random;
};
