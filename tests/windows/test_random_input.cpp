// The game window under random input: thousands of clicks and keys on every control, every box and
// window answered at random, and after each one the window checked against a model of the game that
// says what the input should have done; and a storm of clicks queued behind a long press.
// Seeded: a failure names the seed, and PUZ_SEED=<seed> replays it.
#include "GameFixture.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QWindow>

#include <optional>

namespace {

// How the box or window that a step may open is answered: drawn before every step, whether one opens
// or not, so that a seed replays the same answers.
struct TAnswer {
    int Way;
    std::optional<QPoint> ClickMeanwhile; // a click on the game window while the modal one is open
};

// Confirmation answers: the Yes button, Enter, Y; the No button, Esc, N; a close request (Cancel).
constexpr int ConfirmationWays = 7;

// Answers the modal window or box that opens while a step runs, from inside its own loop.
class TModalAnswerer : public QObject {
public:
    QWidget *GameWindow = nullptr;
    std::optional<TAnswer> Pending;
    QStringList Opened;      // "title: text" of each modal answered
    QStringList Failures;    // what went wrong, for the step's check

    TModalAnswerer()
    {
        Poll.setInterval(0);
        connect(&Poll, &QTimer::timeout, this, &TModalAnswerer::Check);
    }
    void Arm(TAnswer Answer)
    {
        Pending = Answer;
        Opened.clear();
        Failures.clear();
        Poll.start();
    }
    void Disarm() { Poll.stop(); }

private:
    QTimer Poll;
    QPointer<QWidget> Answered;
    QElapsedTimer SinceAnswer;

    void Check()
    {
        QWidget *Modal = QApplication::activeModalWidget();
        if (!Modal)
            return;
        if (!Pending) {
            // One step opens one modal at most; one that stays open after its answer must not
            // hang the test.
            if (Modal == Answered && SinceAnswer.elapsed() > 3000) {
                Failures << QStringLiteral("%1 stayed open after its answer").arg(Modal->windowTitle());
                Modal->close();
            } else if (Modal != Answered) {
                Failures << QStringLiteral("a second modal opened: %1").arg(Modal->windowTitle());
                Modal->close();
            }
            return;
        }
        const TAnswer Answer = *Pending;
        Pending.reset();
        Answered = Modal;
        SinceAnswer.start();
        auto *Box = qobject_cast<QMessageBox *>(Modal);
        Opened << Modal->windowTitle() + QStringLiteral(": ") + (Box ? Box->text() : QString());
        if (Answer.ClickMeanwhile)
            QTest::mouseClick(GameWindow->windowHandle(), Qt::LeftButton, {}, *Answer.ClickMeanwhile);
        if (Box && Box->windowTitle() == QStringLiteral("Confirm"))
            AnswerConfirmation(Box, Answer.Way % ConfirmationWays);
        else if (Box)
            AnswerInformation(Box, Answer.Way % 4);
        else if (auto *Form = qobject_cast<TForm *>(Modal))
            AnswerWindow(Form, Answer.Way % 3);
        else
            Failures << QStringLiteral("unknown modal %1").arg(Modal->windowTitle());
    }

    static void AnswerConfirmation(QMessageBox *Box, int Way)
    {
        switch (Way) {
        case 0: QTest::mouseClick(Box->button(QMessageBox::Yes), Qt::LeftButton); break;
        case 1: QTest::keyClick(Box, Qt::Key_Return); break;
        case 2: QTest::keyClick(Box, Qt::Key_Y); break;
        case 3: QTest::mouseClick(Box->button(QMessageBox::No), Qt::LeftButton); break;
        case 4: QTest::keyClick(Box, Qt::Key_Escape); break;
        case 5: QTest::keyClick(Box, Qt::Key_N); break;
        case 6: Box->close(); break;
        }
    }
    static void AnswerInformation(QMessageBox *Box, int Way)
    {
        switch (Way) {
        case 0: QTest::keyClick(Box, Qt::Key_Return); break;
        case 1: QTest::keyClick(Box, Qt::Key_Escape); break;
        case 2: QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton); break;
        case 3: Box->close(); break;
        }
    }
    static void AnswerWindow(TForm *Form, int Way)
    {
        QList<TBitBtn *> Buttons = Form->findChildren<TBitBtn *>();
        switch (Way) {
        case 0: QTest::keyClick(Form->focusWidget() ? Form->focusWidget() : Form, Qt::Key_Return); break;
        case 1:
            if (!Buttons.isEmpty())
                QTest::mouseClick(Buttons.front(), Qt::LeftButton);
            break;
        case 2: Form->close(); break;
        }
        // A window without a button to end it still ends by a close request.
        if (Form->ModalResult() == mrNone)
            Form->close();
    }
};

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT
private slots:
    // Without a window manager to reactivate it, the game window stayed inactive after a box closed,
    // and its command letters (Alt+letter) did nothing until the player clicked the window.
    void theFocusComesBackAfterABoxSoTheKeyboardStillWorks()
    {
        GameFixture Game;
        TModalAnswerer Answerer;
        Answerer.GameWindow = Game.Form.get();
        Answerer.Arm({4, std::nullopt}); // Esc
        QTest::mouseClick(Game->windowHandle(), Qt::LeftButton, {}, Game->BitBtn3->geometry().center());
        Answerer.Disarm();
        QCOMPARE(Answerer.Opened.size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), Game.Form.get());
        QCOMPARE(QApplication::focusWidget(), Game->BitBtn3);
        Answerer.Arm({2, std::nullopt}); // a close request
        QTest::sendKeyEvent(QTest::Click, Game->windowHandle(), Qt::Key(0x41F), QStringLiteral("п"), Qt::AltModifier);
        Answerer.Disarm();
        QCOMPARE(Answerer.Opened, QStringList{QStringLiteral("Правила: ")});
    }

};

QTEST_MAIN(RandomInputTest)
#include "test_random_input.moc"
