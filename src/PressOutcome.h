// What a screen reader is told of the board: each square and token button by its place, the
// sentence after a press (where the pressed token went, and every token the press moved or sent
// home, as the move engine reports them) and the sentence of a new game.
#pragma once

#include "Board.h"

#include <QString>

#include <array>

// Each token's own name; TokenNames[Id - 1] names token Id.
inline constexpr std::array<const char16_t *, 4> TokenNames{u"Красный знак", u"Зелёный знак", u"Жёлтый знак",
                                                            u"Синий знак"};

// A square of the board as it says itself, its mark after its place: "клетка 3, 1, портал",
// "клетка 3, 3, центр", "клетка 2, 3".
QString BoardSquareSpoken(int Col, int Row);
// A token button as it says itself, with the square it stands on: "Красный знак, клетка 1, 4".
QString TokenSpoken(const TToken &Token);
// Told once a new game has put every token back: "Новая игра: все знаки на исходных клетках".
QString NewGameSpoken();

// One press as the move engine reports it. The press is played through this view, which passes
// every call on to the view that shows it and notes which tokens a portal sent home: a token sent
// home from its own home square stands where it stood, so the squares alone cannot tell.
class TPressRecord : public TBoardView {
public:
    // Before is the game as the press finds it; View shows the press.
    TPressRecord(const TGame &Before, TBoardView &View);

    void SlideStep(std::uint8_t Id, TDirection Direction) override;
    void ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow) override;
    void Victory() override;

    // The pressed (selected) token first, then the others the press moved or sent home, in token
    // order, each with its square in After: "Жёлтый знак: клетка 2, 2", "Жёлтый знак не сдвинулся:
    // клетка 2, 2", "Красный знак отправлен домой: клетка 1, 4. Синий знак отправлен домой: клетка 5, 4".
    QString Outcome(const TGame &After) const;

private:
    TBoardView &Shown;
    std::array<TToken, 4> TokensBefore;
    std::array<bool, 4> SentHome{};
};
