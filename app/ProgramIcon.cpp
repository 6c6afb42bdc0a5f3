#include "app/ProgramIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

#include <cstdint>
#include <cstring>

namespace {

// A picture as the build keeps it: its width and height, then its premultiplied ARGB pixels.
QPixmap BuiltInPicture(int Size) {
    const QResource Kept(QStringLiteral(":/icon/%1.argb").arg(Size));
    const auto Bytes = static_cast<std::size_t>(Kept.size());
    std::uint32_t Sides[2] = {0, 0};
    if (Kept.compressionAlgorithm() != QResource::NoCompression || Bytes < sizeof Sides) return {};
    std::memcpy(Sides, Kept.data(), sizeof Sides);
    const std::size_t Pixels = std::size_t{Sides[0]} * Sides[1];
    if (Sides[0] != static_cast<std::uint32_t>(Size) || Bytes != sizeof Sides + 4 * Pixels) return {};
    const QImage Picture(Kept.data() + sizeof Sides, Size, Size, 4 * Size,
                         QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(Picture);
}

} // namespace

QIcon ProgramIcon() {
    // The built-in pictures are drawn from the icon's SVG when the program is built, at the sizes a title
    // bar, a task switcher and a panel ask for; reading the SVG itself would load Qt's SVG module at start.
    QIcon BuiltIn;
    for (const int Size : {16, 32, 48, 64, 128}) BuiltIn.addPixmap(BuiltInPicture(Size));
    return QIcon::fromTheme(QString::fromUtf16(ProgramId), BuiltIn);
}

void UseProgramIcon() {
    QGuiApplication::setWindowIcon(ProgramIcon());
}
