// The fonts a new edit box loads: Qt lays out a new QLineEdit's first text in the application's
// font, which the toolkit's edit boxes keep from being loaded for them.
// Pinned: every font it sets is a strike of the shipped font, each from a file of its own so that
// its loading shows; the machine's fonts play no part.
#include "NewEdit.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// FreeType maps a font file into memory while a font of that file is in use, so a font loaded from
// a file of its own shows in the process's mappings once anything has laid out text in it.
bool Loaded(const QString &File)
{
    QFile Maps(u"/proc/self/maps"_s);
    if (!Maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return Maps.readAll().contains(File.toUtf8());
}

// Strikes of the shipped font, each from its file: the application's font, the window's, and the
// box's own.
const QString ApplicationFontFile = QStringLiteral(FONT_FILES "/crox4hb_c.pcf.gz");
const QString WindowFontFile = QStringLiteral(FONT_FILES "/crox1hb_c.pcf.gz");
const QString OwnFontFile = QStringLiteral(FONT_FILES "/crox1h_c.pcf.gz");

QFont FontFromFile(const QString &File, int PixelSize, bool Bold)
{
    const int Id = QFontDatabase::addApplicationFont(File);
    if (Id < 0)
        qFatal("cannot add %s", qPrintable(File));
    QFont Font(QFontDatabase::applicationFontFamilies(Id).value(0) + u" [cronyx]"_s);
    Font.setPixelSize(PixelSize);
    Font.setBold(Bold);
    return Font;
}

} // namespace

class TEditFontTest : public QObject {
    Q_OBJECT
private slots:
    // The steps build on each other: a font once loaded stays loaded, so Qt's own way comes last.
    void ANewEditLoadsTheApplicationsFontUnlessMadeInItsOwn()
    {
        const QFont ApplicationFont = FontFromFile(ApplicationFontFile, 20, true);
        const QFont WindowFont = FontFromFile(WindowFontFile, 11, true);
        const QFont OwnFont = FontFromFile(OwnFontFile, 11, false);
        QApplication::setFont(ApplicationFont);
        QWidget Window;
        Window.setFont(WindowFont);
        Window.resize(200, 100);
        QVERIFY(!Loaded(ApplicationFontFile));
        QVERIFY(!Loaded(OwnFontFile));

        TEdit *Edit = NewEdit(&Window, {10, 10, 89, 32}, u"00:00:00"_s, OwnFont);
        Window.grab();
        QCOMPARE(Edit->font(), OwnFont);
        QCOMPARE(QApplication::font(), ApplicationFont);
        QVERIFY2(Loaded(OwnFontFile), "the box draws in its own font");
        QVERIFY2(!Loaded(ApplicationFontFile), "the application's font was loaded for the box");

        // Qt's own box, even with a font set for its class: should this fail, the class's font or
        // the box's own reaches its first layout, and NewEdit need not stand in for them.
        QApplication::setFont(OwnFont, "QLineEdit");
        const QLineEdit Plain(u"00:00:00"_s, &Window);
        QVERIFY2(Loaded(ApplicationFontFile), "a new QLineEdit no longer loads the application's font");
    }
};

QTEST_MAIN(TEditFontTest)
#include "test_edit_font.moc"
