// A timer that ticks at the toolkit's resolution, as the original platform's did.
#pragma once

#include <QObject>
#include <QTimer>

// A timer that asks for an interval but ticks at the toolkit's resolution, like the original
// platform's. A handler that knows when it next has work asks for that one tick instead.
class TTimer : public QObject {
    Q_OBJECT
public:
    TTimer(QObject *Parent, int Interval, bool Enabled = true);
    void SetEnabled(bool Enabled);
    // The next tick comes Milliseconds from now, to the millisecond, and starts the timer if it was
    // stopped; the tick after it comes at the interval again unless it is asked for the same way.
    // A tick that falls due while a handler holds the event loop comes as soon as the loop runs.
    void SetNextTick(int Milliseconds);
    // How long after it was asked for the next tick is due, in milliseconds.
    int NextTickInterval() const { return Ticker.interval(); }
signals:
    void Timer();
private:
    int TickInterval; // the interval asked for, rounded to the resolution
    QTimer Ticker;
};
