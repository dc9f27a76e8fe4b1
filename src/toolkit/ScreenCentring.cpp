// Centring a top-level window by its outer frame, and finding out when the window manager has laid
// that frame out.
#include "ScreenCentring.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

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
