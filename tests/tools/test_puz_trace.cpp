// puz-trace end to end: the built program fed with input, its standard output, errors and exit status.
#include "BoardText.h"
#include "Games.h"
#include "MachineTime.h"

#include <QProcess>
#include <QTest>

namespace {

// The state line for the opening position with A selected. Rows whose tokens all end up back home
// with A selected reuse it, newline included.
const QByteArray StartLine = "state A=1,4 B=1,2 C=5,2 D=5,4 selected=A\n";
// Follows the quoted word in unknown-command errors; the leading space separates the two. It has
// to match the program's own list of commands, order included.
const QByteArray Usage = " (reset, layout, select, press, state, solve)";

} // namespace

// Feeds a whole script to a fresh process per row, so no board or selection carries over from one
// row to the next. Both output streams and the exit status are compared in full, which means an
// extra or missing line fails a row as surely as a wrong one.
class TPuzTraceTest : public QObject {
    Q_OBJECT
private slots:
    void TracesEachInput_data()
    {
        QTest::addColumn<QByteArray>("Input");
        QTest::addColumn<QByteArray>("Output");
        QTest::addColumn<QByteArray>("Errors");
        QTest::addColumn<int>("Status");

        QTest::newRow("no input") << QByteArray() << QByteArray() << QByteArray() << 0;
        // A comment may be indented, and a line of spaces or tabs counts as blank.
        QTest::newRow("blank and comment lines only")
            << QByteArray("\n   \n\t\n# press Up\n  # state\n") << QByteArray() << QByteArray() << 0;
        QTest::newRow("starting state, last line without a newline") << QByteArray("state") << StartLine
                                                                     << QByteArray() << 0;
        QTest::newRow("lines ended the Windows way") << QByteArray("state\r\nstate\r\n") << StartLine + StartLine
                                                     << QByteArray() << 0;
        // ReturnHome's numbers are the token's position less its home. D slides up from 1,4 to 1,3
        // and its home is 5,4, giving -4, -1; A stands at 3,5 with home 1,4, giving 2, 1. The
        // select lines print nothing.
        QTest::newRow("one eviction")
            << QByteArray("press Down\nselect D\npress Left\nselect A\npress Right\n")
            << QByteArray("SlideStep(1, dirDown)\n"
                          "state A=1,5 B=1,2 C=5,2 D=5,4 selected=A\n"
                          "SlideStep(4, dirLeft)\nSlideStep(4, dirLeft)\nSlideStep(4, dirLeft)\nSlideStep(4, dirLeft)\n"
                          "state A=1,5 B=1,2 C=5,2 D=1,4 selected=D\n"
                          "SlideStep(1, dirRight)\nSlideStep(1, dirRight)\nSlideStep(4, dirUp)\n"
                          "ReturnHome(4, -4, -1)\nReturnHome(1, 2, 1)\n")
                   + StartLine
            << QByteArray() << 0;
        // The returns run in the reverse order of the slides: tokens 1, 4, 2, 3 move out, then 3,
        // 2, 4, 1 go home, the pressed token last.
        QTest::newRow("three evictions from a layout")
            << QByteArray("layout A=4,5 B=5,4 C=1,2 D=1,4\npress Left\n")
            << QByteArray("SlideStep(1, dirLeft)\nSlideStep(4, dirUp)\nSlideStep(2, dirUp)\nSlideStep(3, dirDown)\n"
                          "ReturnHome(3, -4, 1)\nReturnHome(2, 4, 1)\nReturnHome(4, -4, -1)\nReturnHome(1, 2, 1)\n")
                   + StartLine
            << QByteArray() << 0;
        QTest::newRow("refused press prints only the state") << QByteArray("press Left\n") << StartLine
                                                             << QByteArray() << 0;
        // C stays on 3,3 while the others go home, so Victory follows both ReturnHome calls rather
        // than coming once at the end.
        QTest::newRow("C on the centre: Victory after each call of the chain")
            << QByteArray("layout A=1,5 C=3,3 D=1,4 B=1,2\npress Right\n")
            << QByteArray("SlideStep(1, dirRight)\nSlideStep(1, dirRight)\nSlideStep(4, dirUp)\n"
                          "ReturnHome(4, -4, -1)\nVictory()\nReturnHome(1, 2, 1)\nVictory()\n"
                          "state A=1,4 B=1,2 C=3,3 D=5,4 selected=A\n")
            << QByteArray() << 0;
        QTest::newRow("layout keeps the selection, reset selects A")
            << QByteArray("select C\nlayout A=2,2 B=3,3 C=4,4 D=5,5\nstate\nreset\nstate\n")
            << QByteArray("state A=2,2 B=3,3 C=4,4 D=5,5 selected=C\n") + StartLine << QByteArray() << 0;
        // The selection must survive the search as well, so B is selected first: a solve that
        // reset the board would show A.
        QTest::newRow("solve from the start leaves the state as it was")
            << QByteArray("select B\nsolve\nstate\n")
            << QByteArray("solution 11: ") + PressesText(ShortestWin).c_str()
                   + "\nstate A=1,4 B=1,2 C=5,2 D=5,4 selected=B\n"
            << QByteArray() << 0;
        // The shortest win has 11 presses; with nine of them made, two must remain.
        QTest::newRow("solve after nine presses of the win")
            << QByteArray("layout A=4,2 B=4,1 C=1,2 D=3,4\nsolve\n")
            << QByteArray("solution 2: C Right, C Down\n") << QByteArray() << 0;
        // 5 letters and 995 spaces make 1000 bytes, so the newline is not counted towards the
        // limit.
        QTest::newRow("a line of exactly 1000 bytes is read")
            << QByteArray("state") + QByteArray(995, ' ') + "\n" << StartLine << QByteArray() << 0;

        // Every kind of bad line: nothing printed for it, what came before stays, and nothing after
        // it runs.
        const auto Bad = [](const char *Name, QByteArray Line, QByteArray Reason) {
            // The bad line is the fourth because the comment and the blank line before it are
            // counted too. StartLine appears once: the first state has printed, and the one after
            // the error must not run.
            QTest::newRow(Name) << QByteArray("state\n# comment\n\n") + Line + "\nstate\n" << StartLine
                                << "error: line 4: " + Reason + "\n" << 2;
        };
        Bad("unknown command", "move Up", "unknown command 'move'" + Usage);
        Bad("upper-case command", "STATE", "unknown command 'STATE'" + Usage);
        Bad("reset with an argument", "reset now", "reset takes no arguments");
        Bad("state with an argument", "state A", "state takes no arguments");
        Bad("solve with an argument", "solve 3", "solve takes no arguments");
        Bad("select without a token", "select", "select takes one of A, B, C or D");
        Bad("select a fifth token", "select E", "select takes one of A, B, C or D");
        Bad("select lower-case", "select a", "select takes one of A, B, C or D");
        Bad("select two tokens", "select A B", "select takes one of A, B, C or D");
        Bad("press without a direction", "press", "press takes one of Up, Down, Left or Right");
        Bad("press lower-case", "press up", "press takes one of Up, Down, Left or Right");
        Bad("press a direction code", "press 0", "press takes one of Up, Down, Left or Right");
        Bad("press twice", "press Up Up", "press takes one of Up, Down, Left or Right");
        // The layout's own refusals are the parser's, pinned in test_board: one shows it passed on.
        Bad("layout missing a token", "layout A=1,4 B=1,2 C=5,2", "token D not placed");
        // The length is given because a QByteArray built from the bare literal would end at the
        // NUL.
        Bad("NUL bytes", QByteArray("sta\0te", 6), "unknown command 'sta\\x00te'" + Usage);
        // The quoted word ends at the space, so the \xff after it is not reported. The byte \x28
        // is a plain "(" and is shown as such.
        Bad("invalid UTF-8", "\xc3\x28 \xff", "unknown command '\\xc3('" + Usage);
        Bad("Cyrillic command", "сброс",
            "unknown command '\\xd1\\x81\\xd0\\xb1\\xd1\\x80\\xd0\\xbe\\xd1\\x81'" + Usage);
        // At 900 bytes the line is within the limit, so it gets as far as the command check, where
        // the word is cut to 40 characters.
        Bad("long word", QByteArray(900, 'x'), "unknown command '" + QByteArray(40, 'x') + "'..." + Usage);
        Bad("a line of 1001 bytes", "state" + QByteArray(996, ' '), "line longer than 1000 bytes");
        Bad("a line of a million bytes", QByteArray(1000000, 'a'), "line longer than 1000 bytes");
    }
    void TracesEachInput()
    {
        QFETCH(QByteArray, Input);
        QFETCH(QByteArray, Output);
        QFETCH(QByteArray, Errors);
        QFETCH(int, Status);
        QProcess Trace;
        Trace.start(PUZ_TRACE, {});
        QVERIFY(Trace.waitForStarted(MachineTime(30000)));
        Trace.write(Input);
        // Ends the program's input once the written bytes are sent. Without it the program would
        // go on waiting for more, and the row whose last line has no newline would not be
        // finished.
        Trace.closeWriteChannel();
        QVERIFY(Trace.waitForFinished(MachineTime(30000)));
        // Checked ahead of the exit code, which means nothing if the process crashed.
        QCOMPARE(Trace.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Trace.readAllStandardOutput(), Output);
        QCOMPARE(Trace.readAllStandardError(), Errors);
        QCOMPARE(Trace.exitCode(), Status);
    }
};

QTEST_GUILESS_MAIN(TPuzTraceTest)
#include "test_puz_trace.moc"
