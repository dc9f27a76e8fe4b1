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

class TSolverTest : public QObject {
    Q_OBJECT
private slots:
    // The known win takes eleven presses and none is shorter, so after its first k presses no
    // sequence shorter than 11 - k can win either: each of those positions pins the length.
    void SolutionsAlongTheKnownWinAreShortestAndWin_data()
    {
        QTest::addColumn<int>("Played");
        for (int Played = 0; Played <= 10; ++Played)
            QTest::addRow("after %d presses", Played) << Played;
    }
    void SolutionsAlongTheKnownWinAreShortestAndWin()
    {
        QFETCH(int, Played);
        TGame Game;
        TCallLog Log;
        for (int Index = 0; Index < Played; ++Index)
            Play(Game, ShortestWin[Index], Log);
        const TGame Before = Game;

        const auto Solution = Solve(Game);
        QVERIFY(Game == Before);
        QVERIFY(Solution);
        QCOMPARE(int(Solution->size()), int(ShortestWin.size()) - Played);
        QCOMPARE(VictoryPattern(Game, *Solution), QString(int(ShortestWin.size()) - 1 - Played, '.') + 'V');
    }

    void SolutionDependsOnThePositionNotOnTheSelection()
    {
        for (std::uint8_t Id = 1; Id <= 4; ++Id) {
            TGame Game;
            Game.Select(Id);
            const auto Solution = Solve(Game);
            QVERIFY(Solution);
            QCOMPARE(Solution->size(), ShortestWin.size());
        }
    }

    void WinsInOnePress_data()
    {
        QTest::addColumn<QString>("State");
        QTest::addColumn<QString>("Solution");
        QTest::newRow("C one step below the centre, blocked above it")
            << "A=3,2 B=1,2 C=3,4 D=5,4 selected=A" << "C Up";
        QTest::newRow("C beside the centre, blocked beyond it")
            << "A=1,4 B=1,2 C=2,3 D=4,3 selected=A" << "C Right";
    }
    void WinsInOnePress()
    {
        QFETCH(QString, State);
        QFETCH(QString, Solution);
        const auto Found = Solve(GameFromText(State));
        QVERIFY(Found);
        QCOMPARE(QString::fromStdString(PressesText(*Found)), Solution);
    }

    // Play never gets here, but then every press ends with a win test that finds C there, so the
    // first press already wins unless it moves C away.
    void CRestingOnTheCentreWinsWithOnePress()
    {
        const TGame Game = GameFromText("A=1,4 B=1,2 C=3,3 D=5,4 selected=C");
        const auto Solution = Solve(Game);
        QVERIFY(Solution);
        QCOMPARE(VictoryPattern(Game, *Solution), QString("V"));
    }

    // Every position of four tokens on the board can be won, so "none" is left for records that
    // name no square of the board.
    void RecordOffTheBoardHasNoSolution()
    {
        TGame Game;
        Game.Tokens[1].Row = 0;
        QVERIFY(!Solve(Game));
        Game.ResetBoard();
        Game.Tokens[3].Col = 6;
        QVERIFY(!Solve(Game));
    }
};

QTEST_APPLESS_MAIN(TSolverTest)
#include "test_solver.moc"
