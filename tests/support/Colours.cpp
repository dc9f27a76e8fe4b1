// The colours a picture or a grab has.
#include "Colours.h"

// Collects a picture's distinct colours after conversion to RGB32, so they carry alpha 0xFF,
// whereas ColourAt strips the alpha from the pixel it reads.
QSet<QRgb> ColoursOf(const QImage &Picture)
{
    const QImage Image = Rgb(Picture);
    QSet<QRgb> Colours;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Colours << Image.pixel(X, Y);
    return Colours;
}

QImage Rgb(const QImage &Picture) { return Picture.convertToFormat(QImage::Format_RGB32); }

QRgb ColourAt(const QImage &Picture, int X, int Y) { return Picture.pixel(X, Y) & 0xFFFFFF; }
