// puz-icons OUTDIR SIZE...: writes the program icon as OUTDIR/<SIZE>x<SIZE>/pyatipol.png for the desktop,
// enlarged by whole pixels so it stays as sharp as the 32 × 32 original.
#include "Blit.h"
#include "Pictures.h"

#include <QDir>
#include <QImage>

#include <cstdio>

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
        if (!IsNumber || Size <= 0 || Size % Icon.width() != 0) {
            std::fprintf(stderr, "puz-icons: size %s is not a whole multiple of %d\n", argv[I], Icon.width());
            return 2;
        }
        const QString Dir = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("%1x%1").arg(Size));
        const QString Path = QDir(Dir).filePath(QStringLiteral("pyatipol.png"));
        if (!QDir().mkpath(Dir) || !ScaledBySampling(Icon, QSize(Size, Size)).save(Path, "PNG")) {
            std::fprintf(stderr, "puz-icons: cannot write %s\n", qPrintable(QDir::toNativeSeparators(Path)));
            return 2;
        }
    }
    return 0;
}
