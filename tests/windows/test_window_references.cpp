// The game, Rules and About windows at 1× are, pixel for pixel, the pictures kept in
// tests/references, on every Debian release the game is built on; the clock is left out. A failure
// writes the grab and a picture of the difference under the build folder and says where. The
// same grabs pass window_colours_check, which desktops' grabs are held to.
// Pinned: the grab environment, so Qt's own style and palette, in which the references were
// drawn, and a ratio of 1 (on X, a private desktop of 96 dpi); the texts are in the program's own
// fonts.
#include "Colours.h"
#include "MachineTime.h"
#include "SystemColours.h"
#include "WindowGrabs.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDir References(QStringLiteral(PUZ_REFERENCES));
// One folder a platform: the offscreen and the X runs may fail at the same time.
const QDir Failures(QStringLiteral(PUZ_REFERENCE_FAILURES) + u'/'
                    + qEnvironmentVariable("QT_QPA_PLATFORM", u"offscreen"_s));

// The reference faded, so that the differing pixels, in red, stand out wherever they are; the part
// left out tinted blue.
QImage DifferencePicture(const QImage &Reference, const QImage &Grab, const QRegion &Masked)
{
    QImage Picture(Reference.size(), QImage::Format_RGB32);
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X) {
            const int Grey = 192 + qGray(Reference.pixel(X, Y)) / 4;
            QRgb Shown = qRgb(Grey, Grey, Grey);
            if (Masked.contains(QPoint(X, Y)))
                Shown = qRgb(Grey * 3 / 4, Grey * 3 / 4, Grey);
            else if (Reference.pixel(X, Y) != Grab.pixel(X, Y))
                Shown = qRgb(255, 0, 0);
            Picture.setPixel(X, Y, Shown);
        }
    return Picture;
}

} // namespace

class TWindowReferencesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Grabs.isValid());
        // Pictures of an earlier failure would pass for this run's.
        QVERIFY(QDir(Failures).removeRecursively());
        QVERIFY2(GrabWindowsAt(QStringLiteral(WINDOW_GRAB_PROBE), 1, Grabs.path()), "the grab probe failed");
    }

    void WindowsAreTheirReferencePictures_data() { AddWindows(); }
    void WindowsAreTheirReferencePictures()
    {
        QFETCH(QString, Window);
        const QString GrabFile = Grabs.filePath(Window + u".png"_s);
        const QImage Grab = GrabOf(GrabFile);
        const QString ReferenceFile = References.filePath(Window + u".png"_s);
        const QImage Reference = GrabOf(ReferenceFile);
        QVERIFY2(!Grab.isNull(), qPrintable(GrabFile));
        QVERIFY2(!Reference.isNull(), qPrintable(u"no reference picture "_s + ReferenceFile));
        QCOMPARE(Grab.size(), Reference.size());

        const QRegion Masked = MaskedPartOf(GrabFile);
        const int Differing = DifferingPixels(Grab, Reference, Masked);
        if (Differing == 0)
            return;
        const QString Shown = Failures.filePath(Window + u".png"_s);
        const QString Difference = Failures.filePath(Window + u"-difference.png"_s);
        QVERIFY(Failures.mkpath(u"."_s));
        QVERIFY(Grab.save(Shown));
        QVERIFY(DifferencePicture(Reference, Grab, Masked).save(Difference));
        QFAIL(qPrintable(u"%1 pixels differ from %2; the window as drawn is %3, the difference (in red) %4"_s
                             .arg(Differing)
                             .arg(ReferenceFile, Shown, Difference)));
    }

    // The part left out is the clock and no more: one changed pixel anywhere else fails, and the
    // windows without a clock leave nothing out.
    void OnlyTheClockIsLeftOut_data() { AddWindows(); }
    void OnlyTheClockIsLeftOut()
    {
        QFETCH(QString, Window);
        const QString GrabFile = Grabs.filePath(Window + u".png"_s);
        const QImage Grab = GrabOf(GrabFile);
        const QRegion Masked = MaskedPartOf(GrabFile);
        // The game window's two grabs have the clock.
        if (Window != QLatin1String(ProbeGrab::Game) && Window != QLatin1String(ProbeGrab::GameSelection)) {
            QVERIFY(Masked.isEmpty());
            return;
        }
        // The clock is one rectangle inside the window, not blank, and small beside the window.
        QCOMPARE(Masked.rectCount(), 1);
        const QRect Clock = Masked.boundingRect();
        QVERIFY(Grab.rect().contains(Clock));
        QVERIFY2(ColoursOf(Grab.copy(Clock)).size() >= 2, "the masked part shows nothing");
        QVERIFY(Clock.width() * Clock.height() * 20 < Grab.width() * Grab.height());
        for (const QPoint &Changed : {Clock.topLeft() - QPoint(1, 0), Clock.bottomRight() + QPoint(0, 1),
                                      Grab.rect().topLeft(), Grab.rect().bottomRight()}) {
            QImage Altered = Grab;
            Altered.setPixel(Changed, ~Grab.pixel(Changed));
            QCOMPARE(DifferingPixels(Altered, Grab, Masked), 1);
        }
        QImage Altered = Grab;
        Altered.setPixel(Clock.center(), ~Grab.pixel(Clock.center()));
        QCOMPARE(DifferingPixels(Altered, Grab, Masked), 0);
    }

    // window_colours_check finds the grabs, drawn in Qt's own palette, their references recoloured
    // into it; told the windows were drawn with another button face, it finds them differing.
    void TheColoursCheckHoldsTheGrabsToTheRecolouredReferences()
    {
        QCOMPARE(RunColoursCheck(Grabs.path()), 0);
        const QString PaletteFile = Grabs.filePath(QLatin1String(ProbeGrab::PaletteFile));
        const std::optional<QPalette> Drawn = ReadPalette(PaletteFile);
        QVERIFY(Drawn);
        QPalette Other = *Drawn;
        Other.setColor(QPalette::Active, QPalette::Button, QColor(0x123456));
        QVERIFY(WritePalette(Other, PaletteFile));
        QCOMPARE(RunColoursCheck(Grabs.path()), 1);
        QVERIFY(WritePalette(*Drawn, PaletteFile));
    }

private:
    static int RunColoursCheck(const QString &Folder)
    {
        QProcess Check;
        Check.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Check.start(QStringLiteral(WINDOW_COLOURS_CHECK), {References.path(), Folder});
        if (!Check.waitForFinished(MachineTime(60'000)) || Check.exitStatus() != QProcess::NormalExit)
            return -1;
        // A line for each window, whatever the outcome.
        const QList<QByteArray> Lines = Check.readAllStandardOutput().trimmed().split('\n');
        if (Lines.size() != qsizetype(ProbeGrab::All.size()))
            return -1;
        return Check.exitCode();
    }

    static void AddWindows()
    {
        QTest::addColumn<QString>("Window");
        for (const char *Window : ProbeGrab::All)
            QTest::addRow("%s", Window) << QString::fromLatin1(Window);
    }

    QTemporaryDir Grabs;
};

QTEST_GUILESS_MAIN(TWindowReferencesTest)
#include "test_window_references.moc"
