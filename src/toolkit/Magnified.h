// Crisp text on a denser display: a control paints itself at one device pixel per pixel and shows
// that magnified by whole pixels, as its pictures and edges already are.
#pragma once

class QPaintEvent;
class QWidget;

// Call first in the paintEvent of a control that draws text. On a display of device pixel ratio
// above 1 it paints the control through its own paintEvent into an image at ratio 1, draws that
// magnified without smoothing and returns true: the caller paints nothing more. Returns false at
// ratio 1, and inside that 1× pass, where the caller paints as usual.
bool PaintMagnified(QWidget &Control, const QPaintEvent &Event);
