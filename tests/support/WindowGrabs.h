// Test helper: the game, Rules and About windows grabbed by the grab probe, in a process of its own,
// and pictures compared pixel by pixel.
#pragma once

#include <QImage>
#include <QRegion>
#include <QString>

#include <array>

class QWidget;

// The grabs the probe writes, each as NAME.png: the game window as it opens; the game window with
// its clock focused and part of its text selected, no token button focused; the Rules window; the
// About window.
namespace ProbeGrab {
inline constexpr char Game[] = "game";
inline constexpr char GameSelection[] = "game-selection";
inline constexpr char Rules[] = "rules";
inline constexpr char About[] = "about";
inline constexpr std::array All{Game, GameSelection, Rules, About};
// Beside them: the palette they were drawn in, and each window drawn again in DistinctPalette as
// NAME-roles.png.
inline constexpr char PaletteFile[] = "palette";
inline constexpr char RolesSuffix[] = "-roles";
} // namespace ProbeGrab

// Runs Probe (tests/windows/window_grab_probe), which writes every window's grab as NAME.png into
// Folder at device pixel ratio Factor: offscreen, or on the X desktop when QT_QPA_PLATFORM=xcb.
bool GrabWindowsAt(const QString &Probe, double Factor, const QString &Folder);

// What Window shows, in device pixels. On X11 the server's own pixels, as the window last painted
// them or after a paint that reaches the screen at once, once two grabs a moment apart are alike
// (a window manager may still be placing a window that has just become active, and the server's
// pixels of a window caught in that are partly its background); a null image if they never
// settle. The offscreen platform's screen grab gives only the top-left logical size, so there the
// window is drawn afresh.
enum class TRepaint { First, AsPainted };
QImage SettledPicture(QWidget &Window, TRepaint Repaint);

// A grab as 32-bit RGB, whatever format its file has.
QImage GrabOf(const QString &File);

// The part of grab NAME.png whose pixels change from run to run, as the probe wrote it beside the
// grab (NAME.masked, one "x y width height" a line, in device pixels): empty for a window that
// has none.
QRegion MaskedPartOf(const QString &GrabFile);
// The parts of grab NAME.png the window draws in colours of its own, as the probe wrote them
// beside it (NAME.fixed, written as NAME.masked is).
QRegion FixedPartsOf(const QString &GrabFile);

// How many pixels of two pictures of one size differ, those in Masked left out.
int DifferingPixels(const QImage &Left, const QImage &Right, const QRegion &Masked = {});
