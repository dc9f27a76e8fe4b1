// The two questions the program answers on its command line without a window system: --help and
// --version.
#pragma once

// Prints the help or the version when the arguments ask for either (the first one asked for) and
// says so; any other argument is left to Qt or ignored. Needs no application object or display.
bool AnswerCommandLine(int argc, char **argv);
