// Which pixels of a window are drawn in which system colour, and reference pictures recoloured by role.
#include "SystemColours.h"

#include "Controls.h"
#include "GraphicControls.h"
#include "MachineTime.h"
#include "TBitBtn.h"
#include "WindowGrabs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMetaEnum>
#include <QTest>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Traces each pixel of a window back to the palette group and role that drew it, and uses this to
// predict the window's look in another palette. A window is drawn once in DistinctPalette;
// DistinctRoleOf then maps each grabbed colour back through a table built from the same formula.
// RoleFaults checks that map against the reference picture, and Recoloured applies it to a target
// palette. CompareRecoloured runs both on files kept on disk, with the palette passed as text
// through WritePalette and ReadPalette.
struct TRoleValue {
    QPalette::ColorRole Role;
    QRgb Colour;
};

// Qt 6.4, 6.8 and 6.11 alike, read from QApplication::palette() offscreen with no platform theme.
constexpr TRoleValue ReferenceValues[] = {
    {QPalette::WindowText, 0x000000},  {QPalette::Button, 0xefefef},          {QPalette::Light, 0xffffff},
    {QPalette::Midlight, 0xcacaca},    {QPalette::Dark, 0x9f9f9f},            {QPalette::Mid, 0xb8b8b8},
    {QPalette::Text, 0x000000},        {QPalette::BrightText, 0xffffff},      {QPalette::ButtonText, 0x000000},
    {QPalette::Base, 0xffffff},        {QPalette::Window, 0xefefef},          {QPalette::Shadow, 0x767676},
    {QPalette::Highlight, 0x308cc6},   {QPalette::HighlightedText, 0xffffff}, {QPalette::Link, 0x0000ff},
    {QPalette::LinkVisited, 0xff00ff}, {QPalette::AlternateBase, 0xf7f7f7},  {QPalette::ToolTipBase, 0xffffdc},
    {QPalette::ToolTipText, 0x000000},
};
// A role added to SystemColourRoles needs its reference value in the table above too, or the build
// stops here.
static_assert(std::size(ReferenceValues) == std::size(SystemColourRoles));

// Sets the alpha to 255, as qRgb does, so that colours compare and look up alike whether or not
// they came with an alpha.
QRgb Opaque(QRgb Colour) { return 0xFF000000 | Colour; }

// The colours step apart along red and blue with a green that none of the pictures' colours, Qt's
// greys or its highlight has.
QRgb DistinctColour(int Group, int Role)
{
    // Numbers the 19 roles of three groups 0 to 56. Inactive Button is 1 * 19 + 1 = 20, giving red
    // 100 and blue 130; the last, 56, gives red 244 and blue 58. Red stays within a byte only up
    // to index 58, so a longer list of roles or groups needs smaller steps.
    const int Index = Group * int(std::size(SystemColourRoles)) + Role;
    return qRgb(20 + 4 * Index, 93, 170 - 2 * Index);
}

// The inverse of DistinctColour, built on first use and shared by later lookups. It works only
// while no two indices share a colour.
const QHash<QRgb, TSystemColour> &DistinctRoles()
{
    static const QHash<QRgb, TSystemColour> Roles = [] {
        QHash<QRgb, TSystemColour> Table;
        for (int Group = 0; Group < int(std::size(SystemColourGroups)); ++Group)
            for (int Role = 0; Role < int(std::size(SystemColourRoles)); ++Role)
                Table.insert(DistinctColour(Group, Role), {SystemColourGroups[Group], SystemColourRoles[Role]});
        return Table;
    }();
    return Roles;
}

} // namespace

QPalette ReferencePalette()
{
    // Only the active and inactive groups are set; the disabled group keeps what a
    // default-constructed QPalette holds.
    QPalette Palette;
    for (const TRoleValue &Value : ReferenceValues)
        for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive})
            Palette.setColor(Group, Value.Role, QColor(Value.Colour));
    return Palette;
}

QPalette DistinctPalette()
{
    QPalette Palette;
    for (int Group = 0; Group < int(std::size(SystemColourGroups)); ++Group)
        for (int Role = 0; Role < int(std::size(SystemColourRoles)); ++Role)
            Palette.setColor(SystemColourGroups[Group], SystemColourRoles[Role], QColor(DistinctColour(Group, Role)));
    return Palette;
}

std::optional<TSystemColour> DistinctRoleOf(QRgb Colour)
{
    const auto Found = DistinctRoles().constFind(Opaque(Colour));
    return Found == DistinctRoles().cend() ? std::nullopt : std::optional(*Found);
}

QImage Recoloured(const QImage &Reference, const QImage &RoleGrab, const QPalette &Target)
{
    // Works on a converted copy, which leaves Reference as it was. RoleGrab must be at least as
    // large, since it is read at the same coordinates. A role pixel of red 24, green 93, blue 168
    // is index 1, active Button, and takes Target's active Button colour.
    QImage Result = Reference.convertToFormat(QImage::Format_RGB32);
    for (int Y = 0; Y < Result.height(); ++Y)
        for (int X = 0; X < Result.width(); ++X)
            if (const auto Drawn = DistinctRoleOf(RoleGrab.pixel(X, Y)))
                Result.setPixel(X, Y, Target.color(Drawn->Group, Drawn->Role).rgb());
    return Result;
}

QList<QPoint> RoleFaults(const QImage &Reference, const QImage &RoleGrab, QPalette::ColorGroup Group,
                         const QRegion &FixedParts, const QRegion &Masked)
{
    const QPalette Drawn = ReferencePalette();
    QList<QPoint> Faults;
    for (int Y = 0; Y < Reference.height(); ++Y)
        for (int X = 0; X < Reference.width(); ++X) {
            const QPoint At(X, Y);
            if (Masked.contains(At))
                continue;
            const QRgb Shown = Opaque(Reference.pixel(X, Y));
            const auto Role = DistinctRoleOf(RoleGrab.pixel(X, Y));
            // A pixel in a system colour must come from the expected group, and its role's
            // reference colour must be the one shown. Button and Window are both 0xefefef there,
            // so either explains such a pixel. A pixel in no system colour must equal the
            // reference and lie in a fixed part.
            const bool Told = Role ? Role->Group == Group && Drawn.color(Group, Role->Role).rgb() == Shown
                                   : Opaque(RoleGrab.pixel(X, Y)) == Shown && FixedParts.contains(At);
            if (!Told)
                Faults.append(At);
        }
    return Faults;
}

QRegion FixedColourParts(const QWidget &Window)
{
    QRegion Fixed;
    for (const QObject *Control : ControlsOf(Window)) {
        if (qobject_cast<const TImage *>(Control) || qobject_cast<const TShape *>(Control)) {
            Fixed += BoundsOf(*Control);
        } else if (const auto *Button = qobject_cast<const TBitBtn *>(Control)) {
            // GlyphBounds is in the button's own coordinates: it is clipped to the button first,
            // then moved by the button's position to match the other regions.
            Fixed += Button->GlyphBounds().intersected(Button->rect()).translated(Button->pos());
        } else if (const auto *Edit = qobject_cast<const TEdit *>(Control); Edit && Edit->testAttribute(Qt::WA_SetPalette)) {
            // Its sunken border is the system's colours; the text margins keep clear of it.
            Fixed += Edit->rect().marginsRemoved(Edit->textMargins()).translated(Edit->pos());
        }
    }
    return Fixed;
}

bool UsePalette(const QPalette &Palette)
{
    QApplication::setPalette(Palette);
    return WaitForApplicationPalette();
}

bool WaitForApplicationPalette()
{
    // Runs the event loop while it polls, which lets pending palette changes arrive. Widgets other
    // than TBitBtn pass at once, and a timeout returns false.
    return QTest::qWaitFor([] {
        const QWidgetList Widgets = QApplication::allWidgets();
        return std::all_of(Widgets.cbegin(), Widgets.cend(), [](const QWidget *Widget) {
            // A platform theme may give buttons a palette of their class's own.
            return !qobject_cast<const TBitBtn *>(Widget) || Widget->palette() == QApplication::palette(Widget);
        });
    }, MachineTime(5000));
}

namespace {

// The enum key names serve as the words of the palette file, so writer and reader cannot drift
// apart.
const QMetaEnum GroupNames = QMetaEnum::fromType<QPalette::ColorGroup>();
const QMetaEnum RoleNames = QMetaEnum::fromType<QPalette::ColorRole>();

} // namespace

bool WritePalette(const QPalette &Palette, const QString &File)
{
    QFile Written(File);
    if (!Written.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream Lines(&Written);
    for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole Role : SystemColourRoles)
            Lines << GroupNames.valueToKey(Group) << ' ' << RoleNames.valueToKey(Role) << ' '
                  << Palette.color(Group, Role).name() << '\n';
    // The stream holds text back in a buffer; flushing before the error check lets a failed write
    // show in the result.
    Lines.flush();
    return Written.error() == QFile::NoError;
}

std::optional<QPalette> ReadPalette(const QString &File)
{
    QFile Read(File);
    if (!Read.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // Groups and roles that the file does not name, such as the disabled group WritePalette leaves
    // out, keep this default palette's colours.
    QPalette Palette;
    QTextStream Lines(&Read);
    QString Line;
    while (Lines.readLineInto(&Line)) {
        // "Active Button #efefef" gives the three words needed. Any other count, a blank line's
        // zero included, leaves both flags false and rejects the whole file.
        const QStringList Words = Line.split(u' ', Qt::SkipEmptyParts);
        bool GroupKnown = false, RoleKnown = false;
        const int Group = Words.size() == 3 ? GroupNames.keyToValue(Words[0].toLatin1(), &GroupKnown) : -1;
        const int Role = Words.size() == 3 ? RoleNames.keyToValue(Words[1].toLatin1(), &RoleKnown) : -1;
        const QColor Colour = Words.size() == 3 ? QColor::fromString(Words[2]) : QColor();
        if (!GroupKnown || !RoleKnown || !Colour.isValid())
            return std::nullopt;
        Palette.setColor(QPalette::ColorGroup(Group), QPalette::ColorRole(Role), Colour);
    }
    return Palette;
}

TRecolouredComparison CompareRecoloured(const QString &ReferenceFolder, const QString &GrabFolder, const QString &Name)
{
    TRecolouredComparison Result;
    const QString ReferenceFile = QDir(ReferenceFolder).filePath(Name + u".png"_s);
    const QString GrabFile = QDir(GrabFolder).filePath(Name + u".png"_s);
    const QString RolesFile = QDir(GrabFolder).filePath(Name + QLatin1String(ProbeGrab::RolesSuffix) + u".png"_s);
    const QString PaletteFile = QDir(GrabFolder).filePath(QLatin1String(ProbeGrab::PaletteFile));
    const QImage Reference = GrabOf(ReferenceFile);
    const QImage Grab = GrabOf(GrabFile);
    const QImage Roles = GrabOf(RolesFile);
    const std::optional<QPalette> Palette = ReadPalette(PaletteFile);
    // A picture of another size counts as unread too, because the loops below read all three at
    // the same coordinates.
    for (const auto &[Picture, File] : {std::pair(&Reference, &ReferenceFile), {&Grab, &GrabFile}, {&Roles, &RolesFile}})
        if (Picture->isNull() || Picture->size() != Reference.size())
            Result.Unread = *File;
    if (!Palette)
        Result.Unread = PaletteFile;
    if (!Result.Unread.isEmpty())
        return Result;

    // The masked and fixed regions are read from files beside the grab; a missing one gives an
    // empty region, so nothing is masked or no fixed part is allowed.
    const QRegion Masked = MaskedPartOf(GrabFile);
    Result.Untold = RoleFaults(Reference, Roles, QPalette::Active, FixedPartsOf(GrabFile), Masked);
    // Adds one for each pixel found in a system colour, masked ones included. Passed does not look
    // at this count.
    for (int Y = 0; Y < Roles.height(); ++Y)
        for (int X = 0; X < Roles.width(); ++X)
            Result.Recoloured += DistinctRoleOf(Roles.pixel(X, Y)).has_value();
    Result.Differing = DifferingPixels(Grab, Recoloured(Reference, Roles, *Palette), Masked);
    return Result;
}
