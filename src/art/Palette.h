// The colours of every picture and window, the two 16-colour palettes pictures are stored in, and
// pixel access by colour.
#pragma once

#include <QColor>
#include <QImage>

enum class TColour {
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
enum class TPalette { Standard, Glyph };

// A Width × Height indexed picture in the given palette, every pixel Background.
QImage BlankPicture(int Width, int Height, TPalette Kind, TColour Background);

// A Width × Height indexed picture in the given palette over stored pixels, one byte each, row by
// row; the pixels must outlive every copy of the picture.
QImage StoredPicture(int Width, int Height, TPalette Kind, const unsigned char *Pixels);

// Pixel access by colour; the colour must be one of the picture's palette.
void SetPixel(QImage &Picture, int X, int Y, TColour C);
TColour PixelColour(const QImage &Picture, int X, int Y);

// The colour for a window to paint with.
QColor ColourValue(TColour C);

// Light colours are the ones an embossed outline treats as the bright side of an edge.
bool IsLight(TColour C);
