// A timer that ticks at the toolkit's resolution, as the original platform's did.
#include "TTimer.h"

#include <algorithm>

namespace {

// The original platform delivered timer ticks on its clock interrupt, every 15.6 ms, whatever the
// interval asked for.
constexpr int TimerResolution = 16;

} // namespace

TTimer::TTimer(QObject *Parent, int Interval, bool Enabled)
    // Rounded up to whole ticks of the resolution, as the original platform's timer came out.
    : QObject(Parent), TickInterval((std::max(Interval, 1) + TimerResolution - 1) / TimerResolution * TimerResolution)
{
    Ticker.setInterval(TickInterval);
    Ticker.setTimerType(Qt::PreciseTimer);
    connect(&Ticker, &QTimer::timeout, this, [this] {
        // Back to the interval before the handler runs, so that the handler may ask again.
        if (Ticker.interval() != TickInterval)
            Ticker.setInterval(TickInterval);
        emit Timer();
    });
    SetEnabled(Enabled);
}

void TTimer::SetEnabled(bool Enabled)
{
    if (Enabled)
        Ticker.start();
    else
        Ticker.stop();
}

void TTimer::SetNextTick(int Milliseconds)
{
    Ticker.start(std::max(Milliseconds, 0));
}
