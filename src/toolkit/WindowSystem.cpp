// The choice of window system before the application object exists, and a clear end when none can
// be reached.
//
// Two behaviours of Qt's, measured on Qt 6.4 and checked on 6.8 and 6.11, are worked around here.
// Qt chooses native Wayland wherever XDG_SESSION_TYPE=wayland and its Wayland plugin is installed,
// XWayland's DISPLAY notwithstanding; and a platform plugin that cannot start ends in a fatal
// message that advises reinstalling the program and aborts with a core dump. tests/e2e/qt-platform
// fails should a Qt release change either (run on every release the suite runs on);
// test_no_display and the Wayland session tests check the program's own answers.
#include "WindowSystem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

QByteArray ProgramName;
QByteArray NamedPlatform; // what the user named, empty when Qt was left to choose
QtMessageHandler PreviousHandler = nullptr;
// What Qt says while it looks for a window system: shown once one is reached, dropped otherwise.
struct THeldMessage {
    QtMsgType Type;
    const char *Category;
    QString Text;
};
QList<THeldMessage> *HeldMessages = nullptr;

QByteArray Variable(const char *Name)
{
    const QByteArray Value = qgetenv(Name);
    return Name + (Value.isEmpty() ? QByteArray(" not set") : '=' + Value);
}

[[noreturn]] void NoWindowSystem()
{
    QByteArray Line = ProgramName + ": no graphical desktop could be reached";
    if (!NamedPlatform.isEmpty())
        Line += " through the platform \"" + NamedPlatform + '"';
    Line += " (tried " + Variable("DISPLAY") + ", " + Variable("WAYLAND_DISPLAY") + ")\n";
    std::fputs(Line.constData(), stderr);
    // Nothing of a half-made application is worth tidying, and Qt's own abort would dump core.
    std::_Exit(1);
}

void HoldWhileStarting(QtMsgType Type, const QMessageLogContext &Context, const QString &Message)
{
    // A failed platform plugin is Qt's only fatal message while the application object is made,
    // and its advice to reinstall is wrong here.
    if (Type == QtFatalMsg)
        NoWindowSystem();
    HeldMessages->append({Type, Context.category, Message});
}

void WindowSystemReached()
{
    qInstallMessageHandler(PreviousHandler);
    for (const THeldMessage &Held : std::as_const(*HeldMessages))
        qt_message_output(Held.Type, QMessageLogContext(nullptr, 0, nullptr, Held.Category), Held.Text);
    delete HeldMessages;
    HeldMessages = nullptr;
}

} // namespace

void ChooseWindowSystem(int argc, char **argv)
{
    ProgramName = argc > 0 ? QByteArray(argv[0]).split('/').last() : QByteArray("pyatipol");
    for (int Index = 1; Index + 1 < argc; ++Index)
        if (std::strcmp(argv[Index], "-platform") == 0 || std::strcmp(argv[Index], "--platform") == 0)
            NamedPlatform = argv[Index + 1];
    if (NamedPlatform.isEmpty())
        NamedPlatform = qgetenv("QT_QPA_PLATFORM");
    if (NamedPlatform.isEmpty()) {
        const bool X = !qgetenv("DISPLAY").isEmpty();
        const bool Wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
        if (!X && !Wayland)
            NoWindowSystem();
        // XWayland included: an X server that does not answer leaves Wayland, when there is one.
        QByteArray Platforms = X ? "xcb" : "wayland";
        if (X && Wayland)
            Platforms += ";wayland";
        qputenv("QT_QPA_PLATFORM", Platforms);
    }
    HeldMessages = new QList<THeldMessage>;
    PreviousHandler = qInstallMessageHandler(HoldWhileStarting);
    // Runs once the application object has its platform.
    qAddPreRoutine(WindowSystemReached);
}
