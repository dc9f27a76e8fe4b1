// The one-pixel edges that the classic 3-D controls are drawn from.
#include "Edges.h"

#include <QPainter>

void DrawEdge(QPainter &Painter, QRect Bounds, QColor TopLeft, QColor BottomRight)
{
    // Filled one-pixel rectangles rather than pen lines: no pen-width or end-point rules to get wrong.
    Painter.fillRect(Bounds.left(), Bounds.top(), Bounds.width(), 1, TopLeft);
    Painter.fillRect(Bounds.left(), Bounds.top(), 1, Bounds.height(), TopLeft);
    Painter.fillRect(Bounds.left(), Bounds.bottom(), Bounds.width(), 1, BottomRight);
    Painter.fillRect(Bounds.right(), Bounds.top(), 1, Bounds.height(), BottomRight);
}
