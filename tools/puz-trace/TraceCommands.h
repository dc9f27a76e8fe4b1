// The puz-trace command interpreter, callable on any input.
#pragma once

#include <ostream>
#include <streambuf>

// Runs the commands read from Input on one fresh game; what they print goes to Output. Stops at the
// end of the input with 0, or at the first bad line with "error: line N: <reason>" on Errors and 2.
int RunTraceCommands(std::streambuf &Input, std::ostream &Output, std::ostream &Errors);
