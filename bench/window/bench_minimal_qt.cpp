// The yardstick for the game's start-up, memory and idle cost: the least a Qt Widgets program does to
// show a window as large as the game's. With --clock MS it also runs a clock the naive way: a QTimer
// every MS milliseconds rewriting a line edit with the elapsed time.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QWidget Window;
    Window.resize(423, 327);

    QTimer Ticker;
    QElapsedTimer Elapsed;
    if (argc > 2 && std::strcmp(argv[1], "--clock") == 0) {
        auto *TimeEdit = new QLineEdit(&Window);
        TimeEdit->setGeometry(329, 17, 89, 32);
        TimeEdit->setReadOnly(true);
        Ticker.setInterval(std::max(1, std::atoi(argv[2])));
        QObject::connect(&Ticker, &QTimer::timeout, [&, TimeEdit] {
            TimeEdit->setText(QTime::fromMSecsSinceStartOfDay(int(Elapsed.elapsed())).toString(u"HH:mm:ss"));
        });
        Elapsed.start();
        Ticker.start();
    }

    Window.show();
    return Application.exec();
}
