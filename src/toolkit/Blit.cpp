// How pictures are put on screen, as the classic toolkit blits them: key-colour transparency and
// plain sampling.
#include "Blit.h"

QImage TransparentFrame(const QImage &Glyph, int Frames, int Index)
{
    const int Width = Glyph.width() / Frames;
    // Premultiplied is what the raster engine blends directly, and a token's face is drawn at every
    // step of a move. With only fully opaque and fully clear pixels the colours stay the same.
    QImage Frame = Glyph.copy(Index * Width, 0, Width, Glyph.height())
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb Key = Frame.pixel(0, Frame.height() - 1);
    for (int Y = 0; Y < Frame.height(); ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Frame.scanLine(Y));
        for (int X = 0; X < Frame.width(); ++X)
            if (Line[X] == Key)
                Line[X] = qRgba(0, 0, 0, 0);
    }
    return Frame;
}

QImage ScaledBySampling(const QImage &Picture, QSize Size)
{
    // Target pixel (X, Y) takes the source pixel under its top-left corner, as a stretching blit does.
    QImage Scaled(Size, Picture.format());
    if (Picture.format() == QImage::Format_Indexed8)
        Scaled.setColorTable(Picture.colorTable());
    for (int Y = 0; Y < Size.height(); ++Y) {
        const int SourceY = Y * Picture.height() / Size.height();
        for (int X = 0; X < Size.width(); ++X) {
            const int SourceX = X * Picture.width() / Size.width();
            if (Picture.format() == QImage::Format_Indexed8)
                Scaled.setPixel(X, Y, Picture.pixelIndex(SourceX, SourceY));
            else
                Scaled.setPixel(X, Y, Picture.pixel(SourceX, SourceY));
        }
    }
    return Scaled;
}
