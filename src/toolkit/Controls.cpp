// The simple windowed controls: read-only edit box and static text.
#include "Controls.h"

#include "Edges.h"
#include "Magnified.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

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

    // A moved caret shows at once and blinks from there, as in any edit box. A flash time of 0
    // asks for a steady caret.
    CaretBlink.setInterval(QApplication::cursorFlashTime() / 2);
    connect(&CaretBlink, &QTimer::timeout, this, [this] { ShowCaret(!CaretShown); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (hasFocus())
            RestartCaret();
    });
}

QRect TEdit::CaretRect() const
{
    // Qt's cursor rectangle reaches 5 px left of the caret line and one row below the text line.
    const QRect Cursor = cursorRect();
    return {Cursor.left() + 5, Cursor.top(), 1, Cursor.height() - 1};
}

void TEdit::ShowCaret(bool Shown)
{
    CaretShown = Shown;
    // The whole box: the caret may have moved since it was last drawn.
    update();
}

void TEdit::RestartCaret()
{
    ShowCaret(true);
    if (CaretBlink.interval() > 0)
        CaretBlink.start();
}

void TEdit::focusInEvent(QFocusEvent *Event)
{
    QLineEdit::focusInEvent(Event);
    RestartCaret();
}

void TEdit::focusOutEvent(QFocusEvent *Event)
{
    QLineEdit::focusOutEvent(Event);
    CaretBlink.stop();
    ShowCaret(false);
}

void TEdit::paintEvent(QPaintEvent *Event)
{
    if (PaintMagnified(*this, *Event))
        return;
    QLineEdit::paintEvent(Event);
    QPainter Painter(this);
    const QPalette &Colours = palette();
    if (CaretShown) {
        // The classic caret inverts what lies under it: white on the black display box.
        Painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        Painter.fillRect(CaretRect(), Qt::white);
        Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    DrawEdge(Painter, rect(), Colours.color(QPalette::Dark), Colours.color(QPalette::Light));
    DrawEdge(Painter, rect().adjusted(1, 1, -1, -1), Colours.color(QPalette::Shadow),
             Colours.color(QPalette::Midlight));
}

TStaticText::TStaticText(QWidget *Parent, QRect Bounds, const QString &Caption, const QFont &Font)
    : QLabel(Parent)
{
    // The font before the text, which is not measured again for it.
    setFont(Font);
    setText(Caption);
    setGeometry(Bounds);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Also when magnified, where the 1× pass would otherwise paint a background of its own.
    setAttribute(Qt::WA_NoSystemBackground);
    // In the window's text colour. Qt would take the button text for a text on the button face
    // the window is drawn in; the two differ in some desktops' palettes.
    setForegroundRole(QPalette::WindowText);
}

void TStaticText::paintEvent(QPaintEvent *Event)
{
    if (!PaintMagnified(*this, *Event))
        QLabel::paintEvent(Event);
}

void TStaticText::changeEvent(QEvent *Event)
{
    QLabel::changeEvent(Event);
    // A font set later changes the width too; the left edge stays.
    if (Event->type() == QEvent::FontChange)
        resize(fontMetrics().horizontalAdvance(text()), height());
}
