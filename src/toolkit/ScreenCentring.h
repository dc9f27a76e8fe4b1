// Where a top-level window first appears: in the middle of the screen, by its outer frame. The game's
// windows and the message boxes share it.
#pragma once

#include <QMargins>

class QWidget;

// Centres a top-level window on the screen by its outer frame the first time it is shown; later
// showings keep the place where the player left it. The frame is known on X11 only once the window
// manager has put it around the window; until then the active window's frame is the best guess,
// corrected at the first move that finds the frame laid out.
class TScreenCentring {
public:
    // Call as the window is about to appear, at the size it will appear with.
    void Showing(QWidget &Window);
    // Call from the window's moveEvent.
    void Moved(QWidget &Window);

private:
    void Centre(QWidget &Window, QMargins Frame);

    bool ShownBefore = false;
    bool FrameKnown = false; // false until the window system has told the first centring's frame
    QMargins CentredWith;
};
