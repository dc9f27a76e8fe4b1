// On a display of device pixel ratio N the game, Rules and About windows are their 1× pictures
// magnified N times by pixel doubling, text included. Offscreen by default; with QT_QPA_PLATFORM=xcb
// (under x-session) on an X desktop whose density sets the ratio.
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The probe's grabs of every window at one scale factor, written into Folder.
bool GrabAt(int Factor, const QString &Folder)
{
    QProcess Probe;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    if (Environment.value(u"QT_QPA_PLATFORM"_s) == u"xcb"_s) {
        // A desktop of Factor × 96 dpi: Qt derives the ratio from the display's density, as on a
        // player's screen, and the grabs are the X server's pixels.
        Environment.remove(u"QT_SCALE_FACTOR"_s);
        Environment.remove(u"QT_ENABLE_HIGHDPI_SCALING"_s);
        Environment.insert(u"QT_FONT_DPI"_s, QString::number(96 * Factor));
    } else {
        // The factor alone sets the ratio: the machine's display and its settings play no part.
        Environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        Environment.insert(u"QT_ENABLE_HIGHDPI_SCALING"_s, u"0"_s);
        Environment.insert(u"QT_SCALE_FACTOR"_s, QString::number(Factor));
    }
    Probe.setProcessEnvironment(Environment);
    Probe.setProcessChannelMode(QProcess::ForwardedChannels);
    Probe.start(QStringLiteral(WINDOW_GRAB_PROBE), {Folder});
    return Probe.waitForFinished(60'000) && Probe.exitStatus() == QProcess::NormalExit && Probe.exitCode() == 0;
}

QImage Rgb(const QString &File)
{
    return QImage(File).convertToFormat(QImage::Format_RGB32);
}

// Each pixel made a Factor × Factor square.
QImage PixelDoubled(const QImage &Image, int Factor)
{
    return Image.scaled(Image.size() * Factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int DifferingPixels(const QImage &Left, const QImage &Right)
{
    int Count = 0;
    for (int Y = 0; Y < Left.height(); ++Y)
        for (int X = 0; X < Left.width(); ++X)
            Count += Left.pixel(X, Y) != Right.pixel(X, Y);
    return Count;
}

} // namespace

class TPixelDensityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Folders.isValid());
        for (int Factor : {1, 2, 3}) {
            QVERIFY(QDir(Folders.path()).mkpath(QString::number(Factor)));
            QVERIFY2(GrabAt(Factor, Folders.filePath(QString::number(Factor))), "the grab probe failed");
        }
    }

    void WindowsAreTheirOneXPicturesMagnified_data()
    {
        QTest::addColumn<int>("Factor");
        QTest::addColumn<QString>("Window");
        for (int Factor : {2, 3})
            // game-selection: a focused display box, part of its text selected, caret showing.
            for (const QString &Window : {u"game"_s, u"game-selection"_s, u"rules"_s, u"about"_s})
                QTest::addRow("%s at %d", qPrintable(Window), Factor) << Factor << Window;
    }
    void WindowsAreTheirOneXPicturesMagnified()
    {
        QFETCH(int, Factor);
        QFETCH(QString, Window);
        const QImage OneX = Rgb(Folders.filePath(u"1/"_s + Window + u".png"_s));
        const QImage Shown = Rgb(Folders.filePath(QString::number(Factor) + u'/' + Window + u".png"_s));
        QVERIFY(!OneX.isNull());
        // A window never painted would equal itself magnified too.
        QSet<QRgb> Colours;
        for (int Y = 0; Y < OneX.height(); ++Y)
            for (int X = 0; X < OneX.width(); ++X)
                Colours << OneX.pixel(X, Y);
        QVERIFY2(Colours.size() >= 8, qPrintable(QString::number(Colours.size())));
        QCOMPARE(Shown.size(), OneX.size() * Factor);
        QCOMPARE(DifferingPixels(Shown, PixelDoubled(OneX, Factor)), 0);
    }

private:
    QTemporaryDir Folders;
};

QTEST_GUILESS_MAIN(TPixelDensityTest)
#include "test_pixel_density.moc"
