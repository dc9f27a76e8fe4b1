// Fuzz target: any bytes as puz-trace's input. Besides the sanitizers' own checks, every state the
// interpreter prints must read back to itself, and a run ends with 0, or with 2 and one error line.
#include "BoardText.h"
#include "TraceCommands.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void Require(bool Holds, const char *What, std::string_view Detail)
{
    if (Holds)
        return;
    std::fprintf(stderr, "fuzz_trace: %s: %s\n", What, std::string(Detail).c_str());
    std::abort();
}

// Counts the lines that could be a solve command; each is a whole breadth-first search.
int SolveLines(std::string_view Input)
{
    int Count = 0;
    for (std::size_t At = Input.find("solve"); At != std::string_view::npos; At = Input.find("solve", At + 1))
        ++Count;
    return Count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const std::string Input(reinterpret_cast<const char *>(Data), Size);
    // Many searches in one input only repeat what the solver's own tests cover and slow every run
    // down a hundredfold; such inputs are left out of the corpus.
    if (SolveLines(Input) > 2)
        return -1;

    std::stringbuf In(Input);
    std::ostringstream Out, Errors;
    const int Status = RunTraceCommands(In, Out, Errors);

    const std::string Printed = Out.str();
    const std::string Error = Errors.str();
    Require(Status == 0 || Status == 2, "exit status", std::to_string(Status));
    Require((Status == 2) == !Error.empty(), "error text without status 2, or status 2 without text", Error);
    if (Status == 2)
        Require(Error.rfind("error: line ", 0) == 0 && Error.find('\n') == Error.size() - 1, "error line", Error);

    std::istringstream Lines(Printed);
    for (std::string Line; std::getline(Lines, Line);) {
        if (Line.rfind("state ", 0) != 0)
            continue;
        const std::string_view State = std::string_view(Line).substr(6);
        const TParsedGame Parsed = ParseState(State);
        Require(Parsed.Game.has_value(), "printed state does not read back", Line + " (" + Parsed.Reason + ")");
        Require(StateText(*Parsed.Game) == State, "printed state reads back differently", Line);
    }
    return 0;
}
