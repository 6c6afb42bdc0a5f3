#include "toolkit/Style.h"

#include "toolkit/Palette.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// Stands for a standard icon of a style and asks the style for it the first time it is needed.
class TDeferredIconEngine : public QIconEngine {
  public:
    TDeferredIconEngine(const QStyle* Owner, QStyle::StandardPixmap Kind, const QWidget* For)
        : Style(const_cast<QStyle*>(Owner)), Which(Kind), Widget(const_cast<QWidget*>(For)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
        Real().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Real().actualSize(Size, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Real().pixmap(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        return Real().availableSizes(Mode, State);
    }
    bool isNull() override { return Real().isNull(); }
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

  private:
    QIcon& Real() {
        if (!Icon) {
            const QStyle* From = Style ? Style.data() : QApplication::style();
            Icon = From->standardIcon(Which, nullptr, Widget);
        }
        return *Icon;
    }

    // Both only watched, to learn whether they still exist.
    QPointer<QStyle> Style;
    QStyle::StandardPixmap Which;
    QPointer<QWidget> Widget;
    std::optional<QIcon> Icon;
};

// Fusion's group-box frame picture (98 x 38) reduced to what it draws: its 6-pixel corners and one row and
// one column of its edges, every other row and column being the same. Reading the picture file instead
// loads all image-format plugins to recognise it.
constexpr int FrameEdge = 6, FrameSide = 2 * FrameEdge + 1;
constexpr QRgb FramePixels[FrameSide * FrameSide] = {
    0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,
    0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x0d272727, 0x345d5d5d,
    0x346c6c6c, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x346c6c6c,
    0x37666666, 0x0c151515, 0x00ffffff, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000,
    0x07000000, 0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b, 0x00ffffff,
    0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x09000000, 0x346c6c6c, 0x00ffffff, 0x32757575, 0x08000000, 0x03000000,
    0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000,
    0x32757575, 0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575, 0x00ffffff, 0x32757575,
    0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x07000000, 0x32757575, 0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575, 0x00ffffff, 0x32757575, 0x08000000,
    0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
    0x08000000, 0x32757575, 0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000,
    0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c, 0x00ffffff,
    0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, 0x07000000, 0x07000000, 0x07000000, 0x07000000,
    0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262, 0x00ffffff, 0x0c151515, 0x37666666, 0x346c6c6c,
    0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x345d5d5d,
    0x0d272727};

const QPixmap& GroupBoxFrame() {
    static const QPixmap Frame =
        QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(FramePixels), FrameSide, FrameSide,
                                  FrameSide * 4, QImage::Format_ARGB32));
    return Frame;
}

// Fusion's room between the top of a group box and its frame, beside the caption's height.
constexpr int GroupBoxTopMargin = 3;

} // namespace

TStyle::TStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon TStyle::standardIcon(StandardPixmap Which, const QStyleOption* Option, const QWidget* Widget) const {
    // An option describes a particular state (a direction, a palette) that a later call could not give back.
    if (Option != nullptr) return QProxyStyle::standardIcon(Which, Option, Widget);
    return QIcon(new TDeferredIconEngine(baseStyle(), Which, Widget));
}

void TStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                           const QWidget* Widget) const {
    if (Element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
        return;
    }
    // As Fusion places it: below the caption, or near the top when there is neither caption nor check box.
    const auto* Box = qobject_cast<const QGroupBox*>(Widget);
    const int Top = Box != nullptr && !Box->isCheckable() && Box->title().isEmpty()
                        ? GroupBoxTopMargin
                        : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), Option->fontMetrics.height()) +
                              GroupBoxTopMargin;
    qDrawBorderPixmap(Painter, Option->rect.adjusted(0, Top, 0, 0),
                      QMargins(FrameEdge, FrameEdge, FrameEdge, FrameEdge), GroupBoxFrame());
}

void UseProgramLook() {
    if (dynamic_cast<TStyle*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new TStyle);
    // After the style, which would otherwise put its own palette in.
    QApplication::setPalette(ProgramPalette());
    QApplication::setFont(ProgramFont());
}
