// Limits on waits in a usual machine's milliseconds, made this machine's.
#include "MachineTime.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

int MachineTime(int Milliseconds)
{
    static const double Slowness = [] {
        // Fifty million multiply-adds take about 25 ms on a usual amd64 machine, 140 ms under
        // qemu's arm64 emulation; the volatile sum keeps the compiler from folding them.
        constexpr double UsualLoopNanoseconds = 25e6;
        QElapsedTimer Clock;
        Clock.start();
        volatile quint64 Sum = 0;
        for (quint64 Step = 0; Step < 50'000'000; ++Step)
            Sum = Sum + Step * Step;
        const double Loop = static_cast<double>(Clock.nsecsElapsed()) / UsualLoopNanoseconds;
        // An emulator translates code before it first runs it, which a loop hardly shows: qemu's
        // s390x ran the loop in twice the usual time but took over 40 s to show the program's
        // window. Starting a small program, all new code, takes about 1 ms on a usual machine;
        // the quickest of three starts counts.
        constexpr double UsualStartNanoseconds = 1e6;
        double Start = 0;
        for (int Try = 0; Try < 3; ++Try) {
            Clock.restart();
            QProcess True;
            True.start(QStringLiteral("/bin/true"), {});
            True.waitForFinished(-1);
            const double Took = static_cast<double>(Clock.nsecsElapsed()) / UsualStartNanoseconds;
            Start = Try == 0 ? Took : std::min(Start, Took);
        }
        const double Measured = std::max({1.0, Loop, Start});
        if (Measured > 1.5)
            qInfo("this machine takes %.1f times as long as a usual one: the waits' limits are as much longer", Measured);
        return Measured;
    }();
    return static_cast<int>(std::lround(Milliseconds * Slowness));
}
