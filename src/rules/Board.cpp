// The board's fixed squares, the starting layout and the move engine.
#include "Board.h"

namespace {

constexpr std::array<TSquare, 4> Homes{{{1, 4}, {1, 2}, {5, 2}, {5, 4}}};

// Per mover: the tokens tested for standing on its home square, in order, and the direction that
// pushes a token found there from that home onto the portal beside it.
struct TEviction {
    std::array<std::uint8_t, 3> Tested;
    TDirection Push;
};
constexpr std::array<TEviction, 4> Evictions{{
    {{4, 3, 2}, dirUp},   // A's home (1,4)
    {{4, 3, 1}, dirDown}, // B's home (1,2)
    {{4, 1, 2}, dirDown}, // C's home (5,2)
    {{1, 3, 2}, dirUp},   // D's home (5,4)
}};

bool IsDirection(TDirection Direction) { return Direction <= dirLeft; }
bool IsTokenId(std::uint8_t Id) { return Id >= 1 && Id <= 4; }

} // namespace

TSquare HomeSquare(std::uint8_t Id) { return Homes.at(Id - 1); }

bool IsOnBoard(int Col, int Row) { return Col >= 1 && Col <= BoardSize && Row >= 1 && Row <= BoardSize; }

bool IsPortal(int Col, int Row)
{
    return (Col == 3 && (Row == 1 || Row == 5)) || (Row == 3 && (Col == 1 || Col == 5));
}

char TokenLetter(std::uint8_t Id) { return static_cast<char>('A' + Id - 1); }

void TGame::ResetBoard()
{
    for (std::uint8_t Id = 1; Id <= 4; ++Id) {
        const TSquare Home = HomeSquare(Id);
        Tokens[Id - 1] = {static_cast<std::uint8_t>(Home.Col), static_cast<std::uint8_t>(Home.Row), Id};
    }
    MarkOccupied();
    Selected = 1;
}

void TGame::MarkOccupied()
{
    for (auto &Column : Occupied)
        Column.fill(0);
    for (const TToken &Token : Tokens)
        OccupiedAt(Token.Col, Token.Row) = 1;
}

void TGame::Select(std::uint8_t Id)
{
    if (IsTokenId(Id))
        Selected = Id;
}

TToken *TGame::TokenById(std::uint8_t Id) { return IsTokenId(Id) ? &Tokens[Id - 1] : nullptr; }

bool TGame::IsWon() const
{
    const TToken &C = Tokens[TokenC - 1];
    return C.Col == CentreSquare.Col && C.Row == CentreSquare.Row;
}

bool TGame::CanMove(TDirection Direction, TToken Token) const
{
    // The edge is tested before the grid so no square off the board is ever looked up. A record
    // that names no square of the board (play never makes one) cannot move at all: its neighbour
    // could lie off the board on the other axis.
    if (!IsOnBoard(Token.Col, Token.Row))
        return false;
    switch (Direction) {
    case dirUp: return Token.Row > 1 && !OccupiedAt(Token.Col, Token.Row - 1);
    case dirDown: return Token.Row < BoardSize && !OccupiedAt(Token.Col, Token.Row + 1);
    case dirRight: return Token.Col < BoardSize && !OccupiedAt(Token.Col + 1, Token.Row);
    case dirLeft: return Token.Col > 1 && !OccupiedAt(Token.Col - 1, Token.Row);
    }
    return false;
}

void TGame::MoveToken(TToken &Token, TDirection Direction, TBoardView &View)
{
    if (IsTokenId(Token.Id) && IsDirection(Direction))
        Slide(Token, Direction, View);
    // Every call ends with its own win test, the nested eviction calls included.
    if (IsWon())
        View.Victory();
}

void TGame::Press(TDirection Direction, TBoardView &View)
{
    if (TToken *Token = TokenById(Selected))
        MoveToken(*Token, Direction, View);
}

void TGame::Slide(TToken &Token, TDirection Direction, TBoardView &View)
{
    while (CanMove(Direction, Token)) {
        OccupiedAt(Token.Col, Token.Row) = 0;
        switch (Direction) {
        case dirUp: --Token.Row; break;
        case dirDown: ++Token.Row; break;
        case dirRight: ++Token.Col; break;
        case dirLeft: --Token.Col; break;
        }
        OccupiedAt(Token.Col, Token.Row) = 1;
        View.SlideStep(Token.Id, Direction);
        if (IsPortal(Token.Col, Token.Row)) {
            ReturnFromPortal(Token, View);
            return;
        }
    }
}

// The portal's mark is cleared before any eviction starts, so an evicted token can always step onto
// the portal beside its home, even the one this token has just left.
void TGame::ReturnFromPortal(TToken &Token, TBoardView &View)
{
    OccupiedAt(Token.Col, Token.Row) = 0;
    const TSquare Home = HomeSquare(Token.Id);
    const int DeltaCol = Token.Col - Home.Col;
    const int DeltaRow = Token.Row - Home.Row;
    Token.Col = static_cast<std::uint8_t>(Home.Col);
    Token.Row = static_cast<std::uint8_t>(Home.Row);
    const TEviction &Eviction = Evictions[Token.Id - 1];
    for (std::uint8_t Other : Eviction.Tested) {
        TToken &Evicted = Tokens[Other - 1];
        if (Evicted.Col == Home.Col && Evicted.Row == Home.Row)
            MoveToken(Evicted, Eviction.Push, View);
    }
    OccupiedAt(Token.Col, Token.Row) = 1;
    View.ReturnHome(Token.Id, DeltaCol, DeltaRow);
}
