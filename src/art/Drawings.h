// The pictures drawn from the geometry of their strokes and circles and from character grids, each
// as the function of the same name in Pictures.h gives it. store-pictures writes them into the
// program when it is built; test_stored_pictures holds what it stored to them, pixel by pixel.
#pragma once

#include "Pictures.h"

namespace Drawn {

QImage TokenAPicture();
QImage TokenBPicture();
QImage TokenCPicture();
QImage TokenDPicture();
QImage PortalPicture();
QImage CentrePicture();

QImage LeftGlyph();
QImage RightGlyph();
QImage UpGlyph();
QImage DownGlyph();
QImage PadGlyph();
QImage ExitGlyph();
QImage NewGameGlyph();
QImage RulesGlyph();
QImage AuthorsGlyph();

QImage OkGlyph();

QImage MAINICON();

// In the order of AllPictures().
std::span<const TNamedPicture> AllPictures();

} // namespace Drawn
