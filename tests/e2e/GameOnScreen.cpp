// The game as a player meets it: the built program (or the one PUZ_PROGRAM names) on the X
// display, started, waited for and clicked.
#include "GameOnScreen.h"

#include "PuzUnit1.h"

namespace {

constexpr int StartTimeout = 20000; // the first start after a build can be slow on a loaded machine

} // namespace

TGameOnScreen::TGameOnScreen() = default;

TGameOnScreen::~TGameOnScreen()
{
    if (Process.state() != QProcess::NotRunning) {
        Process.kill();
        Process.waitForFinished(MachineTime(5000));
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
    // The built program, or the installed one that tools/desktop-themes names.
    const QString Program = qEnvironmentVariable("PUZ_PROGRAM", QStringLiteral(PYATIPOL));
    Process.start(Program, {});
    if (!Process.waitForStarted(MachineTime(StartTimeout))) {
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
    // Ids count from 1 and the array from 0. The square comes from Game, not from the screen, so
    // Game must be in step with the board shown.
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
        qWarning("no window \"%s\" within %d ms", qPrintable(Title), MachineTime(Timeout));
        return 0;
    }
    return WaitForFocus(Found) ? Found : 0;
}

bool TGameOnScreen::WindowGone(const QString &Title) const
{
    const std::optional<QList<TWindowId>> Windows = VisibleWindows(Pid(), Title);
    // A failed search gives false, as it does not prove that the window is gone.
    return Windows && Windows->isEmpty();
}

bool TGameOnScreen::WaitForFocus(TWindowId Focus, int Timeout) const
{
    if (WaitFor([&] { return FocusedWindow() == Focus; }, Timeout))
        return true;
    qWarning("window %llu did not take the keyboard focus within %d ms", Focus, MachineTime(Timeout));
    return false;
}

bool TGameOnScreen::EndsWithSuccess(int Timeout)
{
    if (!Process.waitForFinished(MachineTime(Timeout))) {
        qWarning("the program did not end within %d ms", MachineTime(Timeout));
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
    // Reading takes the text out of the buffer, so a second call returns only what was written
    // since.
    return QString::fromLocal8Bit(Process.readAll());
}
