// puz-icons OUTDIR SIZE...: writes the program icon as OUTDIR/<SIZE>x<SIZE>/pyatipol.png for the
// desktop's icon theme, drawn from the 32 × 32 icon's own pixels so that it stays as crisp.
#include "Pictures.h"

#include <QDir>
#include <QImage>

#include <cstdio>

namespace {

// Each pixel of the icon at Size takes the colour of the 32 × 32 pixel under its centre, so no
// colour appears that the icon does not have. At a whole multiple (64, 96, 128, 256) each original
// pixel becomes an even square; at 48 each becomes one or two pixels each way, and none is lost;
// below 32 whole rows and columns are left out (every second at 16, every fourth at 24), which the
// icon's strokes, two pixels thick, outlast.
QImage DrawnAt(const QImage &Icon, int Size)
{
    QImage Drawn(Size, Size, QImage::Format_Indexed8);
    Drawn.setColorTable(Icon.colorTable());
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X)
            Drawn.setPixel(X, Y, Icon.pixelIndex((2 * X + 1) * Icon.width() / (2 * Size),
                                                 (2 * Y + 1) * Icon.height() / (2 * Size)));
    return Drawn;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: puz-icons OUTDIR SIZE...\n");
        return 2;
    }
    const QImage Icon = MAINICON();
    for (int I = 2; I < argc; ++I) {
        bool IsNumber = false;
        const int Size = QString::fromLatin1(argv[I]).toInt(&IsNumber);
        if (!IsNumber || Size < 16) {
            std::fprintf(stderr, "puz-icons: size %s is not a number of pixels from 16 up\n", argv[I]);
            return 2;
        }
        const QString Dir = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("%1x%1").arg(Size));
        const QString Path = QDir(Dir).filePath(QStringLiteral("pyatipol.png"));
        if (!QDir().mkpath(Dir) || !DrawnAt(Icon, Size).save(Path, "PNG")) {
            std::fprintf(stderr, "puz-icons: cannot write %s\n", qPrintable(QDir::toNativeSeparators(Path)));
            return 2;
        }
    }
    return 0;
}
