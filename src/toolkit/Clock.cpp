// The game's clock: the time of day, and an elapsed time written in the user's locale.
#include "Clock.h"

#include <QLocale>
#include <QTime>

#include <ctime>
#include <utility>

namespace {

constexpr qint64 MsPerDay = 24 * 60 * 60 * 1000;

std::function<double()> TestClock;

// An elapsed time to the nearest millisecond, 0 to a day. A game past midnight gives a negative
// difference of two times of day; a day more is the time that has really passed.
qint64 ElapsedMilliseconds(double Elapsed)
{
    return (qRound64(Elapsed * MsPerDay) % MsPerDay + MsPerDay) % MsPerDay;
}

} // namespace

double Time()
{
    if (TestClock)
        return TestClock();
    // The C library's local time reads the time zone once and follows summer time from its rules.
    // Qt's asks the system for the time zone again on every call, the dearest part of an idle
    // clock's tick. (Measured on Qt 6.4, checked on 6.8 and 6.11; test_services fails should a Qt
    // release read it once.)
    timespec Now{};
    clock_gettime(CLOCK_REALTIME, &Now);
    tm Local{};
    localtime_r(&Now.tv_sec, &Local);
    const qint64 Second = Local.tm_hour * 3600 + Local.tm_min * 60 + Local.tm_sec;
    const qint64 Ms = Second * 1000 + Now.tv_nsec / 1000000;
    return double(Ms) / double(MsPerDay);
}

void SetClockForTesting(std::function<double()> Clock)
{
    TestClock = std::move(Clock);
}

QString TimeToText(double Elapsed)
{
    const qint64 Ms = ElapsedMilliseconds(Elapsed);
    // Qt reads the system locale once per process, so its format is worked out once too.
    static const QLocale Locale = QLocale::system();
    static const QString Format = ElapsedTimeFormat(Locale.timeFormat(QLocale::LongFormat));
    return Locale.toString(QTime::fromMSecsSinceStartOfDay(int(Ms / 1000 * 1000)), Format);
}

// With no AM/PM field Qt counts the hours 0 to 23, as an elapsed time needs. Quoted text is kept as
// it is, and so is every other literal except the brackets that held a removed field ("H:mm:ss (t)").
QString ElapsedTimeFormat(const QString &Format)
{
    QString Result;
    const auto Next = [&](qsizetype Index) { return Index + 1 < Format.size() ? Format[Index + 1] : QChar(); };
    for (qsizetype Index = 0; Index < Format.size(); ++Index) {
        const QChar Letter = Format[Index];
        if (Letter == u'\'') {
            // Up to the closing quote; a doubled quote inside stands for a quote.
            Result += Letter;
            while (++Index < Format.size()) {
                Result += Format[Index];
                if (Format[Index] == u'\'') {
                    if (Next(Index) != u'\'')
                        break;
                    Result += Format[++Index];
                }
            }
            continue;
        }
        if (Letter == u't') {
            while (Next(Index) == u't')
                ++Index;
        } else if (Letter == u'A' || Letter == u'a') {
            if (Next(Index) == u'P' || Next(Index) == u'p')
                ++Index;
        } else {
            Result += Letter;
            continue;
        }
        // A quoted '(' would end with a quote, so this one is a literal bracket.
        if (Result.endsWith(u'(') && Next(Index) == u')') {
            Result.chop(1);
            ++Index;
        }
    }
    return Result.trimmed();
}

int MillisecondsToNextSecond(double Elapsed)
{
    return int(1000 - ElapsedMilliseconds(Elapsed) % 1000);
}
