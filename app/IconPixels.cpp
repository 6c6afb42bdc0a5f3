// zorbalit-icon-pixels PNG OUT: run while building. Writes the PNG's pixels as the program keeps them, so
// that the program need not decode a PNG at start: reading one through Qt's image reader costs about
// 0.6 MB of the program's peak memory (measured under Xvfb), for five small pictures.
// OUT holds the width and the height as two 32-bit numbers in the machine's order, then the pixels, row by
// row, as premultiplied 32-bit ARGB.

#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: zorbalit-icon-pixels PNG OUT\n", stderr);
        return 2;
    }
    const QImage Picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (Picture.isNull()) {
        std::fprintf(stderr, "zorbalit-icon-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    std::FILE* Out = std::fopen(argv[2], "wb");
    if (Out == nullptr) {
        std::fprintf(stderr, "zorbalit-icon-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    const std::uint32_t Size[2] = {static_cast<std::uint32_t>(Picture.width()),
                                   static_cast<std::uint32_t>(Picture.height())};
    bool Written = std::fwrite(Size, sizeof Size, 1, Out) == 1;
    for (int Row = 0; Row < Picture.height() && Written; ++Row)
        Written = std::fwrite(Picture.constScanLine(Row), 4, static_cast<std::size_t>(Picture.width()),
                              Out) == static_cast<std::size_t>(Picture.width());
    if (std::fclose(Out) != 0 || !Written) {
        std::fprintf(stderr, "zorbalit-icon-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
