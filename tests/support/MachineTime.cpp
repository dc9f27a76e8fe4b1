// Limits on waits in a usual machine's milliseconds, made this machine's.
#include "MachineTime.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

int MachineTime(int Milliseconds)
{
    static const double Slowness = [] {
        // Fifty million multiply-adds take about 25 ms on a usual amd64 machine, 140 ms under
        // qemu's arm64 emulation; the volatile sum keeps the compiler from folding them.
        constexpr double UsualNanoseconds = 25e6;
        QElapsedTimer Clock;
        Clock.start();
        volatile quint64 Sum = 0;
        for (quint64 Step = 0; Step < 50'000'000; ++Step)
            Sum = Sum + Step * Step;
        const double Measured = std::max(1.0, static_cast<double>(Clock.nsecsElapsed()) / UsualNanoseconds);
        if (Measured > 1.5)
            qInfo("this machine takes %.1f times as long as a usual one: the waits' limits are as much longer", Measured);
        return Measured;
    }();
    return static_cast<int>(std::lround(Milliseconds * Slowness));
}
