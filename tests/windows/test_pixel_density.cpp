// On a display of device pixel ratio N the game, Rules and About windows are their 1× pictures
// magnified N times by pixel doubling, text included; at 1.5 they are half as large again, every
// pixel a whole block in one of the 1× picture's colours. Offscreen by default; with QT_QPA_PLATFORM=xcb
// (under x-session) on an X desktop whose density sets the ratio.
// Pinned: each ratio's grabs come from a probe in the grab environment with the ratio as its scale,
// or on X with the grab environment's variables taken out, so that no desktop setting reaches it
// and the density alone sets the ratio (WindowGrabs.cpp): every grab has the same palette, style and
// fonts.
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
        for (double Factor : {1.0, 1.5, 2.0, 3.0}) {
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

    // At the desktop's own fractional scale (on X from its density, as KDE Plasma sets it at
    // 150 %), not rounded to 2×: blocks of one and two device pixels, nothing blended, so no colour
    // that the 1× window lacks.
    void WindowsAtAFractionalRatioKeepTheirPixelsWhole_data()
    {
        QTest::addColumn<QString>("Window");
        for (const char *Window : ProbeGrab::All)
            QTest::addRow("%s", Window) << QString::fromLatin1(Window);
    }
    void WindowsAtAFractionalRatioKeepTheirPixelsWhole()
    {
        QFETCH(QString, Window);
        const QImage OneX = GrabOf(Folders.filePath(u"1/"_s + Window + u".png"_s));
        const QImage Shown = GrabOf(Folders.filePath(u"1.5/"_s + Window + u".png"_s));
        QVERIFY(!OneX.isNull());
        QCOMPARE(Shown.size(), (QSizeF(OneX.size()) * 1.5).toSize());
        const QSet<QRgb> Colours = ColoursOf(OneX);
        QVERIFY2(Colours.size() >= 8, qPrintable(QString::number(Colours.size())));
        // Where the size in device pixels ends in a half (583 × 1.5), the last column or row is only
        // half the window's, and an X server shows the window's background there.
        const QSet<QRgb> Drawn = ColoursOf(Shown.copy(0, 0, OneX.width() * 3 / 2, OneX.height() * 3 / 2));
        QVERIFY2(Colours.contains(Drawn), qPrintable(QString::number((Drawn - Colours).size()) + u" colours of its own"_s));
    }

private:
    QTemporaryDir Folders;
};

QTEST_GUILESS_MAIN(TPixelDensityTest)
#include "test_pixel_density.moc"
