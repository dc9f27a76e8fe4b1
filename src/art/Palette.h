// The colours of every picture, the two 16-colour palettes they are stored in, and pixel access by colour.
#pragma once

#include <QImage>

enum class Colour {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
    DarkGrey,
    LightGrey,
    Count
};

// The 64 × 64 pictures and the icon use the standard palette; the button glyphs use a variant with
// dark and light grey in the two slots where the standard one has silver and grey.
enum class Palette { Standard, Glyph };

// A Width × Height indexed picture in the given palette, every pixel Background.
QImage BlankPicture(int Width, int Height, Palette Kind, Colour Background);

// Pixel access by colour; the colour must be one of the picture's palette.
void SetPixel(QImage &Picture, int X, int Y, Colour C);
Colour PixelColour(const QImage &Picture, int X, int Y);

// Light colours are the ones an embossed outline treats as the bright side of an edge.
bool IsLight(Colour C);
