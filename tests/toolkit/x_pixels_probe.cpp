// Shows a window, repaints it, and writes the platform's name and how the pixels went to the
// window system: "shared" when the process shares memory with another for writing, as with an X
// server's shared-memory segment, else "requests". With --toolkit the toolkit chooses first.
#include "MachineTime.h"
#include "XPixels.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--toolkit") == 0)
        SendPixelsInRequests();
    QApplication Application(argc, argv);
    QWidget Window;
    Window.resize(423, 327);
    Window.show();
    if (!QTest::qWaitForWindowExposed(&Window, MachineTime(5000)))
        return 2;
    Window.repaint();
    QFile Maps(QStringLiteral("/proc/self/maps"));
    if (!Maps.open(QIODevice::ReadOnly))
        return 3;
    QTextStream(stdout) << QGuiApplication::platformName() << ' '
                        << (Maps.readAll().contains(" rw-s ") ? "shared" : "requests") << '\n';
}
