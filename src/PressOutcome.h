// The sentence a screen reader is told after a press: where the pressed token went, and every
// token the press moved or sent home.
#pragma once

#include "Board.h"

#include <QString>

#include <array>

// A square in words, column then row: "клетка 3, 1".
QString SquareSpoken(int Col, int Row);

// The pressed token first, then the others the press moved or sent home, in token order, each with
// its square after the press: "Жёлтый знак: клетка 2, 2", "Жёлтый знак не сдвинулся: клетка 2, 2",
// "Красный знак отправлен домой: клетка 1, 4. Синий знак отправлен домой: клетка 5, 4".
// Names[Id - 1] is token Id's own name; SentHome[Id - 1] says a portal sent token Id home, even
// when that is the square it left.
QString PressOutcome(std::uint8_t Pressed, const std::array<TToken, 4> &Before, const std::array<TToken, 4> &After,
                     const std::array<bool, 4> &SentHome, const std::array<QString, 4> &Names);
