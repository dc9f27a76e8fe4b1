// puz-art OUTDIR: writes every picture of the game as an indexed PNG named after it, for looking at.
#include "Pictures.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: puz-art OUTDIR\n");
        return 2;
    }
    const QString OutDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(OutDir)) {
        std::fprintf(stderr, "puz-art: cannot create directory %s\n", argv[1]);
        return 2;
    }
    for (const TNamedPicture &Picture : AllPictures()) {
        const QString Path = QDir(OutDir).filePath(QString::fromLatin1(Picture.Name) + ".png");
        if (!Picture.Draw().save(Path, "PNG")) {
            std::fprintf(stderr, "puz-art: cannot write %s\n", qPrintable(QDir::toNativeSeparators(Path)));
            return 2;
        }
    }
    return 0;
}
