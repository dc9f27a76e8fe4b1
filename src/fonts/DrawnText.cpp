// Drawing a text on its own and finding its drawn end.
#include "DrawnText.h"

#include <QFontMetrics>
#include <QPainter>

// Measures text by drawing it: DrawnEnd searches the canvas TextOnWhite makes for ink beyond the
// advance.
QImage TextOnWhite(const QFont &Font, const QString &Text)
{
    const QFontMetrics Metrics(Font);
    QImage Canvas(Metrics.horizontalAdvance(Text) + Metrics.height(), Metrics.height(), QImage::Format_RGB32);
    Canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the canvas it draws on is returned.
        QPainter Painter(&Canvas);
        Painter.setFont(Font);
        Painter.setPen(Qt::black);
        Painter.drawText(0, Metrics.ascent(), Text);
    }
    return Canvas;
}

int DrawnEnd(const QFont &Font, const QString &Text)
{
    const QImage Canvas = TextOnWhite(Font, Text);
    int End = QFontMetrics(Font).horizontalAdvance(Text);
    // Each row is scanned leftwards no further than End, so End can only grow from row to row.
    for (int Y = 0; Y < Canvas.height(); ++Y)
        for (int X = Canvas.width() - 1; X >= End; --X)
            if (Canvas.pixel(X, Y) != qRgb(255, 255, 255)) {
                End = X + 1;
                break;
            }
    return End;
}
