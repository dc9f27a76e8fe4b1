// How pictures are put on screen: key-colour transparency and plain sampling.
#include "Display.h"

QImage TransparentFrame(const QImage &Glyph, int Frames, int Index)
{
    const int Width = Glyph.width() / Frames;
    // Premultiplied is what the raster engine blends directly, and a token's face is drawn at every
    // step of a move. With only fully opaque and fully clear pixels the colours stay the same.
    QImage Frame = Glyph.copy(Index * Width, 0, Width, Glyph.height())
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb Key = Frame.pixel(0, Frame.height() - 1);
    for (int y = 0; y < Frame.height(); ++y) {
        auto *Line = reinterpret_cast<QRgb *>(Frame.scanLine(y));
        for (int x = 0; x < Frame.width(); ++x)
            if (Line[x] == Key)
                Line[x] = qRgba(0, 0, 0, 0);
    }
    return Frame;
}

QImage ScaledBySampling(const QImage &Picture, QSize Size)
{
    // Target pixel (x, y) takes the source pixel under its top-left corner, as a stretching blit does.
    QImage Scaled(Size, Picture.format());
    if (Picture.format() == QImage::Format_Indexed8)
        Scaled.setColorTable(Picture.colorTable());
    for (int y = 0; y < Size.height(); ++y) {
        const int SourceY = y * Picture.height() / Size.height();
        for (int x = 0; x < Size.width(); ++x) {
            const int SourceX = x * Picture.width() / Size.width();
            if (Picture.format() == QImage::Format_Indexed8)
                Scaled.setPixel(x, y, Picture.pixelIndex(SourceX, SourceY));
            else
                Scaled.setPixel(x, y, Picture.pixel(SourceX, SourceY));
        }
    }
    return Scaled;
}
