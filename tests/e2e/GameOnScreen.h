// The game as a player meets it: the built program in a process of its own on the X display, its
// windows found by their titles, clicked and typed at, and read back from the screen by comparing
// pixels with what the layout and the pictures pin down.
#pragma once

#include "Desktop.h"

#include "Board.h"
#include "PuzUnit1.h"

#include <QProcess>

// Controls of the game window, in pixels of its client area.
namespace Layout {
constexpr QSize Client{423, 327};
constexpr QRect TimeEdit{329, 17, 89, 32};
constexpr QRect TurnEdit{328, 65, 89, 32};
constexpr QRect LeftBitBtn{337, 137, 25, 25};
constexpr QRect UpBitBtn{361, 113, 25, 25};
constexpr QRect DownBitBtn{361, 161, 25, 25};
constexpr QRect RightBitBtn{385, 137, 25, 25};
constexpr QRect BitBtn1{329, 297, 89, 25}; // Exit
constexpr QRect BitBtn3{329, 265, 89, 25}; // New game
constexpr QRect BitBtn4{329, 233, 89, 25}; // Rules
constexpr QRect BitBtn5{329, 201, 89, 25}; // Authors
QRect Arrow(TDirection Direction);
} // namespace Layout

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

    // The client area, or a part of it, as the screen shows it now.
    QImage Grab() const { return GrabScreen(Client); }
    // A left click in the middle of a part of the client area.
    void Click(QRect Part) const { ClickAt(Client.topLeft() + Part.center()); }
    void ClickToken(const TGame &Game, std::uint8_t Id) const;

    // Waits for a visible window of the program with this title, and for it to take the keyboard
    // focus; 0 if it does not come within Timeout milliseconds.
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

// Where the tokens stand, read from a grab of the client area: "A=1,4 B=1,2 C=5,2 D=5,4", with
// "A=?" for a token shown at rest on no square, and " stray=3,2" added for every square without
// a token that does not show the board's own square (a token caught mid-move, a smear).
QString LayoutOnScreen(const QImage &Client);
// The same text for a game of the rules.
QString LayoutOf(const TGame &Game);

// Whether a part of the grab shows what the display of that place shows with this text.
bool DisplayShows(const QImage &Client, QRect Bounds, const QString &Text);
// The elapsed seconds the clock display shows (up to ten minutes), or -1 if it shows no such time.
int ClockSeconds(const QImage &Client);
// Whether the button has the keyboard focus: its focus frame darkens its top-left pixel.
bool HasFocusFrame(const QImage &Client, QRect Button);

// Every control of the right-hand column that the grab does not show as the toolkit draws it at
// its place, named; empty when all are right. The displays are checked for "0" and the clock for
// a time below ten seconds.
QStringList ColumnDifferences(const QImage &Client);

// Where the OK button is in a grab of a window's client area that shows the information box with
// this text as Qt lays it out (its size and its text's pixels); nothing if it does not show it.
std::optional<QRect> InformationBoxOkButton(const QImage &Box, const QString &Text);

// Where "&Yes" and "&No" are in a grab of a window's client area that shows the confirmation box
// with this text as the program lays it out: "&Yes" first, both as wide as the wider, the pair in
// the middle; nothing if it does not show that.
struct TConfirmationButtons {
    QRect Yes, No;
};
std::optional<TConfirmationButtons> ConfirmationBoxButtons(const QImage &Box, const QString &Text);
