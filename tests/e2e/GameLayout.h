// The places of the game window's controls that the end-to-end tests click and read, in pixels of
// its client area.
#pragma once

#include "Board.h"

#include <QRect>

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

inline QRect Arrow(TDirection Direction)
{
    switch (Direction) {
    case dirUp: return UpBitBtn;
    case dirDown: return DownBitBtn;
    case dirRight: return RightBitBtn;
    case dirLeft: return LeftBitBtn;
    }
    return {};
}
} // namespace Layout
