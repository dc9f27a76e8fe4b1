// The game as a player meets it: the built program on the X display, clicked and read back.
#include "GameOnScreen.h"

#include "Controls.h"
#include "GraphicControls.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "Pictures.h"
#include "TBitBtn.h"
#include "TForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include <array>

QRect Layout::Arrow(TDirection Direction)
{
    switch (Direction) {
    case dirUp: return UpBitBtn;
    case dirDown: return DownBitBtn;
    case dirRight: return RightBitBtn;
    case dirLeft: return LeftBitBtn;
    }
    return {};
}

namespace {

constexpr int StartTimeout = 20000; // the first start after a build can be slow on a loaded machine

QImage Rgb(const QImage &Image) { return Image.convertToFormat(QImage::Format_RGB32); }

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

// A window of the game window's kind and font, for drawing single controls the way the game
// window draws them.
struct TReferenceWindow : TForm {
    TReferenceWindow() : TForm({}, Layout::Client, TBorderStyle::Single, {.SystemMenu = true, .Minimize = true})
    {
        setFont(SansSerifFont(11, false));
    }
};

QImage Drawn(QWidget &Control) { return Rgb(Control.grab().toImage()); }

QImage DisplayDrawn(QSize Size, const QString &Text)
{
    static QHash<QString, QImage> Drawings;
    const QString Key = QStringLiteral("%1x%2 %3").arg(Size.width()).arg(Size.height()).arg(Text);
    if (const auto Found = Drawings.constFind(Key); Found != Drawings.constEnd())
        return *Found;
    // Black, lime, 19 px bold: the two displays of the layout.
    TReferenceWindow Window;
    TEdit Display(&Window, QRect({0, 0}, Size), Text);
    Display.setFont(SansSerifFont(19, true));
    QPalette Colours = Display.palette();
    Colours.setColor(QPalette::Base, Qt::black);
    Colours.setColor(QPalette::Text, QColor(0, 255, 0));
    Display.setPalette(Colours);
    return Drawings[Key] = Drawn(Display);
}

QString ClockText(int Seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(Seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(Seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TGameOnScreen::TGameOnScreen() = default;

TGameOnScreen::~TGameOnScreen()
{
    if (Process.state() != QProcess::NotRunning) {
        Process.kill();
        Process.waitForFinished(5000);
    }
}

bool TGameOnScreen::Start()
{
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // The program's own choice of window system, which must be this X server's.
    Environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    Environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    Environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    // A Russian player's desktop.
    Environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    Process.setProcessEnvironment(Environment);
    Process.setProcessChannelMode(QProcess::MergedChannels);
    Launched.start();
    Process.start(QStringLiteral(PYATIPOL), {});
    if (!Process.waitForStarted(StartTimeout)) {
        qWarning("the program did not start: %s", qPrintable(Process.errorString()));
        return false;
    }
    Window = WaitForWindow(QStringLiteral("Пятиполь"), StartTimeout);
    if (!Window)
        return false;
    if (SettledOuter(Window).isNull())
        return false;
    Client = ClientArea(Window);
    return true;
}

void TGameOnScreen::ClickToken(const TGame &Game, std::uint8_t Id) const
{
    const TToken &Token = Game.Tokens[Id - 1];
    Click(SquareBounds(Token.Col, Token.Row));
}

TWindowId TGameOnScreen::WaitForWindow(const QString &Title, int Timeout) const
{
    TWindowId Found = 0;
    WaitFor(
        [&] {
            const std::optional<QList<TWindowId>> Windows = VisibleWindows(Pid(), Title);
            Found = Windows && Windows->size() == 1 ? Windows->front() : 0;
            return Found != 0;
        },
        Timeout);
    if (!Found) {
        qWarning("no window \"%s\" within %d ms", qPrintable(Title), Timeout);
        return 0;
    }
    return WaitForFocus(Found) ? Found : 0;
}

bool TGameOnScreen::WindowGone(const QString &Title) const
{
    const std::optional<QList<TWindowId>> Windows = VisibleWindows(Pid(), Title);
    return Windows && Windows->isEmpty();
}

bool TGameOnScreen::WaitForFocus(TWindowId Focus, int Timeout) const
{
    if (WaitFor([&] { return FocusedWindow() == Focus; }, Timeout))
        return true;
    qWarning("window %llu did not take the keyboard focus within %d ms", Focus, Timeout);
    return false;
}

bool TGameOnScreen::EndsWithSuccess(int Timeout)
{
    if (!Process.waitForFinished(Timeout)) {
        qWarning("the program did not end within %d ms", Timeout);
        return false;
    }
    if (Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0) {
        qWarning("the program ended %s with status %d",
                 Process.exitStatus() == QProcess::NormalExit ? "normally" : "by a crash", Process.exitCode());
        return false;
    }
    return true;
}

QString TGameOnScreen::Output()
{
    return QString::fromLocal8Bit(Process.readAll());
}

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
    TReferenceWindow Window;

    const QFont LabelFont = SansSerifFont(13, true);
    const struct {
        const char *Name;
        QRect Bounds;
        const char16_t *Caption;
    } Labels[] = {{"Label1", {329, 1, 51, 16}, u"Время:"}, {"Label2", {329, 49, 50, 16}, u"Ходов:"}};
    for (const auto &Label : Labels) {
        TLabel Control(&Window, Label.Bounds, QString::fromUtf16(Label.Caption));
        Control.SetFont(LabelFont);
        if (Client.copy(Label.Bounds) != Rgb(Window.grab(Label.Bounds).toImage()))
            Wrong << QLatin1String(Label.Name);
    }

    const struct {
        const char *Name;
        QRect Bounds;
        QImage (*Glyph)();
        const char16_t *Caption;
    } Buttons[] = {
        {"LeftBitBtn", Layout::LeftBitBtn, LeftGlyph, u""},  {"UpBitBtn", Layout::UpBitBtn, UpGlyph, u""},
        {"DownBitBtn", Layout::DownBitBtn, DownGlyph, u""},  {"RightBitBtn", Layout::RightBitBtn, RightGlyph, u""},
        {"BitBtn2", {361, 137, 25, 25}, PadGlyph, u""},      {"BitBtn1", Layout::BitBtn1, ExitGlyph, u"&Выход"},
        {"BitBtn3", Layout::BitBtn3, NewGameGlyph, u"&Новая игра"}, {"BitBtn4", Layout::BitBtn4, RulesGlyph, u"&Правила"},
        {"BitBtn5", Layout::BitBtn5, AuthorsGlyph, u"&Авторы"},
    };
    // The pad's centre lies over the one-pixel seams it shares with the arrows.
    const QRect PadCentre = Buttons[4].Bounds;
    for (const auto &Button : Buttons) {
        TBitBtn Control(&Window, {{0, 0}, Button.Bounds.size()}, Button.Glyph(), 2, QString::fromUtf16(Button.Caption));
        const QImage Expected = Drawn(Control);
        const QRect Bounds = Button.Bounds;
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
    const int Clock = ClockSeconds(Client);
    if (Clock < 0 || Clock >= 10)
        Wrong << QStringLiteral("TimeEdit");

    // The pad's sunken frame: shadow on the left and top, highlight on the right and bottom.
    const QRgb Shadow = Window.palette().color(QPalette::Dark).rgb();
    const QRgb Highlight = Window.palette().color(QPalette::Light).rgb();
    const QRect Pad(329, 105, 89, 89);
    for (int Index = 1; Index < 88; ++Index)
        if (Client.pixel(Pad.left(), Pad.top() + Index) != Shadow || Client.pixel(Pad.left() + Index, Pad.top()) != Shadow
            || Client.pixel(Pad.right(), Pad.top() + Index) != Highlight
            || Client.pixel(Pad.left() + Index, Pad.bottom()) != Highlight) {
            Wrong << QStringLiteral("Bevel2");
            break;
        }
    return Wrong;
}

namespace {

// A box as the program lays it out, without appearing on the screen under test: no icons on the
// buttons, the row centred, every button as wide as the widest. Its text's pixels and its size
// tell whether the grab of a window's client area shows it; then Drawing holds how it is drawn.
bool ShowsReference(QMessageBox &Reference, const QImage &Box, QImage &Drawing)
{
    int Width = 0;
    for (QAbstractButton *Button : Reference.buttons()) {
        Button->setIcon({});
        Width = std::max(Width, Button->sizeHint().width());
    }
    for (QAbstractButton *Button : Reference.buttons())
        Button->setMinimumWidth(Width);
    Reference.findChild<QDialogButtonBox *>()->setCenterButtons(true);
    Reference.setAttribute(Qt::WA_DontShowOnScreen);
    Reference.show();
    Drawing = Drawn(Reference);
    const QLabel *Label = MessageLabel(Reference);
    const QRect TextArea = Label ? Label->geometry() : QRect();
    Reference.hide();
    return Box.size() == Drawing.size() && !TextArea.isEmpty() && Box.copy(TextArea) == Drawing.copy(TextArea);
}

QRect PlaceIn(const QWidget &Box, const QWidget *Control) { return {Control->mapTo(&Box, QPoint(0, 0)), Control->size()}; }

} // namespace

std::optional<QRect> InformationBoxOkButton(const QImage &Box, const QString &Text)
{
    QMessageBox Reference(QMessageBox::NoIcon, QString(), Text, QMessageBox::Ok);
    QAbstractButton *Ok = Reference.button(QMessageBox::Ok);
    Ok->setText(QStringLiteral("OK"));
    QImage Drawing;
    if (!ShowsReference(Reference, Box, Drawing))
        return std::nullopt;
    return PlaceIn(Reference, Ok);
}

std::optional<TConfirmationButtons> ConfirmationBoxButtons(const QImage &Box, const QString &Text)
{
    QMessageBox Reference(QMessageBox::Question, QString(), Text, QMessageBox::NoButton);
    // Added in the order the player reads them, with no role a desktop's button order could move.
    QPushButton *Yes = Reference.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
    QPushButton *No = Reference.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
    QImage Drawing;
    if (!ShowsReference(Reference, Box, Drawing))
        return std::nullopt;
    const TConfirmationButtons Buttons{PlaceIn(Reference, Yes), PlaceIn(Reference, No)};
    // The default button and the focus draw their own frames; inside those, each button shows its
    // own text, or the box has another button there.
    for (const QRect &Button : {Buttons.Yes, Buttons.No}) {
        const QRect Inside = Button.adjusted(4, 4, -4, -4);
        if (Box.copy(Inside) != Drawing.copy(Inside))
            return std::nullopt;
    }
    return Buttons;
}
