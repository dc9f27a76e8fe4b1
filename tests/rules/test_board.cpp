// The board state: the starting layout, selection, the one-step test and the text form both ways.
#include "Board.h"
#include "BoardText.h"
#include "Presses.h"

#include <QTest>

#include <random>

namespace {

// The text a new TGame prints, checked in StateTextReadsBackToTheSameGame. The CanMove rows also
// use it as a layout whose left edge has B on (1,2) and A on (1,4), with the portal (1,3) free
// between them.
const QString Start = "A=1,4 B=1,2 C=5,2 D=5,4 selected=A";

// Occupied as the list of marked squares, column by column, so a stray mark shows in the message.
QStringList MarkedSquares(const TGame &Game)
{
    // The value goes into the text as well as the square, so a mark other than 1 is also a
    // mismatch: 7 on (5,5) gives "(5,5)=7".
    QStringList Marked;
    for (int Col = 1; Col <= BoardSize; ++Col)
        for (int Row = 1; Row <= BoardSize; ++Row)
            if (Game.OccupiedAt(Col, Row))
                Marked << QString("(%1,%2)=%3").arg(Col).arg(Row).arg(Game.OccupiedAt(Col, Row));
    return Marked;
}

} // namespace

// Qt Test runs each _data slot before the slot of the same name and then calls that slot once for
// every row, with QFETCH reading the columns. Each row or test builds its own game, so none
// depends on what an earlier one left.
class TBoardTest : public QObject {
    Q_OBJECT
private slots:
    void ResetBoardRestoresTheStartingLayoutFromAnyPosition_data()
    {
        QTest::addColumn<QString>("Presses");
        // ParsePresses skips empty parts, so this text gives no presses and ResetBoard starts from
        // a new game.
        QTest::newRow("fresh game") << "";
        // These presses bring all four tokens back to their homes with A selected, so here only
        // the stray marks set below are left for ResetBoard to clear.
        QTest::newRow("after one eviction") << "A Down, D Left, A Right";
        QTest::newRow("C on the centre") << QString::fromStdString(PressesText(ShortestWin));
        // Ends at A=5,4 B=4,2 C=5,2 D=1,5 selected=C. D goes to (2,4), (2,5) and (1,5), which
        // clears the way for A to slide to (5,4). The last press is refused by B on (4,2), but it
        // still selects C.
        QTest::newRow("scattered, C selected") << "B Right, D Left, D Down, D Left, A Right, C Left";
    }
    void ResetBoardRestoresTheStartingLayoutFromAnyPosition()
    {
        QFETCH(QString, Presses);
        TGame Game;
        TCallLog Log;
        for (const TPress Press : ParsePresses(Presses))
            Play(Game, Press, Log);
        // Marks no position can leave, to show that ResetBoard clears the whole grid.
        Game.OccupiedAt(3, 1) = 1;
        Game.OccupiedAt(5, 5) = 7;
        Game.ResetBoard();
        // Each record is column, row, identity, in the order A to D.
        const std::array<TToken, 4> Homes{{{1, 4, 1}, {1, 2, 2}, {5, 2, 3}, {5, 4, 4}}};
        QVERIFY(Game.Tokens == Homes);
        // MarkedSquares goes column by column, so the expected list must be in that order: both
        // squares of column 1, then both of column 5. Either stray mark would add an entry and
        // fail the comparison.
        QCOMPARE(MarkedSquares(Game), (QStringList{"(1,2)=1", "(1,4)=1", "(5,2)=1", "(5,4)=1"}));
        QCOMPARE(Game.Selected, std::uint8_t(1));
    }

    void SelectChangesOnlyTheSelection()
    {
        TGame Game = GameFromText("A=2,2 B=3,3 C=4,4 D=5,5 selected=A");
        // The repeated 3 covers selecting the token that is already selected. The loop ends on 2,
        // so the selection the refused identities below must keep is not the 1 of a new game.
        for (const int Id : {3, 3, 4, 1, 2}) {
            const TGame Before = Game;
            Game.Select(static_cast<std::uint8_t>(Id));
            TGame Expected = Before;
            Expected.Selected = static_cast<std::uint8_t>(Id);
            // Comparing whole games rather than just Selected also catches a Select that touches
            // the token records.
            QVERIFY(Game == Expected);
        }
        // Nothing in play selects any other identity; such a call keeps the selection valid.
        for (const int Id : {0, 5, 255}) {
            const TGame Before = Game;
            Game.Select(static_cast<std::uint8_t>(Id));
            QVERIFY(Game == Before);
        }
    }

    // Col and Row give the square the step starts from, and State gives the tokens around it.
    // Direction is an int column so that a row can carry codes that are no direction.
    void CanMoveLooksAtTheEdgeAndTheNeighbourOnly_data()
    {
        QTest::addColumn<QString>("State");
        QTest::addColumn<int>("Col");
        QTest::addColumn<int>("Row");
        QTest::addColumn<int>("Direction");
        QTest::addColumn<bool>("Allowed");
        // With a token in each corner, the neighbours along the edges are free. A refusal in the
        // four edge rows can therefore come only from the edge, and the four rows after them allow
        // each direction once.
        const QString Corners = "A=1,1 B=5,1 C=1,5 D=5,5 selected=A";
        QTest::newRow("top edge") << Corners << 1 << 1 << int(dirUp) << false;
        QTest::newRow("left edge") << Corners << 1 << 1 << int(dirLeft) << false;
        QTest::newRow("bottom edge") << Corners << 5 << 5 << int(dirDown) << false;
        QTest::newRow("right edge") << Corners << 5 << 5 << int(dirRight) << false;
        QTest::newRow("free below") << Corners << 1 << 1 << int(dirDown) << true;
        QTest::newRow("free to the right") << Corners << 1 << 1 << int(dirRight) << true;
        QTest::newRow("free above") << Corners << 5 << 5 << int(dirUp) << true;
        QTest::newRow("free to the left") << Corners << 5 << 5 << int(dirLeft) << true;
        QTest::newRow("token above") << Start << 1 << 3 << int(dirUp) << false;
        QTest::newRow("token below") << Start << 1 << 3 << int(dirDown) << false;
        // B on (2,4) is the neighbour of (3,4), so the step is refused.
        QTest::newRow("token to the left") << "A=1,4 B=2,4 C=5,2 D=5,4 selected=A" << 3 << 4 << int(dirLeft) << false;
        QTest::newRow("token to the right") << Start << 4 << 4 << int(dirRight) << false;
        QTest::newRow("a portal is a free square") << Start << 1 << 4 << int(dirUp) << true;
        QTest::newRow("the centre is a free square") << Start << 3 << 4 << int(dirUp) << true;
        QTest::newRow("a token on the centre blocks") << "A=3,3 B=1,2 C=5,2 D=5,4 selected=A" << 3 << 4
                                                      << int(dirUp) << false;
        // B on (4,2) would stop a slide, but the neighbour (3,2) is free, so this single step is
        // allowed.
        QTest::newRow("only the next square counts") << "A=2,2 B=4,2 C=5,2 D=5,4 selected=A" << 2 << 2
                                                     << int(dirRight) << true;
        // All four neighbours of (3,3) are free in this layout, so only the code itself can cause
        // the refusal.
        QTest::newRow("direction code 4") << Corners << 3 << 3 << 4 << false;
        QTest::newRow("direction code 255") << Corners << 3 << 3 << 255 << false;
        // Off the board on the other axis: the neighbour's column or row would index outside the grid.
        QTest::newRow("record in column 0") << Corners << 0 << 3 << int(dirDown) << false;
        // A step right from (3,6) gives column 4, which is in range. Checking only the coordinate
        // that changes would let row 6 through.
        QTest::newRow("record in row 6") << Corners << 3 << 6 << int(dirRight) << false;
        QTest::newRow("record in column 200") << Corners << 200 << 3 << int(dirUp) << false;
    }
    void CanMoveLooksAtTheEdgeAndTheNeighbourOnly()
    {
        QFETCH(QString, State);
        QFETCH(int, Col);
        QFETCH(int, Row);
        QFETCH(int, Direction);
        QFETCH(bool, Allowed);
        const TGame Game = GameFromText(State);
        // The token tested need not be one of the four: CanMove looks at no identity.
        const TToken Token{static_cast<std::uint8_t>(Col), static_cast<std::uint8_t>(Row), 9};
        QCOMPARE(Game.CanMove(static_cast<TDirection>(Direction), Token), Allowed);
    }

    void StateTextReadsBackToTheSameGame()
    {
        // The fixed seed makes every run play the same 500 presses, so a failure can be repeated.
        std::mt19937 Random(1);
        TGame Game;
        TCallLog Log;
        for (int Press = 0; Press < 500; ++Press) {
            // A braced list is evaluated left to right, so the identity 1..4 is drawn before the
            // direction code 0..3. Swapping the two draws would change the whole sequence of
            // presses.
            Play(Game, {static_cast<std::uint8_t>(Random() % 4 + 1), static_cast<TDirection>(Random() % 4)}, Log);
            const std::string Text = StateText(Game);
            const TParsedGame Parsed = ParseState(Text);
            // The test for a parsed game comes first because reading an empty optional is
            // undefined. The text is the failure message, which shows the position that did not
            // read back.
            QVERIFY2(Parsed.Game && *Parsed.Game == Game, Text.c_str());
        }
        QCOMPARE(QString::fromStdString(StateText(TGame())), Start);
        // Placements in any order, the selection anywhere, blanks and tabs between words.
        QVERIFY(GameFromText("selected=B\tD=5,4  C=5,2 B=1,2 A=1,4 ") == GameFromText(
                    "A=1,4 B=1,2 C=5,2 D=5,4 selected=B"));
        // The second argument supplies the selection that a layout text does not carry: 4 comes
        // out as selected=D. C is placed first here but printed third, since StateText writes the
        // tokens in the order A to D.
        const TParsedGame Layout = ParseLayout("C=3,3 A=1,4 B=1,2 D=5,4", 4);
        QVERIFY(Layout.Game);
        QCOMPARE(QString::fromStdString(StateText(*Layout.Game)), QString("A=1,4 B=1,2 C=3,3 D=5,4 selected=D"));
    }

    void ParseRefusesWithAReason_data()
    {
        // A byte array rather than a QString, because some rows hold a NUL or bytes that are not
        // valid UTF-8.
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QString>("Reason");
        QTest::newRow("empty") << QByteArray("") << "token A not placed";
        QTest::newRow("token missing") << QByteArray("A=1,4 B=1,2 D=5,4 selected=A") << "token C not placed";
        QTest::newRow("selection missing") << QByteArray("A=1,4 B=1,2 C=5,2 D=5,4") << "selected=X missing";
        // The second B names a free square, so the refusal is about the repeated token and not
        // about where it lands.
        QTest::newRow("placed twice") << QByteArray("A=1,4 B=1,2 C=5,2 D=5,4 B=2,2 selected=A")
                                      << "token B placed twice";
        QTest::newRow("selected twice") << QByteArray("A=1,4 B=1,2 C=5,2 D=5,4 selected=A selected=A")
                                        << "selected given twice";
        QTest::newRow("one square") << QByteArray("A=1,4 B=1,2 C=1,4 D=5,4 selected=A")
                                    << "tokens A and C both on (1,4)";
        QTest::newRow("portal") << QByteArray("A=1,4 B=1,2 C=5,3 D=5,4 selected=A") << "'C=5,3': (5,3) is a portal";
        QTest::newRow("column 0") << QByteArray("A=0,4 B=1,2 C=5,2 D=5,4 selected=A")
                                  << "'A=0,4': column and row must each be 1..5";
        QTest::newRow("row 6") << QByteArray("A=1,6 B=1,2 C=5,2 D=5,4 selected=A")
                               << "'A=1,6': column and row must each be 1..5";
        // 4294967297 is 2^32 + 1, so a parser that let it wrap in 32 bits would read row 1 and
        // accept the placement.
        QTest::newRow("overflowing number") << QByteArray("A=1,4294967297 B=1,2 C=5,2 D=5,4 selected=A")
                                            << "'A=1,4294967297': column and row must each be 1..5";
        // This and the other short rows leave tokens unplaced, yet expect the reason for the bad
        // word. A malformed word must therefore be reported before a missing token.
        QTest::newRow("negative") << QByteArray("A=-1,4") << "'A=-1,4': column and row must each be 1..5";
        QTest::newRow("sign") << QByteArray("A=+1,4") << "'A=+1,4': column and row must each be 1..5";
        QTest::newRow("empty row") << QByteArray("A=1,") << "'A=1,': column and row must each be 1..5";
        QTest::newRow("three numbers") << QByteArray("A=1,4,4") << "'A=1,4,4': column and row must each be 1..5";
        QTest::newRow("no comma") << QByteArray("A=14") << "'A=14' is not a placement like A=1,4";
        QTest::newRow("lower-case letter") << QByteArray("a=1,4") << "'a=1,4' is not a placement like A=1,4";
        QTest::newRow("fifth token") << QByteArray("E=1,4") << "'E=1,4' is not a placement like A=1,4";
        QTest::newRow("bad selection") << QByteArray("selected=E") << "'selected=E': selected must be A, B, C or D";
        // The length 12 is given because the constructor would otherwise stop at the NUL. The NUL
        // belongs to the first word, not between words, and the reason shows it as the four
        // characters \x00.
        QTest::newRow("NUL byte") << QByteArray("A=1,4\0 B=1,2", 12)
                                  << "'A=1,4\\x00': column and row must each be 1..5";
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe=1,1")
                                       << "'\\xff\\xfe=1,1' is not a placement like A=1,4";
        // Only the first 40 characters are quoted, with dots after the closing quote, so a huge
        // word cannot flood the error line.
        QTest::newRow("long word") << QByteArray(5000, 'A')
                                   << "'" + QString(40, 'A') + "'... is not a placement like A=1,4";
    }
    void ParseRefusesWithAReason()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QString, Reason);
        // The view is built with its size so that the bytes after a NUL reach the parser.
        const TParsedGame Parsed = ParseState(std::string_view(Text.constData(), Text.size()));
        QVERIFY(!Parsed.Game);
        QCOMPARE(QString::fromStdString(Parsed.Reason), Reason);
    }

    void LayoutTakesNoSelection()
    {
        // The same text is a valid state for ParseState. ParseLayout takes the selection as an
        // argument, so it treats the selected= word as a malformed placement.
        const TParsedGame Parsed = ParseLayout("A=1,4 B=1,2 C=5,2 D=5,4 selected=B", 1);
        QVERIFY(!Parsed.Game);
        QCOMPARE(QString::fromStdString(Parsed.Reason), QString("'selected=B' is not a placement like A=1,4"));
    }
};

// Supplies a main that creates no application object, which these tests do not need. The moc
// include below must stay, because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TBoardTest)
#include "test_board.moc"
