// A seam through which tests watch every change the toolkit puts on screen, in order.
#pragma once

#include <QRect>

#include <functional>

class QWidget;

struct TScreenEvent {
    enum Kind { Bounds, Repaint, Pause, Beep } What;
    const QWidget *Control = nullptr; // the control moved, resized or repainted
    QRect NewBounds = {};             // for Bounds
    int Milliseconds = 0;             // for Pause
};

using TScreenObserver = std::function<void(const TScreenEvent &)>;

// At most one observer; an empty function removes it.
void SetScreenObserver(TScreenObserver Observer);
void ReportScreenEvent(const TScreenEvent &Event);
