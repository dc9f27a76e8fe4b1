// The end-to-end tests' hands and eyes on the X display, from outside any program: windows found by
// their titles through the window system, real mouse and keyboard input through the XTEST
// extension (xdotool), and pixels read back from the screen.
#pragma once

#include "MachineTime.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

using TWindowId = quint64;

// The standard output of an X command-line tool, or nothing when it could not run, failed or took
// longer than a few seconds, with a warning saying which unless Quiet. A status of 1 without a word
// on the error output is an answer ("nothing found"), not a failure.
std::optional<QString> RunTool(const QString &Tool, const QStringList &Arguments, bool Quiet = false);

// The mapped top-level windows of process Pid titled exactly Title (no regular-expression
// characters in it); nothing when the search failed.
std::optional<QList<TWindowId>> VisibleWindows(qint64 Pid, const QString &Title);
// The window's own drawing area in screen pixels, without the window manager's frame.
QRect ClientArea(TWindowId Window);
// The frame the window manager has put around the window, nothing until it has. A window manager
// that tells no frames at all (sway's) puts none that a program could allow for, and the frame is
// empty; KWin 6 without a decoration tells an empty one.
std::optional<QMargins> FrameExtents(TWindowId Window);
// The window with its frame once the window manager has framed it and it has stayed in place for
// a moment (windows may be placed again once their frame is known); null if it does not settle.
QRect SettledOuter(TWindowId Window);
// The text xprop prints for one property of the window.
QString WindowProperty(TWindowId Window, const QString &Property);
// The window that has the keyboard focus.
TWindowId FocusedWindow();

// Whether the window manager is sway's (wlroots'), which tells X programs less than others do: no
// frames, no allowed actions. It floats dialogs and fixed-size windows, centring each whenever it
// maps it, wherever the program asks it to be.
bool WindowManagerIsSway();
// The window manager asked to close the window, as its title bar's Close button does, or to move
// the window's outer frame to a point of the screen, as a player's drag by the title bar does. Asked,
// not done with the mouse and keys: under a Wayland compositor, input injected into its XWayland
// reaches the X programs only, never the compositor's own title bars and key bindings. An X window
// manager is asked through the root window (EWMH); sway, which takes neither request, through its
// command socket.
void CloseFromWindowManager(TWindowId Window);
// Sway puts there the frame it draws and tells X nothing of, so the window itself comes a little
// further in.
void MoveFromWindowManager(TWindowId Window, QPoint OuterTopLeft);

// A left click at a point of the screen; the pointer stays there.
void ClickAt(QPoint ScreenPoint);
// Keys typed one after another, named as xdotool names them ("Tab", "alt+F4", "Cyrillic_ve").
void TypeKeys(const QStringList &Keys);

QRect ScreenArea();
QImage GrabScreen(QRect Area);
// The window's drawing area as it has drawn it, read from the window itself: under a Wayland
// compositor's XWayland the root window holds no picture of the screen.
QImage GrabWindow(TWindowId Window);


// Polls Condition about every 10 ms, letting Qt events run meanwhile, until it holds or Timeout
// milliseconds (MachineTime) have passed; tells whether it came to hold.
template <typename TCondition>
bool WaitFor(TCondition Condition, int Timeout)
{
    return QTest::qWaitFor(Condition, MachineTime(Timeout));
}

// Holds the condition has held throughout Duration milliseconds (MachineTime), checked about every
// 10 ms: for things that must not happen, such as a window closing on Esc.
template <typename TCondition>
bool HoldsFor(TCondition Condition, int Duration)
{
    QElapsedTimer Clock;
    Clock.start();
    const int Limit = MachineTime(Duration);
    while (Clock.elapsed() < Limit) {
        if (!Condition())
            return false;
        QTest::qWait(10);
    }
    return Condition();
}
