// Answering a modal window or box from inside its own loop, without a failure hanging the test.
#include "Modal.h"

#include "MachineTime.h"

#include <QApplication>
#include <QTest>

namespace {

void Fail(const QString &What, QWidget *Modal)
{
    QTest::qFail(qPrintable(What.arg(Modal->windowTitle())), __FILE__, __LINE__);
    Modal->close();
}

} // namespace

TModalAnswer::TModalAnswer(std::function<void(QWidget *)> Answer, TOpening Opening) : Required(Opening == MustOpen)
{
    // Looks on every turn of the loop while the guard lives: for the modal to answer, then for any
    // other.
    QObject::connect(&Look, &QTimer::timeout, [this, Answer = std::move(Answer)] {
        QWidget *Modal = QApplication::activeModalWidget();
        if (!Modal || Modal == Answered)
            return;
        if (Seen) {
            Fail(QStringLiteral("a second modal window opened: %1"), Modal);
            return;
        }
        Seen = true;
        Answered = Modal;
        Watchdog.start(30000);
        // Answered from a call of its own, so that this timer goes on looking while the answer
        // runs: a modal that opens over this one shows at once.
        QTimer::singleShot(0, &Watchdog, [this, Answer] {
            if (!Answered)
                return;
            Answer(Answered);
            if (Answered && Answered->isVisible() && QTest::currentTestFailed())
                Answered->close();
        });
    });
    Look.start(0);
    Watchdog.setSingleShot(true);
    QObject::connect(&Watchdog, &QTimer::timeout, [this] {
        if (Answered && Answered->isVisible())
            Fail(QStringLiteral("%1 stayed open after its answer"), Answered);
    });
}

TModalAnswer::~TModalAnswer()
{
    if (Required && !Seen && !QTest::currentTestFailed())
        QTest::qFail("no modal window opened", __FILE__, __LINE__);
}

void TypeOnModal(Qt::Key Key)
{
    QWidget *Modal = QApplication::activeModalWidget();
    if (Modal && !QTest::qWaitFor([Modal] { return QApplication::activeWindow() == Modal; }, MachineTime(5000)))
        qWarning("%s did not become active", qPrintable(Modal->windowTitle()));
    QTest::keyClick(QApplication::focusWidget(), Key);
}
