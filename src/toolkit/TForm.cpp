// A top-level window: fixed or sizeable border, chosen caption buttons, centred when first shown,
// modal showing with a modal result, and a surface on which it paints its graphic controls.
#include "TForm.h"

#include "FocusReturn.h"
#include "Magnified.h"
#include "ScreenLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

Qt::WindowFlags FlagsFor(TBorderIcons Icons)
{
    // The original window system shows no caption buttons at all without a system menu. Some window
    // managers honour this hint (metacity), others still draw a close box (openbox), and a close
    // request can arrive either way (see closeEvent).
    if (!Icons.SystemMenu)
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Naming the buttons leaves out those not named: no Maximise.
    Qt::WindowFlags Flags = Qt::Window | Qt::WindowCloseButtonHint;
    if (Icons.Minimize)
        Flags |= Qt::WindowMinimizeButtonHint;
    return Flags;
}

} // namespace

TForm::TForm(const QString &Caption, QSize ClientSize, TBorderStyle Style, TBorderIcons Icons)
    : QWidget(nullptr, FlagsFor(Icons))
{
    setWindowTitle(Caption);
    // The window is drawn in the button-face colour; texts inherit the role. It fills its surface
    // itself, with the painter that paints its graphic controls: each step of an animation then
    // opens one painter on the window, not two.
    setBackgroundRole(QPalette::Button);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (Style == TBorderStyle::Single)
        setFixedSize(ClientSize);
    else
        resize(ClientSize);
}

TModalResult TForm::ShowModal()
{
    const TFocusReturn FocusReturn;
    Result = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    QEventLoop Loop;
    ModalLoop = &Loop;
    if (Result == mrNone)
        Loop.exec();
    ModalLoop = nullptr;
    hide();
    return Result;
}

void TForm::SetModalResult(TModalResult Value)
{
    Result = Value;
    if (Value != mrNone && ModalLoop)
        ModalLoop->exit();
}

void TForm::Repaint()
{
    repaint();
    ReportScreenEvent({.What = TScreenEvent::Repaint, .Control = this});
}

TGraphicControl::TGraphicControl(TForm *Form, QRect ControlBounds) : QObject(Form), Placed(ControlBounds) {}

TForm &TGraphicControl::Form() const { return *static_cast<TForm *>(parent()); }

void TGraphicControl::Repaint() { Form().repaint(Placed); }

void TForm::paintEvent(QPaintEvent *Event)
{
    // The graphic controls go on the background back to front, each only where the repaint
    // reaches, and every windowed control is painted over them afterwards.
    const QRect Area = Event->rect();
    const QColor Background = palette().color(backgroundRole());
    QPainter Canvas(this);
    Canvas.fillRect(Area, Background);
    PaintAtOneX(Canvas, Area, Background, [&](QPainter &Surface) {
        for (QObject *Child : children()) {
            const auto *Control = qobject_cast<const TGraphicControl *>(Child);
            if (!Control || !Control->BoundsRect().intersects(Area))
                continue;
            Control->Paint(Surface, Area);
        }
    });
}

void TForm::setVisible(bool Visible)
{
    if (Visible)
        Centring.Showing(*this);
    QWidget::setVisible(Visible);
}

void TForm::moveEvent(QMoveEvent *Event)
{
    QWidget::moveEvent(Event);
    Centring.Moved(*this);
}

bool TForm::nativeEvent(const QByteArray &EventType, void *Message, qintptr *Reply)
{
    // Drawn again, the same pixels, each time the X server gives the window the focus. Sway 1.10
    // (wlroots 0.18) takes an X window's size from the pictures it draws but misses the one that
    // maps it, and until the next one shows the window half its size down and to the right of its
    // frame; the Rules and About windows draw nothing more by themselves. Sway gives a window the
    // focus once it has mapped it, so the picture drawn then puts it in place. Qt's own activation
    // of a window it shows comes too early for that: it may precede sway's map.
    constexpr quint8 FocusIn = 9; // the X protocol's event code; the top bit marks a sent event
    if (EventType == "xcb_generic_event_t" && (*static_cast<const quint8 *>(Message) & 0x7f) == FocusIn)
        update();
    return QWidget::nativeEvent(EventType, Message, Reply);
}

void TForm::closeEvent(QCloseEvent *Event)
{
    if (!ModalLoop) {
        QWidget::closeEvent(Event);
        return;
    }
    // A close request ends a modal showing as Cancel; ShowModal hides the window.
    Event->ignore();
    SetModalResult(mrCancel);
}

void TForm::keyPressEvent(QKeyEvent *Event)
{
    // A focused button takes Enter itself, so Enter reaches the window only from other controls.
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && DefaultButton) {
        DefaultButton->click();
        return;
    }
    QWidget::keyPressEvent(Event);
}
