// The move engine against worked examples: the calls the board sees and the state it leaves.
#include "Board.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// Records every board-view call as the text a reader would write for it.
class RecordingView : public TBoardView {
public:
    std::vector<std::string> Calls;
    void SlideStep(std::uint8_t Id, TDirection Direction) override
    {
        static const char *Names[] = {"dirUp", "dirDown", "dirRight", "dirLeft"};
        Calls.push_back("SlideStep(" + std::to_string(Id) + ", " + Names[Direction] + ")");
    }
    void ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow) override
    {
        Calls.push_back("ReturnHome(" + std::to_string(Id) + ", " + std::to_string(DeltaCol) + ", "
                        + std::to_string(DeltaRow) + ")");
    }
    void Victory() override { Calls.push_back("Victory()"); }
};

void Press(TGame &Game, std::uint8_t Id, TDirection Direction, TBoardView &View)
{
    Game.Select(Id);
    Game.MoveToken(*Game.TokenById(Game.Selected), Direction, View);
}

} // namespace

class MoveEngineTest : public QObject {
    Q_OBJECT
private slots:
    void oneEvictionFromTheStartingLayout()
    {
        TGame Game;
        RecordingView View;
        Press(Game, 1, dirDown, View);
        Press(Game, 4, dirLeft, View);
        View.Calls.clear();
        Press(Game, 1, dirRight, View);
        const std::vector<std::string> Expected{"SlideStep(1, dirRight)", "SlideStep(1, dirRight)",
                                                "SlideStep(4, dirUp)", "ReturnHome(4, -4, -1)",
                                                "ReturnHome(1, 2, 1)"};
        QCOMPARE(View.Calls, Expected);
        QVERIFY(Game == TGame());
    }
};

QTEST_APPLESS_MAIN(MoveEngineTest)
#include "test_move_engine.moc"
