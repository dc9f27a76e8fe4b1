// The one table of colour values and the two palettes built from it.
#include "Palette.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

constexpr std::array<QRgb, int(Colour::Count)> Values = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF, 0x7F7F7F, 0xBFBFBF,
};

constexpr std::array<Colour, 16> StandardEntries = {
    Colour::Black, Colour::Maroon, Colour::Green,   Colour::Olive, Colour::Navy, Colour::Purple,
    Colour::Teal,  Colour::Silver, Colour::Grey,    Colour::Red,   Colour::Lime, Colour::Yellow,
    Colour::Blue,  Colour::Fuchsia, Colour::Aqua,   Colour::White,
};

constexpr std::array<Colour, 16> GlyphEntries = {
    Colour::Black, Colour::Maroon,   Colour::Green,     Colour::Olive, Colour::Navy, Colour::Purple,
    Colour::Teal,  Colour::DarkGrey, Colour::LightGrey, Colour::Red,   Colour::Lime, Colour::Yellow,
    Colour::Blue,  Colour::Fuchsia,  Colour::Aqua,      Colour::White,
};

QRgb Opaque(Colour C)
{
    return 0xFF000000 | Values[int(C)];
}

int IndexOf(const QImage &Picture, Colour C)
{
    const int Index = int(Picture.colorTable().indexOf(Opaque(C)));
    assert(Index >= 0 && "colour outside the picture's palette");
    return Index;
}

} // namespace

QImage BlankPicture(int Width, int Height, Palette Kind, Colour Background)
{
    QImage Picture(Width, Height, QImage::Format_Indexed8);
    QList<QRgb> Table;
    for (Colour C : Kind == Palette::Glyph ? GlyphEntries : StandardEntries)
        Table.append(Opaque(C));
    Picture.setColorTable(Table);
    Picture.fill(uint(IndexOf(Picture, Background)));
    return Picture;
}

void SetPixel(QImage &Picture, int X, int Y, Colour C)
{
    Picture.setPixel(X, Y, uint(IndexOf(Picture, C)));
}

Colour PixelColour(const QImage &Picture, int X, int Y)
{
    const QRgb Value = Picture.pixel(X, Y) & 0xFFFFFF;
    return Colour(std::find(Values.begin(), Values.end(), Value) - Values.begin());
}

bool IsLight(Colour C)
{
    return qGray(Values[int(C)]) >= 128;
}
