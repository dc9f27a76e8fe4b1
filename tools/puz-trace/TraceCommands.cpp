// The puz-trace command interpreter: commands one per line, run on one game with the move engine,
// every board-view call, the state and shortest solutions printed. Kept apart from the program so
// that tests and fuzzing can feed it any buffer.
#include "TraceCommands.h"

#include "BoardText.h"
#include "Solver.h"

#include <string>
#include <string_view>

namespace {

constexpr std::size_t LongestLine = 1000;

enum class TRead { Line, TooLong, End };

// Reads one line without its newline; a last line without a newline counts. A line longer than
// LongestLine is not kept whole, so no input can make the tool hold more than that.
TRead ReadLine(std::streambuf &Input, std::string &Line)
{
    Line.clear();
    for (int Byte = Input.sbumpc(); Byte != std::char_traits<char>::eof(); Byte = Input.sbumpc()) {
        if (Byte == '\n') {
            // Lines ended the Windows way read the same.
            if (!Line.empty() && Line.back() == '\r')
                Line.pop_back();
            return TRead::Line;
        }
        if (Line.size() == LongestLine)
            return TRead::TooLong;
        Line += static_cast<char>(Byte);
    }
    return Line.empty() ? TRead::End : TRead::Line;
}

// Runs one command; what it prints goes to Output, and a refusal comes back as its reason.
std::string Run(TGame &Game, std::string_view Line, std::string &Output)
{
    const std::vector<std::string_view> Word = SplitWords(Line);
    if (Word.empty() || Word[0].front() == '#')
        return {};
    const std::string_view Command = Word[0];
    const std::size_t Arguments = Word.size() - 1;
    if (Arguments && (Command == "reset" || Command == "state" || Command == "solve"))
        return std::string(Command) + " takes no arguments";

    if (Command == "reset") {
        Game.ResetBoard();
    } else if (Command == "layout") {
        const std::string_view Placements = Arguments ? Line.substr(Word[1].data() - Line.data()) : "";
        const TParsedGame Parsed = ParseLayout(Placements, Game.Selected);
        if (!Parsed.Game)
            return Parsed.Reason;
        Game = *Parsed.Game;
    } else if (Command == "select") {
        const std::optional<std::uint8_t> Id = Arguments == 1 ? TokenFromLetter(Word[1]) : std::nullopt;
        if (!Id)
            return "select takes one of A, B, C or D";
        Game.Select(*Id);
    } else if (Command == "press") {
        const std::optional<TDirection> Direction = Arguments == 1 ? DirectionFromWord(Word[1]) : std::nullopt;
        if (!Direction)
            return "press takes one of Up, Down, Left or Right";
        TCallLog Log;
        Game.Press(*Direction, Log);
        for (const std::string &Call : Log.Calls)
            Output += Call + "\n";
        Output += "state " + StateText(Game) + "\n";
    } else if (Command == "state") {
        Output += "state " + StateText(Game) + "\n";
    } else if (Command == "solve") {
        const std::optional<std::vector<TPress>> Solution = Solve(Game);
        if (!Solution) {
            Output += "solution none\n";
        } else {
            Output += "solution " + std::to_string(Solution->size()) + ": " + PressesText(*Solution) + "\n";
        }
    } else {
        return "unknown command " + Quoted(Command) + " (reset, layout, select, press, state, solve)";
    }
    return {};
}

} // namespace

int RunTraceCommands(std::streambuf &Input, std::ostream &Output, std::ostream &Errors)
{
    TGame Game;
    std::string Line;
    std::string Printed;
    for (long Number = 1;; ++Number) {
        const TRead Read = ReadLine(Input, Line);
        if (Read == TRead::End)
            return 0;
        const std::string Reason = Read == TRead::TooLong
                                       ? "line longer than " + std::to_string(LongestLine) + " bytes"
                                       : Run(Game, Line, Printed);
        if (!Reason.empty()) {
            Output.flush();
            Errors << "error: line " << Number << ": " << Reason << "\n";
            return 2;
        }
        Output << Printed;
        Printed.clear();
    }
}
