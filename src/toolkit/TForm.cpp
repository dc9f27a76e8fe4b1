// A top-level window: fixed or sizeable border, chosen caption buttons, centred when first shown,
// and modal showing with a modal result.
#include "TForm.h"

#include "FocusReturn.h"
#include "ScreenLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMoveEvent>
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

// Between reparenting a window and laying out the frame around it, the window manager leaves the
// window at the frame's top left corner, and the frame read then has nothing above or to the left.
// Without a window manager, or before the window is shown, there is no frame at all.
bool FrameLaidOut(QMargins Frame)
{
    return Frame.left() > 0 || Frame.top() > 0;
}

} // namespace

void TScreenCentring::Showing(QWidget &Window)
{
    if (ShownBefore)
        return;
    ShownBefore = true;
    QMargins Frame = Window.windowHandle() ? Window.windowHandle()->frameMargins() : QMargins();
    FrameKnown = FrameLaidOut(Frame);
    if (!FrameKnown && QApplication::activeWindow())
        Frame = QApplication::activeWindow()->windowHandle()->frameMargins();
    Centre(Window, Frame);
}

void TScreenCentring::Moved(QWidget &Window)
{
    if (!ShownBefore || FrameKnown)
        return;
    // A move can be handled before the window manager has laid the frame out when the machine is
    // busy; the frame is read again at a later move, once the window manager has told its extents.
    const QMargins Frame = Window.windowHandle()->frameMargins();
    if (!FrameLaidOut(Frame))
        return;
    FrameKnown = true;
    if (Frame != CentredWith)
        Centre(Window, Frame);
}

void TScreenCentring::Centre(QWidget &Window, QMargins Frame)
{
    CentredWith = Frame;
    const QRect Screen = Window.screen()->geometry();
    const QSize Outer = Window.size().grownBy(Frame);
    const QPoint Origin(Screen.x() + std::max(0, (Screen.width() - Outer.width()) / 2),
                        Screen.y() + std::max(0, (Screen.height() - Outer.height()) / 2));
    // Placed before it first appears, the window is placed by its outer frame (on X11 the window
    // manager is told so). From a show event the window system has made the window already and
    // places its drawing area, so that goes where the frame taken leaves it.
    if (Window.isVisible() && !Window.windowHandle()->isVisible())
        Window.windowHandle()->setPosition(Origin + QPoint(Frame.left(), Frame.top()));
    else
        Window.move(Origin);
}

TForm::TForm(const QString &Caption, QSize ClientSize, TBorderStyle Style, TBorderIcons Icons)
    : QWidget(nullptr, FlagsFor(Icons))
{
    setWindowTitle(Caption);
    // The window is drawn in the button-face colour; labels and texts inherit the role.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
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
