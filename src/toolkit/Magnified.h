// Crisp text on a denser display: a control paints itself at one device pixel per pixel and shows
// that magnified by whole pixels, as its pictures and edges already are.
#pragma once

#include <QColor>
#include <QRect>

#include <functional>

class QPaintEvent;
class QPainter;
class QWidget;

// Call first in the paintEvent of a control that draws text. On a display of device pixel ratio
// above 1 it paints the control through its own paintEvent into an image at ratio 1, draws that
// magnified without smoothing and returns true: the caller paints nothing more. Returns false at
// ratio 1, and inside that 1× pass, where the caller paints as usual.
bool PaintMagnified(QWidget &Control, const QPaintEvent &Event);

// Paint draws Area of Surface's widget in its coordinates. At ratio 1 it draws on Surface itself;
// above, into an image of Area at ratio 1 filled with Background first, which is then drawn
// magnified into Area.
void PaintAtOneX(QPainter &Surface, QRect Area, QColor Background, const std::function<void(QPainter &)> &Paint);
