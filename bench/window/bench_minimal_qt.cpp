// The yardstick for the game's start-up, memory and idle cost: the least a Qt Widgets program does to
// show a window as large as the game's with some text in it, a label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QWidget Window;
    Window.resize(423, 327);
    QLabel Label(QStringLiteral("Пятиполь"), &Window);
    Label.move(329, 1);
    Window.show();
    return Application.exec();
}
