// Gives the focus back, once a modal window or box has closed, to the control that had it before.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Qt gives the focus back only when a window manager reactivates the other window, a moment
// later, and not at all without one; the player expects it back at once. (Measured on Qt 6.4,
// checked on 6.8 and 6.11; test_forms fails should a Qt release give it back by itself.)
class TFocusReturn {
public:
    TFocusReturn() : Before(QApplication::focusWidget()) {}
    ~TFocusReturn()
    {
        if (Before) {
            Before->activateWindow();
            Before->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    TFocusReturn(const TFocusReturn &) = delete;
    TFocusReturn &operator=(const TFocusReturn &) = delete;

private:
    QPointer<QWidget> Before;
};
