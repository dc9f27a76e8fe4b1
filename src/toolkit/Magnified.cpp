// Crisp text on a denser display: a control paints itself at one device pixel per pixel and shows
// that magnified by whole pixels, as its pictures and edges already are.
#include "Magnified.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

void DrawMagnified(QPainter &Painter, QRect Area, const QImage &AtOneX)
{
    // Without SmoothPixmapTransform each pixel becomes a whole square of device pixels.
    Painter.drawImage(Area, AtOneX);
}

} // namespace

bool PaintMagnified(QWidget &Control, const QPaintEvent &Event)
{
    // A bitmap strike does not scale: at ratio 2 Qt draws its 1× glyphs at doubled advances. Painted
    // into a 1× image the text is the 1× text, and magnified it is the 1× window pixel-doubled.
    static const QWidget *PaintingAtOneX = nullptr;
    if (Control.devicePixelRatioF() == 1.0 || PaintingAtOneX == &Control)
        return false;

    // Opened first: the 1× pass ends by taking away the control's redirection to the window's
    // backing store, which a painter opened afterwards would need.
    QPainter Magnifying(&Control);
    QImage AtOneX(Control.size(), QImage::Format_ARGB32_Premultiplied);
    AtOneX.fill(Qt::transparent);
    PaintingAtOneX = &Control;
    // render() on a widget in the middle of its paint event takes itself for a recursive repaint
    // (test_magnified, checked on Qt 6.4, 6.8 and 6.11); the 1× pass is a paint of its own, so
    // Qt's in-paint mark is lifted for it.
    Control.setAttribute(Qt::WA_WState_InPaintEvent, false);
    // The control's own background belongs to its 1× pixels too (a static text has none).
    Control.render(&AtOneX, {}, Event.region(), QWidget::DrawWindowBackground);
    Control.setAttribute(Qt::WA_WState_InPaintEvent, true);
    PaintingAtOneX = nullptr;

    DrawMagnified(Magnifying, Control.rect(), AtOneX);
    return true;
}

void PaintAtOneX(QPainter &Surface, QRect Area, QColor Background, const std::function<void(QPainter &)> &Paint)
{
    if (Surface.device()->devicePixelRatioF() == 1.0) {
        Paint(Surface);
        return;
    }
    QImage AtOneX(Area.size(), QImage::Format_RGB32);
    AtOneX.fill(Background);
    QPainter OneX(&AtOneX);
    OneX.translate(-Area.topLeft());
    Paint(OneX);
    OneX.end();
    DrawMagnified(Surface, Area, AtOneX);
}
