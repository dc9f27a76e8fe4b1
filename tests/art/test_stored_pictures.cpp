// The pictures the program holds, stored when it was built, against their drawings: the same
// names in the same order, and every picture the same in size, format, colour table and each pixel.
#include "Drawings.h"

#include <QTest>

class TStoredPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void EveryStoredPictureIsItsDrawing()
    {
        const auto Stored = AllPictures();
        const auto Drawings = Drawn::AllPictures();
        QCOMPARE(Stored.size(), Drawings.size());
        for (std::size_t I = 0; I < Stored.size(); ++I) {
            QCOMPARE(Stored[I].Name, Drawings[I].Name);
            const QImage Picture = Stored[I].Draw(), Drawing = Drawings[I].Draw();
            QCOMPARE(Picture.size(), Drawing.size());
            QCOMPARE(Picture.format(), Drawing.format());
            QCOMPARE(Picture.colorTable(), Drawing.colorTable());
            for (int Y = 0; Y < Drawing.height(); ++Y)
                for (int X = 0; X < Drawing.width(); ++X)
                    QVERIFY2(Picture.pixelIndex(X, Y) == Drawing.pixelIndex(X, Y),
                             qPrintable(QStringLiteral("%1 at (%2, %3)").arg(QLatin1String(Stored[I].Name)).arg(X).arg(Y)));
        }
    }
};

QTEST_APPLESS_MAIN(TStoredPicturesTest)
#include "test_stored_pictures.moc"
