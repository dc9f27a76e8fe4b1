// The stand-in for "MS Sans Serif": Cronyx Helvetica bitmap strikes shipped as Qt resources.
#include "Fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>

#include <cmath>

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

// Returns the family as "Family [foundry]". The strikes call themselves "Helvetica", a name that
// fontconfig gives as an alias to Nimbus Sans and that other Helvetica fonts on the machine share;
// naming the foundry keeps Qt on ours.
QString LoadStrikes()
{
    QString Family;
    for (const TStrike &Each : Strikes) {
        // An uncompressed resource hands over the program's own bytes; the font database keeps
        // them by reference rather than reading a copy.
        const QResource File(QString::fromLatin1(Each.File));
        const int Id = QFontDatabase::addApplicationFontFromData(File.uncompressedData());
        if (Id >= 0)
            Family = QFontDatabase::applicationFontFamilies(Id).value(0);
    }
    return Family + QStringLiteral(" [cronyx]");
}

} // namespace

QFont SansSerifFont(int PixelHeight, bool Bold)
{
    static const QString Family = LoadStrikes();

    // The point size at 96 dpi, expressed in pixels of a 100-dpi strike.
    const double Wanted = PixelHeight * 100.0 / 96.0;
    const TStrike *Nearest = nullptr;
    for (const TStrike &Each : Strikes) {
        if (Each.Bold != Bold)
            continue;
        if (!Nearest || std::abs(Each.Pixels - Wanted) < std::abs(Nearest->Pixels - Wanted))
            Nearest = &Each;
    }

    QFont Font(Family);
    Font.setPixelSize(Nearest->Pixels);
    Font.setBold(Bold);
    // A strike holds every character the windows draw, so no text needs another font's glyphs.
    // Without that fallback Qt makes one font engine per strike for every script; with it, one for
    // the Cyrillic texts and another for the rest, since the cut strikes lack the accented letters
    // fontconfig asks of an English font (À, Ç, È, ...) and Qt shares an engine between scripts
    // only for a font it takes to cover English: each engine costs a fontconfig match.
    Font.setStyleStrategy(QFont::NoFontMerging);
    return Font;
}
