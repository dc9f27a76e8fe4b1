// The platform services the toolkit gives the game: the clock, elapsed-time texts in several
// locales, the application title, and the pause.
#include "ApplicationTitle.h"
#include "Clock.h"
#include "MachineTime.h"
#include "ScreenLog.h"
#include "SleepAndBeep.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTime>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double MsPerDay = 86'400'000.0;

struct TTimeText {
    double Milliseconds; // the elapsed time
    QString Expected;
};

// The lines the probe writes when the environment variable Name is Value.
QStringList ProbeWith(const QString &Name, const QString &Value, const QStringList &Arguments)
{
    QProcess Probe;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(Name, Value);
    Probe.setProcessEnvironment(Environment);
    Probe.start(QStringLiteral(TIME_TEXT_PROBE), Arguments);
    if (!Probe.waitForFinished(MachineTime(30000)))
        return {u"the probe did not finish"_s};
    return QString::fromUtf8(Probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// What TimeToText writes for each elapsed time when the environment names Locale.
QStringList TimeTextsIn(const QString &Locale, const std::vector<TTimeText> &Cases)
{
    QStringList Arguments;
    for (const TTimeText &Case : Cases)
        Arguments << QString::number(Case.Milliseconds, 'f', 3);
    return ProbeWith(u"LC_ALL"_s, Locale, Arguments);
}

// The time of day, in milliseconds, UTC shifted by Offset.
qint64 TimeOfDayAt(qint64 OffsetMinutes)
{
    const qint64 Ms = QDateTime::currentMSecsSinceEpoch() + OffsetMinutes * 60'000;
    return (Ms % qint64(MsPerDay) + qint64(MsPerDay)) % qint64(MsPerDay);
}

} // namespace

class TServicesTest : public QObject {
    Q_OBJECT
private slots:
    // Checked against the time since the epoch, which no time zone touches, rather than against Qt's
    // local time: Qt 6.8 rounds to the nearest millisecond where the C library's time is cut.
    void TimeIsTheTimeOfDayInTheSystemsTimeZone()
    {
        const struct {
            QString Zone;
            qint64 OffsetMinutes;
        } Cases[] = {
            {u"UTC0"_s, 0},
            {u"<+0530>-5:30"_s, 330},
            {u"<-03>3"_s, -180},
            // A zone that cannot be read is UTC, as on a system with no time zone set at all.
            {u":/nonexistent/zone"_s, 0},
        };
        for (const auto &[Zone, OffsetMinutes] : Cases) {
            const qint64 Before = TimeOfDayAt(OffsetMinutes);
            const QStringList Lines = ProbeWith(u"TZ"_s, Zone, {});
            const qint64 After = TimeOfDayAt(OffsetMinutes);
            QVERIFY2(Lines.size() == 1, qPrintable(Zone + u": "_s + Lines.join(u' ')));
            const qint64 Now = Lines[0].toLongLong();
            // A millisecond either way for the rounding; midnight may fall between the readings,
            // and then the order check means nothing.
            if (Before <= After)
                QVERIFY2(Before - 1 <= Now && Now <= After + 1,
                         qPrintable(u"%1: %2 not within %3..%4"_s.arg(Zone).arg(Now).arg(Before).arg(After)));
        }
    }

    // Why Time() asks the C library: Qt's local time reads the time zone afresh on every call, so a
    // zone changed in the environment shows at Qt's next call. Should this fail, Qt reads it once,
    // as the C library's localtime_r does, and Time() could use Qt's.
    void QtsLocalTimeReadsTheTimeZoneOnEveryCall()
    {
        const QByteArray Zone = qgetenv("TZ");
        qputenv("TZ", "UTC0");
        const int First = QDateTime::currentDateTime().offsetFromUtc();
        qputenv("TZ", "<+0530>-5:30");
        const int Second = QDateTime::currentDateTime().offsetFromUtc();
        if (Zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", Zone);
        QCOMPARE(First, 0);
        QCOMPARE(Second, 330 * 60);
    }

    void TestsCanReplaceTheClock()
    {
        SetClockForTesting([] { return 0.75; });
        QCOMPARE(Time(), 0.75);
        SetClockForTesting({});
        QVERIFY(Time() != 0.75);
    }

    void ElapsedTimesAreWrittenInTheLocalesLongTimeFormat()
    {
        // 23:59:00 to 00:01:05.5 is 2 minutes 5.5 seconds of play, though the times of day differ by
        // almost a day the other way.
        const double PastMidnight = 65'500 - 86'340'000;
        const std::vector<TTimeText> TwentyFourHour{
            {0, u"00:00:00"_s},
            {65'700, u"00:01:05"_s},            // the fraction is dropped, not rounded
            {59'999.6, u"00:01:00"_s},          // but first taken to the nearest millisecond
            {36'123'000, u"10:02:03"_s},
            {86'399'999, u"23:59:59"_s},
            {PastMidnight, u"00:02:05"_s},
        };
        const struct {
            QString Locale;
            std::vector<TTimeText> Cases;
        } Locales[] = {
            {u"C"_s, TwentyFourHour},
            {u"ru_RU.UTF-8"_s, TwentyFourHour},
            {u"de_DE.UTF-8"_s, TwentyFourHour},
            // A 12-hour clock: the hours still count from 0, with no leading zero and no AM/PM.
            {u"en_US.UTF-8"_s,
             {{0, u"0:00:00"_s},
              {65'700, u"0:01:05"_s},
              {3'600'000, u"1:00:00"_s},
              {7'200'000, u"2:00:00"_s},
              {43'200'000, u"12:00:00"_s},
              {46'923'000, u"13:02:03"_s},
              {PastMidnight, u"0:02:05"_s}}},
            // The time zone in brackets ("H:mm:ss (t)") leaves no empty brackets behind.
            {u"es_ES.UTF-8"_s, {{65'700, u"0:01:05"_s}, {36'123'000, u"10:02:03"_s}}},
            // The AM/PM field in front ("AP h시 m분 s초 t").
            {u"ko_KR.UTF-8"_s, {{46'923'000, u"13시 2분 3초"_s}}},
        };
        for (const auto &[Locale, Cases] : Locales) {
            QStringList Expected;
            for (const TTimeText &Case : Cases)
                Expected << Case.Expected;
            QCOMPARE(TimeTextsIn(Locale, Cases), Expected);
        }
    }

    // The formats themselves, whichever of them the running Qt's locale data holds: Esperanto's,
    // for one, changed between Qt 6.4 and 6.8.
    void ElapsedTimeFormatsDropOnlyTheZoneAndTheAmPmField()
    {
        const struct {
            QString Locale, Elapsed;
        } Cases[] = {
            {u"HH:mm:ss t"_s, u"HH:mm:ss"_s},
            {u"h:mm:ss AP t"_s, u"h:mm:ss"_s},
            {u"h:mm:ss ap"_s, u"h:mm:ss"_s},
            {u"H:mm:ss (t)"_s, u"H:mm:ss"_s},
            {u"H:mm:ss (tttt)"_s, u"H:mm:ss"_s},
            {u"AP h시 m분 s초 t"_s, u"h시 m분 s초"_s},
            // Quoted text holding the letters of the fields stays (Esperanto in Qt 6.4).
            {u"H-'a' 'horo' 'kaj' m:ss t"_s, u"H-'a' 'horo' 'kaj' m:ss"_s},
            {u"HH:mm:ss"_s, u"HH:mm:ss"_s}, // Esperanto from Qt 6.8 on
            // A doubled quote is a quote, inside quoted text or out of it.
            {u"h 'o''clock' mm:ss a"_s, u"h 'o''clock' mm:ss"_s},
            {u"h''mm:ss t"_s, u"h''mm:ss"_s},
        };
        for (const auto &[Locale, Elapsed] : Cases)
            QCOMPARE(ElapsedTimeFormat(Locale), Elapsed);
        // Written with one, 1 h 2 min 3 s of play reads as Qt 6.4's Esperanto wrote it.
        QCOMPARE(QLocale::c().toString(QTime(1, 2, 3), ElapsedTimeFormat(u"H-'a' 'horo' 'kaj' m:ss t"_s)),
                 u"1-a horo kaj 2:03"_s);
    }

    void TheApplicationTitleIsTheFileNameCutAtItsFirstStopAndLowered()
    {
        const struct {
            QString Path, Title;
        } Cases[] = {
            {u"/usr/games/pyatipol"_s, u"pyatipol"_s},
            {u"C:/Игры/PuzProject1.exe"_s, u"Puzproject1"_s}, // the first letter keeps its case
            {u"/opt/PYATIPOL.EXE"_s, u"Pyatipol"_s},
            {u"/opt/ПЯТИПОЛЬ"_s, u"Пятиполь"_s},
            {u"/opt/v1.2/game.tar.gz"_s, u"game"_s}, // a full stop in a folder name does not count
            {u"/home/player/.hidden"_s, u""_s},
            {u"pyatipol"_s, u"pyatipol"_s},
        };
        for (const auto &[Path, Title] : Cases)
            QCOMPARE(ApplicationTitleFor(Path), Title);
        QCOMPARE(ApplicationTitle(), u"test_services"_s);
    }

    void SleepPausesAtLeastAsLongAsAskedAndReportsIt()
    {
        std::vector<TScreenEvent> Events;
        SetScreenObserver([&](const TScreenEvent &Event) { Events.push_back(Event); });
        QElapsedTimer Clock;
        Clock.start();
        Sleep(20);
        const qint64 Elapsed = Clock.elapsed();
        SetScreenObserver({});
        QVERIFY(Elapsed >= 20);
        QCOMPARE(Events.size(), size_t(1));
        QCOMPARE(Events[0].What, TScreenEvent::Pause);
        QCOMPARE(Events[0].Milliseconds, 20);
    }
};

QTEST_MAIN(TServicesTest)
#include "test_services.moc"
