// The one-pixel edges that the classic 3-D controls are drawn from.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Draws the outermost pixels of Bounds: the top and left lines in TopLeft, then the bottom and right
// lines in BottomRight, which therefore own the top-right and bottom-left corners.
void DrawEdge(QPainter &Painter, QRect Bounds, QColor TopLeft, QColor BottomRight);
