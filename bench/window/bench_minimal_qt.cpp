// The yardstick for the game's start-up, memory and idle cost: the least a Qt Widgets program does to
// show a window as large as the game's with some text in it, a label.
//   bench_minimal_qt           the label stands still
//   bench_minimal_qt --clock   the label is a clock: the time since start, written as each new second
//                              begins, the least a Qt Widgets program with a running clock costs
// The window's size (the game window's client area) and the label's place (the game window's
// Label1) are copies of the game's layout, kept here on purpose: the game's tables live in the
// windows library, and linking it would bring its code, its static set-up and its font resources
// into the very start-up and memory this program measures the game against.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QWidget Window;
    Window.resize(423, 327);
    QLabel Label(QStringLiteral("Пятиполь"), &Window);
    Label.move(329, 1);

    QElapsedTimer Running;
    QTimer Tick;
    Tick.setSingleShot(true);
    Tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Tick, &QTimer::timeout, [&] {
        const qint64 Ms = Running.elapsed();
        Label.setText(QTime::fromMSecsSinceStartOfDay(int(Ms / 1000 * 1000)).toString(u"hh:mm:ss"));
        Tick.start(int(1000 - Ms % 1000));
    });
    if (argc > 1 && std::strcmp(argv[1], "--clock") == 0) {
        Running.start();
        Tick.start(0);
    }

    Window.show();
    return Application.exec();
}
