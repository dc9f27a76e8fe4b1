// How a window's pixels reach the X server, with Qt left to itself and as the toolkit chooses.
// Qt reads the choice once per process, so each case is a probe process of its own; run on an X
// desktop (x-session).
// Pinned: QT_XCB_NO_MITSHM in each probe's environment, the user's own value taken out, since that
// variable is what the cases vary. Nothing drawn is compared.
#include "MachineTime.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TXPixelsTest : public QObject {
    Q_OBJECT
private slots:
    // Shared memory costs the program wake-ups and animation speed (XPixels.cpp). Should Qt stop
    // using it by itself, the first case fails and the toolkit's choice is needless; should Qt stop
    // reading the variable, the others fail.
    void TheToolkitKeepsQtFromSharingMemoryWithTheServer_data()
    {
        QTest::addColumn<QString>("UsersValue"); // of QT_XCB_NO_MITSHM, or null for none
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("Qt alone") << QString() << QStringList() << u"xcb shared"_s;
        QTest::newRow("the user's 0") << u"0"_s << QStringList() << u"xcb requests"_s;
        QTest::newRow("the toolkit's choice") << QString() << QStringList{u"--toolkit"_s} << u"xcb requests"_s;
    }

    void TheToolkitKeepsQtFromSharingMemoryWithTheServer()
    {
        QFETCH(QString, UsersValue);
        QFETCH(QStringList, Arguments);
        QFETCH(QString, Expected);
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.remove(u"QT_XCB_NO_MITSHM"_s);
        if (!UsersValue.isNull())
            Environment.insert(u"QT_XCB_NO_MITSHM"_s, UsersValue);
        Environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        QProcess Probe;
        Probe.setProcessEnvironment(Environment);
        Probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Probe.start(QStringLiteral(X_PIXELS_PROBE), Arguments);
        QVERIFY(Probe.waitForFinished(MachineTime(30000)));
        QCOMPARE(Probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(Probe.readAllStandardOutput()).trimmed(), Expected);
    }
};

QTEST_GUILESS_MAIN(TXPixelsTest)
#include "test_x_pixels.moc"
