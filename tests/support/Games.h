// Test helper without Qt, for the tests and benchmarks alike: the facts of the game that the tests
// play by (tests/support/game-facts), and playing a press as the game window does.
#pragma once

#include "Board.h"

#include <string>
#include <string_view>
#include <vector>

// The items of one fact of tests/support/game-facts, in order. A fact the file lacks stops the
// program: a test must not run on an empty list.
std::vector<std::string> GameFact(std::string_view Name);

// Presses as the tests write them, "A Right, A Down"; a bad one stops the program.
std::vector<TPress> PressesFromText(std::string_view Text);

// The shortest win from the starting layout. It sends no token through a portal.
extern const std::vector<TPress> ShortestWin;

// The object name of the arrow button that presses Direction.
std::string ArrowButtonName(TDirection Direction);

// Selects the press's token, then presses the arrow on the selected token, as the game window does.
void Play(TGame &Game, TPress Press, TBoardView &View);
