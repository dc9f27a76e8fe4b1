// Program entry: the window system, the application object, the three windows, the event loop.
#include "Program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // On a denser display the whole window scales by a whole factor, so every picture stays crisp
    // and the board and its animation scale alike.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    ChooseWindowSystem(argc, argv);
    QApplication Application(argc, argv);
    const TProgram Program;
    return Application.exec();
}
