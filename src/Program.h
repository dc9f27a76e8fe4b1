// The program entry's steps, shared by main and the test that runs the program from its entry:
// the choice of window system before the application object exists, and the three windows.
#pragma once

#include "PuzAvtUnit1.h"
#include "PuzRulUnit1.h"
#include "PuzUnit1.h"

// Call before the application object is made: the windows take the desktop's scale as it is, not
// rounded to a whole factor (TakeDesktopScale). Unless the user named a platform (QT_QPA_PLATFORM
// or -platform), an X server that DISPLAY names is preferred to native Wayland, whose compositor
// neither lets the windows be placed nor, in weston, keeps up with the pixel-by-pixel animation.
// Should no window system be reachable, the process ends here or while the application object is
// made, with one line on standard error and exit status 1. On X the windows' pixels reach the
// server without shared memory.
void PrepareApplication(int argc, char **argv);
// The scale part alone, for the test probes that draw the windows as the program does.
void TakeDesktopScale();

// What the application is given before any window exists: its icon, and the toolkit's account of
// its controls for assistive technology (Qt keeps the first account it made of a control).
struct TApplicationSetUp {
    TApplicationSetUp();
};

// The game window with the Rules and About windows it opens, the game window shown.
struct TProgram : TApplicationSetUp {
    TProgram();
    TRuleForm Rules;
    TAboutForm About;
    TGameForm GameForm{Rules, About};
};
