// The controls without a window of their own: shape, picture, bevel and label. Their form paints
// them on its own surface, beneath every windowed control, in the order they were made.
#include "GraphicControls.h"

#include "Accessibility.h"
#include "Display.h"
#include "Edges.h"
#include "TForm.h"

#include <QPainter>
#include <QWidget>

TGraphicControl::TGraphicControl(TForm *Form, QRect ControlBounds) : QObject(Form), Placed(ControlBounds) {}

TForm &TGraphicControl::Form() const { return *static_cast<TForm *>(parent()); }

void TGraphicControl::Repaint() { Form().repaint(Placed); }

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

void TShape::Paint(QPainter &Canvas) const
{
    const QRect Area({0, 0}, BoundsRect().size());
    Canvas.fillRect(Area, BrushColour);
    DrawEdge(Canvas, Area, PenColour, PenColour);
}

TImage::TImage(TForm *Form, QRect Bounds, const QImage &Picture, bool Stretch)
    : TGraphicControl(Form, Bounds),
      Shown((Stretch ? ScaledBySampling(Picture, Bounds.size()) : Picture).convertToFormat(QImage::Format_RGB32))
{
}

void TImage::Paint(QPainter &Canvas) const
{
    // A picture larger than the control is cut at its edges.
    Canvas.drawImage(QPoint(0, 0), Shown, QRect({0, 0}, BoundsRect().size()));
}

TBevel::TBevel(TForm *Form, QRect Bounds, TBevelShape BevelShape, TBevelStyle BevelStyle)
    : TGraphicControl(Form, Bounds), Shape(BevelShape), Style(BevelStyle)
{
    MarkAsDecoration(this);
}

void TBevel::Paint(QPainter &Canvas) const
{
    const QRect Area({0, 0}, BoundsRect().size());
    const QColor Shadow = Form().palette().color(QPalette::Dark);
    const QColor Highlight = Form().palette().color(QPalette::Light);
    // Near is the top and left, or the outer of a frame's two rectangles; Far the other.
    const QColor Near = Style == TBevelStyle::Lowered ? Shadow : Highlight;
    const QColor Far = Style == TBevelStyle::Lowered ? Highlight : Shadow;
    switch (Shape) {
    case TBevelShape::Box:
        DrawEdge(Canvas, Area, Near, Far);
        break;
    case TBevelShape::Frame:
        // Two whole rectangles one pixel apart, the outer drawn last where they cross.
        DrawEdge(Canvas, Area.adjusted(1, 1, 0, 0), Far, Far);
        DrawEdge(Canvas, Area.adjusted(0, 0, -1, -1), Near, Near);
        break;
    case TBevelShape::TopLine:
        Canvas.fillRect(0, 0, Area.width(), 1, Near);
        Canvas.fillRect(0, 1, Area.width(), 1, Far);
        break;
    }
}

TLabel::TLabel(TForm *Form, QRect Bounds, const QString &Caption)
    : TGraphicControl(Form, Bounds), Text(Caption), Font(Form->font())
{
}

void TLabel::SetFont(const QFont &Value)
{
    Font = Value;
    Repaint();
}

void TLabel::Paint(QPainter &Canvas) const
{
    const QRect Area({0, 0}, BoundsRect().size());
    const QPalette &Colours = Form().palette();
    Canvas.fillRect(Area, Colours.color(Form().backgroundRole()));
    Canvas.setFont(Font);
    Canvas.setPen(Colours.color(QPalette::WindowText));
    Canvas.drawText(Area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
}
