// The two questions the program answers on its command line without a window system: --help and
// --version.
#pragma once

#include <optional>

// Prints the help or the version when the arguments ask for either (the first one asked for) and
// gives the exit status: 0, or 1 with a message on standard error when the answer could not be
// written. Nothing when neither is asked for: any other argument is left to Qt or ignored. Needs
// no application object or display.
std::optional<int> AnswerCommandLine(int argc, char **argv);
