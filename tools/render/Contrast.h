#pragma once
// How well each text of a window stands out from what lies behind it, measured in the window's picture:
// the contrast ratio of WCAG 2.1 between the text's ink and its ground.

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

struct TContrastRow {
    std::string Picture; // the picture's file name without its extension
    QString Control;     // the control's object name, or its class where it has none
    QString Text;
    QRgb Ink, Ground;
    double Ratio;
    bool Disabled; // text of a disabled control, which the limit does not apply to
};

// Every visible text of Window in Picture (the window's grab): labels, buttons' and group boxes' captions,
// fields' contents, menu bar entries, and the drawings of paint boxes. The ground is the commonest colour
// where the text stands; the ink is the colour, among those of at least a few pixels there, that differs
// most from it.
std::vector<TContrastRow> MeasureContrast(const QWidget* Window, const QImage& Picture,
                                          const std::string& Name);

// WCAG 2.1's contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(QRgb A, QRgb B);

// The rows as tab-separated lines, lowest ratio first, with a header line.
std::string ContrastTable(std::vector<TContrastRow> Rows);
