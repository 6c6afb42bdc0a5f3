#pragma once
// The look of every window: Qt's Fusion style, whatever style the desktop prefers, unchanged, except that
// its standard pictures are read from their image files only when one is first drawn. Reading one at once,
// as Qt does when a menu bar is made, makes Qt load every image-format plugin it has (and libjpeg with them)
// only to recognise a PNG file, although the picture (the menu bar's overflow arrow) is never seen here. For
// the same reason the group-box frame, which Fusion draws from a picture file, is drawn from pixels kept
// here. The palette and the fonts are the program's own (toolkit/Palette.h).

#include <QProxyStyle>

class TStyle : public QProxyStyle {
  public:
    TStyle();

    QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option = nullptr,
                       const QWidget* Widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget = nullptr) const override;
};

// Makes TStyle the application's style and the program's palette and font the application's, once;
// program start calls it before it makes any window.
void UseProgramLook();
