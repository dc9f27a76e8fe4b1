// How long the move engine takes for one press of each kind and for a million random presses, and
// the solver from the starting layout (target: under 50 ms).
#include "BoardText.h"
#include "Games.h"
#include "Solver.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Counts the calls so that none of them can be left out.
class TCountingView : public TBoardView {
public:
    int Calls = 0;
    void SlideStep(std::uint8_t, TDirection) override { ++Calls; }
    void ReturnHome(std::uint8_t, int, int) override { ++Calls; }
    void Victory() override { ++Calls; }
};

// Each iteration presses on a fresh copy of the position, so every press does the same work; the
// copy is a few dozen bytes.
void PressFrom(benchmark::State &State, const char *Position, TPress Press, int ExpectedCalls)
{
    const TGame Start = *ParseState(Position).Game;
    TCountingView View;
    for (auto _ : State) {
        TGame Game = Start;
        Game.MoveToken(Game.Tokens[Press.Id - 1], Press.Direction, View);
        benchmark::DoNotOptimize(Game);
    }
    if (View.Calls != ExpectedCalls * static_cast<long>(State.iterations()))
        State.SkipWithError("the press made other calls than expected");
}

void BM_PressRefused(benchmark::State &State)
{
    PressFrom(State, "A=1,4 B=1,2 C=5,2 D=5,4 selected=A", {1, dirLeft}, 0);
}

void BM_PressSlideOfFourSquares(benchmark::State &State)
{
    PressFrom(State, "A=1,5 B=1,2 C=5,2 D=5,4 selected=D", {4, dirLeft}, 4);
}

void BM_PressReturnWithThreeEvictions(benchmark::State &State)
{
    PressFrom(State, "A=4,5 B=5,4 C=1,2 D=1,4 selected=A", {1, dirLeft}, 8);
}

void BM_SolveFromStart(benchmark::State &State)
{
    const TGame Start;
    for (auto _ : State) {
        auto Solution = Solve(Start);
        if (!Solution || Solution->size() != ShortestWin.size())
            State.SkipWithError("no solution as short as the known win");
        benchmark::DoNotOptimize(Solution);
    }
}

// A long session of play: a million presses of random tokens in random directions, every one
// counted as a press of the game would be; a won game starts over. Seeded, so each iteration
// makes the same presses.
void BM_MillionRandomPresses(benchmark::State &State)
{
    TCountingView View;
    for (auto _ : State) {
        std::mt19937 Random(20240101);
        TGame Game;
        for (int Press = 0; Press < 1'000'000; ++Press) {
            const auto Draw = Random();
            Play(Game, {static_cast<std::uint8_t>(1 + Draw % 4), static_cast<TDirection>(Draw / 4 % 4)}, View);
            if (Game.IsWon())
                Game = TGame();
        }
        benchmark::DoNotOptimize(Game);
    }
}

} // namespace

BENCHMARK(BM_PressRefused);
BENCHMARK(BM_PressSlideOfFourSquares);
BENCHMARK(BM_PressReturnWithThreeEvictions);
BENCHMARK(BM_SolveFromStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionRandomPresses)->Unit(benchmark::kMillisecond);
