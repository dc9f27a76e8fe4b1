// What a grab of the game window's client area shows: where the tokens stand, what the displays
// and the clock say, which button has the focus, and which controls of the right-hand column are
// not drawn as they should be.
#pragma once

#include "Board.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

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
