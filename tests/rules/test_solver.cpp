// The solver: shortest winning sequences of presses, checked by playing them on the engine.
#include "Board.h"
#include "BoardText.h"
#include "Presses.h"
#include "Solver.h"

#include <QTest>

namespace {

// Plays the presses and says which of them called Victory, e.g. "...........V".
QString VictoryPattern(TGame Game, const std::vector<TPress> &Presses)
{
    QString Pattern;
    for (const TPress Press : Presses) {
        TCallLog Log;
        Play(Game, Press, Log);
        Pattern += CallList(Log).contains("Victory()") ? 'V' : '.';
    }
    return Pattern;
}

} // namespace

class SolverTest : public QObject {
    Q_OBJECT
private slots:
    // The known win takes eleven presses and none is shorter, so after its first k presses no
    // sequence shorter than 11 - k can win either: each of those positions pins the length.
    void solutionsAlongTheKnownWinAreShortestAndWin_data()
    {
        QTest::addColumn<int>("played");
        for (int Played = 0; Played <= 10; ++Played)
            QTest::addRow("after %d presses", Played) << Played;
    }
    void solutionsAlongTheKnownWinAreShortestAndWin()
    {
        QFETCH(int, played);
        TGame Game;
        TCallLog Log;
        for (int Index = 0; Index < played; ++Index)
            Play(Game, ShortestWin[Index], Log);
        const TGame Before = Game;

        const auto Solution = Solve(Game);
        QVERIFY(Game == Before);
        QVERIFY(Solution);
        QCOMPARE(int(Solution->size()), int(ShortestWin.size()) - played);
        QCOMPARE(VictoryPattern(Game, *Solution), QString(int(ShortestWin.size()) - 1 - played, '.') + 'V');
    }

    void solutionDependsOnThePositionNotOnTheSelection()
    {
        for (std::uint8_t Id = 1; Id <= 4; ++Id) {
            TGame Game;
            Game.Select(Id);
            const auto Solution = Solve(Game);
            QVERIFY(Solution);
            QCOMPARE(Solution->size(), ShortestWin.size());
        }
    }

    void winsInOnePress_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("solution");
        QTest::newRow("C one step below the centre, blocked above it")
            << "A=3,2 B=1,2 C=3,4 D=5,4 selected=A" << "C Up";
        QTest::newRow("C beside the centre, blocked beyond it")
            << "A=1,4 B=1,2 C=2,3 D=4,3 selected=A" << "C Right";
    }
    void winsInOnePress()
    {
        QFETCH(QString, state);
        QFETCH(QString, solution);
        const auto Found = Solve(GameFromText(state));
        QVERIFY(Found);
        QCOMPARE(QString::fromStdString(PressesText(*Found)), solution);
    }

    // Play never gets here, but then every press ends with a win test that finds C there, so the
    // first press already wins unless it moves C away.
    void cRestingOnTheCentreWinsWithOnePress()
    {
        const TGame Game = GameFromText("A=1,4 B=1,2 C=3,3 D=5,4 selected=C");
        const auto Solution = Solve(Game);
        QVERIFY(Solution);
        QCOMPARE(VictoryPattern(Game, *Solution), QString("V"));
    }

    // Every position of four tokens on the board can be won, so "none" is left for records that
    // name no square of the board.
    void recordOffTheBoardHasNoSolution()
    {
        TGame Game;
        Game.Tokens[1].Row = 0;
        QVERIFY(!Solve(Game));
        Game.ResetBoard();
        Game.Tokens[3].Col = 6;
        QVERIFY(!Solve(Game));
    }
};

QTEST_APPLESS_MAIN(SolverTest)
#include "test_solver.moc"
