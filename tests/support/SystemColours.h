// Test helper: which pixels of a window are drawn in which system colour, and a reference picture
// recoloured by role into another palette, for comparing windows drawn under any palette with the
// pictures kept in tests/references.
#pragma once

#include <QImage>
#include <QList>
#include <QPalette>
#include <QRegion>
#include <QString>

#include <optional>

class QWidget;

// The roles a window can be drawn in: every role but NoRole, the translucent placeholder text and
// the accent (which Qt 6.6 added and which defaults to the highlight).
inline constexpr QPalette::ColorRole SystemColourRoles[] = {
    QPalette::WindowText, QPalette::Button,     QPalette::Light,           QPalette::Midlight,
    QPalette::Dark,       QPalette::Mid,        QPalette::Text,            QPalette::BrightText,
    QPalette::ButtonText, QPalette::Base,       QPalette::Window,          QPalette::Shadow,
    QPalette::Highlight,  QPalette::HighlightedText, QPalette::Link,       QPalette::LinkVisited,
    QPalette::AlternateBase, QPalette::ToolTipBase, QPalette::ToolTipText,
};
inline constexpr QPalette::ColorGroup SystemColourGroups[] = {QPalette::Active, QPalette::Inactive,
                                                              QPalette::Disabled};

// Qt's own palette where no platform theme gives one, which the reference pictures were drawn in:
// the active and inactive groups alike.
QPalette ReferencePalette();

// A palette in which every role of every group has a colour of its own, none of which a reference
// picture has: a window drawn in it shows in each pixel which role, and which group, drew it.
QPalette DistinctPalette();

struct TSystemColour {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};
// The group and role whose colour in DistinctPalette is Colour, if any.
std::optional<TSystemColour> DistinctRoleOf(QRgb Colour);

// Reference recoloured into Target, as the window must look drawn in Target: each pixel that
// RoleGrab (the same window in the same state, drawn in DistinctPalette) shows in a system colour
// takes Target's colour for that group and role; every other pixel keeps the reference's colour.
QImage Recoloured(const QImage &Reference, const QImage &RoleGrab, const QPalette &Target);

// The pixels at which RoleGrab does not tell Reference's roles truly, Masked left out: a pixel in
// another group's colour than Group; a pixel in a role whose colour in ReferencePalette is not the
// reference's; a pixel in no system colour that differs from the reference; or one outside
// FixedParts, where the window draws only in system colours. A control that paints a system colour
// with a fixed value, or keeps an old drawing, shows here.
QList<QPoint> RoleFaults(const QImage &Reference, const QImage &RoleGrab, QPalette::ColorGroup Group,
                         const QRegion &FixedParts, const QRegion &Masked);

// Where Window draws colours of its own, which no palette changes, in its client area: the pictures,
// the board's squares, the buttons' glyphs, and the inside of each windowed control given a palette
// of its own (the clock and move displays).
QRegion FixedColourParts(const QWidget &Window);

// Sets the application palette while the windows exist and waits until it has reached every
// button, hidden windows' too: a change reaches the controls through the event loop.
bool UsePalette(const QPalette &Palette);
// Waits until the application palette as it stands (or its buttons' class's) has reached every
// button.
bool WaitForApplicationPalette();

// The active and inactive groups' colours of every role, one "GROUP ROLE #rrggbb" a line.
bool WritePalette(const QPalette &Palette, const QString &File);
// A palette as WritePalette wrote it; nullopt for a missing file or a line that is none of those.
std::optional<QPalette> ReadPalette(const QString &File);

// One window grabbed by the grab probe (NAME.png and the files beside it in GrabFolder), active as
// the probe shows each, against its reference picture recoloured into the palette the probe drew
// it in.
struct TRecolouredComparison {
    QString Unread;          // a file that is missing or unreadable, if any
    int Recoloured = 0;      // pixels the reference draws in a system colour
    QList<QPoint> Untold;    // RoleFaults of its grab in distinct colours
    int Differing = 0;       // pixels of the grab unlike the recoloured reference
    bool Passed() const { return Unread.isEmpty() && Untold.isEmpty() && Differing == 0; }
};
TRecolouredComparison CompareRecoloured(const QString &ReferenceFolder, const QString &GrabFolder, const QString &Name);
