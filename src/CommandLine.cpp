// The answers to --help and --version, printed before the application object or any window exists,
// so that they work wherever the program is installed, a desktop or none.
#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A raw string, so line breaks and indentation print exactly as laid out here; the text must not
// contain a closing parenthesis followed by a double quote, which would end it early.
constexpr const char *Help = R"(Usage: pyatipol [--help | --version] [-platform NAME]

Пятиполь, a single-player sliding-token puzzle with a Russian interface.
Four tokens stand on a 5 × 5 board. Click a token to select it, then press an arrow
button beside the board: the token slides that way until the board's edge or another
token stops it. A token that comes onto a portal, in the middle of an edge, is sent
back to its starting square. Bring the yellow token to rest on the centre square to win.

Options:
  --help           print this help and exit
  --version        print the name and version and exit
  -platform NAME   the window system: xcb (X11) or wayland
Qt's own options, such as -display for the X server, are taken too; any other argument
is ignored.

Environment:
  DISPLAY          the X server; wherever one is named the game runs on X11, XWayland included
  WAYLAND_DISPLAY  the Wayland compositor, used when no X server is named
  QT_QPA_PLATFORM  the window system, as -platform

More in the manual page: man 6 pyatipol
)";

// A full disk, a closed pipe or /dev/full: the answer did not arrive, and a script asking must
// not take it for one.
int Written(const char *What)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int Error = errno;
    std::fprintf(stderr, "pyatipol: cannot write the %s: %s\n", What, std::strerror(Error));
    return 1;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char **argv)
{
    for (int Index = 1; Index < argc; ++Index) {
        if (std::strcmp(argv[Index], "--help") == 0) {
            std::fputs(Help, stdout);
            return Written("help");
        }
        if (std::strcmp(argv[Index], "--version") == 0) {
            std::printf("pyatipol (Пятиполь) %s\n", PUZ_VERSION);
            return Written("version");
        }
    }
    return std::nullopt;
}
