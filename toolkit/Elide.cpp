#include "toolkit/Elide.h"

#include <QFontMetrics>

#include <algorithm>

QString FitName(const QFont& Font, const QString& Before, const QString& Name, const QString& After,
                int Width) {
    const QFontMetrics Metrics(Font);
    // A name that fits is shown as it is, untouched by the shortening.
    if (Metrics.horizontalAdvance(Before + Name + After) <= Width) return Name;
    const int Around = Metrics.horizontalAdvance(Before + After);
    int Room = Width - Around;
    QString Shown = Metrics.elidedText(Name, Qt::ElideRight, std::max(0, Room));
    // Shaped together, the joined line can come out a pixel or two wider than its parts measured apart.
    for (int Excess = Metrics.horizontalAdvance(Before + Shown + After) - Width; Excess > 0 && Room > 0;
         Excess = Metrics.horizontalAdvance(Before + Shown + After) - Width) {
        Room -= Excess;
        Shown = Metrics.elidedText(Name, Qt::ElideRight, std::max(0, Room));
    }
    return Shown;
}
