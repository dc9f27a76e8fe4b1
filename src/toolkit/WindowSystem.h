// The choice of window system before the application object exists, and a clear end when none can
// be reached.
#pragma once

// Call before the application object is made. Unless the user named a platform (QT_QPA_PLATFORM or
// -platform), an X server that DISPLAY names is preferred to native Wayland, whose compositor
// neither lets the windows be placed nor keeps up with the pixel-by-pixel animation. Should no
// window system be reachable, the process ends here or while the application object is made, with
// one line on standard error and exit status 1.
void ChooseWindowSystem(int argc, char **argv);
