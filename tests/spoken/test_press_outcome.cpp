// What a screen reader is told of the board: the sentence after a press, for presses played through
// the move engine (slides, presses that cannot move, portals sending one token home or a chain of
// them), and the names of the squares and token buttons.
#include "PressOutcome.h"

#include "Board.h"
#include "Presses.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TPressOutcomeTest : public QObject {
    Q_OBJECT
private slots:
    void PressIsToldAs_data()
    {
        QTest::addColumn<QString>("Before");
        QTest::addColumn<QString>("Press");
        QTest::addColumn<QString>("Told");

        const QString Start = "A=1,4 B=1,2 C=5,2 D=5,4 selected=A";
        QTest::newRow("a slide to a token") << Start << "C Left" << "Жёлтый знак: клетка 2, 2";
        QTest::newRow("a slide to the board's edge") << Start << "B Up" << "Зелёный знак: клетка 1, 1";
        QTest::newRow("the board's edge refuses the first step")
            << Start << "A Left" << "Красный знак не сдвинулся: клетка 1, 4";
        QTest::newRow("a token refuses the first step, another token was selected")
            << "A=1,4 B=2,4 C=5,2 D=5,4 selected=B" << "A Right" << "Красный знак не сдвинулся: клетка 1, 4";
        QTest::newRow("sent home from its own home: back where it was, yet it went")
            << Start << "D Up" << "Синий знак отправлен домой: клетка 5, 4";
        QTest::newRow("the mover sent home, the token on its home before it")
            << "A=4,1 B=1,2 C=5,2 D=1,4 selected=A" << "A Left"
            << "Красный знак отправлен домой: клетка 1, 4. Синий знак отправлен домой: клетка 5, 4";
        QTest::newRow("a chain of three: the mover first, then the others in token order")
            << "A=4,5 B=5,4 C=1,2 D=1,4 selected=A" << "A Left"
            << "Красный знак отправлен домой: клетка 1, 4. Зелёный знак отправлен домой: клетка 1, 2. "
               "Жёлтый знак отправлен домой: клетка 5, 2. Синий знак отправлен домой: клетка 5, 4";
        QTest::newRow("a chain of two: the mover first although a token before it in order went too")
            << "A=5,4 B=3,2 C=5,2 D=1,2 selected=B" << "B Up"
            << "Зелёный знак отправлен домой: клетка 1, 2. Красный знак отправлен домой: клетка 1, 4. "
               "Синий знак отправлен домой: клетка 5, 4";
        QTest::newRow("the token sent home goes onto the portal the mover left")
            << "A=1,2 B=4,3 C=5,2 D=5,4 selected=A" << "B Left"
            << "Зелёный знак отправлен домой: клетка 1, 2. Красный знак отправлен домой: клетка 1, 4";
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
        QCOMPARE(Presses.size(), 1u);
        // The record is made before the press selects its token: the outcome must take the
        // pressed token from the game after the press, not from the one it was made with.
        TWinWatch Shown;
        TPressRecord Record(Game, Shown);
        Play(Game, Presses.front(), Record);
        QCOMPARE(Record.Outcome(Game), Told);
    }

    void TheRecordPassesEveryCallOn()
    {
        // The window shows a press through the record: every step, send home and win must reach it.
        const std::pair<QString, QString> Cases[] = {
            {u"A=4,5 B=5,4 C=1,2 D=1,4 selected=A"_s, u"A Left"_s}, // a chain of three sent home
            {u"A=3,4 B=3,2 C=2,3 D=4,3 selected=A"_s, u"C Right"_s}, // the win
        };
        for (const auto &[Before, Press] : Cases) {
            TGame Recorded = GameFromText(Before);
            TGame Direct = Recorded;
            TCallLog Shown, Expected;
            TPressRecord Record(Recorded, Shown);
            Play(Recorded, ParsePresses(Press).front(), Record);
            Play(Direct, ParsePresses(Press).front(), Expected);
            QCOMPARE(CallList(Shown), CallList(Expected));
        }
    }

    void SquaresAndTokensAreSaidColumnThenRow_data()
    {
        QTest::addColumn<QString>("Said");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("a plain square") << BoardSquareSpoken(2, 3) << "клетка 2, 3";
        QTest::newRow("the top portal") << BoardSquareSpoken(3, 1) << "клетка 3, 1, портал";
        QTest::newRow("the left portal") << BoardSquareSpoken(1, 3) << "клетка 1, 3, портал";
        QTest::newRow("the centre") << BoardSquareSpoken(3, 3) << "клетка 3, 3, центр";
        QTest::newRow("a token on its home") << TokenSpoken({5, 2, 3}) << "Жёлтый знак, клетка 5, 2";
        QTest::newRow("a token away from home") << TokenSpoken({2, 5, 1}) << "Красный знак, клетка 2, 5";
    }

    void SquaresAndTokensAreSaidColumnThenRow()
    {
        QFETCH(QString, Said);
        QFETCH(QString, Expected);
        QCOMPARE(Said, Expected);
    }
};

QTEST_APPLESS_MAIN(TPressOutcomeTest)
#include "test_press_outcome.moc"
