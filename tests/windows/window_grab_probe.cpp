// Writes what the game, Rules and About windows show on screen as PNG files into the folder given,
// at whatever device pixel ratio the environment sets: the ratio is fixed once per process. Beside
// a grab whose clock shows, NAME.masked gives the clock's rectangle in device pixels: its text
// follows the locale's time format, so comparisons leave it out.
#include "Clock.h"
#include "Program.h"
#include "PuzAvtUnit1.h"
#include "PuzRulUnit1.h"
#include "PuzUnit1.h"
#include "WindowGrabs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTextStream>

namespace {

// What the window shows, in device pixels, after a paint that reaches the screen before returning.
// On X11 the server's own pixels; the offscreen platform's screen grab gives only the top-left
// logical size, so there the window is rendered afresh.
QImage Grab(QWidget &Window)
{
    Window.repaint();
    return QGuiApplication::platformName() == QStringLiteral("xcb")
        ? Window.screen()->grabWindow(Window.winId(), 0, 0, Window.width(), Window.height()).toImage()
        : Window.grab().toImage();
}

// The clock's place in the game window's grab NAME.png, for comparisons to leave out.
bool WriteClockMask(const TGameForm &Game, const QDir &Folder, const QString &Name)
{
    QFile Masked(Folder.filePath(Name + QStringLiteral(".masked")));
    if (!Masked.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const qreal Ratio = Game.devicePixelRatioF();
    const QRect Clock = Game.TimeEdit->geometry();
    QTextStream(&Masked) << qRound(Clock.left() * Ratio) << ' ' << qRound(Clock.top() * Ratio) << ' '
                         << qRound(Clock.width() * Ratio) << ' ' << qRound(Clock.height() * Ratio) << '\n';
    return Masked.error() == QFile::NoError;
}

bool ShowAndWrite(QWidget &Window, const QDir &Folder, const QString &Name)
{
    Window.show();
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window))
        return false;
    // The window manager may still be placing a window that has just become active, and the
    // server's pixels of a window caught in that are partly its background. Two grabs alike a
    // moment apart are the settled picture.
    QImage Shown = Grab(Window);
    for (int Try = 0; Try < 50; ++Try) {
        QTest::qWait(100);
        const QImage Again = Grab(Window);
        if (Again == Shown)
            return Shown.save(Folder.filePath(Name + QStringLiteral(".png")));
        Shown = Again;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    TakeDesktopScale();
    QApplication Application(argc, argv);
    if (argc != 2)
        return 2;
    const QDir Folder(QString::fromLocal8Bit(argv[1]));
    // The clock stands still and the caret does not blink, so both grabs show the same moment.
    SetClockForTesting([] { return 0.25; });
    QApplication::setCursorFlashTime(0);

    TRuleForm Rules;
    TAboutForm About;
    TGameForm Game(Rules, About);
    bool Written = ShowAndWrite(Game, Folder, ProbeGrab::Game) && WriteClockMask(Game, Folder, ProbeGrab::Game);
    // A focused display box with part of its text selected: selection, caret and text together.
    Game.TimeEdit->setFocus();
    Game.TimeEdit->setSelection(0, 4);
    Written = Written && ShowAndWrite(Game, Folder, ProbeGrab::GameSelection)
        && WriteClockMask(Game, Folder, ProbeGrab::GameSelection);
    Written = Written && ShowAndWrite(Rules, Folder, ProbeGrab::Rules);
    Written = Written && ShowAndWrite(About, Folder, ProbeGrab::About);
    return Written ? 0 : 1;
}
