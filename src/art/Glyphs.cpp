// The small button glyphs, drawn as character grids, and the embossed outlines of their disabled frames.
#include "Drawings.h"
#include "Palette.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <functional>
#include <span>
#include <utility>

namespace {

// One character per pixel.
constexpr std::pair<char, TColour> Legend[] = {
    {'.', TColour::Olive}, // the background, see-through on a button
    {'#', TColour::Black},  {'w', TColour::White}, {'l', TColour::LightGrey}, {'d', TColour::DarkGrey},
    {'r', TColour::Red},    {'m', TColour::Maroon}, {'y', TColour::Yellow},   {'a', TColour::Aqua},
    {'b', TColour::Blue},   {'n', TColour::Navy},  {'g', TColour::Green},
};

using TGrid = std::span<const char *const>;

QImage FromGrid(TGrid Rows)
{
    const int Width = int(std::strlen(Rows[0]));
    QImage Frame = BlankPicture(Width, int(Rows.size()), TPalette::Glyph, TColour::Olive);
    for (int Y = 0; Y < Frame.height(); ++Y) {
        assert(int(std::strlen(Rows[Y])) == Width);
        for (int X = 0; X < Width; ++X) {
            const auto *Entry = std::find_if(std::begin(Legend), std::end(Legend),
                                             [&](const auto &E) { return E.first == Rows[Y][X]; });
            assert(Entry != std::end(Legend));
            SetPixel(Frame, X, Y, Entry->second);
        }
    }
    return Frame;
}

// A light arrowhead above the spine and a dark one below, lit from the upper left.
constexpr const char *LeftRows[] = {
    "..............bb",
    "............bbb.",
    "..........bbbbb.",
    "........bbbbbb..",
    "......bbbbbbb...",
    "....bbbbbbbbb...",
    "..bbbbbbbbbb....",
    "rrrrrrrrrrrrrrrr",
    ".dnnnnnnnnnn....",
    "...dnnnnnnnnn...",
    ".....dnnnnnnnd..",
    ".......dnnnnnn..",
    ".........dnnnnn.",
    "...........dnnnd",
    ".............dnn",
    "................",
};

// A knob lit from the upper left: outline, shaded rim, and rings around a red centre.
constexpr const char *PadRows[] = {
    ".....#####......",
    "...##wwwww##....",
    "..#ww#####ll#...",
    ".#ww#rwrwr#ll#..",
    ".#w#rw###wr#l#..",
    "#w#rw#rrr#wr#d#.",
    "#w#w#rrrrr#w#d#.",
    "#w#r#rrrrm#r#d#.",
    "#l#w#rrrmm#w#d#.",
    "#l#rw#rmm#wr#d#.",
    ".#l#rw###wr#d#..",
    ".#ll#rwrwr#dd#..",
    "..#ll#####dd#...",
    "...##ddddd##....",
    ".....#####......",
    "................",
};

// An open door: the leaf swung in against the left of the frame, the lit doorway beside it.
constexpr const char *ExitRows[] = {
    "..###########...",
    "..#maa#yyyyy#...",
    "..#mam#yyyyy#...",
    "..#mmm#yyyyy#...",
    "..#mmm#yyyyy#...",
    "..#mmm##yyyy#...",
    "..#mmm#yyyyy#...",
    "..#mmm#yyyyy#...",
    "..#mmm#yyyyy#...",
    "..#mmm#yyyyy#...",
    "..#mmm#yyyyy#...",
    "..#mmm#yyyyy#...",
    "..#mmmyyyyyy#...",
    "..#mmyyyyyyy#...",
    "..#myyyyyyyy#...",
    "..###########...",
};

// A circular arrow turning clockwise, its head at the upper right, around an exclamation mark.
constexpr const char *NewGameRows[] = {
    ".....rrrrr......",
    "...rrrrrrrrr..r.",
    "..rrr.d#d.rrrrr.",
    ".rrr..###..rrrr.",
    ".rr...###..rrrr.",
    "rr....###.rrrrr.",
    "rr...m###m......",
    "rr....###.......",
    "rr.....#.....rr.",
    "rr...........rr.",
    ".rr...d#d...rr..",
    ".rrr..###..rrr..",
    "..rrr.d#d.rrr...",
    "...rrrrrrrrr....",
    ".....rrrrr......",
    "................",
};

// A question mark on a disc dithered from white and yellow.
constexpr const char *RulesRows[] = {
    ".....wywyw......",
    "...ywywywywy....",
    "..ywyrrrrrywy...",
    ".ywyrrrrrrrywy..",
    ".wywrrdwyrrwyw..",
    "wywyddwywrrywyw.",
    "ywywywywrrrwywy.",
    "wywywywrrrdywyw.",
    "ywywywdrrwywywy.",
    "wywywywrrywywyw.",
    ".wywywyrrwywyw..",
    ".ywywywywywywy..",
    "..ywywyrrwywy...",
    "...ywywrrywy....",
    ".....wyrdw......",
    "................",
};

// A hand holding a pen over a written sheet with a folded corner.
constexpr const char *AuthorsRows[] = {
    "......######....",
    "...r..#wwww##...",
    "....y.#w##w#w#..",
    ".....##wwww#ww#.",
    "......ywwww#####",
    "...#####wwwwwww#",
    "..#wyw#wyww###w#",
    "a#wywyw#w#wwwww#",
    "a#ywywyw#wywwww#",
    "a#wywywyw#w#w###",
    "a#ywyw####wwwww#",
    "a#wywywyw#w#####",
    "a##wywy##wwwwww#",
    "..#####w######w#",
    "......#wwwwwwww#",
    "......##########",
};

// The check mark of the OK buttons, in frames of 18 × 18.
constexpr const char *OkRows[] = {
    "..................",
    "..................",
    "..................",
    "..............gg..",
    ".............ggg..",
    "............ggg...",
    "...........ggg....",
    "..........ggg.....",
    "...gg....ggg......",
    "..gggg..ggg.......",
    "...gggggggg.......",
    "....gggggg........",
    ".....gggg.........",
    "......gg..........",
    "..................",
    "..................",
    "..................",
    "..................",
};

// A pixel is on a contour where the figure meets the background or where a dark colour meets a light
// one; the outline alone, without fill, is what a disabled button shows.
bool OnContour(const QImage &Frame, int X, int Y)
{
    const TColour C = PixelColour(Frame, X, Y);
    if (C == TColour::Olive)
        return false;
    for (auto [DX, DY] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int NX = X + DX, NY = Y + DY;
        const bool Outside = NX < 0 || NY < 0 || NX >= Frame.width() || NY >= Frame.height();
        const TColour N = Outside ? TColour::Olive : PixelColour(Frame, NX, NY);
        if (N == TColour::Olive || (!IsLight(C) && IsLight(N)))
            return true;
    }
    return false;
}

// The contours in dark grey, each with its white highlight one pixel below and to the right.
QImage Embossed(const QImage &Normal)
{
    QImage Frame = BlankPicture(Normal.width(), Normal.height(), TPalette::Glyph, TColour::Olive);
    for (int Y = 0; Y < Normal.height(); ++Y)
        for (int X = 0; X < Normal.width(); ++X)
            if (OnContour(Normal, X, Y) && Frame.valid(X + 1, Y + 1))
                SetPixel(Frame, X + 1, Y + 1, TColour::White);
    for (int Y = 0; Y < Normal.height(); ++Y)
        for (int X = 0; X < Normal.width(); ++X)
            if (OnContour(Normal, X, Y))
                SetPixel(Frame, X, Y, TColour::DarkGrey);
    return Frame;
}

// The normal frame beside its disabled frame.
QImage TwoFrames(const QImage &Normal)
{
    const QImage Disabled = Embossed(Normal);
    const int Width = Normal.width();
    QImage Glyph = BlankPicture(2 * Width, Normal.height(), TPalette::Glyph, TColour::Olive);
    for (int Y = 0; Y < Normal.height(); ++Y)
        for (int X = 0; X < Width; ++X) {
            Glyph.setPixel(X, Y, uint(Normal.pixelIndex(X, Y)));
            Glyph.setPixel(Width + X, Y, uint(Disabled.pixelIndex(X, Y)));
        }
    return Glyph;
}

// The frame whose pixel (X, Y) is Source's pixel at From(X, Y), background where that is off Source.
QImage Remapped(const QImage &Source, const std::function<QPoint(int, int)> &From)
{
    QImage Frame = BlankPicture(Source.width(), Source.height(), TPalette::Glyph, TColour::Olive);
    for (int Y = 0; Y < Frame.height(); ++Y)
        for (int X = 0; X < Frame.width(); ++X)
            if (const QPoint P = From(X, Y); Source.valid(P))
                Frame.setPixel(X, Y, uint(Source.pixelIndex(P)));
    return Frame;
}

constexpr int Last = 15;

QImage LeftFrame()
{
    return FromGrid(LeftRows);
}

// A quarter turn anticlockwise: the tip goes to the bottom, the light half to the left.
QImage DownFrame()
{
    return Remapped(LeftFrame(), [](int X, int Y) { return QPoint(Last - Y, X); });
}

} // namespace

namespace Drawn {

QImage LeftGlyph()
{
    return TwoFrames(LeftFrame());
}

QImage RightGlyph()
{
    return TwoFrames(Remapped(LeftFrame(), [](int X, int Y) { return QPoint(Last - X, Y); }));
}

QImage DownGlyph()
{
    return TwoFrames(DownFrame());
}

// Flipped from the down arrow, and one pixel to the right so the light half still faces left.
QImage UpGlyph()
{
    return TwoFrames(Remapped(DownFrame(), [](int X, int Y) { return QPoint(X - 1, Last - Y); }));
}

QImage PadGlyph()
{
    return TwoFrames(FromGrid(PadRows));
}

QImage ExitGlyph()
{
    return TwoFrames(FromGrid(ExitRows));
}

QImage NewGameGlyph()
{
    return TwoFrames(FromGrid(NewGameRows));
}

QImage RulesGlyph()
{
    return TwoFrames(FromGrid(RulesRows));
}

QImage AuthorsGlyph()
{
    return TwoFrames(FromGrid(AuthorsRows));
}

QImage OkGlyph()
{
    return TwoFrames(FromGrid(OkRows));
}

} // namespace Drawn
