// The sentence a screen reader is told after a press, for presses played through the move engine:
// slides, presses that cannot move, and portals sending one token home or a chain of them.
#include "PressOutcome.h"

#include "Board.h"
#include "Presses.h"

#include <QTest>

namespace {

// Indexed by token number less one, like SentHome and Tokens: A is the red token, B the green, C
// the yellow, D the blue.
const std::array<QString, 4> Names{"Красный знак", "Зелёный знак", "Жёлтый знак", "Синий знак"};

// Notes which tokens a portal sent home, as the game window does while it shows the move.
class TSentHomeWatch : public TBoardView {
public:
    std::array<bool, 4> SentHome{};
    void SlideStep(std::uint8_t, TDirection) override {}
    // Token numbers start at 1 and the array at 0. The squares are ignored because the sentence
    // takes its squares from the tokens after the press.
    void ReturnHome(std::uint8_t Id, int, int) override { SentHome[Id - 1] = true; }
    void Victory() override {}
};

} // namespace

class TPressOutcomeTest : public QObject {
    Q_OBJECT
private slots:
    void PressIsToldAs_data()
    {
        QTest::addColumn<QString>("Before");
        QTest::addColumn<QString>("Press");
        QTest::addColumn<QString>("Told");

        // Every token stands on its own home, written as column,row.
        const QString Start = "A=1,4 B=1,2 C=5,2 D=5,4 selected=A";
        // C slides along row 2 from column 5 and stops at column 2, because B stands at 1,2.
        QTest::newRow("a slide to a token") << Start << "C Left" << "Жёлтый знак: клетка 2, 2";
        QTest::newRow("a slide to the board's edge") << Start << "B Up" << "Зелёный знак: клетка 1, 1";
        QTest::newRow("the board's edge refuses the first step")
            << Start << "A Left" << "Красный знак не сдвинулся: клетка 1, 4";
        QTest::newRow("a token refuses the first step, another token was selected")
            << "A=1,4 B=2,4 C=5,2 D=5,4 selected=B" << "A Right" << "Красный знак не сдвинулся: клетка 1, 4";
        // D steps onto the portal at 5,3 and returns to 5,4. Its square is the same before and
        // after, so only the SentHome flag tells this from a refused press.
        QTest::newRow("sent home from its own home: back where it was, yet it went")
            << Start << "D Up" << "Синий знак отправлен домой: клетка 5, 4";
        QTest::newRow("the mover sent home, the token on its home before it")
            << "A=4,1 B=1,2 C=5,2 D=1,4 selected=A" << "A Left"
            << "Красный знак отправлен домой: клетка 1, 4. Синий знак отправлен домой: клетка 5, 4";
        // A enters the portal at 3,5 and goes home to 1,4, which evicts D to 5,4, which evicts B
        // to 1,2, which evicts C to 5,2. The tokens leave in the order A, D, B, C, but the
        // sentence names them A, B, C, D.
        QTest::newRow("a chain of three: the mover first, then the others in token order")
            << "A=4,5 B=5,4 C=1,2 D=1,4 selected=A" << "A Left"
            << "Красный знак отправлен домой: клетка 1, 4. Зелёный знак отправлен домой: клетка 1, 2. "
               "Жёлтый знак отправлен домой: клетка 5, 2. Синий знак отправлен домой: клетка 5, 4";
        QTest::newRow("a chain of two: the mover first although a token before it in order went too")
            << "A=5,4 B=3,2 C=5,2 D=1,2 selected=B" << "B Up"
            << "Зелёный знак отправлен домой: клетка 1, 2. Красный знак отправлен домой: клетка 1, 4. "
               "Синий знак отправлен домой: клетка 5, 4";
        // B slides from 4,3 across the centre to the portal at 1,3; its home 1,2 is held by A,
        // which then goes to 1,4.
        QTest::newRow("the token sent home goes onto the portal the mover left")
            << "A=1,2 B=4,3 C=5,2 D=5,4 selected=A" << "B Left"
            << "Зелёный знак отправлен домой: клетка 1, 2. Красный знак отправлен домой: клетка 1, 4";
        // D at 4,3 stops C on the centre after one step. The sentence is that of a plain slide and
        // says nothing of the win.
        QTest::newRow("the winning press")
            << "A=3,4 B=3,2 C=2,3 D=4,3 selected=A" << "C Right" << "Жёлтый знак: клетка 3, 3";
    }

    void PressIsToldAs()
    {
        QFETCH(QString, Before);
        QFETCH(QString, Press);
        QFETCH(QString, Told);
        TGame Game = GameFromText(Before);
        const std::vector<TPress> Presses = ParsePresses(Press);
        // A failed comparison leaves the function here, so front() below has a press to return.
        QCOMPARE(Presses.size(), 1u);
        // A copy, taken before Play changes the tokens in Game.
        const std::array<TToken, 4> TokensBefore = Game.Tokens;
        TSentHomeWatch Watch;
        Play(Game, Presses.front(), Watch);
        QCOMPARE(PressOutcome(Presses.front().Id, TokensBefore, Game.Tokens, Watch.SentHome, Names), Told);
    }

    void SquaresAreSaidColumnThenRow()
    {
        // Unequal numbers in both orders, so that swapping column and row would show.
        QCOMPARE(SquareSpoken(3, 1), QStringLiteral("клетка 3, 1"));
        QCOMPARE(SquareSpoken(1, 3), QStringLiteral("клетка 1, 3"));
    }
};

QTEST_APPLESS_MAIN(TPressOutcomeTest)
#include "test_press_outcome.moc"
