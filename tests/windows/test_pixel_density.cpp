// On a display of device pixel ratio N the game, Rules and About windows are their 1× pictures
// magnified N times by pixel doubling, text included. Offscreen by default; with QT_QPA_PLATFORM=xcb
// (under x-session) on an X desktop whose density sets the ratio.
#include "Colours.h"
#include "WindowGrabs.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each pixel made a Factor × Factor square.
QImage PixelDoubled(const QImage &Image, int Factor)
{
    return Image.scaled(Image.size() * Factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
            QVERIFY2(GrabWindowsAt(QStringLiteral(WINDOW_GRAB_PROBE), Factor, Folders.filePath(QString::number(Factor))),
                     "the grab probe failed");
        }
    }

    void WindowsAreTheirOneXPicturesMagnified_data()
    {
        QTest::addColumn<int>("Factor");
        QTest::addColumn<QString>("Window");
        for (int Factor : {2, 3})
            for (const char *Window : ProbeGrab::All)
                QTest::addRow("%s at %d", Window, Factor) << Factor << QString::fromLatin1(Window);
    }
    void WindowsAreTheirOneXPicturesMagnified()
    {
        QFETCH(int, Factor);
        QFETCH(QString, Window);
        const QImage OneX = GrabOf(Folders.filePath(u"1/"_s + Window + u".png"_s));
        const QImage Shown = GrabOf(Folders.filePath(QString::number(Factor) + u'/' + Window + u".png"_s));
        QVERIFY(!OneX.isNull());
        // A window never painted would equal itself magnified too.
        const QSet<QRgb> Colours = ColoursOf(OneX);
        QVERIFY2(Colours.size() >= 8, qPrintable(QString::number(Colours.size())));
        QCOMPARE(Shown.size(), OneX.size() * Factor);
        QCOMPARE(DifferingPixels(Shown, PixelDoubled(OneX, Factor)), 0);
    }

private:
    QTemporaryDir Folders;
};

QTEST_GUILESS_MAIN(TPixelDensityTest)
#include "test_pixel_density.moc"
