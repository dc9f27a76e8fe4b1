// The one table of colour values and the two palettes built from it.
#include "Palette.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

// Indexed by TColour, so the order must follow the enum. The values are all different, which lets
// PixelColour turn a value back into its colour.
constexpr std::array<QRgb, int(TColour::Count)> Values = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF, 0x7F7F7F, 0xBFBFBF,
};

constexpr std::array<TColour, 16> StandardEntries = {
    TColour::Black, TColour::Maroon, TColour::Green,   TColour::Olive, TColour::Navy, TColour::Purple,
    TColour::Teal,  TColour::Silver, TColour::Grey,    TColour::Red,   TColour::Lime, TColour::Yellow,
    TColour::Blue,  TColour::Fuchsia, TColour::Aqua,   TColour::White,
};

// Slot 7 is light in the standard palette but dark here, and slot 8 the reverse, so pixel indices
// cannot be carried from one palette to the other.
constexpr std::array<TColour, 16> GlyphEntries = {
    TColour::Black, TColour::Maroon,   TColour::Green,     TColour::Olive, TColour::Navy, TColour::Purple,
    TColour::Teal,  TColour::DarkGrey, TColour::LightGrey, TColour::Red,   TColour::Lime, TColour::Yellow,
    TColour::Blue,  TColour::Fuchsia,  TColour::Aqua,      TColour::White,
};

QRgb Opaque(TColour C)
{
    // The table holds no alpha; without it the colours would be fully transparent.
    return 0xFF000000 | Values[int(C)];
}

int IndexOf(const QImage &Picture, TColour C)
{
    const int Index = int(Picture.colorTable().indexOf(Opaque(C)));
    assert(Index >= 0 && "colour outside the picture's palette");
    return Index;
}

QList<QRgb> ColourTable(TPalette Kind)
{
    QList<QRgb> Table;
    for (TColour C : Kind == TPalette::Glyph ? GlyphEntries : StandardEntries)
        Table.append(Opaque(C));
    return Table;
}

} // namespace

QImage BlankPicture(int Width, int Height, TPalette Kind, TColour Background)
{
    QImage Picture(Width, Height, QImage::Format_Indexed8);
    Picture.setColorTable(ColourTable(Kind));
    // An indexed image is filled with a palette index, not a colour, so the colour table has to be
    // set first.
    Picture.fill(uint(IndexOf(Picture, Background)));
    return Picture;
}

// Rows follow one another without padding, as Width is also the bytes per line.
QImage StoredPicture(int Width, int Height, TPalette Kind, const unsigned char *Pixels)
{
    // Read in place; a copy is made only should a caller change its picture.
    QImage Picture(Pixels, Width, Height, Width, QImage::Format_Indexed8);
    Picture.setColorTable(ColourTable(Kind));
    return Picture;
}

void SetPixel(QImage &Picture, int X, int Y, TColour C)
{
    Picture.setPixel(X, Y, uint(IndexOf(Picture, C)));
}

TColour PixelColour(const QImage &Picture, int X, int Y)
{
    // Dropping the alpha makes the pixel comparable with Values; a value not found there comes
    // back as TColour::Count.
    const QRgb Value = Picture.pixel(X, Y) & 0xFFFFFF;
    return TColour(std::find(Values.begin(), Values.end(), Value) - Values.begin());
}

QColor ColourValue(TColour C)
{
    return QColor(Opaque(C));
}

bool IsLight(TColour C)
{
    // The threshold splits two near-equal greys: Grey (0x80) gives 128 and is light, DarkGrey
    // (0x7F) gives 127 and is dark.
    return qGray(Values[int(C)]) >= 128;
}
