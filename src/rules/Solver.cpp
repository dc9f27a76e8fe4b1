// Breadth-first search over positions packed into one integer, with a flat table of visited positions.
#include "Solver.h"

#include <algorithm>

namespace {

constexpr std::uint32_t Squares = BoardSize * BoardSize;
constexpr std::uint32_t Positions = Squares * Squares * Squares * Squares;
constexpr std::uint32_t Unseen = ~0U;
constexpr std::uint32_t PressesPerPosition = 16; // four tokens, four directions

// A position is the four squares of A, B, C and D, each 0..24, as the digits of a base-25 number.
std::uint32_t Pack(const TGame &Game)
{
    std::uint32_t Key = 0;
    for (const TToken &Token : Game.Tokens)
        Key = Key * Squares + static_cast<std::uint32_t>((Token.Col - 1) * BoardSize + Token.Row - 1);
    return Key;
}

void Unpack(std::uint32_t Key, TGame &Game)
{
    for (int Index = 3; Index >= 0; --Index) {
        const std::uint32_t Square = Key % Squares;
        Key /= Squares;
        TToken &Token = Game.Tokens[Index];
        Token = {static_cast<std::uint8_t>(Square / BoardSize + 1), static_cast<std::uint8_t>(Square % BoardSize + 1),
                 static_cast<std::uint8_t>(Index + 1)};
    }
    Game.MarkOccupied();
}

TPress PressFromCode(std::uint32_t Code)
{
    return {static_cast<std::uint8_t>(Code / 4 + 1), static_cast<TDirection>(Code % 4)};
}

} // namespace

std::optional<std::vector<TPress>> Solve(const TGame &Game)
{
    for (const TToken &Token : Game.Tokens)
        if (!IsOnBoard(Token.Col, Token.Row))
            return std::nullopt;

    // Per position: the position it was first reached from, times 16, plus the code of that press.
    std::vector<std::uint32_t> CameFrom(Positions, Unseen);
    std::vector<std::uint32_t> Queue;
    const std::uint32_t Start = Pack(Game);
    CameFrom[Start] = Start * PressesPerPosition;
    Queue.push_back(Start);

    TGame Before;
    for (std::size_t Head = 0; Head < Queue.size(); ++Head) {
        const std::uint32_t Key = Queue[Head];
        Unpack(Key, Before);
        for (std::uint32_t Code = 0; Code < PressesPerPosition; ++Code) {
            const TPress Press = PressFromCode(Code);
            TGame After = Before;
            TWinWatch Watch;
            After.MoveToken(After.Tokens[Press.Id - 1], Press.Direction, Watch);
            // Positions are expanded in order of distance, so the first winning press ends a
            // shortest sequence. It is checked before the visited table: a press that changes
            // nothing still wins when C already rests on the centre.
            if (Watch.Won) {
                std::vector<TPress> Presses{Press};
                for (std::uint32_t At = Key; At != Start; At = CameFrom[At] / PressesPerPosition)
                    Presses.push_back(PressFromCode(CameFrom[At] % PressesPerPosition));
                std::reverse(Presses.begin(), Presses.end());
                return Presses;
            }
            const std::uint32_t Next = Pack(After);
            if (CameFrom[Next] == Unseen) {
                CameFrom[Next] = Key * PressesPerPosition + Code;
                Queue.push_back(Next);
            }
        }
    }
    return std::nullopt;
}
