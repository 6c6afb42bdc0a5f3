/*
 * Finds where each visible text of a window stands, then judges from the pixels there how clearly
 * it can be read. MeasureContrast collects one place per text in window coordinates, and Measure
 * counts the colours in each and adds at most one row. The rows keep the order of the controls
 * until ContrastTable sorts them. Nothing is asked of palettes or style sheets, so the result
 * reflects what was really painted.
 */
#include "tools/render/Contrast.h"

#include "toolkit/PaintBox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// Undoes the sRGB encoding of a channel from 0 to 255. Channels up to 10 (10 / 255 = 0.039) fall
// on the straight piece, 11 and above on the power curve.
double Linear(int Channel) {
    const double C = Channel / 255.0;
    return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1.
double Luminance(QRgb Colour) {
    return 0.2126 * Linear(qRed(Colour)) + 0.7152 * Linear(qGreen(Colour)) + 0.0722 * Linear(qBlue(Colour));
}

// Fewer pixels of a colour than this are the edges of glyphs, blended with the ground.
constexpr int LeastInkPixels = 4;

struct TPlace {
    const QWidget* Control;
    QString Text;
    QRect Area; // in the window's coordinates
};

void Measure(const QImage& Picture, const TPlace& Place, const std::string& Name,
             std::vector<TContrastRow>& Rows) {
    // A control may reach past the picture, and pixels may only be read inside it.
    const QRect Area = Place.Area.intersected(Picture.rect());
    if (Area.isEmpty()) return;
    // Alpha is forced to opaque in the keys, so pixels that differ in alpha alone count as one
    // colour.
    std::map<QRgb, int> Counts;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X) ++Counts[Picture.pixel(X, Y) | 0xff000000u];
    // On a tie the colour with the lowest value wins, as the map is ordered and max_element keeps
    // the first.
    const auto Ground = std::max_element(Counts.begin(), Counts.end(),
                                         [](const auto& A, const auto& B) { return A.second < B.second; });
    QRgb Ink = Ground->first;
    double Best = 1.0;
    for (const auto& [Colour, Count] : Counts) {
        // Without this a few stray blended pixels could pass for the ink and overstate the
        // contrast.
        if (Count < LeastInkPixels) continue;
        const double Ratio = ContrastRatio(Colour, Ground->first);
        if (Ratio > Best) Best = Ratio, Ink = Colour;
    }
    // Nothing stands out: the text is not drawn there (a field scrolled away, an empty place).
    if (Ink == Ground->first) return;
    QString Control = Place.Control->objectName();
    if (Control.isEmpty()) Control = QString::fromLatin1(Place.Control->metaObject()->className());
    // isEnabled is also false for a control inside a disabled parent, so such a text counts as
    // disabled as well.
    Rows.push_back({Name, Control, Place.Text, Ink, Ground->first, Best, !Place.Control->isEnabled()});
}

// mapTo requires Window to be an ancestor of Control; the controls come from findChildren, which
// ensures it. Only the corner moves, the size stays.
QRect InWindow(const QWidget* Window, const QWidget* Control, const QRect& Area) {
    return QRect(Control->mapTo(Window, Area.topLeft()), Area.size());
}

} // namespace

// The order of the colours does not matter. Black on white gives 1.05 / 0.05 = 21, equal colours
// give 1.
double ContrastRatio(QRgb A, QRgb B) {
    const double LA = Luminance(A), LB = Luminance(B);
    return (std::max(LA, LB) + 0.05) / (std::min(LA, LB) + 0.05);
}

// A scaled picture is brought back to the window's logical size by picking existing pixels. Smooth
// scaling would blend in colours that were never painted and upset the counts.
std::vector<TContrastRow> MeasureContrast(const QWidget* Window, const QImage& Picture,
                                          const std::string& Name) {
    // The picture is in device pixels; the controls' places are in logical ones.
    const QImage Logical =
        Picture.devicePixelRatio() == 1.0
            ? Picture
            : Picture.scaled(Window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    std::vector<TPlace> Places;
    for (const QWidget* Control : Window->findChildren<const QWidget*>()) {
        // Asks whether the control would show if Window did, so Window itself need not be on the
        // screen.
        if (!Control->isVisibleTo(Window)) continue;
        if (const auto* Label = qobject_cast<const QLabel*>(Control)) {
            if (!Label->text().isEmpty())
                Places.push_back({Label, Label->text(), InWindow(Window, Label, Label->contentsRect())});
        } else if (const auto* Radio = qobject_cast<const QRadioButton*>(Control)) {
            QStyleOptionButton Option;
            Option.initFrom(Radio);
            Option.text = Radio->text();
            // Only the contents beside the round indicator, whose own colours could otherwise be
            // taken for the ink.
            const QRect Text = Radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &Option, Radio);
            Places.push_back({Radio, Radio->text(), InWindow(Window, Radio, Text)});
        } else if (const auto* Button = qobject_cast<const QPushButton*>(Control)) {
            // Three pixels are cut from each side to keep the frame out of the count: an 80 by 30
            // button is measured over 74 by 24.
            Places.push_back(
                {Button, Button->text(), InWindow(Window, Button, Button->rect().adjusted(3, 3, -3, -3))});
        } else if (const auto* Box = qobject_cast<const QGroupBox*>(Control)) {
            QStyleOptionGroupBox Option;
            Option.initFrom(Box);
            Option.text = Box->title();
            Option.subControls = QStyle::SC_GroupBoxLabel;
            Option.textAlignment = Box->alignment();
            // The caption alone, since the full rectangle would take in the frame and the controls
            // inside the box.
            const QRect Caption =
                Box->style()->subControlRect(QStyle::CC_GroupBox, &Option, QStyle::SC_GroupBoxLabel, Box);
            if (!Box->title().isEmpty())
                Places.push_back({Box, Box->title(), InWindow(Window, Box, Caption)});
        } else if (const auto* Field = qobject_cast<const QLineEdit*>(Control)) {
            // This also reaches the editor inside a spin box, which is a QLineEdit child of its
            // own.
            if (!Field->text().isEmpty())
                Places.push_back({Field, Field->text(), InWindow(Window, Field, Field->contentsRect())});
        } else if (const auto* Memo = qobject_cast<const QPlainTextEdit*>(Control)) {
            // The text is painted on the viewport, so its rectangle is mapped, not that of the
            // memo with its frame.
            Places.push_back({Memo, Memo->toPlainText().left(40),
                              InWindow(Window, Memo->viewport(), Memo->viewport()->rect())});
        } else if (const auto* Bar = qobject_cast<const QMenuBar*>(Control)) {
            // Each entry gets its own place, and so its own ground and row.
            for (QAction* Entry : Bar->actions())
                Places.push_back({Bar, Entry->text(), InWindow(Window, Bar, Bar->actionGeometry(Entry))});
        } else if (dynamic_cast<const TPaintBox*>(Control) != nullptr) {
            Places.push_back(
                {Control, QStringLiteral("(drawing)"), InWindow(Window, Control, Control->rect())});
        }
    }
    std::vector<TContrastRow> Rows;
    for (const TPlace& Place : Places) Measure(Logical, Place, Name, Rows);
    return Rows;
}

std::string ContrastTable(std::vector<TContrastRow> Rows) {
    // Rows is the function's own copy, so the caller's order survives. Equal ratios keep the order
    // in which they were measured.
    std::stable_sort(Rows.begin(), Rows.end(),
                     [](const TContrastRow& A, const TContrastRow& B) { return A.Ratio < B.Ratio; });
    std::string Table = "ratio\tink\tground\tdisabled\tpicture\tcontrol\ttext\n";
    for (const TContrastRow& Row : Rows) {
        char Line[64];
        std::snprintf(Line, sizeof Line, "%.2f\t#%06x\t#%06x\t%s\t", Row.Ratio, Row.Ink & 0xffffffu,
                      Row.Ground & 0xffffffu, Row.Disabled ? "yes" : "no");
        QString Text = Row.Text;
        // A line feed or tab in the text would break the row or shift its columns.
        Text.replace(u'\n', u' ').replace(u'\t', u' ');
        Table +=
            Line + Row.Picture + "\t" + Row.Control.toStdString() + "\t" + Text.left(60).toStdString() + "\n";
    }
    return Table;
}
