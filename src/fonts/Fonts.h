// The font every window uses where the original used "MS Sans Serif".
#pragma once

#include <QFont>

// The stand-in for "MS Sans Serif" at a character height given in pixels at 96 dpi, as the window
// layout states it (11 px for the 8-point window font). The font is set by pixel size, so the
// display's DPI setting cannot change it, and comes from the program's own resources, so the
// machine's fonts cannot either. Needs the application object: the first call loads the font.
QFont SansSerifFont(int PixelHeight, bool Bold);
