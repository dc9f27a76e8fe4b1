// puz-art run as a program: the files they write, and how they refuse a place they cannot write.
#include "MachineTime.h"
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TRun {
    int ExitCode;
    QByteArray Errors;
};

TRun Start(const QString &Program, const QStringList &Arguments)
{
    QProcess Process;
    Process.start(Program, Arguments);
    if (!Process.waitForFinished(MachineTime(30000)) || Process.exitStatus() != QProcess::NormalExit)
        return {-1, "did not finish"};
    return {Process.exitCode(), Process.readAllStandardError()};
}

// The written file holds exactly the picture, in indexed colour with the picture's own palette.
bool SameIndexedPicture(const QImage &Written, const QImage &Drawn)
{
    return Written.format() == QImage::Format_Indexed8 && Written.colorTable() == Drawn.colorTable()
        && Written.convertToFormat(QImage::Format_RGB32) == Drawn.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TPuzArtToolTest : public QObject {
    Q_OBJECT
private slots:
    void WritesEveryPictureIntoANewDirectory()
    {
        QTemporaryDir Temp;
        const QString Out = Temp.filePath(QStringLiteral("new/pictures"));
        const TRun R = Start(QStringLiteral(PUZ_ART), {Out});
        QCOMPARE(R.ExitCode, 0);
        QCOMPARE(QDir(Out).entryList(QDir::Files).size(), qsizetype(AllPictures().size()));
        for (const TNamedPicture &Picture : AllPictures()) {
            const QString File = QString::fromLatin1(Picture.Name) + QStringLiteral(".png");
            QVERIFY2(SameIndexedPicture(QImage(QDir(Out).filePath(File)), Picture.Draw()), qPrintable(File));
        }
    }

    void RefusesAPlaceItCannotWrite()
    {
        QTemporaryDir Temp;
        const QString File = Temp.filePath(QStringLiteral("plain-file"));
        QFile F(File);
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.close();
        // Being root does not help with these: a file stands where a directory is needed.
        for (const QString &Out : {File, File + QStringLiteral("/below")}) {
            const TRun R = Start(QStringLiteral(PUZ_ART), {Out});
            QCOMPARE(R.ExitCode, 2);
            QVERIFY2(R.Errors.contains(QFile::encodeName(Out)), R.Errors.constData());
        }
        QCOMPARE(Start(QStringLiteral(PUZ_ART), {}).ExitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TPuzArtToolTest)
#include "test_puz_art.moc"
