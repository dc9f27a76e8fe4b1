// The program from its entry to its end through a short game: the entry's own steps build the
// windows, every command is used once, the win closes the main window and ends the event loop.
// Under the sanitized build LeakSanitizer then checks at exit that everything created was freed.
#include "GameFixture.h"
#include "Games.h"
#include "Modal.h"
#include "Program.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Clicks a control of the game window where the player would, through the window system.
void Click(TGameForm &Form, QWidget *Control)
{
    QTest::mouseClick(Form.windowHandle(), Qt::LeftButton, {}, Control->geometry().center());
}

// Whether a memory segment is shared with another process for writing, as the X server's for
// window pixels is.
bool SharesMemoryForWriting()
{
    QFile Maps(QStringLiteral("/proc/self/maps"));
    if (!Maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return Maps.readAll().contains(" rw-s ");
}

void AnswerBox(QWidget *Modal, QMessageBox::StandardButton Button)
{
    qobject_cast<QMessageBox *>(Modal)->button(Button)->click();
}

// The player's part, run from the event loop: Rules, Authors, a New game declined, a move sent
// home through a portal, a New game accepted and the shortest win.
void Play(TGameForm &Form)
{
    const auto Close = [](QWidget *Modal) { Modal->close(); };
    AnswerModal([&] { Click(Form, Form.BitBtn4); }, Close);
    AnswerModal([&] { Click(Form, Form.BitBtn5); }, Close);
    AnswerModal([&] { Click(Form, Form.BitBtn3); }, [](QWidget *Box) { AnswerBox(Box, QMessageBox::No); });
    Click(Form, Form.UpBitBtn); // A from its home onto the portal (1,3) and back
    QCOMPARE(Form.MoveCount, 1);
    // Painted and animated by now: on X every pixel went to the server in its requests.
    if (QGuiApplication::platformName() == u"xcb")
        QVERIFY(!SharesMemoryForWriting());
    AnswerModal([&] { Click(Form, Form.BitBtn3); }, [](QWidget *Box) { AnswerBox(Box, QMessageBox::Yes); });
    QCOMPARE(Form.MoveCount, 0);

    for (const TPress &Press : ShortestWin) {
        QVERIFY(Form.isVisible());
        Click(Form, Form.TokenButton(Press.Id));
        if (&Press == &ShortestWin.back())
            AnswerModal([&] { Click(Form, ArrowButton(Form, Press.Direction)); },
                        [](QWidget *Congratulation) { QTest::keyClick(Congratulation, Qt::Key_Return); });
        else
            Click(Form, ArrowButton(Form, Press.Direction));
    }
}

} // namespace

class TProgramRunTest : public QObject {
    Q_OBJECT
private slots:
    void AShortGameRunsFromEntryToEnd()
    {
        // Run in a Wayland session, the window system the program chose there.
        if (const QString Expected = qEnvironmentVariable("PUZ_EXPECTED_PLATFORM"); !Expected.isEmpty())
            QCOMPARE(QGuiApplication::platformName(), Expected);
        TProgram Program;
        TGameForm &GameForm = Program.GameForm;

        bool Played = false;
        QTimer::singleShot(0, [&] {
            Play(GameForm);
            Played = !QTest::currentTestFailed();
            // A failed check leaves the game running; end the loop all the same.
            if (!Played)
                QApplication::exit(1);
        });
        // Should the win not end the loop, the test fails here instead of hanging.
        QTimer Watchdog;
        Watchdog.setSingleShot(true);
        connect(&Watchdog, &QTimer::timeout, [] { QApplication::exit(2); });
        Watchdog.start(60'000);

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(Played);
        QVERIFY(!GameForm.isVisible());
        QCOMPARE(GameForm.MoveCount, 11);
        const TToken C = GameForm.Game.Tokens[2];
        QCOMPARE(QPoint(C.Col, C.Row), QPoint(3, 3));
    }
};

int main(int argc, char *argv[])
{
    PrepareApplication(argc, argv);
    QApplication Application(argc, argv);
    TProgramRunTest Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "test_program_run.moc"
