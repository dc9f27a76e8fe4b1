// The stand-in for "MS Sans Serif": Cronyx Helvetica bitmap strikes shipped as Qt resources.
#include "Fonts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <tuple>
#include <utility>

namespace {

// Cronyx cut its 100-dpi strikes at the point sizes "MS Sans Serif" comes in, and at 8, 10 and 14
// points their line heights (13, 16 and 24 px) are those of the Windows font at 96 dpi. So a
// character height is matched by point size, not by pixels: 13 px (10 pt at 96 dpi) is the 14-pixel
// strike. Only the strikes the windows draw text with are shipped.
struct TStrike {
    int Pixels;
    bool Bold;
    const char *File;
};

const TStrike Strikes[] = {
    {11, false, ":/fonts/crox1h_c.pcf"},
    {11, true, ":/fonts/crox1hb_c.pcf"},
    {14, true, ":/fonts/crox2hb_c.pcf"},
    {20, true, ":/fonts/crox4hb_c.pcf"},
};

// An uncompressed resource hands over the program's own bytes, which the font database keeps by
// reference rather than reading a copy, and which are read in place for a text's width.
QByteArray StrikeBytes(const TStrike &Strike)
{
    return QResource(QString::fromLatin1(Strike.File)).uncompressedData();
}

// Returns the family as "Family [foundry]". The strikes call themselves "Helvetica", a name that
// fontconfig gives as an alias to Nimbus Sans and that other Helvetica fonts on the machine share;
// naming the foundry keeps Qt on ours.
QString LoadStrikes()
{
    QString Family;
    for (const TStrike &Each : Strikes) {
        const int Id = QFontDatabase::addApplicationFontFromData(StrikeBytes(Each));
        if (Id >= 0)
            Family = QFontDatabase::applicationFontFamilies(Id).value(0);
    }
    return Family + QStringLiteral(" [cronyx]");
}

// The strike drawn for a character height in pixels at 96 dpi: the point size at 96 dpi,
// expressed in pixels of a 100-dpi strike.
const TStrike &StrikeFor(int PixelHeight, bool Bold)
{
    const double Wanted = PixelHeight * 100.0 / 96.0;
    const TStrike *Nearest = nullptr;
    for (const TStrike &Each : Strikes) {
        if (Each.Bold != Bold)
            continue;
        if (!Nearest || std::abs(Each.Pixels - Wanted) < std::abs(Nearest->Pixels - Wanted))
            Nearest = &Each;
    }
    return *Nearest;
}

// Reads the integers of a PCF file: the file's header and table of contents little-endian, each
// table in the byte order its format names. A read outside the file stops the program: the strikes
// are the build's own, so a damaged one is a fault of the build.
class TPcfFile {
public:
    explicit TPcfFile(QByteArrayView File) : Bytes(File) {}

    quint32 Int32(qsizetype At, bool BigEndian) const
    {
        const char *Data = Read(At, 4);
        return BigEndian ? qFromBigEndian<quint32>(Data) : qFromLittleEndian<quint32>(Data);
    }
    quint16 Int16(qsizetype At, bool BigEndian) const
    {
        const char *Data = Read(At, 2);
        return BigEndian ? qFromBigEndian<quint16>(Data) : qFromLittleEndian<quint16>(Data);
    }
    quint8 Byte(qsizetype At) const { return static_cast<quint8>(*Read(At, 1)); }

    // Where the table of the type starts, and whether its integers are big-endian.
    std::pair<qsizetype, bool> Table(quint32 Type) const
    {
        constexpr quint32 Signature = 0x70636601; // "\1fcp"
        constexpr quint32 BigEndianFormat = 1 << 2;
        if (Int32(0, false) != Signature)
            Damaged();
        const quint32 Count = Int32(4, false);
        for (quint32 Index = 0; Index < Count; ++Index) {
            const qsizetype Entry = 8 + 16 * qsizetype(Index); // type, format, size, offset
            if (Int32(Entry, false) == Type) {
                const qsizetype Start = Int32(Entry + 12, false);
                return {Start, (Int32(Start, false) & BigEndianFormat) != 0};
            }
        }
        Damaged();
    }

    [[noreturn]] static void Damaged() { qFatal("Fonts: a strike is no PCF file the program can read"); }

private:
    const char *Read(qsizetype At, qsizetype Size) const
    {
        if (At < 0 || At > Bytes.size() - Size)
            Damaged();
        return Bytes.data() + At;
    }

    QByteArrayView Bytes;
};

// A character's advance in a strike: the width its metrics give the glyph its encoding names, or
// the default character's for a character the strike lacks, as FreeType draws it.
class TStrikeWidths {
public:
    explicit TStrikeWidths(QByteArrayView Bytes) : File(Bytes)
    {
        constexpr quint32 MetricsType = 1 << 2;
        constexpr quint32 EncodingsType = 1 << 5;
        constexpr quint32 CompressedMetrics = 0x100;
        Metrics = File.Table(MetricsType).first;
        if (!(File.Int32(Metrics, false) & CompressedMetrics))
            TPcfFile::Damaged();
        std::tie(Encodings, EncodingsBigEndian) = File.Table(EncodingsType);
    }

    int Advance(char16_t Character) const
    {
        const auto Encoding = [this](qsizetype At) { return File.Int16(Encodings + At, EncodingsBigEndian); };
        const int FirstLow = Encoding(4), LastLow = Encoding(6), FirstHigh = Encoding(8), LastHigh = Encoding(10);
        const auto Glyph = [&](int Code) -> int {
            const int High = Code >> 8, Low = Code & 0xff;
            if (High < FirstHigh || High > LastHigh || Low < FirstLow || Low > LastLow)
                return NoGlyph;
            return Encoding(14 + 2 * ((High - FirstHigh) * (LastLow - FirstLow + 1) + (Low - FirstLow)));
        };
        int Index = Glyph(Character);
        if (Index == NoGlyph)
            Index = Glyph(Encoding(12));
        return Index == NoGlyph ? 0 : Width(Index);
    }

private:
    static constexpr int NoGlyph = 0xffff;

    // bdftopcf writes the metrics compressed when they fit in bytes, as a strike's do: five bytes
    // to a glyph, each offset by 0x80, the width the third.
    int Width(int Glyph) const { return File.Byte(Metrics + 6 + 5 * Glyph + 2) - 0x80; }

    TPcfFile File;
    qsizetype Metrics = 0, Encodings = 0;
    bool EncodingsBigEndian = false;
};

} // namespace

QFont SansSerifFont(int PixelHeight, bool Bold)
{
    static const QString Family = LoadStrikes();

    const TStrike &Strike = StrikeFor(PixelHeight, Bold);
    QFont Font(Family);
    Font.setPixelSize(Strike.Pixels);
    Font.setBold(Bold);
    // A strike holds every character the windows draw, so no text needs another font's glyphs.
    // Without that fallback Qt makes one font engine per strike for every script; with it, one for
    // the Cyrillic texts and another for the rest, since the cut strikes lack the accented letters
    // fontconfig asks of an English font (À, Ç, È, ...) and Qt shares an engine between scripts
    // only for a font it takes to cover English: each engine costs a fontconfig match.
    Font.setStyleStrategy(QFont::NoFontMerging);
    return Font;
}

int SansSerifTextWidth(const QString &Text, int PixelHeight, bool Bold)
{
    const QByteArray File = StrikeBytes(StrikeFor(PixelHeight, Bold));
    const TStrikeWidths Widths(File);
    int Width = 0;
    for (const QChar Character : Text)
        Width += Widths.Advance(Character.unicode());
    return Width;
}
