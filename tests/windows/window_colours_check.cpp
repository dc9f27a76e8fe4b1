// Holds the grab probe's grabs, drawn in whatever palette the desktop gave, to the reference
// pictures recoloured by role into that palette, and says per window how they compare.
//   window_colours_check REFERENCE-FOLDER GRAB-FOLDER
// GRAB-FOLDER is what window_grab_probe wrote. The exit status is 0 when every window is its
// reference recoloured, the clock aside, 1 when one is not, 2 for wrong arguments.
#include "SystemColours.h"
#include "WindowGrabs.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Images only: no window system is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_colours_check REFERENCE-FOLDER GRAB-FOLDER\n");
        return 2;
    }
    const QString References = QString::fromLocal8Bit(argv[1]);
    const QString Grabs = QString::fromLocal8Bit(argv[2]);
    bool AllPassed = true;
    for (const char *Window : ProbeGrab::All) {
        const TRecolouredComparison Result = CompareRecoloured(References, Grabs, QString::fromLatin1(Window));
        AllPassed = AllPassed && Result.Passed();
        if (!Result.Unread.isEmpty()) {
            std::printf("%s: cannot read %s\n", Window, qPrintable(Result.Unread));
            continue;
        }
        std::printf("%s: %d pixels recoloured, %d differing after recolouring, %d whose role the grab in distinct colours does not tell",
                    Window, Result.Recoloured, Result.Differing, int(Result.Untold.size()));
        if (!Result.Untold.isEmpty())
            std::printf(" (the first at %d, %d)", Result.Untold.front().x(), Result.Untold.front().y());
        std::printf("\n");
    }
    return AllPassed ? 0 : 1;
}
