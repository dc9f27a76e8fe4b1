// The font files the windows load: none. They draw in the program's own fonts alone, which come
// from its resources, and no font of the machine's is loaded for them, not even for a text laid out
// before a control takes its font (the game window's edit boxes).
// Offscreen in the grab environment. The machine's default font, whichever the desktop's it is, is
// used only to show that the check sees a font file.
#include "Program.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// FreeType maps a font file into memory while a font of that file is in use.
QStringList FontFilesInUse()
{
    static const QRegularExpression FontFile(uR"(\S+\.(ttf|ttc|otf|otc|pfa|pfb|pcf|pcf\.gz|bdf|otb|woff2?)$)"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    QFile Maps(u"/proc/self/maps"_s);
    if (!Maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    QStringList Files;
    for (const QString &Line : QString::fromUtf8(Maps.readAll()).split(u'\n'))
        if (const QRegularExpressionMatch Match = FontFile.match(Line); Match.hasMatch())
            Files << Match.captured();
    Files.removeDuplicates();
    return Files;
}

} // namespace

class TWindowFontsTest : public QObject {
    Q_OBJECT
private slots:
    void TheWindowsLoadNoFontFile()
    {
        QVERIFY(FontFilesInUse().isEmpty());
        {
            TProgram Program;
            // The Rules and About windows as their buttons show them, less the modal loop.
            const QList<QWidget *> Windows{&Program.GameForm, &Program.Rules, &Program.About};
            for (QWidget *Window : Windows) {
                Window->show();
                QVERIFY(QTest::qWaitForWindowExposed(Window));
                Window->grab();
                const QStringList Files = FontFilesInUse();
                QVERIFY2(Files.isEmpty(), qPrintable(Window->windowTitle() + u": "_s + Files.join(u", ")));
            }
        }
        // The check can see a font of the machine's: the application's font, once used, is one.
        QFontMetrics(QApplication::font()).horizontalAdvance(u"0"_s);
        QVERIFY2(!FontFilesInUse().isEmpty(), "the application's font is no file, so none could have been seen");
    }
};

QTEST_MAIN(TWindowFontsTest)
#include "test_window_fonts.moc"
