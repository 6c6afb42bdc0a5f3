#include "toolkit/PaintBox.h"

#include "toolkit/Accessibility.h"
#include "toolkit/Controls.h"
#include "toolkit/Palette.h"
#include "toolkit/Screen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QPen PenOf(const TPen& Pen) {
    QPen Result(Pen.Color, std::max(1, Pen.Width));
    Result.setCapStyle(Qt::FlatCap);
    Result.setJoinStyle(Qt::MiterJoin);
    return Result;
}

// The outline of the box X1..X2-1, Y1..Y2-1.
QRect OutlineOf(int X1, int Y1, int X2, int Y2) {
    return QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)),
                 QPoint(std::max(X1, X2) - 1, std::max(Y1, Y2) - 1));
}

// The drawn pixels of a shape, widened by the pen.
QRect Touched(const QRect& Outline, const TPen& Pen) {
    const int Margin = Pen.Width / 2 + 1;
    return Outline.adjusted(-Margin, -Margin, Margin, Margin);
}

} // namespace

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    const QRect Outline = OutlineOf(X1, Y1, X2, Y2);
    QPainter Painter(&Owner.Image());
    if (Brush.Solid) Painter.fillRect(Outline, Brush.Color);
    Painter.setPen(PenOf(Pen));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Outline.adjusted(0, 0, -1, -1));
    Owner.Changed(Touched(Outline, Pen));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    DrawShape({false, OutlineOf(X1, Y1, X2, Y2).size(), 0, 0, Pen.Color.rgba(), Pen.Width, Brush.Color.rgba(),
               Brush.Solid, Owner.Image().devicePixelRatio()},
              OutlineOf(X1, Y1, X2, Y2));
}

void TCanvas::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    const double CentreX = (X1 + X2) / 2.0, CentreY = (Y1 + Y2) / 2.0;
    const double HalfWidth = std::max(1, std::abs(X2 - X1)) / 2.0;
    const double HalfHeight = std::max(1, std::abs(Y2 - Y1)) / 2.0;
    // Angles grow counter-clockwise on the screen, where y grows downwards.
    const auto Degrees = [&](int X, int Y) {
        return std::atan2(-(Y - CentreY) / HalfHeight, (X - CentreX) / HalfWidth) * 180.0 / std::numbers::pi;
    };
    const double Start = Degrees(X3, Y3);
    double Span = std::fmod(Degrees(X4, Y4) - Start + 720.0, 360.0);
    if (Span == 0.0) Span = 360.0;
    const QRect Outline = OutlineOf(X1, Y1, X2, Y2);
    DrawShape({true, Outline.size(), static_cast<int>(std::lround(Start * 16)),
               static_cast<int>(std::lround(Span * 16)), Pen.Color.rgba(), Pen.Width, Brush.Color.rgba(),
               Brush.Solid, Owner.Image().devicePixelRatio()},
              Outline);
}

void TCanvas::PaintShape(QPainter& Painter, const TShapeSpec& Key, const QRect& Box) const {
    Painter.setPen(PenOf({QColor::fromRgba(Key.PenColour), Key.PenWidth}));
    Painter.setBrush(Key.Solid ? QBrush(QColor::fromRgba(Key.BrushColour)) : QBrush(Qt::NoBrush));
    if (Key.Pie)
        Painter.drawPie(Box, Key.Start, Key.Span);
    else
        Painter.drawEllipse(Box);
}

void TCanvas::DrawShape(const TShapeSpec& Key, const QRect& Outline) {
    // Shapes are drawn without smoothing, so a shape drawn once into a picture of its own and copied where
    // it belongs gives the very same pixels. The pictures of an example are drawn again every two seconds,
    // and copying them is cheaper than drawing them again; the title strip draws new pies every second in
    // sizes and colours that seldom come again, where pictures would only be made, never reused. So a
    // canvas keeps pictures only while the shapes it draws keep coming again, and draws straight otherwise;
    // and it keeps only the pictures of shapes among the last ones it drew, so that the pictures of an
    // example go once the next example has been drawn a few times.
    constexpr std::size_t Remembered = 64, Judged = 32;
    ++Drawn;
    const auto Again = std::find(Recent.begin(), Recent.end(), Key);
    if (Again != Recent.end()) {
        ++Reuses;
        Recent.erase(Again);
    } else if (Recent.size() >= Remembered) {
        Recent.erase(Recent.begin());
    }
    Recent.push_back(Key);
    if (++Lookups == Judged) {
        // Pictures pay when at least one shape in four was drawn shortly before.
        KeepPictures = Reuses * 4 >= Lookups;
        if (!KeepPictures) Sprites = {};
        std::erase_if(Sprites,
                      [this](const TShapeSprite& Sprite) { return Drawn - Sprite.LastDrawn >= Remembered; });
        Lookups = Reuses = 0;
    }

    QPainter Painter(&Owner.Image());
    if (!KeepPictures) {
        PaintShape(Painter, Key, QRect(Outline.topLeft(), Key.Size - QSize(1, 1)));
    } else {
        auto Found = std::find_if(Sprites.begin(), Sprites.end(),
                                  [&](const TShapeSprite& Sprite) { return Sprite.Key == Key; });
        if (Found == Sprites.end()) {
            if (Sprites.size() >= Remembered) Sprites.erase(Sprites.begin());
            const int Margin = Key.PenWidth + 1;
            QImage Image((Key.Size + QSize(2 * Margin, 2 * Margin)) * Key.Ratio,
                         QImage::Format_ARGB32_Premultiplied);
            Image.setDevicePixelRatio(Key.Ratio);
            Image.fill(Qt::transparent);
            QPainter Drawing(&Image);
            PaintShape(Drawing, Key, QRect(QPoint(Margin, Margin), Key.Size - QSize(1, 1)));
            Drawing.end();
            Sprites.push_back({Key, std::move(Image), Margin, Drawn});
            Found = Sprites.end() - 1;
        }
        Found->LastDrawn = Drawn;
        Painter.drawImage(Outline.topLeft() - QPoint(Found->Margin, Found->Margin), Found->Image);
    }
    Painter.end();
    Owner.Changed(Touched(Outline, Pen));
}

void TCanvas::LineTo(int X, int Y) {
    const QPoint From = PenPos, To(X, Y);
    PenPos = To;
    if (From == To) return;
    QPainter Painter(&Owner.Image());
    Painter.setPen(PenOf(Pen));
    Painter.drawLine(From, To);
    Owner.Changed(Touched(QRect(From, To).normalized(), Pen));
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
    const QRect Cell(X, Y, Metrics().horizontalAdvance(Text), Metrics().height());
    QPainter Painter(&Owner.Image());
    if (Brush.Solid) Painter.fillRect(Cell, Brush.Color);
    Painter.setFont(Face());
    Painter.setPen(Font.Color);
    Painter.drawText(X, Y + Metrics().ascent(), Text);
    // Glyphs may reach a little beyond their cell.
    const int Overhang = Metrics().height() / 4 + 1;
    Owner.Changed(Cell.adjusted(-Overhang, 0, Overhang, 0));
}

int TCanvas::TextWidth(const QString& Text) const {
    return Metrics().horizontalAdvance(Text);
}

int TCanvas::TextHeight(const QString&) const {
    return Metrics().height();
}

const QFont& TCanvas::Face() const {
    if (!FaceMetrics || FaceName != Font.Name || FaceSize != Font.Size) {
        FaceName = Font.Name;
        FaceSize = Font.Size;
        QFont Chosen(InstalledFamily(Font.Name));
        Chosen.setPixelSize(std::max(1, PointsToPixels(Font.Size)));
        // Shapes are drawn into images, whose painters would fill in the rest from the application font.
        FaceFont = WithAllPropertiesSet(Chosen);
        FaceMetrics.emplace(FaceFont);
    }
    return FaceFont;
}

const QFontMetrics& TCanvas::Metrics() const {
    Face();
    return *FaceMetrics;
}

// The image is made when something is first drawn or shown, not when the box is made or resized: the boxes
// of the windows not yet shown cost no memory at start, and a box laid out several times makes it once.
TPaintBox::TPaintBox(QWidget* Parent) : QWidget(Parent), Surface(*this) {
    InstallAccessibility();
}

void TPaintBox::SetBackground(const QColor& Colour) {
    Background = Colour;
    setAttribute(Qt::WA_OpaquePaintEvent);
    Picture = QImage();
}

void TPaintBox::Changed(const QRect& Area) {
    update(Area);
}

void TPaintBox::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    const QRect Area = Event->rect();
    // Nothing drawn yet: the image would hold only the background.
    if (Picture.isNull()) {
        if (Background) Painter.fillRect(Area, *Background);
        return;
    }
    const qreal Ratio = Image().devicePixelRatio();
    Painter.drawImage(
        QRectF(Area), Image(),
        QRectF(Area.x() * Ratio, Area.y() * Ratio, Area.width() * Ratio, Area.height() * Ratio));
}

const QImage& TPaintBox::Image() const {
    FitImage();
    return Picture;
}

QImage& TPaintBox::Image() {
    FitImage();
    return Picture;
}

void TPaintBox::FitImage() const {
    const QSize Size(std::max(1, width()), std::max(1, height()));
    const qreal Ratio = devicePixelRatioF();
    if (Picture.deviceIndependentSize().toSize() == Size && Picture.devicePixelRatio() == Ratio) return;
    QImage Resized(Size * Ratio, Background ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    Resized.setDevicePixelRatio(Ratio);
    Resized.fill(Background ? *Background : QColor(Qt::transparent));
    QPainter Painter(&Resized);
    if (!Picture.isNull()) Painter.drawImage(0, 0, Picture);
    Painter.end();
    Picture = std::move(Resized);
}

TPanel* MakePictureStrip(QWidget* Parent, const QString& PanelName, const QString& ShapeName,
                         const QString& BoxName, TShape*& Shape, TPaintBox*& Box) {
    auto* Panel = Named(new TPanel(Parent), PanelName);
    Shape = Named(new TShape(Panel), ShapeName);
    Shape->SetBrushColour(Colours::Navy);
    Shape->SetPenColour(Colours::Navy);
    HideFromScreenReaders(Shape);
    Panel->FillWith(Shape);
    Box = Named(new TPaintBox(Panel), BoxName);
    Box->SetBackground(Colours::Navy);
    Panel->FillWith(Box);
    return Panel;
}
