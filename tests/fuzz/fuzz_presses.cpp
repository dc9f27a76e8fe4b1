// Fuzz target: a layout and a run of presses decoded from the bytes, played on the move engine. After
// every press the game must be at rest (four squares, the grid mirroring them, no token on a portal,
// a selection), the board-view calls must take every token's picture to where its record says, and
// Victory must come exactly when C ends the press on the centre.
//
// Bytes: four squares for A, B, C, D (each an index into the squares still free, portals left out
// and, for C, the centre too: a game with C there is over), the selection, then one byte per press:
// bits 0-1 the direction, bits 2-3 the token to select, bit 4 whether to select it first; a byte of
// 0xF0 or more starts a new game instead.
#include "Board.h"
#include "BoardText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

TGame Game;

void Require(bool Holds, const char *What)
{
    if (Holds)
        return;
    std::fprintf(stderr, "fuzz_presses: %s; game %s\n", What, StateText(Game).c_str());
    std::abort();
}

// Where the window would show each token, moved only as the board-view calls say, and checks on
// every call against the rules that the window relies on.
class TShadowView : public TBoardView {
public:
    std::array<TSquare, 4> Shown{};
    int Victories = 0;
    bool CallAfterVictory = false;

    void SlideStep(std::uint8_t Id, TDirection Direction) override
    {
        Require(Id >= 1 && Id <= 4 && Direction <= dirLeft, "SlideStep with no token or no direction");
        CallAfterVictory |= Victories > 0;
        TSquare &Square = Shown[Id - 1];
        Square.Col += Direction == dirRight ? 1 : Direction == dirLeft ? -1 : 0;
        Square.Row += Direction == dirDown ? 1 : Direction == dirUp ? -1 : 0;
        Require(IsOnBoard(Square.Col, Square.Row), "SlideStep off the board");
        const TToken &Token = Game.Tokens[Id - 1];
        Require(Square == TSquare{Token.Col, Token.Row}, "SlideStep to another square than the record's");
    }
    void ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow) override
    {
        Require(Id >= 1 && Id <= 4, "ReturnHome with no token");
        CallAfterVictory |= Victories > 0;
        TSquare &Square = Shown[Id - 1];
        const TSquare Home = HomeSquare(Id);
        Require(IsPortal(Square.Col, Square.Row), "ReturnHome of a token not shown on a portal");
        Require(Square.Col - Home.Col == DeltaCol && Square.Row - Home.Row == DeltaRow,
                "ReturnHome differences are not portal minus home");
        Square = Home;
    }
    void Victory() override
    {
        const TToken &C = Game.Tokens[TokenC - 1];
        Require(C.Col == CentreSquare.Col && C.Row == CentreSquare.Row, "Victory without C on the centre");
        ++Victories;
    }
};

void RequireAtRest(std::uint8_t SelectedBefore)
{
    for (std::size_t I = 0; I < 4; ++I) {
        const TToken &Token = Game.Tokens[I];
        Require(Token.Id == I + 1, "identities changed");
        Require(IsOnBoard(Token.Col, Token.Row), "token off the board");
        Require(!IsPortal(Token.Col, Token.Row), "token resting on a portal");
        for (std::size_t J = 0; J < I; ++J)
            Require(Token.Col != Game.Tokens[J].Col || Token.Row != Game.Tokens[J].Row, "two tokens on one square");
    }
    int Marked = 0;
    for (int Col = 1; Col <= BoardSize; ++Col)
        for (int Row = 1; Row <= BoardSize; ++Row) {
            const std::uint8_t Mark = Game.OccupiedAt(Col, Row);
            Require(Mark <= 1, "grid holds a value other than 0 or 1");
            Marked += Mark;
            if (Mark) {
                bool Named = false;
                for (const TToken &Token : Game.Tokens)
                    Named |= Token.Col == Col && Token.Row == Row;
                Require(Named, "grid marks a square no token names");
            }
        }
    Require(Marked == 4, "grid does not mark exactly four squares");
    Require(Game.Selected >= 1 && Game.Selected <= 4, "no token selected");
    Require(Game.Selected == SelectedBefore, "a press changed the selection");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    if (Size < 5)
        return -1;
    std::vector<TSquare> Free;
    for (int Row = 1; Row <= BoardSize; ++Row)
        for (int Col = 1; Col <= BoardSize; ++Col)
            if (!IsPortal(Col, Row))
                Free.push_back({Col, Row});
    std::string Layout;
    for (std::uint8_t Id = 1; Id <= 4; ++Id) {
        std::vector<TSquare> Choices = Free;
        if (Id == TokenC)
            std::erase(Choices, CentreSquare);
        const TSquare Square = Choices[Data[Id - 1] % Choices.size()];
        std::erase(Free, Square);
        Layout += std::string(1, TokenLetter(Id)) + "=" + std::to_string(Square.Col) + "," + std::to_string(Square.Row) + " ";
    }
    // Through the text form, as a bug report would set the game up.
    const TParsedGame Parsed = ParseLayout(Layout, static_cast<std::uint8_t>(1 + Data[4] % 4));
    Require(Parsed.Game.has_value(), "a layout of four free squares was refused");
    Game = *Parsed.Game;
    RequireAtRest(Game.Selected);

    for (std::size_t At = 5; At < Size; ++At) {
        const std::uint8_t Byte = Data[At];
        if (Byte >= 0xF0) {
            Game.ResetBoard();
            RequireAtRest(1);
            continue;
        }
        if (Byte & 0x10)
            Game.Select(static_cast<std::uint8_t>(1 + ((Byte >> 2) & 3)));
        const std::uint8_t Selected = Game.Selected;
        TShadowView View;
        for (const TToken &Token : Game.Tokens)
            View.Shown[Token.Id - 1] = {Token.Col, Token.Row};
        Game.Press(static_cast<TDirection>(Byte & 3), View);

        RequireAtRest(Selected);
        for (const TToken &Token : Game.Tokens)
            Require(View.Shown[Token.Id - 1] == TSquare{Token.Col, Token.Row}, "a picture is left off its token's square");
        const TToken &C = Game.Tokens[TokenC - 1];
        const bool Won = C.Col == CentreSquare.Col && C.Row == CentreSquare.Row;
        Require(View.Victories == (Won ? 1 : 0), "Victory not exactly once for a press that leaves C on the centre");
        Require(!View.CallAfterVictory, "a board-view call after Victory");
        // The window closes on a win; the next game starts afresh.
        if (Won)
            Game.ResetBoard();
    }
    return 0;
}
