// The game as a player meets it: the built program in a process of its own on the X display, its
// windows found by their titles, waited for and clicked at.
#pragma once

#include "Desktop.h"

#include "Board.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

class TGameOnScreen {
public:
    TGameOnScreen();
    ~TGameOnScreen();

    // Starts the program and waits until its game window is on screen and settled where the window
    // manager puts it; false, with the reason as a test warning, if it never comes.
    bool Start();
    qint64 Pid() const { return Process.processId(); }
    // Milliseconds since the program was started.
    qint64 SinceStart() const { return Launched.elapsed(); }

    TWindowId Window = 0;
    QRect Client; // the game window's client area on screen

    // The client area as the window shows it now.
    QImage Grab() const { return GrabWindow(Window); }
    // A left click in the middle of a part of the client area.
    void Click(QRect Part) const { ClickAt(Client.topLeft() + Part.center()); }
    void ClickToken(const TGame &Game, std::uint8_t Id) const;

    // Waits for a visible window of the program with this title, and for it to take the keyboard
    // focus; 0 if it does not come within Timeout milliseconds (MachineTime).
    TWindowId WaitForWindow(const QString &Title, int Timeout = 10000) const;
    bool WaitForFocus(TWindowId Focus, int Timeout = 5000) const;
    // Whether a search for windows with this title surely finds none.
    bool WindowGone(const QString &Title) const;

    // Waits for the program to end by itself; true if it ended normally with status 0.
    bool EndsWithSuccess(int Timeout = 10000);
    // What the program wrote, for a failure report.
    QString Output();

private:
    QProcess Process;
    QElapsedTimer Launched;
};
