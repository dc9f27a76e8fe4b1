// Test helper: the game, Rules and About windows grabbed by the grab probe, in a process of its own,
// and pictures compared pixel by pixel.
#pragma once

#include <QImage>
#include <QRegion>
#include <QString>

#include <array>

// The grabs the probe writes, each as NAME.png: the game window as it opens; the game window with
// its clock focused and part of its text selected, no token button focused; the Rules window; the
// About window.
namespace ProbeGrab {
inline constexpr char Game[] = "game";
inline constexpr char GameSelection[] = "game-selection";
inline constexpr char Rules[] = "rules";
inline constexpr char About[] = "about";
inline constexpr std::array All{Game, GameSelection, Rules, About};
} // namespace ProbeGrab

// Runs Probe (tests/windows/window_grab_probe), which writes every window's grab as NAME.png into
// Folder at device pixel ratio Factor: offscreen, or on the X desktop when QT_QPA_PLATFORM=xcb.
bool GrabWindowsAt(const QString &Probe, double Factor, const QString &Folder);

// A grab as 32-bit RGB, whatever format its file has.
QImage GrabOf(const QString &File);

// The part of grab NAME.png whose pixels change from run to run, as the probe wrote it beside the
// grab (NAME.masked, one "x y width height" a line, in device pixels): empty for a window that
// has none.
QRegion MaskedPartOf(const QString &GrabFile);

// How many pixels of two pictures of one size differ, those in Masked left out.
int DifferingPixels(const QImage &Left, const QImage &Right, const QRegion &Masked = {});
