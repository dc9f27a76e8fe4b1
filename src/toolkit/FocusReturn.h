// Gives the focus back, once a modal window or box has closed, to the control that had it before.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Qt gives the focus back only when a window manager reactivates the other window, a moment
// later, and not at all without one; the player expects it back at once. (Measured on Qt 6.4,
// checked on 6.8 and 6.11; test_forms fails should a Qt release give it back by itself.)
// On Wayland a client cannot activate its window itself: the compositor reactivates it as the box
// goes, and the control gets the focus back then. Asking for the activation there, which setFocus
// also does for a window that is not the focus window, crashed the game in KWin 6.3: Qt 6.8's
// request reads the platform window of the application's focus window without checking that it
// still has one.
class TFocusReturn {
public:
    TFocusReturn() : Before(QApplication::focusWidget()) {}
    ~TFocusReturn()
    {
        if (!Before)
            return;
        if (QGuiApplication::platformName().startsWith(u"wayland")) {
            ReturnOnActivation(Before);
            return;
        }
        Before->activateWindow();
        Before->setFocus(Qt::ActiveWindowFocusReason);
    }
    TFocusReturn(const TFocusReturn &) = delete;
    TFocusReturn &operator=(const TFocusReturn &) = delete;

private:
    // Gives Control the focus as soon as its window is the focus window, now or at its next
    // activation.
    static void ReturnOnActivation(QWidget *Control)
    {
        if (Control->window()->windowHandle() == QGuiApplication::focusWindow()) {
            Control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
        QObject::connect(
            qApp, &QGuiApplication::focusWindowChanged, Control,
            [Control] { ReturnOnActivation(Control); }, Qt::SingleShotConnection);
    }

    QPointer<QWidget> Before;
};
