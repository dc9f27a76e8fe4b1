// The one-line text form of a game and of the board-view calls, shared by tests, the trace tool and
// bug reports: "A=1,4 B=1,2 C=5,2 D=5,4 selected=A".
#pragma once

#include "Board.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A parse gives a game at rest, or no game and the reason why.
struct TParsedGame {
    std::optional<TGame> Game;
    std::string Reason;
};

std::string StateText(const TGame &Game);
// The four placements and the selection, in any order, each named once.
TParsedGame ParseState(std::string_view Text);
// The four placements alone; the game gets the given selection.
TParsedGame ParseLayout(std::string_view Text, std::uint8_t Selected);

std::optional<std::uint8_t> TokenFromLetter(std::string_view Word); // "A".."D"
const char *DirectionWord(TDirection Direction);                    // "Up", "Down", "Right", "Left"
std::optional<TDirection> DirectionFromWord(std::string_view Word);
std::string PressText(TPress Press);                        // "A Right"
std::string PressesText(std::span<const TPress> Presses); // "A Right, A Down"

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> SplitWords(std::string_view Text);
// Text fit for a message whatever the bytes: anything but printable ASCII as \xNN, long text cut.
std::string Quoted(std::string_view Text);

// Keeps every board-view call as the line a reader would write for it, e.g. "ReturnHome(4, -4, -1)".
class TCallLog : public TBoardView {
public:
    std::vector<std::string> Calls;
    void SlideStep(std::uint8_t Id, TDirection Direction) override;
    void ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow) override;
    void Victory() override;
};
