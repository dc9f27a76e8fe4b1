// How late the game window's clock shows each new second: the game window runs its own clock, and
// each new text in TimeEdit is timed against the moment that second of the game began, once when
// the tick writes it and once when it is painted.
// Usage: bench_clock_lag [SECONDS]; prints one line:
//   text_median_ms=... text_max_ms=... paint_median_ms=... paint_max_ms=... seconds=...
#include "Program.h"
#include "PuzUnit1.h"

#include <QApplication>
#include <QDateTime>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr double UsPerDay = 86'400e6;

// The local time of day in microseconds, on the same clock as the game's Time().
double NowUs()
{
    static const double OffsetUs = double(QDateTime::currentDateTime().offsetFromUtc()) * 1e6;
    timespec Now{};
    clock_gettime(CLOCK_REALTIME, &Now);
    const double SinceEpoch = double(Now.tv_sec) * 1e6 + double(Now.tv_nsec) / 1e3;
    return std::fmod(SinceEpoch + OffsetUs, UsPerDay);
}

struct TLags {
    std::vector<double> Ms;
    double Median() { std::sort(Ms.begin(), Ms.end()); return Ms[Ms.size() / 2]; }
    double Max() const { return *std::max_element(Ms.begin(), Ms.end()); }
};

// Times the clock's texts, as written and as painted.
class TLagMeter : public QObject {
public:
    explicit TLagMeter(TGameForm &Watched) : Form(Watched)
    {
        Form.TimeEdit->installEventFilter(this);
        connect(Form.TimeEdit, &QLineEdit::textChanged, this, [this](const QString &Text) { Written.Ms.push_back(LagMs(Text)); });
    }
    TLags Written, Painted;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint && Form.TimeEdit->text() != LastPainted) {
            LastPainted = Form.TimeEdit->text();
            Painted.Ms.push_back(LagMs(LastPainted));
        }
        return false;
    }

private:
    // How long ago the second of the game that Text shows began.
    double LagMs(const QString &Text) const
    {
        const double Now = NowUs();
        // The clock writes hours, minutes and seconds in this program's C locale.
        const double Shown = QTime::fromString(Text, QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay() * 1e3;
        const double Start = std::round(Form.StartTime * UsPerDay / 1e3) * 1e3;
        return (std::fmod(Now - Start + UsPerDay, UsPerDay) - Shown) / 1e3;
    }

    TGameForm &Form;
    QString LastPainted;
};

} // namespace

int main(int argc, char *argv[])
{
    setenv("LC_ALL", "C.UTF-8", 1);
    // How the program reaches the window system, shared memory or not, is part of what is timed.
    PrepareApplication(argc, argv);
    QApplication Application(argc, argv);
    const int Seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    // The windows as the program makes them.
    TProgram Program;
    TGameForm &Form = Program.GameForm;
    // The first second includes showing the window; from then on every new second counts.
    std::unique_ptr<TLagMeter> Meter;
    QTimer::singleShot(1000, [&] { Meter = std::make_unique<TLagMeter>(Form); });
    QTimer::singleShot(1000 + Seconds * 1000 + 500, &Application, &QApplication::quit);
    Application.exec();

    if (!Meter || Meter->Written.Ms.empty() || Meter->Painted.Ms.empty()) {
        std::fprintf(stderr, "bench_clock_lag: the clock showed no new second\n");
        return 1;
    }
    std::printf("text_median_ms=%.2f text_max_ms=%.2f paint_median_ms=%.2f paint_max_ms=%.2f seconds=%zu\n",
                Meter->Written.Median(), Meter->Written.Max(), Meter->Painted.Median(), Meter->Painted.Max(),
                Meter->Painted.Ms.size());
}
