// Writes a rectangle of the X screen to a PNG, exactly as the server holds it; tools/screenshots
// uses it for the README's pictures.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication Application(argc, argv);
    const QStringList Arguments = Application.arguments();
    if (Arguments.size() != 6) {
        std::fputs("usage: screen-grab X Y WIDTH HEIGHT OUTPUT.png\n", stderr);
        return 2;
    }
    int Area[4];
    for (int Index = 0; Index < 4; ++Index) {
        bool Number = false;
        Area[Index] = Arguments[1 + Index].toInt(&Number);
        if (!Number) {
            std::fprintf(stderr, "screen-grab: '%s' is no number\n", qPrintable(Arguments[1 + Index]));
            return 2;
        }
    }
    const QPixmap Shot = QGuiApplication::primaryScreen()->grabWindow(0, Area[0], Area[1], Area[2], Area[3]);
    if (Shot.isNull() || !Shot.save(Arguments[5], "PNG")) {
        std::fprintf(stderr, "screen-grab: could not grab the screen into %s\n", qPrintable(Arguments[5]));
        return 1;
    }
    return 0;
}
