// Reading a grab of the game window's client area, pixel by pixel, against the pictures and the
// controls drawn for reference.
#include "GrabReading.h"

#include "Colours.h"
#include "GameLayout.h"
#include "MachineTime.h"
#include "ReferenceControls.h"

#include "Pictures.h"
#include "PuzUnit1.h"

#include <QApplication>

#include <array>

namespace {

// Converted once: the board is read many times a second.
const QImage &TokenPicture(std::uint8_t Id)
{
    static const std::array<QImage, 4> Pictures{Rgb(TokenAPicture()), Rgb(TokenBPicture()), Rgb(TokenCPicture()),
                                                Rgb(TokenDPicture())};
    return Pictures[Id - 1];
}

// Which token a square shows at rest, 0 for none. A token button shows its picture over the whole
// square, except where the picture has its key colour (its bottom-left pixel's); the focus frame's
// dots cover a few of the rest, so a few mismatches are allowed.
std::uint8_t TokenShown(const QImage &Square)
{
    for (std::uint8_t Id = 1; Id <= 4; ++Id) {
        const QImage &Picture = TokenPicture(Id);
        const QRgb Key = Picture.pixel(0, Picture.height() - 1);
        int Compared = 0, Same = 0;
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X)
                if (Picture.pixel(X, Y) != Key) {
                    ++Compared;
                    Same += Square.pixel(X, Y) == Picture.pixel(X, Y);
                }
        if (Same >= Compared * 95 / 100)
            return Id;
    }
    return 0;
}

// A square as the board shows it without a token: the portal or centre picture, or a grey or white
// fill inside a black one-pixel outline.
QImage BoardSquare(int Col, int Row)
{
    static const QImage Portal = Rgb(PortalPicture());
    static const QImage Centre = Rgb(CentrePicture());
    if (IsPortal(Col, Row))
        return Portal;
    if (TSquare{Col, Row} == CentreSquare)
        return Centre;
    QImage Square(64, 64, QImage::Format_RGB32);
    Square.fill(Qt::black);
    const QRgb Fill = (Col + Row) % 2 == 0 ? qRgb(128, 128, 128) : qRgb(255, 255, 255);
    for (int Y = 1; Y < 63; ++Y)
        for (int X = 1; X < 63; ++X)
            Square.setPixel(X, Y, Fill);
    return Square;
}

QString ClockText(int Seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(Seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(Seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString LayoutOnScreen(const QImage &Client)
{
    std::array<QStringList, 4> Places;
    QStringList Strays;
    for (int Row = 1; Row <= BoardSize; ++Row)
        for (int Col = 1; Col <= BoardSize; ++Col) {
            const QImage Square = Client.copy(SquareBounds(Col, Row));
            const QString Place = QStringLiteral("%1,%2").arg(Col).arg(Row);
            if (const std::uint8_t Id = TokenShown(Square))
                Places[Id - 1] << Place;
            else if (Square != BoardSquare(Col, Row))
                Strays << Place;
        }
    QStringList Words;
    for (std::uint8_t Id = 1; Id <= 4; ++Id)
        Words << QString(QLatin1Char(TokenLetter(Id))) + u'=' + (Places[Id - 1].isEmpty() ? QStringLiteral("?") : Places[Id - 1].join(u'+'));
    for (const QString &Stray : Strays)
        Words << QStringLiteral("stray=") + Stray;
    return Words.join(u' ');
}

QString LayoutOf(const TGame &Game)
{
    QStringList Words;
    for (const TToken &Token : Game.Tokens)
        Words << QStringLiteral("%1=%2,%3").arg(QLatin1Char(TokenLetter(Token.Id))).arg(Token.Col).arg(Token.Row);
    return Words.join(u' ');
}

bool DisplayShows(const QImage &Client, QRect Bounds, const QString &Text)
{
    return Client.copy(Bounds) == DisplayDrawn(Bounds.size(), Text);
}

int ClockSeconds(const QImage &Client)
{
    const QImage Shown = Client.copy(Layout::TimeEdit);
    for (int Seconds = 0; Seconds < 600; ++Seconds)
        if (Shown == DisplayDrawn(Layout::TimeEdit.size(), ClockText(Seconds)))
            return Seconds;
    return -1;
}

bool HasFocusFrame(const QImage &Client, QRect Button)
{
    return Client.pixel(Button.topLeft()) == QApplication::palette().color(QPalette::WindowText).rgb();
}

QStringList ColumnDifferences(const QImage &Client)
{
    QStringList Wrong;

    for (const TDisplayLabel &Label : DisplayLabels)
        if (Client.copy(Label.Bounds) != LabelDrawn(Label.Bounds, QString::fromUtf16(Label.Caption)))
            Wrong << QLatin1String(Label.Name);

    // The pad's centre lies over the one-pixel seams it shares with the arrows.
    const QRect PadCentre = ControlBounds("BitBtn2");
    for (const TWindowedControl &Button : WindowedControls) {
        const QRect Bounds = Button.Bounds;
        // The buttons right of the board; the displays are read below.
        if (!Button.Button || Bounds.left() <= SquareBounds(5, 5).right())
            continue;
        const QImage Expected = ButtonDrawn(Bounds.size(), Button.Glyph(), QString::fromUtf16(Button.Text));
        bool Same = true;
        for (int Y = 0; Y < Bounds.height(); ++Y)
            for (int X = 0; X < Bounds.width(); ++X) {
                const QPoint At = Bounds.topLeft() + QPoint(X, Y);
                if (Bounds != PadCentre && PadCentre.contains(At))
                    continue;
                Same = Same && Client.pixel(At) == Expected.pixel(X, Y);
            }
        if (!Same)
            Wrong << QLatin1String(Button.Name);
    }

    if (!DisplayShows(Client, Layout::TurnEdit, QStringLiteral("0")))
        Wrong << QStringLiteral("TurnEdit");
    // A few seconds since the start, as many more as the machine is slower.
    const int Clock = ClockSeconds(Client);
    if (Clock < 0 || Clock >= MachineTime(10'000) / 1000)
        Wrong << QStringLiteral("TimeEdit");

    // The pad's sunken frame: shadow on the left and top, highlight on the right and bottom.
    const QRgb Shadow = WindowColour(QPalette::Dark);
    const QRgb Highlight = WindowColour(QPalette::Light);
    const QRect Pad = Layout::Bevel2;
    for (int Index = 1; Index < Pad.width() - 1; ++Index)
        if (Client.pixel(Pad.left(), Pad.top() + Index) != Shadow || Client.pixel(Pad.left() + Index, Pad.top()) != Shadow
            || Client.pixel(Pad.right(), Pad.top() + Index) != Highlight
            || Client.pixel(Pad.left() + Index, Pad.bottom()) != Highlight) {
            Wrong << QStringLiteral("Bevel2");
            break;
        }
    return Wrong;
}
