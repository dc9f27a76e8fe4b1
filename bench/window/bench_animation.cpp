// How long the game window's token animations take on a real X server, each beside its floor timed
// in the same run: as many bare one-pixel moves of a plain 64 × 64 picture, each repainting just
// the area it left and entered, plus the same 1-ms pauses. Prints one row per animation for
// bench/run (tab-separated: figure, ms, unit, reference, floor ms, target kind, limit), medians.
#include "BoardText.h"
#include "Pictures.h"
#include "Program.h"
#include "PuzUnit1.h"
#include "ScreenLog.h"
#include "SleepAndBeep.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Repetitions = 21;
constexpr double Target = 1.15; // at most this many times the floor

// Waits until the X server has carried out every request sent so far, so that a timing includes
// the drawing that the server still had to do.
void WaitForServer()
{
    xcb_connection_t *Connection = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
}

void PlaceButton(TGameForm &Form, std::uint8_t Id, int Col, int Row)
{
    Form.TokenButton(Id)->setGeometry(SquareBounds(Col, Row));
}

// The game as the layout says, every token button on its token's square.
void Arrange(TGameForm &Form, const char *Layout)
{
    const TParsedGame Parsed = ParseState(Layout);
    if (!Parsed.Game) {
        std::fprintf(stderr, "bench_animation: %s: %s\n", Layout, Parsed.Reason.c_str());
        std::exit(1);
    }
    Form.Game = *Parsed.Game;
    for (const TToken &Token : Form.Game.Tokens)
        PlaceButton(Form, Token.Id, Token.Col, Token.Row);
}

constexpr const char *StartLayout = "A=1,4 B=1,2 C=5,2 D=5,4 selected=A";

// Moves counts every one-pixel change of a button's place or size: 64 a square of travel, and 240
// for the shrink and growth of a return home, which also has 30 pauses.
struct TScenario {
    const char *Name;
    int Moves;
    int Pauses;
    void (*Prepare)(TGameForm &);
    void (*Run)(TGameForm &);
};

const TScenario Scenarios[] = {
    {"One-square slide", 64, 0,
     [](TGameForm &Form) { Arrange(Form, StartLayout); },
     [](TGameForm &Form) { Form.SlideStep(1, dirRight); }},
    {"Four-square slide (D Left)", 4 * 64, 0,
     [](TGameForm &Form) { Arrange(Form, "A=1,5 B=1,2 C=5,2 D=5,4 selected=D"); },
     [](TGameForm &Form) { Form.Game.Press(dirLeft, Form); }},
    {"Return home of A from (3, 1)", 240 + 5 * 64, 30,
     [](TGameForm &Form) {
         Arrange(Form, StartLayout);
         PlaceButton(Form, 1, 3, 1);
     },
     [](TGameForm &Form) { Form.ReturnHome(1, 2, -3); }},
    // A onto the portal (3, 5); A evicts D, D evicts B, B evicts C, each one square onto a portal;
    // then C, B, D and A go home over 5, 5, 5 and 3 squares.
    {"Press with three evictions", 4 * 64 + 4 * 240 + 18 * 64, 4 * 30,
     [](TGameForm &Form) { Arrange(Form, "A=4,5 B=5,4 C=1,2 D=1,4 selected=A"); },
     [](TGameForm &Form) { Form.Game.Press(dirLeft, Form); }},
    // Each token in the corner farthest from its home: 7 squares of travel each.
    {"New game, every token away", 4 * 7 * 64, 0,
     [](TGameForm &Form) { Arrange(Form, "A=5,1 B=5,5 C=1,5 D=1,1 selected=A"); },
     [](TGameForm &Form) {
         Form.ResetButtons();
         Form.Game.ResetBoard();
     }},
};

// The floor: the same number of moves, back and forth over one square so that the picture stays
// in its window, with the pauses spread evenly among them.
void RunFloor(QWidget *Picture, int Moves, int Pauses)
{
    QWidget *Parent = Picture->parentWidget();
    int PausesMade = 0;
    for (int Move = 0; Move < Moves; ++Move) {
        const QRect Old = Picture->geometry();
        Picture->move(Old.topLeft() + QPoint((Move / Pitch) % 2 == 0 ? 1 : -1, 0));
        Parent->repaint(QRegion(Old) | Picture->geometry());
        if (Pauses > 0 && (Move + 1) % (Moves / Pauses) == 0 && PausesMade < Pauses) {
            Sleep(1);
            ++PausesMade;
        }
    }
}

// Milliseconds from the call to the X server having drawn everything it asked for. Whatever the
// preparation left queued is handled first, untimed.
template <typename Action> double TimeMs(Action Run)
{
    QCoreApplication::processEvents();
    WaitForServer();
    const auto Start = std::chrono::steady_clock::now();
    Run();
    WaitForServer();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

// Runs the scenario once with the screen log on, to make sure the window makes exactly the moves
// and pauses the floor is given; a miscount would make the comparison meaningless.
bool CountsMatch(TGameForm &Form, const TScenario &Scenario)
{
    int Moves = 0, Pauses = 0;
    SetScreenObserver([&](const TScreenEvent &Event) {
        Moves += Event.What == TScreenEvent::Bounds;
        Pauses += Event.What == TScreenEvent::Pause;
    });
    Scenario.Prepare(Form);
    Moves = Pauses = 0;
    Scenario.Run(Form);
    SetScreenObserver({});
    if (Moves == Scenario.Moves && Pauses == Scenario.Pauses)
        return true;
    std::fprintf(stderr, "bench_animation: %s made %d moves and %d pauses, not %d and %d\n", Scenario.Name, Moves,
                 Pauses, Scenario.Moves, Scenario.Pauses);
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // How the program reaches the window system, shared memory or not, is part of what is timed.
    PrepareApplication(argc, argv);
    QApplication Application(argc, argv);
    if (QGuiApplication::platformName() != u"xcb") {
        std::fprintf(stderr, "bench_animation: needs an X server (QT_QPA_PLATFORM=xcb)\n");
        return 2;
    }

    // The windows as the program makes them.
    TProgram Program;
    TGameForm &Form = Program.GameForm;
    // Side by side with the game window, so neither hides any of the other's drawing.
    QWidget Floor;
    Floor.setFixedSize(Form.size());
    Floor.move(0, 0);
    QLabel Picture(&Floor);
    Picture.setPixmap(QPixmap::fromImage(TokenAPicture()));
    Picture.setGeometry(1, 1, Pitch, Pitch);
    Floor.show();
    if (!QTest::qWaitForWindowExposed(&Form) || !QTest::qWaitForWindowExposed(&Floor)) {
        std::fprintf(stderr, "bench_animation: the windows were not shown\n");
        return 1;
    }
    if (Floor.frameGeometry().intersects(Form.frameGeometry())) {
        std::fprintf(stderr, "bench_animation: the screen is too small for both windows side by side\n");
        return 1;
    }

    for (const TScenario &Scenario : Scenarios) {
        if (!CountsMatch(Form, Scenario))
            return 1;
        // Interleaved, taking turns at going first, so that a busy moment of the machine and
        // whatever the previous run left behind fall on both alike.
        std::vector<double> Game, Bare;
        for (int Repetition = 0; Repetition < Repetitions; ++Repetition) {
            const auto TimeGame = [&] {
                Scenario.Prepare(Form);
                Game.push_back(TimeMs([&] { Scenario.Run(Form); }));
            };
            const auto TimeFloor = [&] {
                Picture.move(1, 1);
                Bare.push_back(TimeMs([&] { RunFloor(&Picture, Scenario.Moves, Scenario.Pauses); }));
            };
            if (Repetition % 2 == 0) {
                TimeGame();
                TimeFloor();
            } else {
                TimeFloor();
                TimeGame();
            }
        }
        QString Reference = QStringLiteral("floor: %1 bare moves").arg(Scenario.Moves);
        if (Scenario.Pauses > 0)
            Reference += QStringLiteral(" + %1 pauses").arg(Scenario.Pauses);
        std::printf("%s\t%.2f\tms\t%s\t%.2f\tratio\t%.2f\n", Scenario.Name, Median(Game), qPrintable(Reference),
                    Median(Bare), Target);
        std::fflush(stdout);
    }
}
