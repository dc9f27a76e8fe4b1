// The move engine against worked examples and edge cases: the calls the board sees and the state left.
#include "Board.h"
#include "BoardText.h"
#include "Presses.h"

#include <QTest>

namespace {

// Serves both as the position before many rows and as the one expected after them, since a return
// through a portal often restores it. It names A as selected, so rows that press another token
// spell out their final state.
const QString Start = "A=1,4 B=1,2 C=5,2 D=5,4 selected=A";

// A position play cannot make (a token resting on a portal, two on one square): the records as
// given and Occupied marking each named square.
TGame Placed(std::array<TSquare, 4> Squares, std::uint8_t Selected)
{
    // Records are written directly because ParseState refuses a portal or a shared square.
    TGame Game;
    for (std::uint8_t Id = 1; Id <= 4; ++Id) {
        const TSquare Square = Squares[Id - 1];
        Game.Tokens[Id - 1] = {static_cast<std::uint8_t>(Square.Col), static_cast<std::uint8_t>(Square.Row), Id};
    }
    // Must come after the records are written, since the marks have to match the new squares and
    // not the starting layout.
    Game.MarkOccupied();
    Game.Selected = Selected;
    return Game;
}

} // namespace

class TMoveEngineTest : public QObject {
    Q_OBJECT
private slots:
    // ReturnHome carries the identity, then the portal's column and row minus those of the home.
    // Calls lists what all the presses of a row produce together, and After includes the selection
    // left by the last press.
    void PressesMakeTheseCallsAndLeaveThisState_data()
    {
        QTest::addColumn<QString>("Before");
        QTest::addColumn<QString>("Presses");
        QTest::addColumn<QStringList>("Calls");
        QTest::addColumn<QString>("After");

        // A goes to (1,5) and D slides four squares to (1,4), A's home. A Right then reaches the
        // portal (3,5), and D is pushed up to the portal (1,3) before A may return. D's return is
        // 1-5 = -4 and 3-4 = -1; A's is 3-1 = 2 and 5-4 = 1.
        QTest::newRow("one eviction: D on A's home goes to its own")
            << Start << "A Down, D Left, A Right"
            << QStringList{"SlideStep(1, dirDown)",
                           "SlideStep(4, dirLeft)", "SlideStep(4, dirLeft)", "SlideStep(4, dirLeft)",
                           "SlideStep(4, dirLeft)",
                           "SlideStep(1, dirRight)", "SlideStep(1, dirRight)", "SlideStep(4, dirUp)",
                           "ReturnHome(4, -4, -1)", "ReturnHome(1, 2, 1)"}
            << Start;
        // A reaches (3,5) and pushes D off (1,4), D pushes B off (5,4), and B pushes C off (1,2).
        // C steps down onto (1,3), the portal D entered earlier in the same press, so D's mark
        // there must already be cleared. Each return waits for the eviction it caused, which
        // reverses the order.
        QTest::newRow("three evictions: returns come last evicted first, the mover last")
            << "A=4,5 B=5,4 C=1,2 D=1,4 selected=A" << "A Left"
            << QStringList{"SlideStep(1, dirLeft)", "SlideStep(4, dirUp)", "SlideStep(2, dirUp)",
                           "SlideStep(3, dirDown)", "ReturnHome(3, -4, 1)", "ReturnHome(2, 4, 1)",
                           "ReturnHome(4, -4, -1)", "ReturnHome(1, 2, 1)"}
            << Start;
        // Tokens on the homes in row 2 are pushed down and those on the homes in row 4 up, in both
        // cases towards the portal in row 3. Here D goes down from (1,2) and A goes up from (5,4).
        QTest::newRow("two evictions: D from B's home, then A from D's home")
            << "A=5,4 B=3,2 C=5,2 D=1,2 selected=B" << "B Up"
            << QStringList{"SlideStep(2, dirUp)", "SlideStep(4, dirDown)", "SlideStep(1, dirUp)",
                           "ReturnHome(1, 4, -1)", "ReturnHome(4, -4, -1)", "ReturnHome(2, 2, -1)"}
            << "A=1,4 B=1,2 C=5,2 D=5,4 selected=B";
        // B crosses the centre to (1,3) and finds A on its home (1,2). A can step down onto (1,3)
        // only because B's mark was cleared before the eviction; otherwise A would stay and share
        // B's home.
        QTest::newRow("evicted token comes onto the portal the mover has just left")
            << "A=1,2 B=4,3 C=5,2 D=5,4 selected=A" << "B Left"
            << QStringList{"SlideStep(2, dirLeft)", "SlideStep(2, dirLeft)", "SlideStep(2, dirLeft)",
                           "SlideStep(1, dirDown)", "ReturnHome(1, 0, -1)", "ReturnHome(2, 0, 1)"}
            << "A=1,4 B=1,2 C=5,2 D=5,4 selected=B";
        QTest::newRow("board edge refuses the first step") << Start << "A Left" << QStringList{} << Start;
        // The press moves nothing, but the selection still changes from B to A, because Select
        // runs before the move.
        QTest::newRow("a token refuses the first step")
            << "A=1,4 B=2,4 C=5,2 D=5,4 selected=B" << "A Right" << QStringList{}
            << "A=1,4 B=2,4 C=5,2 D=5,4 selected=A";
        // The mover has left its home by the time the home is tested, so it does not evict itself.
        // The next three rows check the same for the other tokens.
        QTest::newRow("A from its home onto the portal and back")
            << Start << "A Up" << QStringList{"SlideStep(1, dirUp)", "ReturnHome(1, 0, -1)"} << Start;
        QTest::newRow("B from its home onto the portal and back")
            << Start << "B Down" << QStringList{"SlideStep(2, dirDown)", "ReturnHome(2, 0, 1)"}
            << "A=1,4 B=1,2 C=5,2 D=5,4 selected=B";
        QTest::newRow("C from its home onto the portal and back")
            << Start << "C Down" << QStringList{"SlideStep(3, dirDown)", "ReturnHome(3, 0, 1)"}
            << "A=1,4 B=1,2 C=5,2 D=5,4 selected=C";
        QTest::newRow("D from its home onto the portal and back")
            << Start << "D Up" << QStringList{"SlideStep(4, dirUp)", "ReturnHome(4, 0, -1)"}
            << "A=1,4 B=1,2 C=5,2 D=5,4 selected=D";
        // The portal (3,5) ends the slide although (4,5) and (5,5) are free. The return is 3-1 = 2
        // and 5-4 = 1.
        QTest::newRow("a slide ends at the first portal although the squares beyond are free")
            << "A=1,5 B=1,2 C=5,2 D=5,4 selected=A" << "A Right"
            << QStringList{"SlideStep(1, dirRight)", "SlideStep(1, dirRight)", "ReturnHome(1, 2, 1)"} << Start;
        QTest::newRow("a slide stopped by a token ends on the square before it")
            << "A=1,5 B=2,4 C=5,2 D=5,4 selected=A" << "D Left"
            << QStringList{"SlideStep(4, dirLeft)", "SlideStep(4, dirLeft)"}
            << "A=1,5 B=2,4 C=5,2 D=3,4 selected=D";
        // The win test looks at where C is when the call ends, not at the squares it passed. C
        // crosses (3,3), reaches the portal (3,1) and is home by then.
        QTest::newRow("C across the free centre goes on to the far portal and does not win")
            << "A=1,4 B=1,2 C=3,4 D=5,4 selected=A" << "C Up"
            << QStringList{"SlideStep(3, dirUp)", "SlideStep(3, dirUp)", "SlideStep(3, dirUp)",
                           "ReturnHome(3, -2, -1)"}
            << "A=1,4 B=1,2 C=5,2 D=5,4 selected=C";
        // A on (3,2) stops C after one step, on (3,3).
        QTest::newRow("C stopped on the centre by a token wins once, after its step")
            << "A=3,2 B=1,2 C=3,4 D=5,4 selected=A" << "C Up"
            << QStringList{"SlideStep(3, dirUp)", "Victory()"} << "A=3,2 B=1,2 C=3,3 D=5,4 selected=C";
        QTest::newRow("A stopped on the centre does not win")
            << "A=3,4 B=3,2 C=5,2 D=5,4 selected=A" << "A Up" << QStringList{"SlideStep(1, dirUp)"}
            << "A=3,3 B=3,2 C=5,2 D=5,4 selected=A";
        // C is pushed off A's home like any other token, and its own home (5,2) is free, so the
        // chain ends there. A's return is 3-1 = 2 and 1-4 = -3.
        QTest::newRow("C evicted from A's home goes to its own")
            << "A=3,2 B=1,2 C=1,4 D=5,4 selected=A" << "A Up"
            << QStringList{"SlideStep(1, dirUp)", "SlideStep(3, dirUp)", "ReturnHome(3, -4, 1)",
                           "ReturnHome(1, 2, -3)"}
            << Start;

        // C resting on the centre: play ends the game before this, but the engine tests afresh at
        // the end of every call, nested eviction calls included.
        QTest::newRow("unreachable: C on the centre, a refused press still calls Victory")
            << "A=1,4 B=1,2 C=3,3 D=5,4 selected=A" << "A Left" << QStringList{"Victory()"}
            << "A=1,4 B=1,2 C=3,3 D=5,4 selected=A";
        // A evicts D and D evicts B, which makes three nested calls. Each ends with its own win
        // test right after its return, hence three Victory calls between and after the returns.
        QTest::newRow("unreachable: C on the centre, Victory ends each call of an eviction chain")
            << "A=4,5 B=5,4 C=3,3 D=1,4 selected=A" << "A Left"
            << QStringList{"SlideStep(1, dirLeft)", "SlideStep(4, dirUp)", "SlideStep(2, dirUp)",
                           "ReturnHome(2, 4, 1)", "Victory()", "ReturnHome(4, -4, -1)", "Victory()",
                           "ReturnHome(1, 2, 1)", "Victory()"}
            << "A=1,4 B=1,2 C=3,3 D=5,4 selected=A";
        // C leaves the centre for the portal (5,3) and is home before the win test runs.
        QTest::newRow("unreachable: C on the centre moves off and does not win")
            << "A=1,4 B=1,2 C=3,3 D=5,4 selected=A" << "C Right"
            << QStringList{"SlideStep(3, dirRight)", "SlideStep(3, dirRight)", "ReturnHome(3, 0, 1)"}
            << "A=1,4 B=1,2 C=5,2 D=5,4 selected=C";
    }
    void PressesMakeTheseCallsAndLeaveThisState()
    {
        QFETCH(QString, Before);
        QFETCH(QString, Presses);
        QFETCH(QStringList, Calls);
        QFETCH(QString, After);
        TGame Game = GameFromText(Before);
        // One log for all the presses of a row, so calls from earlier presses stay at the front of
        // the list.
        TCallLog Log;
        for (const TPress Press : ParsePresses(Presses))
            Play(Game, Press, Log);
        // The calls are compared before the state, because a wrong call list shows where the
        // engine first went astray.
        QCOMPARE(CallList(Log), Calls);
        QCOMPARE(TextOf(Game), After);
        // The text form says nothing of Occupied; a press must leave it mirroring the records.
        QVERIFY(Game == GameFromText(After));
    }

    // A token resting on a portal blocks the eviction onto it; the engine then leaves the evicted
    // token where it is, and the mover comes home on top of it.
    void UnreachableRefusedEvictionLeavesTwoTokensOnOneSquare()
    {
        // A is on (3,2), C on A's home (1,4), and D on the portal (1,3) that C would be pushed
        // onto.
        TGame Game = Placed({{{3, 2}, {1, 2}, {1, 4}, {1, 3}}}, 1);
        TCallLog Log;
        Game.MoveToken(Game.Tokens[0], dirUp, Log);
        QCOMPARE(CallList(Log), (QStringList{"SlideStep(1, dirUp)", "ReturnHome(1, 2, -3)"}));
        // The expected game is also built with Placed, since ParseState would refuse two tokens on
        // (1,4).
        QVERIFY(Game == Placed({{{1, 4}, {1, 2}, {1, 4}, {1, 3}}}, 1));
    }

    // Two tokens on the mover's home: all three tests are made, in the table's order (D before B
    // for A), each after the eviction before it has run to its end.
    void UnreachableTwoTokensOnTheHomeAreBothEvictedInOrder()
    {
        // B and D both stand on (1,4). D goes first through (1,3) to its home, and only then is
        // (1,3) free for B. Starting B's eviction before D's had finished would find the portal
        // still taken.
        TGame Game = Placed({{{3, 2}, {1, 4}, {5, 2}, {1, 4}}}, 1);
        TCallLog Log;
        Game.MoveToken(Game.Tokens[0], dirUp, Log);
        QCOMPARE(CallList(Log), (QStringList{"SlideStep(1, dirUp)", "SlideStep(4, dirUp)", "ReturnHome(4, -4, -1)",
                                             "SlideStep(2, dirUp)", "ReturnHome(2, 0, 1)", "ReturnHome(1, 2, -3)"}));
        // Every token is home and A is selected, so the result must equal a new game, marks
        // included.
        QVERIFY(Game == TGame());
    }

    // A direction code outside 0..3 or a record whose identity is not 1..4 moves nothing, but the
    // call still ends with its win test.
    void InvalidDirectionOrIdentityChangesNothing_data()
    {
        QTest::addColumn<QString>("Before");
        QTest::addColumn<int>("Id");
        QTest::addColumn<int>("Direction");
        QTest::addColumn<QStringList>("Calls");
        // C rests on the centre, so the win test at the end of a call that moves nothing becomes
        // visible as one Victory call.
        const QString Won = "A=2,4 B=1,2 C=3,3 D=5,4 selected=A";
        // 4 is the first code past the four directions; 128 and 255 have the top bit of a byte
        // set.
        for (const int Direction : {4, 128, 255}) {
            QTest::addRow("direction %d", Direction) << Start << 1 << Direction << QStringList{};
            QTest::addRow("direction %d, C on the centre", Direction)
                << Won << 1 << Direction << QStringList{"Victory()"};
        }
        // 0 and 5 lie just outside the valid identities on either side. The direction is a valid
        // one here, so only the identity can stop the move.
        for (const int Id : {0, 5, 255}) {
            QTest::addRow("identity %d", Id) << Start << Id << int(dirUp) << QStringList{};
            QTest::addRow("identity %d, C on the centre", Id)
                << Won << Id << int(dirUp) << QStringList{"Victory()"};
        }
    }
    void InvalidDirectionOrIdentityChangesNothing()
    {
        QFETCH(QString, Before);
        QFETCH(int, Id);
        QFETCH(int, Direction);
        QFETCH(QStringList, Calls);
        TGame Game = GameFromText(Before);
        TToken &Token = Game.Tokens[0]; // A on (1,4) or (2,4): Up would move it
        Token.Id = static_cast<std::uint8_t>(Id);
        // Copied after the identity is changed, because the odd identity is part of the game and
        // must still be there after the call.
        const TGame Expected = Game;
        TCallLog Log;
        Game.MoveToken(Token, static_cast<TDirection>(Direction), Log);
        QCOMPARE(CallList(Log), Calls);
        QVERIFY(Game == Expected);
    }

    // A press moves the selected token; a game whose selection names no token (made by hand, as a
    // fuzzed or traced one may be) moves nothing and reports nothing.
    void PressMovesTheSelectedTokenOrNothing()
    {
        TGame Game;
        Game.Select(4);
        TCallLog Log;
        Game.Press(dirLeft, Log);
        // D from (5,4) stops against A on (1,4).
        QCOMPARE(CallList(Log), (QStringList{"SlideStep(4, dirLeft)", "SlideStep(4, dirLeft)", "SlideStep(4, dirLeft)"}));
        for (const std::uint8_t Selected : {std::uint8_t(0), std::uint8_t(5)}) {
            TGame Unselected;
            Unselected.Selected = Selected;
            const TGame Before = Unselected;
            TCallLog Nothing;
            Unselected.Press(dirUp, Nothing);
            QCOMPARE(CallList(Nothing), QStringList());
            QVERIFY(Unselected == Before);
        }
    }

    // The shortest win from the starting layout uses no portal; Victory comes once, at its end.
    void ElevenPressWinFromTheStart()
    {
        TGame Game;
        for (std::size_t Index = 0; Index < ShortestWin.size(); ++Index) {
            // A new log for each press, so that Victory can be required on the last press and
            // excluded on every earlier one.
            TCallLog Log;
            Play(Game, ShortestWin[Index], Log);
            const QStringList Calls = CallList(Log);
            QVERIFY2(Calls.filter("ReturnHome").isEmpty(), qPrintable(Calls.join(' ')));
            QCOMPARE(Calls.count("Victory()"), Index + 1 == ShortestWin.size() ? 1 : 0);
            // Checked only on the last press, where the count above has shown that the list is not
            // empty.
            if (Index + 1 == ShortestWin.size())
                QCOMPARE(Calls.last(), QString("Victory()"));
        }
        // C is held on the centre by D on (3,4), the square below it.
        QCOMPARE(TextOf(Game), QString("A=4,2 B=4,1 C=3,3 D=3,4 selected=C"));
        // The text leaves out the marks, so the whole game is compared as well.
        QVERIFY(Game == GameFromText("A=4,2 B=4,1 C=3,3 D=3,4 selected=C"));
    }
};

QTEST_APPLESS_MAIN(TMoveEngineTest)
#include "test_move_engine.moc"
