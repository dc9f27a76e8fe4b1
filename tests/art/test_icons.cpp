// The desktop icons as puz-icons writes them at every size the package installs: each pixel is the
// 32 × 32 icon's pixel under its centre, so no colour is blended, and the drawing keeps its shape.
#include "MachineTime.h"
#include "Pictures.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

int Run(const QStringList &Arguments)
{
    QProcess Process;
    Process.start(QStringLiteral(PUZ_ICONS), Arguments);
    if (!Process.waitForFinished(MachineTime(30000)) || Process.exitStatus() != QProcess::NormalExit)
        return -1;
    return Process.exitCode();
}

// How many separate pieces the figure's strokes make (joined by sides or corners), or the gaps
// between them (joined by sides only, so that no gap leaks through a stroke's diagonal step).
int Pieces(const QImage &Picture, bool Ink)
{
    const int Background = Picture.pixelIndex(0, 0);
    std::vector<bool> Seen(size_t(Picture.width() * Picture.height()));
    auto Wanted = [&](int X, int Y) {
        return X >= 0 && Y >= 0 && X < Picture.width() && Y < Picture.height()
            && !Seen[size_t(Y * Picture.width() + X)] && (Picture.pixelIndex(X, Y) != Background) == Ink;
    };
    int Count = 0;
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X) {
            if (!Wanted(X, Y))
                continue;
            ++Count;
            std::vector<QPoint> Stack{{X, Y}};
            Seen[size_t(Y * Picture.width() + X)] = true;
            while (!Stack.empty()) {
                const QPoint P = Stack.back();
                Stack.pop_back();
                for (int DY = -1; DY <= 1; ++DY)
                    for (int DX = -1; DX <= 1; ++DX)
                        if ((Ink || DX == 0 || DY == 0) && Wanted(P.x() + DX, P.y() + DY)) {
                            Seen[size_t((P.y() + DY) * Picture.width() + P.x() + DX)] = true;
                            Stack.push_back({P.x() + DX, P.y() + DY});
                        }
            }
        }
    return Count;
}

} // namespace

class TIconsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(Out.isValid());
        QCOMPARE(Run({Out.path(), u"16"_s, u"24"_s, u"32"_s, u"48"_s, u"64"_s, u"96"_s, u"128"_s, u"256"_s}), 0);
    }

    void DrawnFromTheIconsPixels_data()
    {
        QTest::addColumn<int>("Size");
        for (int Size : {16, 24, 32, 48, 64, 96, 128, 256})
            QTest::addRow("%d", Size) << Size;
    }

    // The pixel under each centre: whole squares at whole multiples, one or two pixels for each
    // original one at 48, whole rows and columns left out below 32; and the original's palette.
    void DrawnFromTheIconsPixels()
    {
        QFETCH(int, Size);
        const QImage Icon = MAINICON();
        const QImage Written(Out.filePath(QStringLiteral("%1x%1/pyatipol.png").arg(Size)));
        QCOMPARE(Written.size(), QSize(Size, Size));
        QCOMPARE(Written.format(), QImage::Format_Indexed8);
        QCOMPARE(Written.colorTable(), Icon.colorTable());
        for (int Y = 0; Y < Size; ++Y)
            for (int X = 0; X < Size; ++X) {
                const QPoint Under(int((X + 0.5) * 32 / Size), int((Y + 0.5) * 32 / Size));
                if (Written.pixelIndex(X, Y) != Icon.pixelIndex(Under))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is not the icon's %3, %4")
                                         .arg(X).arg(Y).arg(Under.x()).arg(Under.y())));
            }
        // The figure stays whole and its gaps stay open: as many strokes and as many holes.
        QCOMPARE(Pieces(Written, true), Pieces(Icon, true));
        QCOMPARE(Pieces(Written, false), Pieces(Icon, false));
    }

    void RefusesWhatItCannotDraw()
    {
        QCOMPARE(Run({Out.path(), u"8"_s}), 2);
        QCOMPARE(Run({Out.path(), u"big"_s}), 2);
        QCOMPARE(Run({Out.filePath(QStringLiteral("16x16/pyatipol.png")), u"16"_s}), 2);
        QCOMPARE(Run({}), 2);
    }

private:
    QTemporaryDir Out;
};

QTEST_GUILESS_MAIN(TIconsTest)
#include "test_icons.moc"
