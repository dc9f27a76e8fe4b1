// The simple controls: read-only edit box, label, static text, shape, picture, bevel and timer.
#include "Controls.h"

#include "Accessibility.h"
#include "Display.h"
#include "Edges.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The original platform delivered timer ticks on its clock interrupt, every 15.6 ms, whatever the
// interval asked for. 16 ms keeps an idle 1-ms clock near 60 wake-ups a second while the display
// still follows each second within about 16 ms.
constexpr int TimerResolution = 16;

// The border of the edit box: 2 px, sunken.
constexpr int EditBorder = 2;

} // namespace

TEdit::TEdit(QWidget *Parent, QRect Bounds, const QString &Text) : QLineEdit(Text, Parent)
{
    setGeometry(Bounds);
    setReadOnly(true);
    // The classic border is ours (paintEvent); the text keeps clear of it and sits at the top, as
    // in the original edit box, however tall the box.
    setFrame(false);
    setTextMargins(EditBorder, EditBorder, EditBorder, EditBorder);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As in the original edit box, a text shows from its start, cut at the right when too long;
    // Qt would put the caret at the end and scroll the start out of sight.
    setCursorPosition(0);
    connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
}

void TEdit::paintEvent(QPaintEvent *Event)
{
    QLineEdit::paintEvent(Event);
    QPainter Painter(this);
    const QPalette &Colours = palette();
    DrawEdge(Painter, rect(), Colours.color(QPalette::Dark), Colours.color(QPalette::Light));
    DrawEdge(Painter, rect().adjusted(1, 1, -1, -1), Colours.color(QPalette::Shadow),
             Colours.color(QPalette::Midlight));
}

TLabel::TLabel(QWidget *Parent, QRect Bounds, const QString &Caption) : QLabel(Caption, Parent)
{
    setGeometry(Bounds);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

TStaticText::TStaticText(QWidget *Parent, QPoint TopLeft, int Height, const QString &Caption)
    : QLabel(Caption, Parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setGeometry(QRect(TopLeft, QSize(fontMetrics().horizontalAdvance(Caption), Height)));
}

void TStaticText::changeEvent(QEvent *Event)
{
    QLabel::changeEvent(Event);
    // The windows set the font after creating the text; its width follows, its left edge stays.
    if (Event->type() == QEvent::FontChange)
        resize(fontMetrics().horizontalAdvance(text()), height());
}

TShape::TShape(QWidget *Parent, QRect Bounds, QColor Pen, QColor Brush)
    : QWidget(Parent), PenColour(Pen), BrushColour(Brush)
{
    setGeometry(Bounds);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.fillRect(rect(), BrushColour);
    DrawEdge(Painter, rect(), PenColour, PenColour);
}

TImage::TImage(QWidget *Parent, QRect Bounds, const QImage &Picture, bool Stretch)
    : QWidget(Parent),
      Shown((Stretch ? ScaledBySampling(Picture, Bounds.size()) : Picture).convertToFormat(QImage::Format_RGB32))
{
    setGeometry(Bounds);
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, Shown);
}

TBevel::TBevel(QWidget *Parent, QRect Bounds, TBevelShape BevelShape, TBevelStyle BevelStyle)
    : QWidget(Parent), Shape(BevelShape), Style(BevelStyle)
{
    setGeometry(Bounds);
    MarkAsDecoration(this);
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    const QColor Shadow = palette().color(QPalette::Dark);
    const QColor Highlight = palette().color(QPalette::Light);
    // Near is the top and left, or the outer of a frame's two rectangles; Far the other.
    const QColor Near = Style == TBevelStyle::Lowered ? Shadow : Highlight;
    const QColor Far = Style == TBevelStyle::Lowered ? Highlight : Shadow;
    switch (Shape) {
    case TBevelShape::Box:
        DrawEdge(Painter, rect(), Near, Far);
        break;
    case TBevelShape::Frame:
        // Two whole rectangles one pixel apart, the outer drawn last where they cross.
        DrawEdge(Painter, rect().adjusted(1, 1, 0, 0), Far, Far);
        DrawEdge(Painter, rect().adjusted(0, 0, -1, -1), Near, Near);
        break;
    case TBevelShape::TopLine:
        Painter.fillRect(0, 0, width(), 1, Near);
        Painter.fillRect(0, 1, width(), 1, Far);
        break;
    }
}

TTimer::TTimer(QObject *Parent, int Interval, bool Enabled) : QObject(Parent)
{
    // Rounded up to whole ticks of the resolution, as the original platform's timer came out.
    const int Ticks = (std::max(Interval, 1) + TimerResolution - 1) / TimerResolution;
    Ticker.setInterval(Ticks * TimerResolution);
    Ticker.setTimerType(Qt::PreciseTimer);
    connect(&Ticker, &QTimer::timeout, this, &TTimer::Timer);
    SetEnabled(Enabled);
}

void TTimer::SetEnabled(bool Enabled)
{
    if (Enabled)
        Ticker.start();
    else
        Ticker.stop();
}
