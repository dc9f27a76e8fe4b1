// The resources built into the program record no file time: a build unpacks or makes some of their
// files anew, and a time recorded from them would make two builds of the same source differ.
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

class TResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void RecordNoFileTime()
    {
        int Files = 0;
        for (QDirIterator It(u":/"_s, QDir::Files, QDirIterator::Subdirectories); It.hasNext();) {
            const QFileInfo File(It.next());
            // Qt's own resources (its libraries', and QtGui's PDF writer's) are not ours to make.
            if (File.filePath().startsWith(u":/qt-project.org/"_s) || File.filePath().startsWith(u":/qpdf/"_s))
                continue;
            ++Files;
            QVERIFY2(!File.lastModified().isValid(),
                     qPrintable(File.filePath() + u" records "_s + File.lastModified().toString(Qt::ISODate)));
        }
        QVERIFY(Files > 0);
    }
};

QTEST_GUILESS_MAIN(TResourcesTest)
#include "test_resources.moc"
