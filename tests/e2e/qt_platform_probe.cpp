// A plain Qt program with none of the game's code: prints the platform Qt chose by itself, so that
// tests/e2e/qt-platform can check the behaviours of Qt's that the game's choice of window system
// works around.
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QGuiApplication Application(argc, argv);
    std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
}
