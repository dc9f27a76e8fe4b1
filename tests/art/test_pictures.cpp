// The drawings of the pictures against the sizes, palettes, colours and geometry the game's artwork is defined by.
#include "Blit.h"
#include "Colours.h"
#include "Drawings.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

// Inside Drawn, so that each picture named below is its drawing.
namespace Drawn {
namespace {

using TDraw = QImage (*)();
using TColours = std::set<QRgb>;

constexpr QRgb Black = 0x000000, Maroon = 0x800000, Green = 0x008000, Olive = 0x808000, Navy = 0x000080,
               Silver = 0xC0C0C0, Grey = 0x808080, Red = 0xFF0000, Lime = 0x00FF00, Yellow = 0xFFFF00,
               Blue = 0x0000FF, Aqua = 0x00FFFF, White = 0xFFFFFF, DarkGrey = 0x7F7F7F,
               LightGrey = 0xBFBFBF;

const QList<QRgb> StandardPalette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                     0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                     0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
const QList<QRgb> GlyphPalette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                  0x008080, 0x7F7F7F, 0xBFBFBF, 0xFF0000, 0x00FF00, 0xFFFF00,
                                  0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

TColours ColoursIn(const QImage &Picture, QRect Area)
{
    TColours Found;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            Found.insert(ColourAt(Picture, X, Y));
    return Found;
}

struct TToken {
    const char *Name;
    TDraw Picture;
    QRgb Background, Ink, Key;
};

const TToken Tokens[] = {
    {"A", TokenAPicture, Maroon, Red, Silver},
    {"B", TokenBPicture, Green, Lime, Grey},
    {"C", TokenCPicture, Olive, Yellow, Silver},
    {"D", TokenDPicture, Navy, Blue, Silver},
};

struct TGlyph {
    const char *Name;
    TDraw Picture;
    int Frame; // side of one square frame
    TColours Figure;
};

const TGlyph Glyphs[] = {
    {"Left", LeftGlyph, 16, {Blue, Navy, Red, DarkGrey}},
    {"Right", RightGlyph, 16, {Blue, Navy, Red, DarkGrey}},
    {"Up", UpGlyph, 16, {Blue, Navy, Red, DarkGrey}},
    {"Down", DownGlyph, 16, {Blue, Navy, Red, DarkGrey}},
    {"Pad", PadGlyph, 16, {Black, White, LightGrey, DarkGrey, Red, Maroon}},
    {"Exit", ExitGlyph, 16, {Black, Yellow, Maroon, Aqua}},
    {"NewGame", NewGameGlyph, 16, {Red, Black, DarkGrey, Maroon}},
    {"Rules", RulesGlyph, 16, {White, Yellow, Red, DarkGrey}},
    {"Authors", AuthorsGlyph, 16, {Black, White, Yellow, Red, Aqua}},
    {"Ok", OkGlyph, 18, {Green}},
};

// The pixel nearest to the point at Radius from the emblems' centre (31, 31), Degrees clockwise from up.
QPoint Polar(double Degrees, double Radius)
{
    const double Angle = Degrees * std::numbers::pi / 180;
    return {int(std::lround(31 + Radius * std::sin(Angle))), int(std::lround(31 - Radius * std::cos(Angle)))};
}

// Radii in the middle of each 4-pixel ring, and in the middle of the gaps either side of it.
constexpr double Inner = 11.5, Middle = 21.5, Outer = 30.5;

struct TRingSample {
    double Degrees, Radius;
    bool OnFigure;
};

struct TPixelSample {
    int X, Y;
    bool OnFigure;
};

} // namespace

class TPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void EveryPictureHasItsSizeAndPalette()
    {
        // By kind, told by the name: the board pictures, the icon, the button glyphs (two frames
        // side by side) and the OK button's glyph.
        const struct {
            const char *Name;
            QSize Size;
            const QList<QRgb> &Palette;
        } Kinds[] = {
            {"Picture", {64, 64}, StandardPalette},
            {"MAINICON", {32, 32}, StandardPalette},
            {"OkGlyph", {36, 18}, GlyphPalette},
            {"Glyph", {32, 16}, GlyphPalette},
        };
        for (const TNamedPicture &Named : AllPictures()) {
            const QString Name = QString::fromLatin1(Named.Name);
            const auto Kind = std::find_if(std::begin(Kinds), std::end(Kinds),
                                           [&](const auto &K) { return Name.endsWith(QLatin1String(K.Name)); });
            QVERIFY2(Kind != std::end(Kinds), Named.Name);
            const QImage Picture = Named.Draw();
            QVERIFY2(Picture.format() == QImage::Format_Indexed8, Named.Name);
            QCOMPARE(Picture.size(), Kind->Size);
            QList<QRgb> Table;
            for (QRgb Entry : Picture.colorTable()) {
                QVERIFY2(qAlpha(Entry) == 255, Named.Name);
                Table.append(Entry & 0xFFFFFF);
            }
            QVERIFY2(Table == Kind->Palette, Named.Name);
        }
    }

    void EachPictureUsesExactlyItsColours()
    {
        struct TCase {
            const char *Name;
            TDraw Picture;
            TColours Expected;
        };
        const TCase Cases[] = {
            {"TokenA", TokenAPicture, {Maroon, Red, Silver}},    {"TokenB", TokenBPicture, {Green, Lime, Grey}},
            {"TokenC", TokenCPicture, {Olive, Yellow, Silver}},  {"TokenD", TokenDPicture, {Navy, Blue, Silver}},
            {"Portal", PortalPicture, {Grey, Silver, Black}},    {"Centre", CentrePicture, {Grey, Silver}},
            {"MAINICON", MAINICON, {Navy, Yellow}},
        };
        for (const TCase &C : Cases) {
            const QImage Picture = C.Picture();
            QVERIFY2(ColoursIn(Picture, Picture.rect()) == C.Expected, C.Name);
        }
        for (const TGlyph &G : Glyphs) {
            const QImage Picture = G.Picture();
            TColours Normal = G.Figure;
            Normal.insert(Olive);
            QVERIFY2(ColoursIn(Picture, QRect(0, 0, G.Frame, G.Frame)) == Normal, G.Name);
            const TColours Disabled{Olive, DarkGrey, White};
            QVERIFY2(ColoursIn(Picture, QRect(G.Frame, 0, G.Frame, G.Frame)) == Disabled, G.Name);
        }
    }

    // A button makes the colour of a frame's bottom-left pixel see-through.
    void OnlyTheKeyColourIsSeeThrough()
    {
        for (const TToken &T : Tokens) {
            const QImage Picture = T.Picture();
            QCOMPARE(ColourAt(Picture, 0, 63), T.Key);
            int KeyPixels = 0;
            for (int Y = 0; Y < 64; ++Y)
                for (int X = 0; X < 64; ++X)
                    KeyPixels += ColourAt(Picture, X, Y) == T.Key;
            QVERIFY2(KeyPixels == 4, T.Name);
            for (QPoint Corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
                QVERIFY2(ColourAt(Picture, Corner.x(), Corner.y()) == T.Key, T.Name);

            const QImage Shown = TransparentFrame(Picture, 1);
            int SeeThrough = 0;
            for (int Y = 0; Y < 64; ++Y)
                for (int X = 0; X < 64; ++X)
                    SeeThrough += qAlpha(Shown.pixel(X, Y)) == 0;
            QVERIFY2(SeeThrough == 4, T.Name);
        }
        for (const TGlyph &G : Glyphs) {
            const QImage Picture = G.Picture();
            for (int Frame : {0, 1}) {
                QVERIFY2(ColourAt(Picture, Frame * G.Frame, G.Frame - 1) == Olive, G.Name);
                const QImage Shown = TransparentFrame(Picture, 2, Frame);
                for (int Y = 0; Y < G.Frame; ++Y)
                    for (int X = 0; X < G.Frame; ++X) {
                        const bool IsOlive = ColourAt(Picture, Frame * G.Frame + X, Y) == Olive;
                        QVERIFY2((qAlpha(Shown.pixel(X, Y)) == 0) == IsOlive, G.Name);
                    }
            }
        }
    }

    void TheDotIsSevenWideAndEightTall()
    {
        // Token D is the one whose bars leave the dot's outline free, except the bar on the left of
        // rows 30 to 32.
        const QImage Picture = TokenDPicture();
        const int Left[] = {30, 29, 28, 28, 28, 28, 29, 30};
        for (int Row = 28; Row <= 35; ++Row) {
            const int L = Left[Row - 28], R = 62 - L;
            for (int X = L; X <= R; ++X)
                QCOMPARE(ColourAt(Picture, X, Row), Blue);
            QCOMPARE(ColourAt(Picture, R + 1, Row), Navy);
            if (Row < 30 || Row > 32)
                QCOMPARE(ColourAt(Picture, L - 1, Row), Navy);
        }
        for (int X = 28; X <= 34; ++X) {
            QCOMPARE(ColourAt(Picture, X, 27), Navy);
            QCOMPARE(ColourAt(Picture, X, 36), Navy);
        }
    }

    void RingsAndArcEndsLieWhereTheEmblemsPutThem()
    {
        struct TCase {
            const TToken &Of;
            std::vector<TRingSample> Samples;
        };
        const TCase Cases[] = {
            {Tokens[0],
             {
                 // Inner arc 180°→90°: everything but the lower right quarter; the bar from the dot
                 // joins its start, the bar to the middle ring its end.
                 {200, Inner, true}, {315, Inner, true}, {45, Inner, true}, {135, Inner, false},
                 {100, Inner, false}, {170, Inner, false},
                 // Middle arc 90°→0°: everything but the upper right quarter.
                 {135, Middle, true}, {225, Middle, true}, {315, Middle, true}, {45, Middle, false},
                 {95, Middle, true}, {85, Middle, false}, {5, Middle, false},
                 // Outer arc 0°→270°.
                 {5, Outer, true}, {45, Outer, true}, {135, Outer, true}, {265, Outer, true},
                 {315, Outer, false}, {275, Outer, false}, {355, Outer, false},
                 // Gaps between the rings.
                 {45, 7, false}, {135, 16.5, false}, {225, 16.5, false}, {315, 26.5, false},
             }},
            {Tokens[1],
             {
                 // Middle arc 180°→0° only on the left; the square corner replaces its upper right.
                 {225, Middle, true}, {315, Middle, true}, {135, Middle, false}, {175, Middle, false},
                 {45, 16.5, false},
                 // Inner arc 180°→90°, outer arc 157°→270°.
                 {270, Inner, true}, {135, Inner, false}, {160, Outer, true}, {225, Outer, true},
                 {150, Outer, false}, {280, Outer, false}, {20, Outer, false},
             }},
            {Tokens[2],
             {
                 // Inner arcs 0°→75° and 180°→250°.
                 {40, Inner, true}, {70, Inner, true}, {80, Inner, false}, {135, Inner, false},
                 {215, Inner, true}, {245, Inner, true}, {255, Inner, false}, {315, Inner, false},
                 // Middle arcs 270°→0° and 90°→180°.
                 {315, Middle, true}, {135, Middle, true}, {45, Middle, false}, {225, Middle, false},
                 // Outer arcs 0°→85° and 180°→260°.
                 {45, Outer, true}, {80, Outer, true}, {225, Outer, true}, {255, Outer, true},
                 {135, Outer, false}, {315, Outer, false}, {265, Outer, false},
             }},
            {Tokens[3],
             {
                 // Inner and outer arcs 270°→180°, middle arc 180°→270°.
                 {315, Inner, true}, {135, Inner, true}, {225, Inner, false}, {250, Inner, false},
                 {225, Middle, true}, {315, Middle, false}, {135, Middle, false}, {45, Middle, false},
                 {315, Outer, true}, {45, Outer, true}, {135, Outer, true}, {225, Outer, false},
                 {265, Outer, false}, {185, Outer, false},
             }},
        };
        for (const TCase &C : Cases) {
            const QImage Picture = C.Of.Picture();
            for (const TRingSample &S : C.Samples) {
                const QPoint P = Polar(S.Degrees, S.Radius);
                const QRgb Expected = S.OnFigure ? C.Of.Ink : C.Of.Background;
                QVERIFY2(ColourAt(Picture, P.x(), P.y()) == Expected,
                         qPrintable(QStringLiteral("token %1 at %2° radius %3 (%4, %5)")
                                        .arg(C.Of.Name).arg(S.Degrees).arg(S.Radius).arg(P.x()).arg(P.y())));
            }
        }
    }

    // On the picture's centre lines the outer ring keeps only 2 or 3 of its 4 pixels.
    void TheOuterRingRunsOffThePicture()
    {
        const QImage A = TokenAPicture(); // its outer arc 0°→270° crosses the right, bottom and left
        for (QPoint P : {QPoint(61, 31), QPoint(63, 31), QPoint(31, 61), QPoint(31, 63), QPoint(0, 31), QPoint(1, 31)})
            QCOMPARE(ColourAt(A, P.x(), P.y()), Red);
        for (QPoint P : {QPoint(60, 31), QPoint(31, 60), QPoint(2, 31)})
            QCOMPARE(ColourAt(A, P.x(), P.y()), Maroon);
        const QImage D = TokenDPicture(); // its outer arc 270°→180° crosses the top
        QCOMPARE(ColourAt(D, 31, 0), Blue);
        QCOMPARE(ColourAt(D, 31, 1), Blue);
        QCOMPARE(ColourAt(D, 31, 2), Navy);
    }

    void BarsAreTheirRectangles()
    {
        struct TCase {
            const TToken &Of;
            std::vector<TPixelSample> Samples;
        };
        const TCase Cases[] = {
            {Tokens[0],
             {{28, 38, true}, {31, 38, true}, {27, 38, false}, {32, 38, false}, // x 28–31 down
              {47, 30, true}, {47, 32, true}, {47, 29, false}, {47, 33, false}, // y 30–32 right
              {29, 5, true}, {31, 5, true}, {28, 5, false}, {32, 5, false}}},   // x 29–31 up
            {Tokens[1],
             {{45, 31, true}, {45, 33, true}, {45, 30, false}, {45, 34, false},  // y 31–33 right
              {52, 20, true}, {54, 20, true}, {51, 20, false}, {55, 20, false},  // x 52–54 up
              {40, 8, true}, {40, 11, true}, {40, 7, false}, {40, 12, false},    // y 8–11 left
              {54, 8, true}, {55, 8, false},                                     // the square corner
              {29, 47, true}, {31, 47, true}, {28, 47, false}, {32, 47, false},  // x 29–31 joining
              {41, 58, true}, {44, 58, true}, {40, 58, false}, {45, 58, false},  // x 41–44 down
              {41, 63, true}, {44, 63, true}}},
            {Tokens[2],
             {{31, 24, true}, {33, 24, true}, {30, 24, false}, {34, 24, false},  // x 31–33 up
              {50, 26, true}, {50, 28, true}, {50, 25, false}, {50, 29, false},  // y 26–28 right
              {63, 26, true}, {63, 28, true},
              {29, 5, true}, {31, 5, true}, {28, 5, false}, {32, 5, false},      // x 29–31 at the top
              {16, 30, true}, {16, 32, true}, {16, 29, false}, {16, 33, false},  // y 30–32 left
              {45, 31, true}, {45, 33, true}, {45, 30, false}, {45, 34, false},  // y 31–33 right
              {31, 58, true}, {33, 58, true}, {30, 58, false}, {34, 58, false},  // x 31–33 at the bottom
              {10, 35, true}, {10, 37, true}, {10, 34, false}, {10, 38, false},  // y 35–37 left
              {0, 35, true}, {0, 34, false},
              {29, 39, true}, {31, 39, true}, {28, 39, false}, {32, 39, false}}}, // x 29–31 down
            {Tokens[3],
             {{22, 30, true}, {22, 32, true}, {22, 29, false}, {22, 33, false},  // y 30–32 left
              {31, 58, true}, {33, 58, true}, {30, 58, false}, {34, 58, false},  // x 31–33 down
              {31, 63, true}, {33, 63, true}, {30, 63, false},
              {5, 30, true}, {5, 32, true}, {5, 29, false}, {5, 33, false}}},    // y 30–32 to the edge
        };
        for (const TCase &C : Cases) {
            const QImage Picture = C.Of.Picture();
            for (const TPixelSample &S : C.Samples)
                QVERIFY2(ColourAt(Picture, S.X, S.Y) == (S.OnFigure ? C.Of.Ink : C.Of.Background),
                         qPrintable(QStringLiteral("token %1 at (%2, %3)").arg(C.Of.Name).arg(S.X).arg(S.Y)));
        }
    }

    void TheCentreMarkIsTokenCInSilverOnGrey()
    {
        const QImage C = TokenCPicture(), Centre = CentrePicture();
        for (int Y = 0; Y < 64; ++Y)
            for (int X = 0; X < 64; ++X) {
                const QRgb Expected = ColourAt(C, X, Y) == Olive ? Grey : ColourAt(C, X, Y) == Yellow ? Silver : ColourAt(C, X, Y);
                QCOMPARE(ColourAt(Centre, X, Y), Expected);
            }
    }

    void ThePortalIsConcentricCircles()
    {
        const QImage Portal = PortalPicture();
        // Along row 31, from the left edge to the centre: outline, silver band, black line, grey band,
        // black line, silver disc, black dot.
        const QRgb Row31[] = {Black,  Silver, Silver, Silver, Silver, Silver, Silver, Silver,
                              Silver, Black,  Black,  Grey,   Grey,   Grey,   Grey,   Grey,
                              Grey,   Grey,   Grey,   Black,  Black,  Silver, Silver, Silver,
                              Silver, Silver, Silver, Silver, Silver, Black,  Black,  Black};
        for (int X = 0; X < 32; ++X)
            QVERIFY2(ColourAt(Portal, X, 31) == Row31[X], qPrintable(QString::number(X)));
        // Right of the centre the grey band is 9 pixels wide: the outer circles are centred on 31.5,
        // the inner ones on 31.
        const QRgb RightOfCentre[] = {Black, Black, Black, Silver, Silver, Silver, Silver, Silver,
                                      Silver, Silver, Silver, Black, Black, Grey, Grey, Grey,
                                      Grey, Grey, Grey, Grey, Grey, Grey, Black, Black,
                                      Silver, Silver, Silver, Silver, Silver, Silver, Silver, Silver,
                                      Black};
        for (int X = 31; X < 64; ++X)
            QVERIFY2(ColourAt(Portal, X, 31) == RightOfCentre[X - 31], qPrintable(QString::number(X)));
        // The dot is a 5 × 5 square less its corners; the picture's corners stay grey.
        QCOMPARE(ColourAt(Portal, 29, 29), Silver);
        QCOMPARE(ColourAt(Portal, 30, 29), Black);
        QCOMPARE(ColourAt(Portal, 29, 30), Black);
        for (QPoint Corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63), QPoint(5, 5)})
            QCOMPARE(ColourAt(Portal, Corner.x(), Corner.y()), Grey);
        // The four sides mirror each other about the middle between pixels 31 and 32 for the outer
        // circles: the outline touches every edge.
        for (int I = 0; I < 64; ++I) {
            QCOMPARE(ColourAt(Portal, 0, I) == Black, ColourAt(Portal, 63, I) == Black);
            QCOMPARE(ColourAt(Portal, I, 0) == Black, ColourAt(Portal, I, 63) == Black);
        }
        QCOMPARE(ColourAt(Portal, 31, 0), Black);
        QCOMPARE(ColourAt(Portal, 0, 31), Black);
    }

    void TheIconIsTokenCsEmblemAtHalfSize()
    {
        const QImage Icon = MAINICON();
        for (int X = 4; X <= 27; ++X) {
            QCOMPARE(ColourAt(Icon, X, 15), Yellow);
            QCOMPARE(ColourAt(Icon, X, 16), Yellow);
        }
        QCOMPARE(ColourAt(Icon, 3, 15), Navy);
        QCOMPARE(ColourAt(Icon, 28, 16), Navy);
        // Half of token C's picture, pixel for pixel where the big picture is plain on a whole block.
        const QImage C = TokenCPicture();
        for (int Y = 0; Y < 32; ++Y)
            for (int X = 0; X < 32; ++X) {
                const TColours Block = ColoursIn(C, QRect(2 * X, 2 * Y, 2, 2));
                if (Block == TColours{Olive})
                    QVERIFY2(ColourAt(Icon, X, Y) == Navy, qPrintable(QStringLiteral("%1, %2").arg(X).arg(Y)));
                if (Block == TColours{Yellow})
                    QVERIFY2(ColourAt(Icon, X, Y) == Yellow, qPrintable(QStringLiteral("%1, %2").arg(X).arg(Y)));
            }
    }

    void TheLeftArrowIsTheDartItIsDrawnAs()
    {
        const QImage Left = LeftGlyph();
        const int Blue0[] = {14, 12, 10, 8, 6, 4, 2}, Blue1[] = {15, 14, 14, 13, 12, 12, 11};
        for (int X = 0; X < 16; ++X) {
            QCOMPARE(ColourAt(Left, X, 7), Red);
            QCOMPARE(ColourAt(Left, X, 15), Olive);
        }
        for (int Row = 0; Row < 7; ++Row)
            for (int X = 0; X < 16; ++X) {
                const bool InWedge = X >= Blue0[Row] && X <= Blue1[Row];
                QCOMPARE(ColourAt(Left, X, Row), InWedge ? Blue : Olive);
                // The navy wedge mirrors the blue one about the spine, with dark grey before each row.
                const int Mirror = 14 - Row;
                const bool Shading = X == Blue0[Row] - 1 || (X == 13 && Mirror == 10) || (X == 15 && Mirror == 13);
                QCOMPARE(ColourAt(Left, X, Mirror), InWedge ? Navy : Shading ? DarkGrey : Olive);
            }
    }

    void TheOtherArrowsAreTheLeftOneTurned()
    {
        const QImage Left = LeftGlyph(), Right = RightGlyph(), Down = DownGlyph(), Up = UpGlyph();
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < 16; ++X) {
                QCOMPARE(ColourAt(Right, X, Y), ColourAt(Left, 15 - X, Y));
                // A quarter turn anticlockwise takes the left tip to the bottom and the top to the left.
                QCOMPARE(ColourAt(Down, X, Y), ColourAt(Left, 15 - Y, X));
                QCOMPARE(ColourAt(Up, X, Y), X == 0 ? Olive : ColourAt(Down, X - 1, 15 - Y));
            }
        QCOMPARE(ColourAt(Down, 7, 15), Red);
        QCOMPARE(ColourAt(Down, 2, 5), Blue);
        QCOMPARE(ColourAt(Up, 8, 0), Red);
        QCOMPARE(ColourAt(Up, 11, 10), Navy);
        QCOMPARE(ColourAt(Up, 4, 10), Blue);
    }

    void TheExitGlyphIsAnOpenDoor()
    {
        const QImage Exit = ExitGlyph();
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < 16; ++X) {
                const QString Where = QStringLiteral("(%1, %2)").arg(X).arg(Y);
                const int LeafRight = Y <= 12 ? 5 : 17 - Y; // 3 wide, then 2 and 1 on rows 13 and 14
                QRgb Expected = Olive;
                if (X < 2 || X > 12)
                    Expected = Olive;
                else if (X == 2 || X == 12 || Y == 0 || Y == 15)
                    Expected = Black;
                else if ((X == 4 && Y <= 2) || (X == 5 && Y == 1))
                    Expected = Aqua;
                else if (X <= LeafRight && Y <= 14)
                    Expected = Maroon;
                else if ((X == 6 && Y <= 11) || (X == 7 && Y == 5))
                    Expected = Black; // the leaf's edge and its knob
                else
                    Expected = Yellow;
                QVERIFY2(ColourAt(Exit, X, Y) == Expected, qPrintable(Where));
            }
    }

    void TheRoundGlyphsAreCircles()
    {
        auto Distance = [](int X, int Y) { return std::hypot(X - 7, Y - 7); };
        // The pad's outline and the new-game arrow's ring are circles about (7, 7), 15 pixels across.
        const QImage Pad = PadGlyph(), NewGame = NewGameGlyph(), Rules = RulesGlyph();
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < 16; ++X) {
                const QString Where = QStringLiteral("(%1, %2)").arg(X).arg(Y);
                const double D = Distance(X, Y);
                if (D > 7.5) {
                    QVERIFY2(ColourAt(Pad, X, Y) == Olive, qPrintable(Where));
                    QVERIFY2(ColourAt(Rules, X, Y) == Olive, qPrintable(Where));
                }
                if (D > 6.5 && D <= 7.5)
                    QVERIFY2(ColourAt(Pad, X, Y) == Black, qPrintable(Where));
                // The arrow's ring is 2 pixels wide and open on the right on rows 6 and 7.
                const bool Gap = X > 7 && (Y == 6 || Y == 7);
                if (D > 5.5 && D <= 7.5)
                    QVERIFY2(ColourAt(NewGame, X, Y) == (Gap ? Olive : Red), qPrintable(Where));
                // Its head: the right triangle (10, 5), (14, 5), (14, 1).
                if (Y <= 5 && Y >= 1 && X <= 14 && X + Y >= 15)
                    QVERIFY2(ColourAt(NewGame, X, Y) == Red, qPrintable(Where));
                // The question mark's disc is dithered white where x + y is odd and yellow where even.
                const QRgb R = ColourAt(Rules, X, Y);
                if (R == White || R == Yellow)
                    QVERIFY2((R == White) == ((X + Y) % 2 == 1), qPrintable(Where));
            }
        QCOMPARE(ColourAt(Pad, 7, 7), Red);
        for (int X = 6; X <= 8; ++X)
            QCOMPARE(ColourAt(NewGame, X, 4), Black); // the exclamation mark's bar
        for (int X = 0; X < 16; ++X)
            QVERIFY(ColourAt(Rules, X, 11) != Red); // between the question mark's hook and its dot
    }

    // The marks on the round glyphs, row by row: the question mark in red edged in dark grey, and
    // the exclamation mark in black with its dark grey and maroon touches.
    void TheQuestionAndExclamationMarksTakeTheirRows()
    {
        struct TExtent {
            int Left = 16, Right = -1;
            int Width() const { return Right - Left + 1; }
        };
        const auto MarkOn = [](const QImage &Glyph, int Y, const QSet<QRgb> &Ink) {
            TExtent Row;
            for (int X = 0; X < 16; ++X)
                if (Ink.contains(ColourAt(Glyph, X, Y))) {
                    Row.Left = std::min(Row.Left, X);
                    Row.Right = std::max(Row.Right, X);
                }
            return Row;
        };

        const QImage Rules = RulesGlyph();
        const QSet<QRgb> Question{Red, DarkGrey};
        TExtent Widest;
        for (int Y = 0; Y < 16; ++Y) {
            const QString Where = QStringLiteral("row %1").arg(Y);
            const TExtent Row = MarkOn(Rules, Y, Question);
            if (Y < 2 || Y == 11 || Y == 15) {
                QVERIFY2(Row.Width() <= 0, qPrintable(Where));
            } else if (Y <= 10) {
                // The hook: within x 4-10, as wide as that only on rows 3-6.
                QVERIFY2(Row.Left >= 4 && Row.Right <= 10, qPrintable(Where));
                if (Y >= 3 && Y <= 6) {
                    Widest.Left = std::min(Widest.Left, Row.Left);
                    Widest.Right = std::max(Widest.Right, Row.Right);
                } else {
                    QVERIFY2(Row.Width() < 7, qPrintable(Where));
                }
            } else {
                // The dot, around column 7.
                QVERIFY2(ColourAt(Rules, 7, Y) == Red, qPrintable(Where));
                QVERIFY2(Row.Left >= 6 && Row.Right <= 8, qPrintable(Where));
            }
        }
        QCOMPARE(Widest.Left, 4);
        QCOMPARE(Widest.Right, 10);
        for (int X = 4; X <= 10; ++X)
            QCOMPARE(ColourAt(Rules, X, 3), Red); // the top of the hook

        // The bar on columns 6-8 from row 2, the middle column alone on row 8; the dot a cross on
        // rows 10-12; dark grey at the corners of the bar's top and of the dot, maroon beside row 6.
        const QImage NewGame = NewGameGlyph();
        for (int Y = 2; Y <= 12; ++Y)
            for (int X = 5; X <= 9; ++X) {
                const QString Where = QStringLiteral("(%1, %2)").arg(X).arg(Y);
                const bool MiddleColumn = X == 7, Inside = X >= 6 && X <= 8;
                QRgb Expected = Olive;
                if (Y == 6 && (X == 5 || X == 9))
                    Expected = Maroon;
                else if (!Inside || Y == 9 || (Y == 8 && !MiddleColumn))
                    Expected = Olive;
                else if ((Y == 2 || Y == 10 || Y == 12) && !MiddleColumn)
                    Expected = DarkGrey;
                else
                    Expected = Black;
                QVERIFY2(ColourAt(NewGame, X, Y) == Expected, qPrintable(Where));
            }
    }

    void TheAuthorsGlyphHasItsPenCuffAndSheet()
    {
        const QImage Authors = AuthorsGlyph();
        QCOMPARE(ColourAt(Authors, 3, 1), Red);
        for (int Y = 0; Y < 16; ++Y)
            QCOMPARE(ColourAt(Authors, 0, Y), Y >= 7 && Y <= 12 ? Aqua : Olive);
        QCOMPARE(ColourAt(Authors, 6, 0), Black);
        QCOMPARE(ColourAt(Authors, 15, 15), Black);
        QCOMPARE(ColourAt(Authors, 15, 0), Olive); // the folded corner
        QCOMPARE(ColourAt(Authors, 14, 14), White);
    }

    // The disabled frame outlines the figure in dark grey, each contour lit by white below or to the
    // right, and fills nothing.
    void DisabledFramesAreEmbossedOutlines()
    {
        for (const TGlyph &G : Glyphs) {
            const QImage Picture = G.Picture();
            const int S = G.Frame;
            const QSet<QRgb> Light{White, Yellow, Aqua, LightGrey};
            auto Normal = [&](int X, int Y) {
                return X < 0 || Y < 0 || X >= S || Y >= S ? Olive : ColourAt(Picture, X, Y);
            };
            auto Disabled = [&](int X, int Y) { return ColourAt(Picture, S + X, Y); };
            for (int Y = 0; Y < S; ++Y)
                for (int X = 0; X < S; ++X) {
                    const QRgb Here = Normal(X, Y);
                    const QString Where = QStringLiteral("%1 at (%2, %3)").arg(G.Name).arg(X).arg(Y);
                    bool Edge = false, Solid = true;
                    for (int DY = -1; DY <= 1; ++DY)
                        for (int DX = -1; DX <= 1; ++DX) {
                            Edge |= (DX == 0 || DY == 0) && Normal(X + DX, Y + DY) == Olive;
                            Solid &= Normal(X + DX, Y + DY) == Here;
                        }
                    if (Here != Olive && Edge)
                        QVERIFY2(Disabled(X, Y) == DarkGrey, qPrintable(Where));
                    // Lines inside the figure show too, such as the question mark on its disc.
                    if (!Light.contains(Here) && Here != Olive && Light.contains(Normal(X + 1, Y)))
                        QVERIFY2(Disabled(X, Y) == DarkGrey, qPrintable(Where));
                    if (Disabled(X, Y) == DarkGrey) {
                        QVERIFY2(Here != Olive, qPrintable(Where));
                        QVERIFY2(!Solid, qPrintable(Where));
                        if (X + 1 < S && Y + 1 < S && Disabled(X + 1, Y + 1) != DarkGrey)
                            QVERIFY2(Disabled(X + 1, Y + 1) == White, qPrintable(Where));
                    }
                    if (Disabled(X, Y) == White)
                        QVERIFY2(X > 0 && Y > 0 && Disabled(X - 1, Y - 1) == DarkGrey, qPrintable(Where));
                }
        }
    }

    // The information windows show the tokens at 25 × 25 and 41 × 41.
    void ScaledCopiesKeepTheirFlatColours()
    {
        for (TDraw Picture : {TokenAPicture, TokenBPicture, TokenCPicture, TokenDPicture, PortalPicture, CentrePicture}) {
            const QImage Original = Picture();
            const TColours Allowed = ColoursIn(Original, Original.rect());
            for (int Side : {25, 41}) {
                const QImage Scaled = ScaledBySampling(Original, QSize(Side, Side));
                QCOMPARE(Scaled.size(), QSize(Side, Side));
                const TColours Found = ColoursIn(Scaled, Scaled.rect());
                QVERIFY(std::includes(Allowed.begin(), Allowed.end(), Found.begin(), Found.end()));
            }
        }
        // Whole-pixel enlargement, as for the desktop icons: every pixel becomes a k × k square.
        const QImage Icon = MAINICON();
        const QImage Large = ScaledBySampling(Icon, QSize(128, 128));
        for (int Y = 0; Y < 128; ++Y)
            for (int X = 0; X < 128; ++X)
                QCOMPARE(ColourAt(Large, X, Y), ColourAt(Icon, X / 4, Y / 4));
    }

    void PicturesAreTheSameOnEveryCall()
    {
        for (TDraw Picture : {TokenAPicture, PortalPicture, CentrePicture, UpGlyph, AuthorsGlyph, OkGlyph, MAINICON})
            QCOMPARE(Picture(), Picture());
    }
};

} // namespace Drawn

QTEST_APPLESS_MAIN(Drawn::TPicturesTest)
#include "test_pictures.moc"
