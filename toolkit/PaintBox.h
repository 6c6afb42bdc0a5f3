#pragma once
// A drawing surface that keeps what was drawn on it: the canvas draws into an image the paint box owns,
// and the paint box shows that image whenever it is repainted.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;
class TPaintBox;
class TPanel;
class TShape;

struct TPen {
    QColor Color = Qt::black;
    int Width = 1;
};

struct TBrush {
    QColor Color = Qt::white;
    bool Solid = true; // otherwise clear: shapes are not filled and text has no background
};

struct TCanvasFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8; // points
    QColor Color = Qt::black;
};

// Coordinates are pixels of the surface; a rectangle (X1, Y1, X2, Y2) covers X1..X2-1 and Y1..Y2-1.
class TCanvas {
  public:
    TPen Pen;
    TBrush Brush;
    TCanvasFont Font;

    explicit TCanvas(TPaintBox& Box) : Owner(Box) {}

    // Filled with the brush, outlined with the pen.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    // A sector of the ellipse in the box, counter-clockwise from the radius through (X3, Y3) to the radius
    // through (X4, Y4); when both radii coincide, the whole ellipse.
    void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    void MoveTo(int X, int Y) { PenPos = {X, Y}; }
    // A line with the pen from the pen position up to, not including, (X, Y); the pen position moves there.
    void LineTo(int X, int Y);
    // Text with its top-left corner at (X, Y), on the brush colour when the brush is solid.
    void TextOut(int X, int Y, const QString& Text);
    int TextWidth(const QString& Text) const;
    int TextHeight(const QString& Text) const;

    QPoint PenPosition() const { return PenPos; }

    // How many shape pictures the canvas keeps now: never more than the distinct shapes among the last 64
    // it drew.
    std::size_t KeptPictures() const { return Sprites.size(); }
    // How many ellipses and pies it has drawn since it was made.
    std::size_t ShapesDrawn() const { return Drawn; }

  private:
    struct TShapeSpec {
        bool Pie;
        QSize Size;
        int Start, Span; // of a pie, in 1/16 degree
        QRgb PenColour;
        int PenWidth;
        QRgb BrushColour;
        bool Solid;
        qreal Ratio; // device pixels per pixel of the surface
        friend bool operator==(const TShapeSpec&, const TShapeSpec&) = default;
    };
    struct TShapeSprite {
        TShapeSpec Key;
        QImage Image;
        int Margin;
        std::size_t LastDrawn; // the number of the shape drawn when it was last used
    };
    void DrawShape(const TShapeSpec& Key, const QRect& Outline);
    void PaintShape(QPainter& Painter, const TShapeSpec& Key, const QRect& Box) const;

    // The Qt font of Font, made again only when Font's name or size changed.
    const QFont& Face() const;
    const QFontMetrics& Metrics() const;

    TPaintBox& Owner;
    QPoint PenPos;
    mutable QString FaceName;
    mutable int FaceSize = 0;
    mutable QFont FaceFont;
    mutable std::optional<QFontMetrics> FaceMetrics;
    // The shapes drawn last, and their pictures while they come again often enough to be worth keeping.
    std::vector<TShapeSpec> Recent;
    std::vector<TShapeSprite> Sprites;
    std::size_t Lookups = 0, Reuses = 0, Drawn = 0;
    bool KeepPictures = false;
};

class TPaintBox : public QWidget {
  public:
    explicit TPaintBox(QWidget* Parent);

    TCanvas& Canvas() { return Surface; }
    // Starts the surface in Colour instead of transparent; the box then covers what lies beneath it, which
    // spares painting that on every repaint.
    void SetBackground(const QColor& Colour);
    // What has been drawn so far, as large as the box in device pixels, so that a screen of high density
    // shows it as sharp as the rest of the window; transparent where nothing was.
    const QImage& Image() const;
    QImage& Image();
    // Repaints the part of the box the canvas has just drawn on.
    void Changed(const QRect& Area);

  protected:
    void paintEvent(QPaintEvent* Event) override;

  private:
    // A box sized while hidden learns of its size only when shown, so the image follows the size whenever
    // it is used.
    void FitImage() const;

    mutable QImage Picture;
    std::optional<QColor> Background;
    TCanvas Surface;
};

// A panel with a navy strip for pictures: a navy shape that fills it and, over the shape, a paint box that
// starts navy too and fills it as well, so the strip is navy wherever nothing is drawn yet. Screen readers
// are not told of the shape. Returns the panel; the shape and the box come back through the references.
TPanel* MakePictureStrip(QWidget* Parent, const QString& PanelName, const QString& ShapeName,
                         const QString& BoxName, TShape*& Shape, TPaintBox*& Box);
