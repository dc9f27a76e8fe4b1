// Writing and reading the text form of a game, its presses and the board-view calls.
#include "BoardText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Converts between a game and its one-line text, and writes presses and board-view calls as text.
// ParseState and ParseLayout both run Parse, which splits the line into words, fills a fresh TGame
// from them and either returns it or stops at the first fault with a reason. Letters become ids
// through TokenFromLetter, and Quoted makes the offending word fit for that reason. Both direction
// tables are indexed by the TDirection value, so their order must follow the enum.
constexpr std::array<const char *, 4> DirectionWords{"Up", "Down", "Right", "Left"};
constexpr std::array<const char *, 4> DirectionConstants{"dirUp", "dirDown", "dirRight", "dirLeft"};

// A board coordinate, 1..5; anything else, an overflowing number included, is none.
std::optional<int> Coordinate(std::string_view Text)
{
    // Being unsigned makes from_chars refuse a minus sign outright.
    unsigned Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // The End test refuses trailing characters: for "A=1,2,3" the row text is "2,3", reading stops
    // at the comma, and the word is refused.
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || Value < 1
        || Value > BoardSize)
        return std::nullopt;
    return static_cast<int>(Value);
}

std::string SquareText(int Col, int Row) { return "(" + std::to_string(Col) + "," + std::to_string(Row) + ")"; }

TParsedGame Refused(std::string Reason) { return {std::nullopt, std::move(Reason)}; }

// Placements "X=col,row" and, when no selection is given, exactly one "selected=X".
TParsedGame Parse(std::string_view Text, std::optional<std::uint8_t> GivenSelection)
{
    // The squares the constructor sets never reach the caller, because a game is returned only
    // once all four tokens have been placed.
    TGame Game;
    std::array<bool, 4> Placed{};
    std::optional<std::uint8_t> Selection = GivenSelection;
    bool SelectionWritten = false;
    for (std::string_view Word : SplitWords(Text)) {
        // Without an equals sign, Name is the whole word and Value is empty; the placement check
        // below then refuses it.
        const std::size_t Equals = Word.find('=');
        const std::string_view Name = Word.substr(0, Equals);
        const std::string_view Value = Equals == std::string_view::npos ? std::string_view() : Word.substr(Equals + 1);
        // When the caller gives the selection, a "selected=" word falls through to the placement
        // check and is refused there, since "selected" is no token letter.
        if (Equals != std::string_view::npos && Name == "selected" && !GivenSelection) {
            if (SelectionWritten)
                return Refused("selected given twice");
            Selection = TokenFromLetter(Value);
            if (!Selection)
                return Refused(Quoted(Word) + ": selected must be A, B, C or D");
            SelectionWritten = true;
            continue;
        }
        const std::optional<std::uint8_t> Id = TokenFromLetter(Name);
        const std::size_t Comma = Value.find(',');
        if (Equals == std::string_view::npos || !Id || Comma == std::string_view::npos)
            return Refused(Quoted(Word) + " is not a placement like A=1,4");
        const std::optional<int> Col = Coordinate(Value.substr(0, Comma));
        const std::optional<int> Row = Coordinate(Value.substr(Comma + 1));
        if (!Col || !Row)
            return Refused(Quoted(Word) + ": column and row must each be 1..5");
        if (Placed[*Id - 1])
            return Refused(std::string("token ") + TokenLetter(*Id) + " placed twice");
        if (IsPortal(*Col, *Row))
            return Refused(Quoted(Word) + ": " + SquareText(*Col, *Row) + " is a portal");
        Placed[*Id - 1] = true;
        // The slot follows from the id, so placements may come in any order and Tokens still ends
        // up as A, B, C, D.
        Game.Tokens[*Id - 1] = {static_cast<std::uint8_t>(*Col), static_cast<std::uint8_t>(*Row), *Id};
    }
    for (std::uint8_t Id = 1; Id <= 4; ++Id)
        if (!Placed[Id - 1])
            return Refused(std::string("token ") + TokenLetter(Id) + " not placed");
    if (!Selection)
        return Refused("selected=X missing");
    // J stays below I, so each pair is compared once. This has to follow the check for unplaced
    // tokens, or squares left by the constructor would be compared too.
    for (std::size_t I = 0; I < Game.Tokens.size(); ++I)
        for (std::size_t J = 0; J < I; ++J)
            if (Game.Tokens[I].Col == Game.Tokens[J].Col && Game.Tokens[I].Row == Game.Tokens[J].Row)
                return Refused(std::string("tokens ") + TokenLetter(Game.Tokens[J].Id) + " and "
                               + TokenLetter(Game.Tokens[I].Id) + " both on "
                               + SquareText(Game.Tokens[I].Col, Game.Tokens[I].Row));
    // Occupied still describes the constructor's position until it is rebuilt from the new
    // records.
    Game.MarkOccupied();
    Game.Selected = *Selection;
    return {Game, {}};
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view Text)
{
    // The words are views into Text, so its characters must outlive the result.
    std::vector<std::string_view> Result;
    std::size_t Start = 0;
    while (true) {
        Start = Text.find_first_not_of(" \t", Start);
        if (Start == std::string_view::npos)
            return Result;
        // The last word has no blank after it; min turns npos into the text's length.
        const std::size_t End = std::min(Text.find_first_of(" \t", Start), Text.size());
        Result.push_back(Text.substr(Start, End - Start));
        Start = End;
    }
}

std::string StateText(const TGame &Game)
{
    std::string Text;
    // The space after each placement also separates the last one from the selection, so ParseState
    // can read the line back.
    for (const TToken &Token : Game.Tokens)
        Text += std::string(1, TokenLetter(Token.Id)) + "=" + std::to_string(Token.Col) + ","
                + std::to_string(Token.Row) + " ";
    return Text + "selected=" + TokenLetter(Game.Selected);
}

TParsedGame ParseState(std::string_view Text) { return Parse(Text, std::nullopt); }

TParsedGame ParseLayout(std::string_view Text, std::uint8_t Selected) { return Parse(Text, Selected); }

std::optional<std::uint8_t> TokenFromLetter(std::string_view Word)
{
    // The length is tested first, so an empty word is never indexed.
    if (Word.size() != 1 || Word[0] < 'A' || Word[0] > 'D')
        return std::nullopt;
    return static_cast<std::uint8_t>(Word[0] - 'A' + 1);
}

// at() throws for a value outside the table instead of reading past it.
const char *DirectionWord(TDirection Direction) { return DirectionWords.at(Direction); }

std::optional<TDirection> DirectionFromWord(std::string_view Word)
{
    for (std::uint8_t Code = 0; Code < DirectionWords.size(); ++Code)
        if (Word == DirectionWords[Code])
            return static_cast<TDirection>(Code);
    return std::nullopt;
}

std::string PressText(TPress Press)
{
    return std::string(1, TokenLetter(Press.Id)) + " " + DirectionWord(Press.Direction);
}

std::string PressesText(std::span<const TPress> Presses)
{
    std::string Text;
    for (const TPress Press : Presses)
        Text += (Text.empty() ? "" : ", ") + PressText(Press);
    return Text;
}

std::string Quoted(std::string_view Text)
{
    constexpr std::size_t Longest = 40;
    static const char Hex[] = "0123456789abcdef";
    std::string Result = "'";
    // The limit counts input bytes, not output: 40 escaped bytes give 160 characters between the
    // quotes.
    for (std::size_t I = 0; I < Text.size() && I < Longest; ++I) {
        // A plain char may be negative, which would make the Hex index negative as well.
        const auto Byte = static_cast<unsigned char>(Text[I]);
        // Backslash and quote are escaped too, so an escape or the closing quote can't be mistaken
        // for input. A tab, 0x09, becomes \x09.
        if (Byte >= 0x20 && Byte < 0x7f && Byte != '\\' && Byte != '\'') {
            Result += static_cast<char>(Byte);
        } else {
            Result += "\\x";
            Result += Hex[Byte >> 4];
            Result += Hex[Byte & 0xf];
        }
    }
    return Result + (Text.size() > Longest ? "'..." : "'");
}

void TCallLog::SlideStep(std::uint8_t Id, TDirection Direction)
{
    // to_string widens the id to an int, so it is written as a number and not as a character.
    Calls.push_back("SlideStep(" + std::to_string(Id) + ", " + DirectionConstants.at(Direction) + ")");
}

void TCallLog::ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow)
{
    Calls.push_back("ReturnHome(" + std::to_string(Id) + ", " + std::to_string(DeltaCol) + ", "
                    + std::to_string(DeltaRow) + ")");
}

void TCallLog::Victory() { Calls.push_back("Victory()"); }
