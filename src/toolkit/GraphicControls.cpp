// The controls without a window of their own: shape, picture, bevel and label. Their form paints
// them on its own surface, beneath every windowed control, in the order they were made.
#include "GraphicControls.h"

#include "Blit.h"
#include "Edges.h"

#include <QPainter>
#include <QWidget>

QObjectList ControlsOf(const QWidget &Form)
{
    QObjectList Controls;
    for (QObject *Child : Form.children()) {
        const bool Control = Child->isWidgetType() ? !static_cast<QWidget *>(Child)->isWindow()
                                                   : qobject_cast<TGraphicControl *>(Child) != nullptr;
        if (Control)
            Controls.append(Child);
    }
    return Controls;
}

QRect BoundsOf(const QObject &Control)
{
    if (Control.isWidgetType())
        return static_cast<const QWidget &>(Control).geometry();
    return static_cast<const TGraphicControl &>(Control).BoundsRect();
}

TShape::TShape(TForm *Form, QRect Bounds, QColor Pen, QColor Brush)
    : TGraphicControl(Form, Bounds), PenColour(Pen), BrushColour(Brush)
{
}

void TShape::Paint(QPainter &Canvas, QRect Area) const
{
    // The outline's colour first where the repaint reaches the outline, then the fill inside it:
    // the board's squares are painted again at every pixel a token moves over them.
    const QRect Inside = BoundsRect().adjusted(1, 1, -1, -1);
    if (!Inside.contains(Area))
        Canvas.fillRect(BoundsRect(), PenColour);
    Canvas.fillRect(Inside, BrushColour);
}

TImage::TImage(TForm *Form, QRect Bounds, const QImage &Shows, bool Stretched)
    : TGraphicControl(Form, Bounds), Picture(Shows), Stretch(Stretched)
{
}

void TImage::Paint(QPainter &Canvas, QRect) const
{
    if (Shown.isNull())
        Shown = (Stretch ? ScaledBySampling(Picture, BoundsRect().size()) : Picture).convertToFormat(QImage::Format_RGB32);
    // A picture larger than the control is cut at its edges.
    Canvas.drawImage(BoundsRect().topLeft(), Shown, QRect({0, 0}, BoundsRect().size()));
}

TBevel::TBevel(TForm *Form, QRect Bounds, TBevelShape BevelShape, TBevelStyle BevelStyle)
    : TGraphicControl(Form, Bounds), Shape(BevelShape), Style(BevelStyle)
{
}

void TBevel::Paint(QPainter &Canvas, QRect Area) const
{
    // Its lines lie along its edges, one pixel thick for a box and two for the others; the board's
    // bevel surrounds every move and is left alone unless the repaint reaches a line.
    const QRect Edges = BoundsRect();
    const int Thickness = Shape == TBevelShape::Box ? 1 : 2;
    if (Edges.adjusted(Thickness, Thickness, -Thickness, -Thickness).contains(Area))
        return;
    const QColor Shadow = Form().palette().color(QPalette::Dark);
    const QColor Highlight = Form().palette().color(QPalette::Light);
    // Near is the top and left, or the outer of a frame's two rectangles; Far the other.
    const QColor Near = Style == TBevelStyle::Lowered ? Shadow : Highlight;
    const QColor Far = Style == TBevelStyle::Lowered ? Highlight : Shadow;
    switch (Shape) {
    case TBevelShape::Box:
        DrawEdge(Canvas, Edges, Near, Far);
        break;
    case TBevelShape::Frame:
        // Two whole rectangles one pixel apart, the outer drawn last where they cross.
        DrawEdge(Canvas, Edges.adjusted(1, 1, 0, 0), Far, Far);
        DrawEdge(Canvas, Edges.adjusted(0, 0, -1, -1), Near, Near);
        break;
    case TBevelShape::TopLine:
        Canvas.fillRect(Edges.left(), Edges.top(), Edges.width(), 1, Near);
        Canvas.fillRect(Edges.left(), Edges.top() + 1, Edges.width(), 1, Far);
        break;
    }
}

TLabel::TLabel(TForm *Form, QRect Bounds, const QString &Caption)
    : TGraphicControl(Form, Bounds), Text(Caption)
{
}

void TLabel::SetFont(const QFont &Value)
{
    OwnFont = Value;
    Repaint();
}

void TLabel::Paint(QPainter &Canvas, QRect) const
{
    const QRect Area = BoundsRect();
    const QPalette &Colours = Form().palette();
    Canvas.fillRect(Area, Colours.color(Form().backgroundRole()));
    Canvas.setFont(OwnFont.value_or(Form().font()));
    Canvas.setPen(Colours.color(QPalette::WindowText));
    Canvas.drawText(Area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
}
