// The places of the game window's controls that the end-to-end tests click and read, in pixels of
// its client area, as the window's own layout gives them.
#pragma once

#include "Board.h"
#include "Games.h"
#include "PuzUnit1.h"

#include <QRect>

#include <stdexcept>
#include <string>
#include <string_view>

// Where the game window puts its control of this name, windowed, label or sunken box, from the
// window's own tables. A name the window has not ends the test program at its start (the names
// below are read while statics are set up): a mistyped name must not leave a test reading an
// empty rectangle.
inline QRect ControlBounds(std::string_view Name)
{
    for (const TWindowedControl &Control : WindowedControls)
        if (Name == Control.Name)
            return Control.Bounds;
    for (const TDisplayLabel &Label : DisplayLabels)
        if (Name == Label.Name)
            return Label.Bounds;
    for (const TBevelBox &Box : BevelBoxes)
        if (Name == Box.Name)
            return Box.Bounds;
    throw std::invalid_argument("the game window has no control named " + std::string(Name));
}

namespace Layout {
inline const QSize Client = GameClientSize;
inline const QRect TimeEdit = ControlBounds("TimeEdit");
inline const QRect TurnEdit = ControlBounds("TurnEdit");
inline const QRect UpBitBtn = ControlBounds("UpBitBtn");
inline const QRect DownBitBtn = ControlBounds("DownBitBtn");
inline const QRect BitBtn1 = ControlBounds("BitBtn1"); // Exit
inline const QRect BitBtn3 = ControlBounds("BitBtn3"); // New game
inline const QRect BitBtn4 = ControlBounds("BitBtn4"); // Rules
inline const QRect BitBtn5 = ControlBounds("BitBtn5"); // Authors
inline const QRect Bevel2 = ControlBounds("Bevel2");   // round the arrow pad

inline QRect Arrow(TDirection Direction) { return ControlBounds(ArrowButtonName(Direction)); }
} // namespace Layout
