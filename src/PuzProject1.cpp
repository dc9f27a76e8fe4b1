// Program entry: the application object, the three windows, the event loop.
#include "PuzUnit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TGameForm GameForm;
    GameForm.show();
    return app.exec();
}
