// Program entry: the command line's questions, the window system, the application object, the three
// windows, the event loop.
#include "CommandLine.h"
#include "Program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (AnswerCommandLine(argc, argv))
        return 0;
    PrepareApplication(argc, argv);
    QApplication Application(argc, argv);
    const TProgram Program;
    return Application.exec();
}
