// The font every window uses where the original used "MS Sans Serif".
#pragma once

#include <QFont>

// The stand-in for "MS Sans Serif" at a character height given in pixels at 96 dpi, as the window
// layout states it (11 px for the 8-point window font). The font is set by pixel size, so the
// display's DPI setting cannot change it, and comes from the program's own resources, so the
// machine's fonts cannot either. Needs the application object: the first call loads the font.
QFont SansSerifFont(int PixelHeight, bool Bold);

// The width of Text in SansSerifFont(PixelHeight, Bold), as QFontMetrics::horizontalAdvance gives
// it, read from the strike's own character widths: a bitmap strike has no kerning, so a text is as
// wide as its characters' advances together. Measuring so loads no font engine, which costs a
// fontconfig match and FreeType's reading of the strike: a window measuring its texts before it
// is first shown spends nothing on their font until then.
int SansSerifTextWidth(const QString &Text, int PixelHeight, bool Bold);
