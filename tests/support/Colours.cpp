// The colours a picture or a grab has.
#include "Colours.h"

QSet<QRgb> ColoursOf(const QImage &Picture)
{
    const QImage Image = Picture.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> Colours;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Colours << Image.pixel(X, Y);
    return Colours;
}
