// The state of one game of Пятиполь and the move engine that changes it.
// Plain C++ on purpose: nothing here may know about windows, pixels or time.
#pragma once

#include <array>
#include <cstdint>

enum TDirection : std::uint8_t { dirUp = 0, dirDown = 1, dirRight = 2, dirLeft = 3 };

// One token: the square it stands on, counted from 1 at the top left, and its identity 1..4.
struct TToken {
    std::uint8_t Col;
    std::uint8_t Row;
    std::uint8_t Id;
    friend bool operator==(const TToken &, const TToken &) = default;
};

// One arrow press: the token selected for it and the arrow's direction.
struct TPress {
    std::uint8_t Id;
    TDirection Direction;
};

struct TSquare {
    int Col;
    int Row;
    friend bool operator==(const TSquare &, const TSquare &) = default;
};

constexpr int BoardSize = 5;
constexpr TSquare CentreSquare{3, 3};
// Square (Col, Row) among all the board's squares counted row by row from 0 at the top left.
constexpr int SquareIndex(int Col, int Row) { return BoardSize * (Row - 1) + Col - 1; }
constexpr std::uint8_t TokenC = 3;

TSquare HomeSquare(std::uint8_t Id);
bool IsOnBoard(int Col, int Row);
bool IsPortal(int Col, int Row);
char TokenLetter(std::uint8_t Id); // 'A'..'D'

// How the board shows what the engine does; called synchronously, each call after the change it shows.
class TBoardView {
public:
    virtual ~TBoardView() = default;
    virtual void SlideStep(std::uint8_t Id, TDirection Direction) = 0;
    virtual void ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow) = 0;
    virtual void Victory() = 0;
};

// A board view that only notes whether a press won.
class TWinWatch : public TBoardView {
public:
    bool Won = false;
    void SlideStep(std::uint8_t, TDirection) override {}
    void ReturnHome(std::uint8_t, int, int) override {}
    void Victory() override { Won = true; }
};

struct TGame {
    std::array<TToken, 4> Tokens{}; // A, B, C, D
    // Occupied[Col - 1][Row - 1] is 1 where a token stands; kept as a grid so a free square is
    // found without searching Tokens.
    std::array<std::array<std::uint8_t, BoardSize>, BoardSize> Occupied{};
    std::uint8_t Selected = 1;

    TGame() { ResetBoard(); }

    void ResetBoard();
    // Marks in Occupied exactly the squares that Tokens name, after the records were set directly.
    void MarkOccupied();
    void Select(std::uint8_t Id);
    bool CanMove(TDirection Direction, TToken Token) const;
    void MoveToken(TToken &Token, TDirection Direction, TBoardView &View);
    // One arrow press, as the player makes it: the selected token moves. A game whose Selected
    // names no token (set by hand, never by Select) moves nothing.
    void Press(TDirection Direction, TBoardView &View);

    std::uint8_t &OccupiedAt(int Col, int Row) { return Occupied[Col - 1][Row - 1]; }
    std::uint8_t OccupiedAt(int Col, int Row) const { return Occupied[Col - 1][Row - 1]; }
    TToken *TokenById(std::uint8_t Id);
    bool IsWon() const; // C rests on the centre

    friend bool operator==(const TGame &, const TGame &) = default;

private:
    void Slide(TToken &Token, TDirection Direction, TBoardView &View);
    void ReturnFromPortal(TToken &Token, TBoardView &View);
};
