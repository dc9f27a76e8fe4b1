// Test helper without Qt, for the tests, fuzz targets and benchmarks alike: known games and playing
// a press as the game window does.
#pragma once

#include "Board.h"

#include <array>

// The shortest win from the starting layout. It sends no token through a portal.
extern const std::array<TPress, 11> ShortestWin;

// Selects the press's token, then presses the arrow on the selected token, as the game window does.
void Play(TGame &Game, TPress Press, TBoardView &View);
