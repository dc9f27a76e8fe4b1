// The program entry's steps: the window system and how pixels reach it, and the windows.
#include "Program.h"

#include "Accessibility.h"
#include "Pictures.h"
#include "WindowSystem.h"
#include "XPixels.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

void PrepareApplication(int argc, char **argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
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
