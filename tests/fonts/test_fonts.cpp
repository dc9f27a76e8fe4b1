// Tests of the font that stands in for "MS Sans Serif": where it comes from, what it can show, and
// that the texts laid out for the original font still fit where they stand.
// The program pins its font itself: the strikes come from its resources and are set by pixel
// size, so neither the machine's fonts nor its display's density reach them; that is what is checked.
#include "DrawnText.h"
#include "Fonts.h"
#include "PuzRulUnit1.h"
#include "PuzUnit1.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRawFont>
#include <QTest>


namespace {

struct TDrawn {
    int End = 0;           // first column right of the text: its advance, or its ink if that goes further
    int InkPixels = 0;
    bool TwoColours = true;
    int FirstStem = 0;     // width of the first run of ink across the text's middle row
};

// What the drawn text looks like: a bitmap font must come out black on white and nothing else.
TDrawn Draw(const QFont &Font, const QString &Text)
{
    const QFontMetrics Metrics(Font);
    const QImage Canvas = TextOnWhite(Font, Text);
    TDrawn Result;
    Result.End = DrawnEnd(Font, Text);
    for (int Y = 0; Y < Canvas.height(); ++Y)
        for (int X = 0; X < Canvas.width(); ++X) {
            const QRgb Pixel = Canvas.pixel(X, Y);
            if (Pixel == qRgb(255, 255, 255))
                continue;
            ++Result.InkPixels;
            Result.TwoColours = Result.TwoColours && Pixel == qRgb(0, 0, 0);
        }
    const int Middle = Metrics.ascent() - Metrics.xHeight() / 2;
    for (int X = 0; X < Canvas.width(); ++X)
        if (Canvas.pixel(X, Middle) == qRgb(0, 0, 0))
            ++Result.FirstStem;
        else if (Result.FirstStem > 0)
            break;
    return Result;
}

// The sizes the windows ask for: the window font, its bold form for static texts, the labels and the
// displays.
struct TUse {
    const char *Name;
    int PixelHeight;
    bool Bold;
};

const TUse Uses[] = {
    {"window font", 11, false},
    {"static texts", 11, true},
    {"labels", 13, true},
    {"displays", 19, true},
};

// Every character the windows may show: the Russian alphabet and printable ASCII.
QString CharactersShown()
{
    QString Characters = QStringLiteral(u"Ёё");
    for (char16_t Letter = u'А'; Letter <= u'я'; ++Letter)
        Characters += QChar(Letter);
    for (char16_t Ascii = u' '; Ascii <= u'~'; ++Ascii)
        Characters += QChar(Ascii);
    return Characters;
}

} // namespace

class TFontTest : public QObject {
    Q_OBJECT
private slots:
    void EachSizeIsTheShippedStrikeOfItsPointSize_data();
    void EachSizeIsTheShippedStrikeOfItsPointSize();
    void EveryCharacterTheProgramShowsHasAGlyph();
    void BoldIsDrawnBold();
    void TextsAreAsWideFromTheStrikeAsQtMeasuresThem();
    void RulesTextsEndBeforeWhatFollowsOnTheirLine_data();
    void RulesTextsEndBeforeWhatFollowsOnTheirLine();
    void LabelsFitTheirStoredBoxes_data();
    void LabelsFitTheirStoredBoxes();
};

// Each character height must land on the shipped strike cut for the same point size, whose line
// height is the one "MS Sans Serif" has there; the glyphs Qt draws must be that file's, not an
// alias's or a machine font's that happens to share the family name.
void TFontTest::EachSizeIsTheShippedStrikeOfItsPointSize_data()
{
    QTest::addColumn<int>("PixelHeight");
    QTest::addColumn<bool>("Bold");
    QTest::addColumn<QString>("Resource");
    QTest::addColumn<int>("StrikePixels");
    QTest::addColumn<int>("LineHeight");
    QTest::newRow("11 px, 8 pt") << 11 << false << ":/fonts/crox1h_c.pcf" << 11 << 13;
    QTest::newRow("11 px bold, 8 pt") << 11 << true << ":/fonts/crox1hb_c.pcf" << 11 << 13;
    QTest::newRow("13 px bold, 10 pt") << 13 << true << ":/fonts/crox2hb_c.pcf" << 14 << 16;
    QTest::newRow("19 px bold, 14 pt") << 19 << true << ":/fonts/crox4hb_c.pcf" << 20 << 24;
}

void TFontTest::EachSizeIsTheShippedStrikeOfItsPointSize()
{
    QFETCH(int, PixelHeight);
    QFETCH(bool, Bold);
    QFETCH(QString, Resource);
    QFETCH(int, StrikePixels);
    QFETCH(int, LineHeight);

    const QFont Font = SansSerifFont(PixelHeight, Bold);
    QVERIFY2(Font.pixelSize() > 0, "set by pixel size, so the display's DPI cannot change it");
    QCOMPARE(QFontInfo(Font).pixelSize(), StrikePixels);
    QCOMPARE(QFontInfo(Font).bold(), Bold);
    QCOMPARE(QFontMetrics(Font).height(), LineHeight);

    QFile File(Resource);
    QVERIFY2(File.open(QIODevice::ReadOnly), qPrintable(Resource));
    const QRawFont Shipped(File.readAll(), StrikePixels);
    QVERIFY(Shipped.isValid());
    const QRawFont Used = QRawFont::fromFont(Font);
    const QString Sample = QStringLiteral(u"Время: Ходов: 00:00:00 Цель игры - поместить знак Ёё");
    const QList<quint32> ShippedGlyphs = Shipped.glyphIndexesForString(Sample);
    const QList<quint32> UsedGlyphs = Used.glyphIndexesForString(Sample);
    QCOMPARE(UsedGlyphs, ShippedGlyphs);
    QCOMPARE(Used.advancesForGlyphIndexes(UsedGlyphs), Shipped.advancesForGlyphIndexes(ShippedGlyphs));
    for (qsizetype I = 0; I < Sample.size(); ++I) {
        const QImage UsedGlyph = Used.alphaMapForGlyph(UsedGlyphs[I], QRawFont::PixelAntialiasing);
        const QImage ShippedGlyph = Shipped.alphaMapForGlyph(ShippedGlyphs[I], QRawFont::PixelAntialiasing);
        QVERIFY2(UsedGlyph == ShippedGlyph, qPrintable(Sample.mid(I, 1)));
    }
}

// The texts are Russian, the About window's names are free, and the message boxes add the
// platform's English: every Russian letter, digit and printable ASCII character must be the font's
// own, never borrowed from a fallback font.
void TFontTest::EveryCharacterTheProgramShowsHasAGlyph()
{
    const QString Characters = CharactersShown();

    // QFontMetrics::inFont would answer for the fallback fonts too; the raw font is ours alone.
    for (const TUse &Each : Uses) {
        const QRawFont Font = QRawFont::fromFont(SansSerifFont(Each.PixelHeight, Each.Bold));
        for (const QChar Character : Characters)
            QVERIFY2(Font.supportsCharacter(Character),
                     qPrintable(QStringLiteral("%1: no glyph for '%2'").arg(Each.Name, Character)));
    }
}

// The windows' texts are measured from the strikes' own character widths, before Qt has loaded
// their font: every character the windows draw, one a strike lacks (drawn as its default
// character) and a text of all of them together must be as wide as Qt measures them.
void TFontTest::TextsAreAsWideFromTheStrikeAsQtMeasuresThem()
{
    const QString Characters = CharactersShown() + u'№';

    for (const TUse &Each : Uses) {
        const QFontMetrics Metrics(SansSerifFont(Each.PixelHeight, Each.Bold));
        for (const QChar Character : Characters)
            QVERIFY2(SansSerifTextWidth(Character, Each.PixelHeight, Each.Bold) == Metrics.horizontalAdvance(Character),
                     qPrintable(QStringLiteral("%1: '%2'").arg(Each.Name, Character)));
        QCOMPARE(SansSerifTextWidth(Characters, Each.PixelHeight, Each.Bold), Metrics.horizontalAdvance(Characters));
    }
}

// Bold means two-pixel stems where the regular face has one; and every size is a bitmap drawn in
// the pen's colour alone, as the original's screen font was.
void TFontTest::BoldIsDrawnBold()
{
    const QString Letter = QStringLiteral(u"Н");
    const TDrawn Regular = Draw(SansSerifFont(11, false), Letter);
    QCOMPARE(Regular.FirstStem, 1);
    for (const TUse &Each : Uses) {
        const TDrawn Shown = Draw(SansSerifFont(Each.PixelHeight, Each.Bold), Letter);
        QVERIFY2(Shown.TwoColours, Each.Name);
        if (Each.Bold)
            QVERIFY2(Shown.FirstStem >= 2, Each.Name);
    }
    QVERIFY(Draw(SansSerifFont(11, true), Letter).InkPixels > Regular.InkPixels);
}

// Where a picture follows a text at a fixed place on its line, a text drawn wider than the
// original font drew it would run into the picture.
void TFontTest::RulesTextsEndBeforeWhatFollowsOnTheirLine_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("Left");
    QTest::addColumn<int>("NextLeft");
    for (const TRulePart &Part : RuleParts)
        if (Part.Text && NextOnLine(Part) != 0)
            QTest::newRow(Part.Name) << QString::fromUtf16(Part.Words) << Part.Bounds.left() << NextOnLine(Part);
}

void TFontTest::RulesTextsEndBeforeWhatFollowsOnTheirLine()
{
    QFETCH(QString, Text);
    QFETCH(int, Left);
    QFETCH(int, NextLeft);
    const int End = Left + Draw(SansSerifFont(11, true), Text).End;
    QVERIFY2(End <= NextLeft, qPrintable(QStringLiteral("ends at %1").arg(End)));
}

void TFontTest::LabelsFitTheirStoredBoxes_data()
{
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<QRect>("Bounds");
    for (const TDisplayLabel &Label : DisplayLabels)
        QTest::newRow(Label.Name) << QString::fromUtf16(Label.Caption) << Label.Bounds;
}

void TFontTest::LabelsFitTheirStoredBoxes()
{
    QFETCH(QString, Caption);
    QFETCH(QRect, Bounds);
    const QFont Font = DisplayLabelFont();
    QVERIFY2(Draw(Font, Caption).End <= Bounds.width(), qPrintable(QString::number(Draw(Font, Caption).End)));
    QVERIFY(QFontMetrics(Font).height() <= Bounds.height());
}

QTEST_MAIN(TFontTest)
#include "test_fonts.moc"
