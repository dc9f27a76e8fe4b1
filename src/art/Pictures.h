// Every picture the game shows, each a 16-colour image. The program holds them as they were drawn
// (Drawings.h) when it was built, so that none is drawn pixel by pixel at start-up.
#pragma once

#include <QImage>

#include <span>

// 64 × 64, standard 16-colour palette.
QImage TokenAPicture();
QImage TokenBPicture();
QImage TokenCPicture();
QImage TokenDPicture();
QImage PortalPicture();
QImage CentrePicture();

// 32 × 16: the normal frame at x 0–15, the disabled frame at x 16–31; olive background.
QImage LeftGlyph();
QImage RightGlyph();
QImage UpGlyph();
QImage DownGlyph();
QImage PadGlyph();
QImage ExitGlyph();
QImage NewGameGlyph();
QImage RulesGlyph();
QImage AuthorsGlyph();

// 36 × 18: the check mark of the OK buttons, normal and disabled frame.
QImage OkGlyph();

// 32 × 32 program icon.
QImage MAINICON();

struct TNamedPicture {
    const char *Name; // the function's name
    QImage (*Draw)();
};
// Every picture above, for the tools and tests that go through them all.
std::span<const TNamedPicture> AllPictures();
