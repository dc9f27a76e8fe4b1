// Random play: the move engine against a small model of the rules written another way, with token
// positions only (no occupancy grid) and an explicit work list instead of nested calls.
#include "Board.h"
#include "BoardText.h"
#include "Seed.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

struct TModelSquare {
    int Col;
    int Row;
    bool operator==(const TModelSquare &) const = default;
};

// A token sent home is "in flight" from the portal until its own return home is shown: it blocks no
// square meanwhile, while its record already names its home.
struct TModel {
    std::array<TModelSquare, 4> At;
    std::array<bool, 4> InFlight{};
};

const std::array<TModelSquare, 4> ModelHomes{{{1, 4}, {1, 2}, {5, 2}, {5, 4}}};
const std::array<const char *, 4> TestedOnHome{"DCB", "DCA", "DAB", "ACB"};
const std::array<TModelSquare, 4> StepOf{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}}; // by direction code
const std::array<const char *, 4> CodeName{"dirUp", "dirDown", "dirRight", "dirLeft"};

// The middle square of an edge.
bool ModelPortal(TModelSquare S)
{
    const bool OnEdge = S.Col == 1 || S.Col == 5 || S.Row == 1 || S.Row == 5;
    return OnEdge && (S.Col == 3 || S.Row == 3);
}

bool Taken(const TModel &Model, TModelSquare S)
{
    for (int Token = 0; Token < 4; ++Token)
        if (!Model.InFlight[Token] && Model.At[Token] == S)
            return true;
    return false;
}

enum class TWork { Slide, Evict, Return, WinTest };
struct TWorkItem {
    TWork Kind;
    int Token;
    int Direction;       // Slide, Evict
    TModelSquare Square; // Evict: the home the token is tested on; Return: portal minus home
};

std::vector<std::string> ModelPress(TModel &Model, int Mover, int Direction)
{
    std::vector<std::string> Calls;
    std::vector<TWorkItem> Work{{TWork::WinTest, 0, 0, {}}};
    if (Direction >= 0 && Direction < 4)
        Work.push_back({TWork::Slide, Mover, Direction, {}});
    while (!Work.empty()) {
        const TWorkItem Item = Work.back();
        Work.pop_back();
        switch (Item.Kind) {
        case TWork::Slide: {
            TModelSquare &At = Model.At[Item.Token];
            while (true) {
                const TModelSquare Next{At.Col + StepOf[Item.Direction].Col, At.Row + StepOf[Item.Direction].Row};
                if (Next.Col < 1 || Next.Col > 5 || Next.Row < 1 || Next.Row > 5 || Taken(Model, Next))
                    break;
                At = Next;
                Calls.push_back("SlideStep(" + std::to_string(Item.Token + 1) + ", " + CodeName[Item.Direction]
                                + ")");
                if (ModelPortal(At)) {
                    const TModelSquare Home = ModelHomes[Item.Token];
                    Work.push_back({TWork::Return, Item.Token, 0, {At.Col - Home.Col, At.Row - Home.Row}});
                    At = Home;
                    Model.InFlight[Item.Token] = true;
                    // Pushed last-first so that they are taken in the order tested.
                    const int Push = Home.Row < 3 ? 1 : 0; // from the home towards row 3: Down or Up
                    for (int Index = 2; Index >= 0; --Index)
                        Work.push_back({TWork::Evict, TestedOnHome[Item.Token][Index] - 'A', Push, Home});
                    break;
                }
            }
            break;
        }
        case TWork::Evict:
            // Tested only now, once every eviction before it has run to its end; an evicted token's
            // press ends with a win test of its own.
            if (Model.At[Item.Token] == Item.Square) {
                Work.push_back({TWork::WinTest, 0, 0, {}});
                Work.push_back({TWork::Slide, Item.Token, Item.Direction, {}});
            }
            break;
        case TWork::Return:
            Model.InFlight[Item.Token] = false;
            Calls.push_back("ReturnHome(" + std::to_string(Item.Token + 1) + ", " + std::to_string(Item.Square.Col)
                            + ", " + std::to_string(Item.Square.Row) + ")");
            break;
        case TWork::WinTest:
            if (Model.At[2] == TModelSquare{3, 3})
                Calls.push_back("Victory()");
            break;
        }
    }
    return Calls;
}

// Logs the calls and checks that each comes after the change it shows: a stepped token's square
// is marked, a token shown coming home is marked there and the portal it came from is not.
class TCheckingLog : public TCallLog {
public:
    explicit TCheckingLog(const TGame &Watched) : Game(Watched) {}
    std::string Fault;
    void SlideStep(std::uint8_t Id, TDirection Direction) override
    {
        TCallLog::SlideStep(Id, Direction);
        const TToken &Token = Game.Tokens[Id - 1];
        if (!Game.OccupiedAt(Token.Col, Token.Row))
            Fault = "unmarked square at " + Calls.back();
    }
    void ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow) override
    {
        TCallLog::ReturnHome(Id, DeltaCol, DeltaRow);
        const TToken &Token = Game.Tokens[Id - 1];
        const TModelSquare Home = ModelHomes[Id - 1];
        if (TModelSquare{Token.Col, Token.Row} != Home || !Game.OccupiedAt(Home.Col, Home.Row)
            || Game.OccupiedAt(Home.Col + DeltaCol, Home.Row + DeltaRow))
            Fault = "home unmarked or portal marked at " + Calls.back();
    }

private:
    const TGame &Game;
};

} // namespace

class TEngineModelTest : public QObject {
    Q_OBJECT
private slots:
    // Thousands of presses, from the starting layout and from random layouts every few dozen presses
    // (C on the centre included), with a few direction codes that are no direction. After every
    // press the calls and the positions must agree, and Occupied must mirror the records; during
    // it, each call must come after the change it shows.
    void RandomPlayAgreesWithTheModel()
    {
        TSeedReport Report(SeedFromEnvironment());
        std::mt19937 Random(Report.Seed);
        const auto Fail = [&](int PressNumber, const QString &What) {
            Report.Step = QString("press %1").arg(PressNumber);
            QFAIL(qPrintable(What));
        };

        TGame Game;
        TModel Model{{{{1, 4}, {1, 2}, {5, 2}, {5, 4}}}};
        int ThreeEvictions = 0;
        int Victories = 0;
        for (int PressNumber = 1; PressNumber <= 50000; ++PressNumber) {
            if (Random() % 25 == 0) {
                // Half the squares drawn from the homes and the centre, so that eviction chains of
                // every length and wins come up often.
                const std::array<TModelSquare, 5> Favoured{{{1, 4}, {1, 2}, {5, 2}, {5, 4}, {3, 3}}};
                std::array<TModelSquare, 4> Squares;
                std::string Text;
                for (int Token = 0; Token < 4; ++Token) {
                    do
                        Squares[Token] = Random() % 2 ? Favoured[Random() % 5]
                                                      : TModelSquare{int(Random() % 5 + 1), int(Random() % 5 + 1)};
                    while (ModelPortal(Squares[Token])
                           || std::find(Squares.begin(), Squares.begin() + Token, Squares[Token])
                                  != Squares.begin() + Token);
                    Text += std::string(1, char('A' + Token)) + "=" + std::to_string(Squares[Token].Col) + ","
                            + std::to_string(Squares[Token].Row) + " ";
                }
                const TParsedGame Parsed = ParseState(Text + "selected=A");
                if (!Parsed.Game)
                    return Fail(PressNumber, QString::fromStdString(Text + ": " + Parsed.Reason));
                Game = *Parsed.Game;
                Model = {Squares};
            }
            const int Token = int(Random() % 4);
            const int Direction = Random() % 50 == 0 ? int(Random() % 252 + 4) : int(Random() % 4);
            const std::string Before = StateText(Game);

            TCheckingLog Log(Game);
            Game.Select(std::uint8_t(Token + 1));
            Game.Press(static_cast<TDirection>(Direction), Log);
            const std::vector<std::string> Expected = ModelPress(Model, Token, Direction);

            const auto Joined = [](const std::vector<std::string> &Calls) {
                QStringList List;
                for (const std::string &Call : Calls)
                    List << QString::fromStdString(Call);
                return List.join(' ');
            };
            const QString Press = QString("from %1, %2 direction code %3")
                                      .arg(QString::fromStdString(Before))
                                      .arg(QChar('A' + Token))
                                      .arg(Direction);
            if (!Log.Fault.empty())
                return Fail(PressNumber, Press + ": " + QString::fromStdString(Log.Fault));
            if (Log.Calls != Expected)
                return Fail(PressNumber, Press + "\n engine: " + Joined(Log.Calls) + "\n model:  " + Joined(Expected));
            for (int Index = 0; Index < 4; ++Index) {
                const TToken &Record = Game.Tokens[Index];
                if (Model.At[Index] != TModelSquare{Record.Col, Record.Row} || Record.Id != Index + 1)
                    return Fail(PressNumber, Press + " leaves " + QString::fromStdString(StateText(Game)));
            }
            for (int Col = 1; Col <= 5; ++Col)
                for (int Row = 1; Row <= 5; ++Row)
                    if (Game.OccupiedAt(Col, Row) != (Taken(Model, {Col, Row}) ? 1 : 0))
                        return Fail(PressNumber, Press + QString(" leaves a wrong mark on (%1,%2)").arg(Col).arg(Row));
            ThreeEvictions += std::count_if(Expected.begin(), Expected.end(), [](const std::string &Call) {
                                  return Call.starts_with("ReturnHome");
                              }) == 4;
            Victories += int(std::count(Expected.begin(), Expected.end(), "Victory()"));
        }
        // Guards the drawing of layouts: a run that never met these cases would prove little.
        QVERIFY2(ThreeEvictions > 0 && Victories > 0,
                 qPrintable(QString("%1 presses with three evictions, %2 wins").arg(ThreeEvictions).arg(Victories)));
    }
};

QTEST_APPLESS_MAIN(TEngineModelTest)
#include "test_engine_model.moc"
