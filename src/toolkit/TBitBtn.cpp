// A push button with a picture (glyph) and an optional caption, drawn as a classic 3-D button.
#include "TBitBtn.h"

#include "Blit.h"
#include "Edges.h"
#include "Magnified.h"
#include "ScreenLog.h"
#include "TForm.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <vector>

namespace {

// Between the glyph and the caption.
constexpr int GlyphGap = 4;
// From the button's edge to the dotted focus rectangle.
constexpr int FocusInset = 4;
// The line under the accelerator letter: one row clear of the baseline, two rows thick, as wide as
// the letter's advance. Qt places a mnemonic's line from the font's underline position, thickness
// and descent by rules that change between releases: for the 11-px strike (position 1, thickness
// 2, descent 2) Qt 6.4 and 6.8 leave a row clear, while Qt 6.11 keeps the whole thick line inside
// the descent and so pulls it up against the letters. The button draws the line itself, the same
// on every release.
constexpr int AcceleratorLineGap = 1;
constexpr int AcceleratorLineThickness = 2;

// The accelerator letter of a caption, upper-cased.
QChar AcceleratorOf(const QString &Caption)
{
    const TShownCaption Shown = ShownCaption(Caption);
    return Shown.Accelerator < 0 ? QChar() : Shown.Text[Shown.Accelerator].toUpper();
}

// Every other pixel along the edges of Bounds, as the classic focus rectangle.
void DrawFocusRect(QPainter &Painter, QRect Bounds, QColor Colour)
{
    std::vector<QPoint> Dots;
    for (int X = Bounds.left(); X <= Bounds.right(); ++X)
        for (int Y : {Bounds.top(), Bounds.bottom()})
            if ((X + Y) % 2 == 0)
                Dots.emplace_back(X, Y);
    for (int Y = Bounds.top() + 1; Y < Bounds.bottom(); ++Y)
        for (int X : {Bounds.left(), Bounds.right()})
            if ((X + Y) % 2 == 0)
                Dots.emplace_back(X, Y);
    Painter.setPen(Colour);
    Painter.drawPoints(Dots.data(), int(Dots.size()));
}

} // namespace

TBitBtn::TBitBtn(QWidget *Parent, QRect Bounds, const QImage &Glyph, int NumGlyphs, const QString &Caption)
    : QAbstractButton(Parent), Face(TransparentFrame(Glyph, NumGlyphs))
{
    setGeometry(Bounds);
    setText(Caption);
    setFocusPolicy(Qt::StrongFocus);
    // The face and edges cover every pixel, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Connected before any handler of the window, so the result is set when the handlers run.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (auto *Form = qobject_cast<TForm *>(window()); Form && ClickResult != mrNone)
            Form->SetModalResult(ClickResult);
    });
}

void TBitBtn::SetLeft(int Value)
{
    SetBounds(geometry().translated(Value - Left(), 0));
}

void TBitBtn::SetTop(int Value)
{
    SetBounds(geometry().translated(0, Value - Top()));
}

void TBitBtn::SetWidth(int Value)
{
    QRect Bounds = geometry();
    Bounds.setWidth(Value);
    SetBounds(Bounds);
}

void TBitBtn::SetHeight(int Value)
{
    QRect Bounds = geometry();
    Bounds.setHeight(Value);
    SetBounds(Bounds);
}

void TBitBtn::SetBounds(QRect Bounds)
{
    const QRect Old = geometry();
    setGeometry(Bounds);
    // move() alone shows nothing until the event loop runs, and running it would let clicks and
    // timer ticks in mid-animation. Repainting the uncovered and the covered area draws both now.
    parentWidget()->repaint(QRegion(Old) | Bounds);
    ReportScreenEvent({.What = TScreenEvent::Bounds, .Control = this, .NewBounds = Bounds});
}

void TBitBtn::Repaint()
{
    repaint();
    ReportScreenEvent({.What = TScreenEvent::Repaint, .Control = this});
}

QSize TBitBtn::ContentSize() const
{
    if (text().isEmpty())
        return Face.size();
    const QSize Caption = fontMetrics().size(0, ShownCaption(text()).Text);
    return {Face.width() + GlyphGap + Caption.width(), std::max(Face.height(), Caption.height())};
}

QSize TBitBtn::sizeHint() const
{
    // Room for the two edge pixels and the focus rectangle on each side.
    return ContentSize() + QSize(2 * FocusInset + 2, 2 * FocusInset + 2);
}

QRect TBitBtn::GlyphBounds() const
{
    // Glyph and caption are centred together on the whole button, so a glyph as large as the
    // button covers its edges too, and a larger one shows its middle, cut at the button's edges.
    const int Shift = isDown() ? 1 : 0;
    return {QPoint((width() - ContentSize().width()) / 2 + Shift, (height() - Face.height()) / 2 + Shift), Face.size()};
}

bool TBitBtn::event(QEvent *Event)
{
    // Qt's own mnemonic handling clicks 100 ms later, after showing the button down; the original
    // toolkit clicked at once, so a typed accelerator acts as fast as a typed Enter. (Measured on
    // Qt 6.4, checked on 6.8 and 6.11; test_bitbtn fails should a Qt release click at once.)
    if (Event->type() == QEvent::Shortcut && isEnabled()
        && !static_cast<QShortcutEvent *>(Event)->isAmbiguous()) {
        click();
        return true;
    }
    return QAbstractButton::event(Event);
}

void TBitBtn::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    // While a button has the focus, an accelerator letter typed alone presses its button, as in a
    // dialog box. Space (a click on release) and the arrow keys (Left and Up to the previous
    // control of the tab chain, Right and Down to the next) are the base class's.
    if (!(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && Event->text().size() == 1 && Event->text()[0].isLetterOrNumber()) {
        const QChar Letter = Event->text()[0].toUpper();
        for (TBitBtn *Button : window()->findChildren<TBitBtn *>())
            if (Button->isVisible() && Button->isEnabled() && AcceleratorOf(Button->text()) == Letter) {
                Button->click();
                return;
            }
    }
    QAbstractButton::keyPressEvent(Event);
}

void TBitBtn::paintEvent(QPaintEvent *Event)
{
    if (PaintMagnified(*this, *Event))
        return;
    // A button that only moves, as a token does at every pixel of its way, shows its last drawing
    // again rather than drawing itself anew.
    const TLook Look{size(), hasFocus(), isDown(), text(), palette().currentColorGroup()};
    if (Drawn.isNull() || Look != DrawnLook) {
        Drawn = QImage(size(), QImage::Format_RGB32);
        QPainter Drawing(&Drawn);
        Drawing.setFont(font());
        Draw(Drawing);
        DrawnLook = Look;
    }
    QPainter(this).drawImage(0, 0, Drawn);
}

void TBitBtn::changeEvent(QEvent *Event)
{
    QAbstractButton::changeEvent(Event);
    Drawn = {};
}

void TBitBtn::Draw(QPainter &Painter) const
{
    const QPalette &Colours = palette();
    const bool Focused = hasFocus();

    // The focused button has a dark frame around its 3-D edges; a pressed one is flat, one shadow
    // line inside that frame, and its content moves one pixel right and down.
    QRect Inside = rect();
    if (Focused) {
        DrawEdge(Painter, Inside, Colours.color(QPalette::WindowText), Colours.color(QPalette::WindowText));
        Inside.adjust(1, 1, -1, -1);
    }
    if (isDown()) {
        DrawEdge(Painter, Inside, Colours.color(QPalette::Dark), Colours.color(QPalette::Dark));
        Inside.adjust(1, 1, -1, -1);
    } else {
        DrawEdge(Painter, Inside, Colours.color(QPalette::Light), Colours.color(QPalette::Shadow));
        Inside.adjust(1, 1, -1, -1);
        DrawEdge(Painter, Inside, Colours.color(QPalette::Midlight), Colours.color(QPalette::Dark));
        Inside.adjust(1, 1, -1, -1);
    }
    Painter.fillRect(Inside, Colours.color(QPalette::Button));

    const QRect Glyph = GlyphBounds();
    Painter.drawImage(Glyph.topLeft(), Face);
    if (!text().isEmpty()) {
        const QFontMetrics Metrics = fontMetrics();
        const TShownCaption Shown = ShownCaption(text());
        const QSize Caption = Metrics.size(0, Shown.Text);
        const QPoint CaptionTopLeft(Glyph.right() + 1 + GlyphGap,
                                    (height() - Caption.height()) / 2 + (isDown() ? 1 : 0));
        Painter.setPen(Colours.color(QPalette::WindowText));
        Painter.drawText(QRect(CaptionTopLeft, Caption), Qt::AlignCenter, Shown.Text);
        if (Shown.Accelerator >= 0)
            Painter.fillRect(CaptionTopLeft.x() + Metrics.horizontalAdvance(Shown.Text.left(Shown.Accelerator)),
                             CaptionTopLeft.y() + Metrics.ascent() + AcceleratorLineGap,
                             Metrics.horizontalAdvance(Shown.Text[Shown.Accelerator]), AcceleratorLineThickness,
                             Colours.color(QPalette::WindowText));
    }

    if (Focused)
        DrawFocusRect(Painter, rect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset),
                      Colours.color(QPalette::WindowText));
}

TShownCaption ShownCaption(const QString &Caption)
{
    TShownCaption Shown;
    for (qsizetype Index = 0; Index < Caption.size(); ++Index) {
        if (Caption[Index] == u'&' && Index + 1 < Caption.size()) {
            ++Index;
            if (Caption[Index] != u'&' && Shown.Accelerator < 0)
                Shown.Accelerator = Shown.Text.size();
        }
        Shown.Text += Caption[Index];
    }
    return Shown;
}

TBitBtn *NewOkBitBtn(TForm *Window, QRect Bounds, const QImage &Glyph, const QString &Caption)
{
    auto *Button = new TBitBtn(Window, Bounds, Glyph, 2, Caption);
    Button->SetModalResult(mrOk);
    Window->SetDefaultButton(Button);
    return Button;
}
