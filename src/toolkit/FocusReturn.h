// Gives the focus back, once a modal window or box has closed, to the control that had it before.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Qt gives the focus back only when a window manager reactivates the other window, a moment
// later, and not at all without one; the player expects it back at once. (Measured on Qt 6.4,
// checked on 6.8 and 6.11; test_forms fails should a Qt release give it back by itself.)
// On Wayland the window is not asked to activate: a client cannot activate its own window there
// (the compositor reactivates it as the box goes, and the control set here then has the focus),
// and Qt 6.8's request reads the platform window of the application's focus window without
// checking that it still has one: the program crashed there in KWin 6.3 as a box closed.
class TFocusReturn {
public:
    TFocusReturn() : Before(QApplication::focusWidget()) {}
    ~TFocusReturn()
    {
        if (Before) {
            if (!QGuiApplication::platformName().startsWith(u"wayland"))
                Before->activateWindow();
            Before->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    TFocusReturn(const TFocusReturn &) = delete;
    TFocusReturn &operator=(const TFocusReturn &) = delete;

private:
    QPointer<QWidget> Before;
};
