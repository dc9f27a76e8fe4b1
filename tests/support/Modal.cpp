// Answering a modal window or box from inside its own loop, without a failure hanging the test.
#include "Modal.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

TModalAnswer::TModalAnswer(std::function<void(QWidget *)> Answer)
{
    Start.setSingleShot(true);
    QObject::connect(&Start, &QTimer::timeout, [this, Answer = std::move(Answer)] {
        const QPointer<QWidget> Modal = QApplication::activeModalWidget();
        if (!Modal) {
            Start.start(); // not open yet: look again on the next turn of the loop
            return;
        }
        Seen = true;
        Answer(Modal);
        if (Modal && Modal->isVisible() && QTest::currentTestFailed())
            Modal->close();
    });
    Start.start(0);
    Watchdog.setSingleShot(true);
    QObject::connect(&Watchdog, &QTimer::timeout, [] {
        if (QWidget *Modal = QApplication::activeModalWidget()) {
            QTest::qFail("the answer did not end the modal window", __FILE__, __LINE__);
            Modal->close();
        }
    });
    Watchdog.start(30000);
}

TModalAnswer::~TModalAnswer()
{
    if (!Seen && !QTest::currentTestFailed())
        QTest::qFail("no modal window opened", __FILE__, __LINE__);
}

void TypeOnModal(Qt::Key Key)
{
    QWidget *Modal = QApplication::activeModalWidget();
    if (Modal && !QTest::qWaitFor([Modal] { return QApplication::activeWindow() == Modal; }))
        qWarning("%s did not become active", qPrintable(Modal->windowTitle()));
    QTest::keyClick(QApplication::focusWidget(), Key);
}
