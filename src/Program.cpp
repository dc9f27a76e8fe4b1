// The program entry's steps: the window system and how pixels reach it, and the windows.
#include "Program.h"

#include "Accessibility.h"
#include "Pictures.h"
#include "WindowSystem.h"
#include "XPixels.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

void TakeDesktopScale()
{
    // The scale the desktop asks for, not the nearest whole one: the window paints itself at 1x
    // and magnifies that by nearest neighbour, so at 125 % and 150 % too it shows every pixel as a
    // whole block at the size the desktop's other windows have, where a whole factor would make it
    // smaller or larger than they are, or, natively on Wayland, drawn at 2x and shrunk (blurred) by
    // the compositor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void PrepareApplication(int argc, char **argv)
{
    TakeDesktopScale();
    ChooseWindowSystem(argc, argv);
    SendPixelsInRequests();
}

TApplicationSetUp::TApplicationSetUp()
{
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(MAINICON())));
    InstallAccessibility();
}

TProgram::TProgram()
{
    GameForm.show();
}
