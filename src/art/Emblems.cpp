// The 64 × 64 board pictures and the program icon, computed from the geometry of their strokes and circles.
#include "Drawings.h"
#include "Palette.h"

#include <cmath>
#include <numbers>
#include <span>

namespace {

// Rings are 4 pixels wide around the pixel (31, 31), measured to pixel centres.
struct TRing {
    double Inner, Outer;
};
constexpr TRing InnerRing{9.5, 13.5};
constexpr TRing MiddleRing{19.5, 23.5};
constexpr TRing OuterRing{29.5, 33.5};

// A stroke of an emblem: a bar (inclusive pixel rectangle) or an arc of a ring running clockwise from
// From to To degrees, 0° straight up and 90° to the right.
struct TStroke {
    bool IsArc;
    int Left, Right, Top, Bottom;
    TRing OnRing;
    double From, To;
};

constexpr TStroke Bar(int Left, int Right, int Top, int Bottom)
{
    return {false, Left, Right, Top, Bottom, {}, 0, 0};
}

constexpr TStroke Arc(TRing OnRing, double From, double To)
{
    return {true, 0, 0, 0, 0, OnRing, From, To};
}

using TStrokes = std::span<const TStroke>;

// Every emblem starts from the same dot, 7 pixels wide and 8 tall, row by row.
constexpr TStroke Dot[] = {
    Bar(30, 32, 28, 28), Bar(29, 33, 29, 29), Bar(28, 34, 30, 30), Bar(28, 34, 31, 31),
    Bar(28, 34, 32, 32), Bar(28, 34, 33, 33), Bar(29, 33, 34, 34), Bar(30, 32, 35, 35),
};

// Strokes in order outward from the dot.
constexpr TStroke SpiralA[] = {
    Bar(28, 31, 32, 44),     Arc(InnerRing, 180, 90), Bar(41, 54, 30, 32), Arc(MiddleRing, 90, 0),
    Bar(29, 31, 0, 11),      Arc(OuterRing, 0, 270),
};

// The upper right quarter of the middle ring becomes the square corner of the first three bars.
constexpr TStroke SquareB[] = {
    Bar(31, 54, 31, 33),     Bar(52, 54, 8, 33),      Bar(31, 54, 8, 11),  Arc(MiddleRing, 180, 0),
    Bar(29, 31, 41, 54),     Arc(InnerRing, 180, 90), Bar(41, 44, 31, 63), Arc(OuterRing, 157, 270),
};

// Two hooks half a turn apart, joined through the dot.
constexpr TStroke DoubleSpiralC[] = {
    Bar(31, 33, 18, 29),     Arc(InnerRing, 0, 75),    Bar(40, 63, 26, 28), Arc(OuterRing, 0, 85),
    Bar(29, 31, 0, 11),      Arc(MiddleRing, 270, 0),  Bar(8, 31, 30, 32),  Bar(31, 54, 31, 33),
    Arc(MiddleRing, 90, 180), Bar(31, 33, 51, 63),     Arc(OuterRing, 180, 260), Bar(0, 23, 35, 37),
    Arc(InnerRing, 180, 250), Bar(29, 31, 33, 44),
};

constexpr TStroke HookD[] = {
    Bar(18, 28, 30, 32),     Arc(InnerRing, 270, 180), Bar(31, 33, 41, 63), Arc(MiddleRing, 180, 270),
    Bar(0, 11, 30, 32),      Arc(OuterRing, 270, 180),
};

// Angle of (X, Y) seen from the emblem's centre, clockwise from straight up, in [0, 360).
double Bearing(double X, double Y)
{
    const double Degrees = std::atan2(X - 31, 31 - Y) * 180 / std::numbers::pi;
    return Degrees < 0 ? Degrees + 360 : Degrees;
}

// Whether the pixel (X, Y) of a picture Shrink times smaller than 64 × 64 lies on the stroke.
// Bars keep every pixel they touch, so a 3-pixel bar stays 2 pixels thick at half size; rings are
// tested at the centre of the pixel's block, so their 4-pixel width halves to 2.
bool Covers(const TStroke &S, int X, int Y, int Shrink)
{
    if (!S.IsArc)
        return X >= S.Left / Shrink && X <= S.Right / Shrink && Y >= S.Top / Shrink && Y <= S.Bottom / Shrink;
    const double CentreX = X * Shrink + (Shrink - 1) / 2.0;
    const double CentreY = Y * Shrink + (Shrink - 1) / 2.0;
    const double Distance = std::hypot(CentreX - 31, CentreY - 31);
    if (Distance < S.OnRing.Inner || Distance > S.OnRing.Outer)
        return false;
    // Both ends belong to the arc; the small allowance keeps pixels exactly on an axis from falling
    // out through rounding of the angle.
    const double Allowance = 1e-9;
    const double Span = std::fmod(S.To - S.From + 360, 360);
    const double Swept = std::fmod(Bearing(CentreX, CentreY) - S.From + 360, 360);
    return Swept <= Span + Allowance || Swept >= 360 - Allowance;
}

void DrawEmblem(QImage &Picture, TStrokes Figure, TColour Ink, int Shrink)
{
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            for (TStrokes Part : {TStrokes(Dot), Figure})
                for (const TStroke &S : Part)
                    if (Covers(S, X, Y, Shrink))
                        SetPixel(Picture, X, Y, Ink);
}

// The corner pixels carry the colour a bitmap button treats as see-through; nothing else has it.
QImage TokenPicture(TColour Background, TColour Ink, TColour Key, TStrokes Figure)
{
    QImage Picture = BlankPicture(64, 64, TPalette::Standard, Background);
    DrawEmblem(Picture, Figure, Ink, 1);
    for (int Y : {0, 63})
        for (int X : {0, 63})
            SetPixel(Picture, X, Y, Key);
    return Picture;
}

// Circles are given by the inclusive pixel box of their outer edge; a pixel is inside when its centre is.
void Disc(QImage &Picture, int Low, int High, TColour C)
{
    const double Centre = (Low + High) / 2.0;
    const double Radius = (High - Low + 1) / 2.0;
    for (int Y = Low; Y <= High; ++Y)
        for (int X = Low; X <= High; ++X)
            if (std::hypot(X - Centre, Y - Centre) <= Radius)
                SetPixel(Picture, X, Y, C);
}

} // namespace

namespace Drawn {

QImage TokenAPicture()
{
    return TokenPicture(TColour::Maroon, TColour::Red, TColour::Silver, SpiralA);
}

QImage TokenBPicture()
{
    return TokenPicture(TColour::Green, TColour::Lime, TColour::Grey, SquareB);
}

QImage TokenCPicture()
{
    return TokenPicture(TColour::Olive, TColour::Yellow, TColour::Silver, DoubleSpiralC);
}

QImage TokenDPicture()
{
    return TokenPicture(TColour::Navy, TColour::Blue, TColour::Silver, HookD);
}

QImage CentrePicture()
{
    QImage Centre = TokenCPicture();
    for (int Y = 0; Y < Centre.height(); ++Y)
        for (int X = 0; X < Centre.width(); ++X) {
            const TColour C = PixelColour(Centre, X, Y);
            SetPixel(Centre, X, Y, C == TColour::Olive ? TColour::Grey : C == TColour::Yellow ? TColour::Silver : C);
        }
    return Centre;
}

QImage PortalPicture()
{
    // Back to front; each line is a disc covered by the next one inside it. The outer two circles are
    // centred between pixels, the inner ones on the pixel (31, 31).
    QImage Portal = BlankPicture(64, 64, TPalette::Standard, TColour::Grey);
    Disc(Portal, 0, 63, TColour::Black);
    Disc(Portal, 1, 62, TColour::Silver);
    Disc(Portal, 9, 54, TColour::Black);
    Disc(Portal, 11, 52, TColour::Grey);
    Disc(Portal, 19, 43, TColour::Black);
    Disc(Portal, 21, 41, TColour::Silver);
    Disc(Portal, 29, 33, TColour::Black);
    return Portal;
}

QImage MAINICON()
{
    QImage Picture = BlankPicture(32, 32, TPalette::Standard, TColour::Navy);
    DrawEmblem(Picture, DoubleSpiralC, TColour::Yellow, 2);
    return Picture;
}

} // namespace Drawn
