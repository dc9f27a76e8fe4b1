// puz-trace: reads commands one per line from standard input, runs them on one game with the move
// engine and prints every board-view call, the state and shortest solutions. Stops at the first bad
// line with "error: line N: <reason>" on standard error and exit status 2.
#include "TraceCommands.h"

#include <iostream>

int main() { return RunTraceCommands(*std::cin.rdbuf(), std::cout, std::cerr); }
