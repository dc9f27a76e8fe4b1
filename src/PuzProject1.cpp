// Program entry: the window system, the application object, the three windows, the event loop.
#include "Program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    PrepareApplication(argc, argv);
    QApplication Application(argc, argv);
    const TProgram Program;
    return Application.exec();
}
