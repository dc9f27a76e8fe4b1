// Program entry: the command line's questions, the window system, the application object, the three
// windows, the event loop.
#include "CommandLine.h"
#include "Program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> Status = AnswerCommandLine(argc, argv))
        return *Status;
    PrepareApplication(argc, argv);
    QApplication Application(argc, argv);
    const TProgram Program;
    return Application.exec();
}
