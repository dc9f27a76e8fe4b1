// The controls without a window of their own: shape, picture, bevel and label. Their form paints
// them on its own surface, beneath every windowed control, in the order they were made; what it
// paints, TGraphicControl, is the form's (TForm.h).
#pragma once

#include "TForm.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>

#include <optional>

class QPainter;
class QWidget;

// The controls of Form, windowed and graphic, in the order they were made.
QObjectList ControlsOf(const QWidget &Form);
// Where a control of a form lies in the form's client area, windowed or graphic.
QRect BoundsOf(const QObject &Control);

// A filled rectangle with a one-pixel outline along its own edges.
class TShape : public TGraphicControl {
    Q_OBJECT
public:
    TShape(TForm *Form, QRect Bounds, QColor Pen, QColor Brush);
    void Paint(QPainter &Canvas, QRect Area) const override;
private:
    QColor PenColour;
    QColor BrushColour;
};

// A picture shown opaque: 1:1 at the top left, or stretched to fill the control by plain sampling.
class TImage : public TGraphicControl {
    Q_OBJECT
public:
    TImage(TForm *Form, QRect Bounds, const QImage &Picture, bool Stretch = false);
    void Paint(QPainter &Canvas, QRect Area) const override;
private:
    QImage Picture;
    bool Stretch;
    // The picture as painted, made when first painted: the Rules and About windows are made at
    // start-up and may never be shown.
    mutable QImage Shown;
};

// A frame drawn in the button shadow and highlight colours.
enum class TBevelShape { Box, Frame, TopLine };
enum class TBevelStyle { Lowered, Raised };

class TBevel : public TGraphicControl {
    Q_OBJECT
public:
    TBevel(TForm *Form, QRect Bounds, TBevelShape Shape, TBevelStyle Style);
    void Paint(QPainter &Canvas, QRect Area) const override;
private:
    TBevelShape Shape;
    TBevelStyle Style;
};

// A text on an opaque background of the window colour, in the window's font as it is when painted,
// unless given its own.
class TLabel : public TGraphicControl {
    Q_OBJECT
public:
    TLabel(TForm *Form, QRect Bounds, const QString &Caption);
    QString Caption() const { return Text; }
    void SetFont(const QFont &Value);
    void Paint(QPainter &Canvas, QRect Area) const override;
private:
    QString Text;
    std::optional<QFont> OwnFont;
};
