// The facts of the game the tests play by, read from tests/support/game-facts, and a press played.
#include "Games.h"

#include "BoardText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// Turns the text of a facts file and of press lists into typed values, and aborts the program on
// text it cannot use. FactText finds a fact's line, Items splits what follows the colon at commas,
// and PressesFromText makes each item a token and a direction. Nothing is cached, so each lookup
// reads the file again. ShortestWin is filled during static initialisation, so an unusable fact
// can stop the program before any test starts.
[[noreturn]] void Stop(const std::string &Why)
{
    std::fprintf(stderr, "%s\n", Why.c_str());
    std::abort();
}

std::string Trimmed(std::string_view Text)
{
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string_view::npos)
        return {};
    return std::string(Text.substr(First, Text.find_last_not_of(" \t") - First + 1));
}

std::vector<std::string> Items(std::string_view Text)
{
    std::vector<std::string> Result;
    for (std::size_t Start = 0; Start <= Text.size();) {
        // A missing comma counts as one at the end. In "A Right, A Down" (15 characters) the first
        // comma is at 7, then Start is 8 and the second item runs to 15; Start becomes 16 and the
        // loop ends. Blank items are dropped.
        const std::size_t Comma = std::min(Text.find(',', Start), Text.size());
        if (std::string Item = Trimmed(Text.substr(Start, Comma - Start)); !Item.empty())
            Result.push_back(std::move(Item));
        Start = Comma + 1;
    }
    return Result;
}

// The text of a fact, after its name and colon.
std::string FactText(std::string_view Name)
{
    std::ifstream File(PUZ_GAME_FACTS);
    if (!File)
        Stop("cannot read " PUZ_GAME_FACTS);
    // The colon belongs to the prefix, so a name that merely begins another fact's name does not
    // match it.
    const std::string Prefix = std::string(Name) + ":";
    for (std::string Line; std::getline(File, Line);)
        if (Line.starts_with(Prefix))
            return Line.substr(Prefix.size());
    Stop(PUZ_GAME_FACTS " has no fact " + std::string(Name));
}

} // namespace

std::vector<std::string> GameFact(std::string_view Name) { return Items(FactText(Name)); }

std::vector<TPress> PressesFromText(std::string_view Text)
{
    std::vector<TPress> Presses;
    for (const std::string &Item : Items(Text)) {
        const std::vector<std::string_view> Words = SplitWords(Item);
        const auto Id = Words.size() == 2 ? TokenFromLetter(Words[0]) : std::nullopt;
        const auto Direction = Words.size() == 2 ? DirectionFromWord(Words[1]) : std::nullopt;
        if (!Id || !Direction)
            Stop("bad press: " + Item);
        Presses.push_back({*Id, *Direction});
    }
    return Presses;
}

const std::vector<TPress> ShortestWin = PressesFromText(FactText("shortest-win"));

std::string ArrowButtonName(TDirection Direction)
{
    for (const std::string &Item : GameFact("arrows")) {
        const std::vector<std::string_view> Words = SplitWords(Item);
        if (Words.size() == 2 && Words[0] == DirectionWord(Direction))
            return std::string(Words[1]);
    }
    Stop(std::string("no arrow button for ") + DirectionWord(Direction));
}

void Play(TGame &Game, TPress Press, TBoardView &View)
{
    Game.Select(Press.Id);
    Game.Press(Press.Direction, View);
}
