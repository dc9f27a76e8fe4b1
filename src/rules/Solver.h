// Shortest winning sequences of presses, by breadth-first search over the positions of the four tokens.
#pragma once

#include "Board.h"

#include <optional>
#include <vector>

// The fewest presses from the game's position whose last press calls Victory(), or none when no
// sequence of presses wins. Each press names the token to select first: selecting costs nothing, so
// the selection is no part of a position. Occupied is taken to mirror Tokens.
std::optional<std::vector<TPress>> Solve(const TGame &Game);
