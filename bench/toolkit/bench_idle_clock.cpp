// What an idle game clock costs: a 1-ms TTimer rewriting an edit box with the elapsed time, as the
// game window does, measured for CPU time, wake-ups and how late each new second reaches the box.
// Usage: bench_idle_clock [seconds]; compare with QT_QPA_PLATFORM=offscreen and under an X server.
#include "Controls.h"
#include "Services.h"
#include "TForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct TUsage {
    double CpuSeconds;
    long Switches; // voluntary context switches: the thread went to sleep and woke again
};

TUsage Usage()
{
    rusage Now{};
    getrusage(RUSAGE_SELF, &Now);
    const auto Seconds = [](timeval Time) { return double(Time.tv_sec) + double(Time.tv_usec) / 1e6; };
    return {Seconds(Now.ru_utime) + Seconds(Now.ru_stime), Now.ru_nvcsw};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    const int Seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    TForm Window(QStringLiteral("Clock"), {120, 60}, TBorderStyle::Single, {true, true});
    TEdit TimeEdit(&Window, {10, 10, 89, 32}, QStringLiteral("00:00:00"));
    TTimer Clock(&Window, 1);
    Window.show();

    // A new second reaches the display at the first tick after it, so the longest gap between
    // ticks is the most the display can lag behind, whatever the game's start time.
    const double Start = Time();
    QElapsedTimer Run;
    std::vector<qint64> Gaps; // between ticks, in µs
    qint64 LastTick = -1;
    long Changes = 0;
    QObject::connect(&Clock, &TTimer::Timer, [&] {
        if (Run.isValid()) {
            const qint64 Now = Run.nsecsElapsed() / 1000;
            if (LastTick >= 0)
                Gaps.push_back(Now - LastTick);
            LastTick = Now;
        }
        const QString Text = TimeToText(Time() - Start);
        if (Text != TimeEdit.text()) {
            TimeEdit.setText(Text);
            ++Changes;
        }
    });

    // The first second includes showing the window; measure from then on.
    TUsage Before{};
    QTimer::singleShot(1000, [&] {
        Before = Usage();
        Run.start();
    });
    QTimer::singleShot(1000 + Seconds * 1000, &Application, &QApplication::quit);
    Application.exec();

    const TUsage After = Usage();
    const double Wall = double(Run.elapsed()) / 1000.0;
    std::sort(Gaps.begin(), Gaps.end());
    const auto Percentile = [&](size_t Per1000) {
        return Gaps.empty() ? 0.0 : double(Gaps[std::min(Gaps.size() - 1, Gaps.size() * Per1000 / 1000)]) / 1000.0;
    };
    std::printf("platform %s, %.1f s, %ld new texts\n", qPrintable(QGuiApplication::platformName()), Wall, Changes);
    std::printf("cpu %.3f %% of a core\n", 100.0 * (After.CpuSeconds - Before.CpuSeconds) / Wall);
    std::printf("ticks %.1f a second, voluntary context switches %.1f a second\n", double(Gaps.size() + 1) / Wall,
                double(After.Switches - Before.Switches) / Wall);
    std::printf("gap between ticks (the most a new second waits): median %.1f ms, 99.9th percentile %.1f ms, "
                "longest %.1f ms\n",
                Percentile(500), Percentile(999), Percentile(1000));
}
