// Measures candidate stand-ins for "MS Sans Serif" against the text widths the windows were laid out for.
//
// Usage: font-fit        (draws offscreen; needs the candidates' Debian font packages installed)
//
// For each candidate it prints every Rules-window text at the window's bold 11 px font and the two
// game-window labels at bold 13 px, rendered width against stored width, and for texts followed by a
// picture on their line the room left before it. A summary table closes the output.
#include "DrawnText.h"
#include "Fonts.h"
#include "PuzRulUnit1.h"
#include "PuzUnit1.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace {

const int RulesPixels = 11;
const int LabelPixels = 13;

// A bitmap font is measured at the strike chosen for each height; a scalable one at the height itself.
struct TCandidate {
    const char *Title;
    QStringList Files;     // loaded for this candidate only, so strikes of one family never mix
    QString Family;        // empty: the family the files report
    int Stretch = 100;
    int RulesStrike = RulesPixels;
    int LabelStrike = LabelPixels;
};

const QString Cronyx100 = QStringLiteral("/usr/share/fonts/X11/100dpi/");
const QString Cronyx75 = QStringLiteral("/usr/share/fonts/X11/75dpi/");

const std::vector<TCandidate> Candidates = {
    {"Cronyx Helvetica Bold, 100 dpi strikes 11/14 px (xfonts-cronyx-100dpi)",
     {Cronyx100 + "crox1hb_c.pcf.gz", Cronyx100 + "crox2hb_c.pcf.gz"}, {}, 100, 11, 14},
    {"Cronyx Helvetica Bold, 75 dpi strikes 12/14 px (xfonts-cronyx-75dpi)",
     {Cronyx75 + "crox3hb_c.pcf.gz", Cronyx75 + "crox4hb_c.pcf.gz"}, {}, 100, 12, 14},
    {"Cronyx Helvetica Bold, 75 dpi strikes 10/12 px (xfonts-cronyx-75dpi)",
     {Cronyx75 + "crox2hb_c.pcf.gz", Cronyx75 + "crox3hb_c.pcf.gz"}, {}, 100, 10, 12},
    {"Liberation Sans Bold (fonts-liberation2)", {}, "Liberation Sans"},
    {"Liberation Sans Bold, stretch 113", {}, "Liberation Sans", 113},
    {"DejaVu Sans Bold (fonts-dejavu-core)", {}, "DejaVu Sans"},
    {"DejaVu Sans Bold, stretch 95", {}, "DejaVu Sans", 95},
    {"Nimbus Sans Bold (fonts-urw-base35)", {}, "Nimbus Sans"},
    {"Nimbus Sans Bold, stretch 112", {}, "Nimbus Sans", 112},
};

struct TFit {
    double SumRatio = 0;
    double MinRatio = std::numeric_limits<double>::max();
    double MaxRatio = 0;
    int WorstOverrun = std::numeric_limits<int>::min();   // rendered minus stored width, in pixels
    int TightestRoom = std::numeric_limits<int>::max();   // pixels left before a following picture
    int LabelEnds[2] = {};
};

QFont MakeFont(const QString &Family, int Pixels, int Stretch)
{
    QFont Font(Family);
    Font.setPixelSize(Pixels);
    Font.setBold(true);
    Font.setStretch(Stretch);
    return Font;
}

void Describe(const QFont &Font, int AskedPixels)
{
    const QFontInfo Info(Font);
    std::printf("  %d px asked: drawn with %s %s %d px%s\n", AskedPixels, qPrintable(Info.family()),
                qPrintable(Info.styleName()), Info.pixelSize(), Info.bold() ? "" : " (NOT BOLD)");
}

TFit Measure(const QFont &RulesFont, const QFont &LabelFont)
{
    TFit Result;
    Describe(RulesFont, RulesPixels);
    Describe(LabelFont, LabelPixels);
    int RenderedSum = 0;
    int StoredSum = 0;
    for (const TRulePart &Item : RuleParts) {
        if (!Item.Text)
            continue;
        const int Width = Item.Bounds.width();
        const int End = DrawnEnd(RulesFont, QString::fromUtf16(Item.Words));
        const double Ratio = double(End) / Width;
        RenderedSum += End;
        StoredSum += Width;
        Result.MinRatio = std::min(Result.MinRatio, Ratio);
        Result.MaxRatio = std::max(Result.MaxRatio, Ratio);
        Result.WorstOverrun = std::max(Result.WorstOverrun, End - Width);
        std::printf("  %-13s stored %3d  rendered %3d  %+3d", Item.Name, Width, End, End - Width);
        if (const int PictureLeft = NextOnLine(Item)) {
            const int Room = PictureLeft - (Item.Bounds.left() + End);
            Result.TightestRoom = std::min(Result.TightestRoom, Room);
            std::printf("  room before picture %+d%s", Room, Room < 0 ? "  RUNS INTO IT" : "");
        }
        std::printf("\n");
    }
    Result.SumRatio = double(RenderedSum) / StoredSum;
    for (int I = 0; I < 2; ++I) {
        const TDisplayLabel &Item = DisplayLabels[I];
        Result.LabelEnds[I] = DrawnEnd(LabelFont, QString::fromUtf16(Item.Caption));
        std::printf("  %-13s stored %3d  rendered %3d  %+3d  height %d of %d\n", Item.Name,
                    Item.Bounds.width(), Result.LabelEnds[I], Result.LabelEnds[I] - Item.Bounds.width(),
                    QFontMetrics(LabelFont).height(), Item.Bounds.height());
    }
    return Result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);

    std::vector<std::pair<QString, TFit>> Table;
    for (const TCandidate &Each : Candidates) {
        std::printf("%s\n", Each.Title);
        std::vector<int> Loaded;
        QString Family = Each.Family;
        bool Missing = false;
        for (const QString &File : Each.Files) {
            const int Id = QFontDatabase::addApplicationFont(File);
            if (Id < 0) {
                std::printf("  cannot load %s: is its package installed?\n", qPrintable(File));
                Missing = true;
                continue;
            }
            Loaded.push_back(Id);
            Family = QFontDatabase::applicationFontFamilies(Id).value(0);
        }
        // Qt names a family that several foundries supply "Family [foundry]".
        const QString Resolved = QFontInfo(MakeFont(Family, RulesPixels, 100)).family();
        if (!Missing && Resolved != Family && !Resolved.startsWith(Family + QStringLiteral(" ["))) {
            std::printf("  %s is not installed\n", qPrintable(Family));
            Missing = true;
        }
        if (!Missing)
            Table.emplace_back(QString::fromUtf8(Each.Title),
                               Measure(MakeFont(Family, Each.RulesStrike, Each.Stretch),
                                       MakeFont(Family, Each.LabelStrike, Each.Stretch)));
        // Unloading keeps one candidate's strikes from standing in for another's of the same family.
        for (const int Id : Loaded)
            QFontDatabase::removeApplicationFont(Id);
        std::printf("\n");
    }

    std::printf("SansSerifFont, as the program ships it\n");
    Table.emplace_back(QStringLiteral("SansSerifFont (shipped)"),
                       Measure(SansSerifFont(RulesPixels, true), SansSerifFont(LabelPixels, true)));

    std::printf("\n%-72s %6s %13s %8s %6s %8s\n", "font", "ratio", "min-max", "overrun", "room",
                "labels");
    for (const auto &[Title, Result] : Table)
        std::printf("%-72s %6.3f %6.3f-%6.3f %+8d %+6d %4d %3d\n", qPrintable(Title), Result.SumRatio,
                    Result.MinRatio, Result.MaxRatio, Result.WorstOverrun, Result.TightestRoom,
                    Result.LabelEnds[0], Result.LabelEnds[1]);
    return 0;
}
