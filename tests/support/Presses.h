// Test helper: presses and games written the way a player reads them, "A Down, D Left" and
// "A=1,4 B=1,2 C=5,2 D=5,4 selected=A", and the board-view calls as QStrings.
#pragma once

#include "BoardText.h"
#include "Games.h"

#include <QString>
#include <QStringList>

#include <vector>

// Every call the board saw, as QStrings so that QCOMPARE prints both lists on a mismatch.
QStringList CallList(const TCallLog &Log);

// A test table's presses; a bad one stops the test program.
std::vector<TPress> ParsePresses(const QString &Text);
// A test table's game; a bad one stops the test program.
TGame GameFromText(const QString &Text);
QString TextOf(const TGame &Game);
