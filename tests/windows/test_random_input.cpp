// The game window under random input: thousands of clicks and keys on every control, every box and
// window answered at random, and after each one the window checked against a model of the game that
// says what the input should have done; and a storm of clicks queued behind a long press.
// Seeded: a failure names the seed, and PUZ_SEED=<seed> replays it.
#include "GameFixture.h"
#include "Modal.h"
#include "Seed.h"

#include "ApplicationTitle.h"
#include "Board.h"
#include "BoardText.h"
#include "Solver.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QWindow>

#include <deque>
#include <functional>
#include <optional>

namespace {

constexpr int Steps = 2000;


std::vector<TBitBtn *> TokenButtons(const TGameForm &Form)
{
    return {Form.TokenButton(1), Form.TokenButton(2), Form.TokenButton(3), Form.TokenButton(4)};
}
std::vector<TBitBtn *> Arrows(const TGameForm &Form)
{
    return {ArrowButton(Form, dirUp), ArrowButton(Form, dirDown), ArrowButton(Form, dirRight), ArrowButton(Form, dirLeft)};
}

// The command letters of the window: "&Выход", "&Новая игра", "&Правила", "&Авторы", and one that
// belongs to no command.
const struct {
    Qt::Key Key;
    const char16_t *Text;
    TBitBtn *TGameForm::*Command;
} Letters[] = {
    {Qt::Key(0x412), u"в", &TGameForm::BitBtn1}, {Qt::Key(0x41D), u"н", &TGameForm::BitBtn3},
    {Qt::Key(0x41F), u"п", &TGameForm::BitBtn4}, {Qt::Key(0x410), u"а", &TGameForm::BitBtn5},
    {Qt::Key(0x416), u"ж", nullptr},
};

// The ways a player answers a box or a window.
void ClickYes(QMessageBox *Box) { QTest::mouseClick(Box->button(QMessageBox::Yes), Qt::LeftButton); }
void ClickNo(QMessageBox *Box) { QTest::mouseClick(Box->button(QMessageBox::No), Qt::LeftButton); }
void ClickOk(QMessageBox *Box) { QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton); }
void PressEnter(QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Return); }
void PressEsc(QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Escape); }
void PressY(QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Y); }
void PressN(QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_N); }
void CloseBox(QMessageBox *Box) { Box->close(); }
void PressEnterOnTheFocus(TForm *Window)
{
    QTest::keyClick(Window->focusWidget() ? Window->focusWidget() : Window, Qt::Key_Return);
}
void ClickAButton(TForm *Window)
{
    if (const QList<TBitBtn *> Buttons = Window->findChildren<TBitBtn *>(); !Buttons.isEmpty())
        QTest::mouseClick(Buttons.front(), Qt::LeftButton);
}
void CloseWindow(TForm *Window) { Window->close(); }

struct TConfirmationWay {
    void (*Answer)(QMessageBox *);
    bool Yes; // whether the command goes ahead
};
const TConfirmationWay ConfirmationWays[] = {{ClickYes, true}, {PressEnter, true}, {PressY, true}, {ClickNo, false},
                                             {PressEsc, false},  {PressN, false},    {CloseBox, false}};
void (*const InformationWays[])(QMessageBox *) = {PressEnter, PressEsc, ClickOk, CloseBox};
void (*const WindowWays[])(TForm *) = {PressEnterOnTheFocus, ClickAButton, CloseWindow};

// How the box or window that a step may open is answered: drawn before every step, whether one opens
// or not, so that a seed replays the same answers.
struct TAnswer {
    TConfirmationWay Confirmation;
    void (*Information)(QMessageBox *);
    void (*Window)(TForm *);
    std::optional<QPoint> ClickMeanwhile; // a click on the game window while the modal one is open
};

// Clicks queued as the window system queues input: each is handed to the game window's QWindow only
// when the event loop next dispatches events, and the window routes it to the control under it.
// (Qt 6 mouse events made ahead of their delivery share one event point, so every queued click
// would take the position of the last one made: each is made when its turn comes.)
class TQueuedClicks : public QObject {
public:
    explicit TQueuedClicks(QWindow *GameWindow) : Window(GameWindow) {}
    bool Empty() const { return Waiting.empty(); }
    void Post(QPoint At)
    {
        Waiting.push_back(At);
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

protected:
    bool event(QEvent *Event) override
    {
        if (Event->type() != QEvent::User)
            return QObject::event(Event);
        const QPoint At = Waiting.front();
        Waiting.pop_front();
        for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent Click(Type, At, Window->mapToGlobal(At), Qt::LeftButton,
                              Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(Window, &Click);
        }
        return true;
    }

private:
    QWindow *Window;
    std::deque<QPoint> Waiting;
};

// Drives one game window after another with random input and keeps the model that the window is
// checked against: the game, the counter, and what the step should have opened or closed.
struct TRandomPlayer {
    TSeedReport Report;
    QRandomGenerator Random;
    TGameFixture &Fixture;

    TGame Model;
    int Count = 0;
    std::deque<std::function<TBitBtn *(const TGameForm &)>> Guide; // a shortest win, as the clicks that play it
    TGame GuideFrom;                          // the game the guide's next click was planned for
    bool Guided = false;

    // What the current step should do beyond the model.
    int ModalsExpected = 0;
    bool CloseExpected = false;
    bool WinExpected = false;
    QStringList Opened; // "title: text" of the box or window the step opened

    int Wins = 0, Exits = 0, NewGames = 0, Presses = 0;

    TRandomPlayer(quint32 Seed, TGameFixture &Game) : Report(Seed), Random(Seed), Fixture(Game)
    {
        StartGame();
    }

    TGameForm &Form() { return *Fixture; }

    void StartGame()
    {
        Model = TGame();
        Count = 0;
        Guide.clear();
        Guided = Random.bounded(2) == 0;
    }

    // A new program run: a fresh window in place of the closed one.
    void RestartWindow()
    {
        Fixture.Form = std::make_unique<TGameForm>(Fixture.Rules, Fixture.About);
        Fixture->show();
        Fixture->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Fixture.Form.get()));
        StartGame();
    }

    // What clicking Control does in the model, with Answer for any box it opens.
    void ExpectClick(QWidget *Control, const TAnswer &Answer)
    {
        TGameForm &F = Form();
        const auto Tokens = TokenButtons(F);
        const auto ArrowButtons = Arrows(F);
        for (std::uint8_t Id = 1; Id <= 4; ++Id)
            if (Control == Tokens[Id - 1])
                Model.Select(Id);
        for (int Direction = 0; Direction < 4; ++Direction)
            if (Control == ArrowButtons[Direction]) {
                ++Count;
                ++Presses;
                TWinWatch Watch;
                Model.Press(TDirection(Direction), Watch);
                if (Watch.Won) {
                    ModalsExpected = 1;
                    CloseExpected = WinExpected = true;
                }
            }
        if (Control == F.BitBtn4 || Control == F.BitBtn5)
            ModalsExpected = 1;
        if (Control == F.BitBtn1) {
            ModalsExpected = 1;
            CloseExpected = Answer.Confirmation.Yes;
            Exits += CloseExpected;
        }
        if (Control == F.BitBtn3) {
            ModalsExpected = 1;
            if (Answer.Confirmation.Yes) {
                Model.ResetBoard();
                Count = 0;
                Guide.clear();
                ++NewGames;
            }
        }
    }

    // A point inside a control, or anywhere in the window now and then.
    QPoint RandomPoint()
    {
        TGameForm &F = Form();
        const int Pick = Random.bounded(100);
        QWidget *Control;
        if (Pick < 10 || Pick >= 97)
            return {Random.bounded(F.width()), Random.bounded(F.height())};
        if (Pick < 40)
            Control = TokenButtons(F)[Random.bounded(4)];
        else if (Pick < 80)
            Control = Arrows(F)[Random.bounded(4)];
        else if (Pick < 84)
            Control = F.BitBtn2;
        else if (Pick < 88)
            Control = Random.bounded(2) ? F.TimeEdit : static_cast<QWidget *>(F.TurnEdit);
        else if (Pick < 92)
            Control = F.BitBtn3;
        else if (Pick < 94)
            Control = F.BitBtn4;
        else if (Pick < 96)
            Control = F.BitBtn5;
        else
            Control = F.BitBtn1;
        // Inside by a pixel, off the seams where the pad's buttons overlap.
        const QRect Inside = Control->geometry().adjusted(1, 1, -1, -1);
        return {Inside.left() + Random.bounded(Inside.width()), Inside.top() + Random.bounded(Inside.height())};
    }

    // The next click of a shortest win from the model's position, worked out afresh once the last
    // one has been played out or spoilt by other input.
    std::optional<QPoint> GuidedPoint()
    {
        if (Guide.empty() || !(Model == GuideFrom)) {
            Guide.clear();
            const std::optional<std::vector<TPress>> Win = Solve(Model);
            if (!Win)
                return std::nullopt;
            for (const TPress &Press : *Win) {
                Guide.push_back([Id = Press.Id](const TGameForm &F) { return F.TokenButton(Id); });
                Guide.push_back([Direction = Press.Direction](const TGameForm &F) { return ArrowButton(F, Direction); });
            }
        }
        TBitBtn *Control = Guide.front()(Form());
        Guide.pop_front();
        return Control->geometry().center();
    }

    // One random input, with its effect on the model.
    void SendInput(const TAnswer &Answer)
    {
        TGameForm &F = Form();
        QWindow *Window = F.windowHandle();
        const int Kind = Random.bounded(100);
        std::optional<QPoint> Click;
        if (Guided && Kind < 60)
            Click = GuidedPoint();
        if (Click || Kind < 55) {
            const QPoint At = Click ? *Click : RandomPoint();
            QWidget *Target = F.childAt(At);
            Report.Step += QStringLiteral("click at (%1,%2) on %3").arg(At.x()).arg(At.y()).arg(Target ? Target->objectName() : QString());
            ExpectClick(Target, Answer);
            GuideFrom = Model;
            QTest::mouseClick(Window, Qt::LeftButton, {}, At);
            return;
        }
        // Keys go where the window system sends them: to the window's focused control.
        QWidget *Focus = F.focusWidget();
        auto *FocusButton = qobject_cast<TBitBtn *>(Focus);
        Report.Step += QStringLiteral("on %1 key ").arg(Focus ? Focus->objectName() : QStringLiteral("nothing"));
        const int Key = Random.bounded(100);
        if (Key < 15) {
            Report.Step += QStringLiteral("Tab");
            QTest::keyClick(Window, Qt::Key_Tab);
        } else if (Key < 20) {
            Report.Step += QStringLiteral("Shift+Tab");
            QTest::keyClick(Window, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (Key < 35) {
            const Qt::Key Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            const Qt::Key Arrow = Keys[Random.bounded(4)];
            Report.Step += QStringLiteral("arrow %1").arg(int(Arrow));
            QTest::keyClick(Window, Arrow);
        } else if (Key < 70) {
            const bool Space = Key < 55;
            Report.Step += Space ? QStringLiteral("Space") : QStringLiteral("Enter");
            if (FocusButton)
                ExpectClick(FocusButton, Answer);
            QTest::keyClick(Window, Space ? Qt::Key_Space : Qt::Key_Return);
        } else if (Key < 75) {
            Report.Step += QStringLiteral("Esc");
            QTest::keyClick(Window, Qt::Key_Escape);
        } else if (Key < 82) {
            const char Letter = char('a' + Random.bounded(26));
            Report.Step += QStringLiteral("letter %1").arg(Letter);
            QTest::keyClick(Window, Letter);
        } else {
            // A command letter: alone it presses its button while a button has the focus; with Alt
            // it presses it wherever the focus is.
            const auto &Letter = Letters[Random.bounded(int(std::size(Letters)))];
            const bool Alt = Key >= 91;
            Report.Step += QStringLiteral("%1%2").arg(Alt ? QStringLiteral("Alt+") : QString(), QString::fromUtf16(Letter.Text));
            if (Letter.Command && (Alt || FocusButton))
                ExpectClick(F.*Letter.Command, Answer);
            QTest::sendKeyEvent(QTest::Click, Window, Letter.Key, QString::fromUtf16(Letter.Text),
                                Alt ? Qt::AltModifier : Qt::NoModifier);
        }
    }

    // Answers the box or window that the step opened, from inside its loop, as Answer says.
    void Respond(QWidget *Modal, const TAnswer &Answer)
    {
        auto *Box = qobject_cast<QMessageBox *>(Modal);
        Opened << Modal->windowTitle() + QStringLiteral(": ") + (Box ? Box->text() : QString());
        if (Answer.ClickMeanwhile)
            QTest::mouseClick(Form().windowHandle(), Qt::LeftButton, {}, *Answer.ClickMeanwhile);
        if (Box && Box->windowTitle() == QStringLiteral("Confirm"))
            Answer.Confirmation.Answer(Box);
        else if (Box)
            Answer.Information(Box);
        else if (auto *Window = qobject_cast<TForm *>(Modal)) {
            Answer.Window(Window);
            // A window without a button to end it still ends by a close request.
            if (Window->ModalResult() == mrNone)
                Window->close();
        } else
            QFAIL(qPrintable(QStringLiteral("unknown modal ") + Modal->windowTitle()));
    }

    void VerifyRest()
    {
        TGameForm &F = Form();
        QVERIFY2(F.isVisible(), "the window closed");
        QVERIFY2(F.Game == Model, qPrintable("game " + QString::fromStdString(StateText(F.Game))
                                             + ", expected " + QString::fromStdString(StateText(Model))));
        QVERIFY2(F.MoveCount == Count, qPrintable(QStringLiteral("counter %1, expected %2").arg(F.MoveCount).arg(Count)));
        QVERIFY2(F.TurnEdit->text() == QString::number(Count), qPrintable("display " + F.TurnEdit->text()));
        const auto Buttons = TokenButtons(F);
        for (const TToken &Token : F.Game.Tokens)
            QVERIFY2(Buttons[Token.Id - 1]->geometry() == SquareBounds(Token.Col, Token.Row),
                     qPrintable(Buttons[Token.Id - 1]->objectName() + " off its square"));
    }

    void PlayStep(int Number)
    {
        Report.Step = QStringLiteral("step %1, ").arg(Number);
        ModalsExpected = 0;
        CloseExpected = WinExpected = false;
        TAnswer Answer{ConfirmationWays[Random.bounded(int(std::size(ConfirmationWays)))],
                       InformationWays[Random.bounded(int(std::size(InformationWays)))],
                       WindowWays[Random.bounded(int(std::size(WindowWays)))], std::nullopt};
        if (Random.bounded(2))
            Answer.ClickMeanwhile = RandomPoint();
        Opened.clear();
        {
            const TModalAnswer Guard([&](QWidget *Modal) { Respond(Modal, Answer); }, TModalAnswer::MayOpen);
            SendInput(Answer);
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(Opened.size() == ModalsExpected,
                 qPrintable(QStringLiteral("expected %1 modal, saw: %2").arg(ModalsExpected).arg(Opened.join("; "))));
        QVERIFY2(!QApplication::activeModalWidget(), "a modal stayed open");
        if (WinExpected) {
            QVERIFY2(Opened.front() == ApplicationTitle() + QStringLiteral(": Поздравляем! Вы очень умны."),
                     qPrintable(Opened.front()));
            const TToken &C = Form().Game.Tokens[TokenC - 1];
            QVERIFY2(C.Col == 3 && C.Row == 3, "won without C on the centre");
            ++Wins;
        }
        if (CloseExpected) {
            QVERIFY2(!Form().isVisible(), "the window stayed open");
            RestartWindow();
            return;
        }
        VerifyRest();
    }
};

} // namespace

class TRandomInputTest : public QObject {
    Q_OBJECT
private slots:
    // Without a window manager to reactivate it, the game window stayed inactive after a box closed,
    // and its command letters (Alt+letter) did nothing until the player clicked the window.
    void TheFocusComesBackAfterABoxSoTheKeyboardStillWorks()
    {
        TGameFixture Game;
        AnswerModal([&] { QTest::mouseClick(Game->windowHandle(), Qt::LeftButton, {}, Game->BitBtn3->geometry().center()); },
                    [](QWidget *Box) { PressEsc(qobject_cast<QMessageBox *>(Box)); });
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == Game.Form.get(); }));
        QCOMPARE(QApplication::focusWidget(), Game->BitBtn3);
        QString Opened;
        AnswerModal(
            [&] {
                QTest::sendKeyEvent(QTest::Click, Game->windowHandle(), Qt::Key(0x41F), QStringLiteral("п"), Qt::AltModifier);
            },
            [&](QWidget *Window) {
                Opened = Window->windowTitle();
                Window->close();
            });
        QCOMPARE(Opened, QStringLiteral("Правила"));
    }

    // Clicks queued behind a long press wait for it and are then handled one by one, in the order they
    // came, none lost: an animation dispatches no event. Each click is logged when its button goes
    // down and again once the window's handler for it has returned, so a click handled during
    // another's handler shows up between that one's two entries.
    void AClickStormQueuedBehindALongPressIsHandledAfterItInOrder()
    {
        const TSeedReport Report(SeedFromEnvironment());
        QRandomGenerator Random(Report.Seed);
        TGameFixture Game;
        // A pressed Left from (4,5) comes onto the portal (3,5) and evicts D, which evicts B, which
        // evicts C: four tokens shrink, travel and grow, the longest press there is.
        const TParsedGame Layout = ParseLayout("A=4,5 B=5,4 C=1,2 D=1,4", 1);
        QVERIFY2(Layout.Game, Layout.Reason.c_str());
        Game->Game = *Layout.Game;
        const auto Buttons = TokenButtons(*Game);
        for (const TToken &Token : Game->Game.Tokens) {
            Buttons[Token.Id - 1]->SetLeft(SquareBounds(Token.Col, Token.Row).left());
            Buttons[Token.Id - 1]->SetTop(SquareBounds(Token.Col, Token.Row).top());
        }

        QStringList Log;
        std::vector<QWidget *> Logged(Buttons.begin(), Buttons.end());
        for (TBitBtn *Arrow : Arrows(*Game))
            Logged.push_back(Arrow);
        Logged.push_back(Game->BitBtn2);
        for (QWidget *Control : Logged) {
            auto *Button = static_cast<QAbstractButton *>(Control);
            // Connected after the window's own handlers, so "done" comes once they have returned.
            connect(Button, &QAbstractButton::pressed, [&Log, Button] { Log << "pressed " + Button->objectName(); });
            connect(Button, &QAbstractButton::clicked, [&Log, Button] { Log << "done " + Button->objectName(); });
        }

        // The storm is planned on a model of the game, so a click on a token goes where that token
        // will stand by the time the click is handled.
        TGame Model = Game->Game;
        int Count = 0;
        std::vector<QPoint> Clicks;
        QStringList Expected;
        const auto Plan = [&](QWidget *Control) {
            Clicks.push_back(Control->geometry().center());
            Expected << "pressed " + Control->objectName() << "done " + Control->objectName();
        };
        TWinWatch Watch;
        Expected << "pressed LeftBitBtn" << "done LeftBitBtn";
        Model.MoveToken(Model.Tokens[0], dirLeft, Watch);
        ++Count;
        for (int Click = 0; Click < 60; ++Click) {
            const int Pick = Random.bounded(10);
            if (Pick < 4) {
                const TDirection Direction = TDirection(Random.bounded(4));
                TGame After = Model;
                After.Press(Direction, Watch);
                // A win would end the game halfway through the storm.
                if (Watch.Won) {
                    Plan(Game->BitBtn2);
                    continue;
                }
                Plan(Arrows(*Game)[Direction]);
                Model = After;
                ++Count;
            } else if (Pick < 8) {
                const std::uint8_t Id = std::uint8_t(1 + Random.bounded(4));
                const TToken &Token = Model.Tokens[Id - 1];
                Clicks.push_back(SquareBounds(Token.Col, Token.Row).center());
                Expected << "pressed " + Buttons[Id - 1]->objectName() << "done " + Buttons[Id - 1]->objectName();
                Model.Select(Id);
            } else if (Pick < 9) {
                Plan(Game->BitBtn2);
            } else {
                // A square no token will stand on: the board takes no clicks.
                int Col, Row;
                do {
                    Col = 1 + Random.bounded(5);
                    Row = 1 + Random.bounded(5);
                } while (Model.OccupiedAt(Col, Row));
                Clicks.push_back(SquareBounds(Col, Row).center());
            }
        }

        // The storm is queued first and the long press then comes straight from the window system,
        // as a click does while the others wait behind it in the queue.
        TQueuedClicks Queue(Game->windowHandle());
        for (const QPoint At : Clicks)
            Queue.Post(At);
        QTest::mouseClick(Game->windowHandle(), Qt::LeftButton, {}, Game->LeftBitBtn->geometry().center());
        QVERIFY(QTest::qWaitFor([&] { return Queue.Empty(); }, 60'000));
        QVERIFY2(Log == Expected, qPrintable("handled " + Log.join(", ") + "\nexpected " + Expected.join(", ")));
        QVERIFY2(Game->Game == Model, qPrintable(QString::fromStdString(StateText(Game->Game))));
        QCOMPARE(Game->MoveCount, Count);
        for (const TToken &Token : Game->Game.Tokens)
            QCOMPARE(Buttons[Token.Id - 1]->geometry(), SquareBounds(Token.Col, Token.Row));
    }

    void RandomClicksKeysAndAnswersNeverLoseAMove()
    {
        const quint32 Seed = SeedFromEnvironment();
        TGameFixture Game;
        TRandomPlayer Player(Seed, Game);
        for (int Number = 0; Number < Steps; ++Number) {
            Player.PlayStep(Number);
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("seed %u: %d presses, %d wins, %d exits, %d new games", Seed, Player.Presses, Player.Wins, Player.Exits,
              Player.NewGames);
    }
};

QTEST_MAIN(TRandomInputTest)
#include "test_random_input.moc"
