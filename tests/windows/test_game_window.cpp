// The game window as a player meets it: the layout, the pixels it pins down, the commands and the
// keyboard.
#include "GameFixture.h"

#include "Board.h"
#include "Games.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QString FocusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

QRgb At(const QImage &Grab, int x, int y) { return Grab.pixel(x, y) & 0xFFFFFF; }

constexpr QRgb Black = 0x000000, Grey = 0x808080, White = 0xFFFFFF, Silver = 0xC0C0C0, Maroon = 0x800000;

void Click(QWidget *Button) { QTest::mouseClick(Button, Qt::LeftButton); }

void ClickArrow(TGameForm &Form, TDirection Direction)
{
    TBitBtn *Arrows[] = {Form.UpBitBtn, Form.DownBitBtn, Form.RightBitBtn, Form.LeftBitBtn};
    Click(Arrows[Direction]);
}

void ClickToken(TGameForm &Form, char Token)
{
    TBitBtn *Buttons[] = {Form.ABitBtn, Form.BBitBtn, Form.CBitBtn, Form.DBitBtn};
    Click(Buttons[Token - 'A']);
}

QPoint SquareOrigin(const TToken &Token) { return {1 + 64 * (Token.Col - 1), 1 + 64 * (Token.Row - 1)}; }

// Every token button stands 64 × 64 on its token's square.
void VerifyButtonsRest(TGameForm &Form)
{
    TBitBtn *Buttons[] = {Form.ABitBtn, Form.BBitBtn, Form.CBitBtn, Form.DBitBtn};
    for (const TToken &Token : Form.Game.Tokens)
        QCOMPARE(Buttons[Token.Id - 1]->geometry(), QRect(SquareOrigin(Token), QSize(64, 64)));
}

} // namespace

class GameWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowHasItsCaptionSizeAndFixedBorder()
    {
        GameFixture Game;
        QCOMPARE(Game->windowTitle(), QStringLiteral("Пятиполь"));
        QCOMPARE(Game->size(), QSize(423, 327));
        QCOMPARE(Game->minimumSize(), Game->maximumSize());
        QVERIFY(Game->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(Game->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void everyControlStandsWhereTheLayoutPutsIt()
    {
        const struct {
            const char *Name;
            const char *Kind;
            QRect Bounds;
        } Layout[] = {
            {"Bevel1", "TBevel", {0, 0, 322, 322}},       {"Bevel2", "TBevel", {329, 105, 89, 89}},
            {"Shape1", "TShape", {1, 1, 64, 64}},         {"Shape6", "TShape", {257, 1, 64, 64}},
            {"Shape5", "TShape", {1, 65, 64, 64}},        {"Shape7", "TShape", {65, 65, 64, 64}},
            {"Shape25", "TShape", {257, 257, 64, 64}},    {"Image1", "TImage", {129, 1, 64, 64}},
            {"Image2", "TImage", {1, 129, 64, 64}},       {"Image3", "TImage", {257, 129, 64, 64}},
            {"Image4", "TImage", {129, 257, 64, 64}},     {"Image5", "TImage", {129, 129, 64, 64}},
            {"Label1", "TLabel", {329, 1, 51, 16}},       {"Label2", "TLabel", {329, 49, 50, 16}},
            {"ABitBtn", "TBitBtn", {1, 193, 64, 64}},     {"BBitBtn", "TBitBtn", {1, 65, 64, 64}},
            {"CBitBtn", "TBitBtn", {257, 65, 64, 64}},    {"DBitBtn", "TBitBtn", {257, 193, 64, 64}},
            {"LeftBitBtn", "TBitBtn", {337, 137, 25, 25}}, {"UpBitBtn", "TBitBtn", {361, 113, 25, 25}},
            {"DownBitBtn", "TBitBtn", {361, 161, 25, 25}}, {"RightBitBtn", "TBitBtn", {385, 137, 25, 25}},
            {"BitBtn1", "TBitBtn", {329, 297, 89, 25}},   {"BitBtn2", "TBitBtn", {361, 137, 25, 25}},
            {"BitBtn3", "TBitBtn", {329, 265, 89, 25}},   {"BitBtn4", "TBitBtn", {329, 233, 89, 25}},
            {"BitBtn5", "TBitBtn", {329, 201, 89, 25}},   {"TimeEdit", "TEdit", {329, 17, 89, 32}},
            {"TurnEdit", "TEdit", {328, 65, 89, 32}},
        };
        GameFixture Game;
        for (const auto &Control : Layout) {
            QWidget *Widget = Game->findChild<QWidget *>(QLatin1String(Control.Name));
            QVERIFY2(Widget, Control.Name);
            QVERIFY2(Widget->inherits(Control.Kind), Control.Name);
            QCOMPARE(Widget->geometry(), Control.Bounds);
        }
        QCOMPARE(Game->findChildren<TShape *>().size(), 25);
        QCOMPARE(Game->TimeEdit->text(), QStringLiteral("00:00:00"));
        QCOMPARE(Game->TurnEdit->text(), QStringLiteral("0"));
        QCOMPARE(qobject_cast<QAbstractButton *>(Game->BitBtn1)->text(), QStringLiteral("&Выход"));
        QCOMPARE(qobject_cast<QAbstractButton *>(Game->BitBtn3)->text(), QStringLiteral("&Новая игра"));
        QCOMPARE(qobject_cast<QAbstractButton *>(Game->BitBtn4)->text(), QStringLiteral("&Правила"));
        QCOMPARE(qobject_cast<QAbstractButton *>(Game->BitBtn5)->text(), QStringLiteral("&Авторы"));
        QVERIFY(Game->TimeEdit->isReadOnly() && Game->TurnEdit->isReadOnly());
    }

    void controlsStackInCreationOrderWithDOnTop()
    {
        GameFixture Game;
        QStringList Windowed;
        for (QObject *Child : Game->children())
            if (Child->inherits("TBitBtn") || Child->inherits("TEdit"))
                Windowed << Child->objectName();
        const QStringList Expected{"LeftBitBtn", "UpBitBtn", "DownBitBtn", "RightBitBtn", "BitBtn1",
                                   "BitBtn2",    "BitBtn3",  "BitBtn4",    "TimeEdit",    "TurnEdit",
                                   "BitBtn5",    "CBitBtn",  "BBitBtn",    "ABitBtn",     "DBitBtn"};
        QCOMPARE(Windowed, Expected);
        // Everything drawn on the window's surface lies below every control that takes input.
        const QObjectList Children = Game->children();
        const auto IndexOf = [&](QObject *Child) { return Children.indexOf(Child); };
        QVERIFY(IndexOf(Game->Bevel2) < IndexOf(Game->Bevel1));
        QVERIFY(IndexOf(Game->Bevel1) < IndexOf(Game->Shapes[0]));
        QVERIFY(IndexOf(Game->Shapes[24]) < IndexOf(Game->Image1));
        QVERIFY(IndexOf(Game->Label2) < IndexOf(Game->LeftBitBtn));
    }

    void gridPicturesAndBevelShowTheirPixels()
    {
        GameFixture Game;
        const QImage Grab = Game->grab().toImage();
        const QRgb Shadow = Game->palette().color(QPalette::Dark).rgb() & 0xFFFFFF;
        const QRgb Highlight = Game->palette().color(QPalette::Light).rgb() & 0xFFFFFF;
        // Fills: grey where Col + Row is even, white where odd.
        QCOMPARE(At(Grab, 32, 32), Grey);   // (1,1)
        QCOMPARE(At(Grab, 96, 32), White);  // (2,1)
        QCOMPARE(At(Grab, 288, 32), Grey);  // (5,1)
        QCOMPARE(At(Grab, 96, 96), Grey);   // (2,2)
        QCOMPARE(At(Grab, 288, 288), Grey); // (5,5)
        // Each square draws its own outline, so two black lines meet between neighbours.
        for (int x : {1, 64, 65, 128})
            QCOMPARE(At(Grab, x, 20), Black);
        QCOMPARE(At(Grab, 2, 20), Grey);
        QCOMPARE(At(Grab, 66, 20), White);
        // The portal and centre pictures cover their squares' outlines completely.
        for (const QPoint Corner : {QPoint(129, 1), QPoint(192, 1), QPoint(129, 64), QPoint(192, 64), QPoint(1, 129),
                                    QPoint(64, 192), QPoint(257, 129), QPoint(129, 257), QPoint(192, 320)})
            QCOMPARE(At(Grab, Corner.x(), Corner.y()), Grey);
        for (const QPoint Corner : {QPoint(129, 129), QPoint(192, 129), QPoint(129, 192), QPoint(192, 192)})
            QCOMPARE(At(Grab, Corner.x(), Corner.y()), Silver);
        // The board's bevel: shadow on the left and top, highlight on the right and bottom.
        QCOMPARE(At(Grab, 0, 100), Shadow);
        QCOMPARE(At(Grab, 100, 0), Shadow);
        QCOMPARE(At(Grab, 321, 100), Highlight);
        QCOMPARE(At(Grab, 100, 321), Highlight);
        QCOMPARE(At(Grab, 329, 150), Shadow);
        QCOMPARE(At(Grab, 417, 150), Highlight);
        // A token's corner pixels are see-through to the button beneath; the pixel beside is the picture.
        QVERIFY(At(Grab, 1, 193) != Silver && At(Grab, 64, 256) != Silver);
        QCOMPARE(At(Grab, 2, 193), Maroon);
        QVERIFY(At(Grab, 1, 65) != Grey && At(Grab, 64, 128) != Grey);
        QCOMPARE(At(Grab, 2, 65), 0x008000u);
    }

    void tabVisitsTheControlsInOrderAndWraps()
    {
        GameFixture Game;
        QCOMPARE(FocusName(), QStringLiteral("ABitBtn"));
        const QStringList Expected{"BBitBtn",  "CBitBtn", "DBitBtn",  "LeftBitBtn", "UpBitBtn",
                                   "DownBitBtn", "RightBitBtn", "BitBtn1", "BitBtn2", "BitBtn3",
                                   "BitBtn4", "TimeEdit", "TurnEdit", "BitBtn5", "ABitBtn"};
        QStringList Visited;
        for (int i = 0; i < Expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Visited << FocusName();
        }
        QCOMPARE(Visited, Expected);
    }

    void arrowKeysMoveTheFocusAndNeverAToken()
    {
        GameFixture Game;
        const TGame Before = Game->Game;
        const struct {
            Qt::Key Key;
            const char *Focus;
        } Steps[] = {{Qt::Key_Right, "BBitBtn"}, {Qt::Key_Down, "CBitBtn"}, {Qt::Key_Left, "BBitBtn"},
                     {Qt::Key_Up, "ABitBtn"},    {Qt::Key_Up, "BitBtn5"},   {Qt::Key_Down, "ABitBtn"}};
        for (const auto &Step : Steps) {
            QTest::keyClick(QApplication::focusWidget(), Step.Key);
            QCOMPARE(FocusName(), QLatin1String(Step.Focus));
        }
        QVERIFY(Game->Game == Before);
        QCOMPARE(Game->MoveCount, 0);
    }

    void keyboardAlonePlaysAMove()
    {
        GameFixture Game;
        // Tab to B, select it with Space, then Tab on to the Down arrow and press it with Enter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Game->Game.Selected, 2);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("DownBitBtn"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Game->MoveCount, 1);
        // B slides down from (1,2) onto the portal (1,3) and comes straight back, still selected.
        QVERIFY(Game->Game.Tokens == TGame().Tokens);
        QCOMPARE(Game->Game.Selected, 2);
        // Esc does nothing: no default or cancel button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(Game->isVisible());
        QCOMPARE(Game->MoveCount, 1);
    }

    void selectingCountsNothingAndEveryArrowPressCounts()
    {
        GameFixture Game;
        ClickToken(*Game, 'C');
        ClickToken(*Game, 'C');
        QCOMPARE(Game->Game.Selected, 3);
        QCOMPARE(Game->MoveCount, 0);
        QCOMPARE(Game->TurnEdit->text(), QStringLiteral("0"));
        ClickToken(*Game, 'A');
        ClickArrow(*Game, dirLeft); // A stands at the left edge: nothing moves, the press counts
        QCOMPARE(Game->TurnEdit->text(), QStringLiteral("1"));
        QCOMPARE(Game->Game, TGame());
        ClickArrow(*Game, dirDown);
        QCOMPARE(Game->TurnEdit->text(), QStringLiteral("2"));
        QCOMPARE(Game->ABitBtn->geometry(), QRect(1, 257, 64, 64));
        Click(Game->BitBtn2); // the pad's centre has no command
        QCOMPARE(Game->MoveCount, 2);
        VerifyButtonsRest(*Game);
    }

    void newGameAndExitActOnlyOnYes_data()
    {
        QTest::addColumn<int>("Answer");
        QTest::addColumn<bool>("Acts");
        QTest::newRow("Yes button") << 0 << true;
        QTest::newRow("Enter") << 1 << true;
        QTest::newRow("No button") << 2 << false;
        QTest::newRow("Esc") << 3 << false;
        QTest::newRow("closed") << 4 << false;
    }
    void newGameAndExitActOnlyOnYes()
    {
        QFETCH(int, Answer);
        QFETCH(bool, Acts);
        const auto AnswerBox = [Answer](QWidget *Modal) {
            auto *Box = qobject_cast<QMessageBox *>(Modal);
            QVERIFY(Box);
            QCOMPARE(Box->windowTitle(), QStringLiteral("Confirm"));
            switch (Answer) {
            case 0: Box->button(QMessageBox::Yes)->click(); break;
            case 1: QTest::keyClick(Box, Qt::Key_Return); break;
            case 2: Box->button(QMessageBox::No)->click(); break;
            case 3: QTest::keyClick(Box, Qt::Key_Escape); break;
            case 4: Box->close(); break;
            }
        };
        GameFixture Game;
        ClickToken(*Game, 'D');
        ClickArrow(*Game, dirLeft);
        ClickToken(*Game, 'C');
        const TGame Moved = Game->Game;
        Game.Now += 10.0 / 86400;

        QString Message;
        WhenModalOpens([&](QWidget *Box) {
            Message = qobject_cast<QMessageBox *>(Box)->text();
            AnswerBox(Box);
        });
        Click(Game->BitBtn3);
        QCOMPARE(Message, QStringLiteral("Вы действительно хотите начать новую игру?"));
        QTRY_COMPARE(QApplication::focusWidget(), Game->BitBtn3);
        if (Acts) {
            QCOMPARE(Game->Game, TGame());
            QCOMPARE(Game->MoveCount, 0);
            QCOMPARE(Game->TurnEdit->text(), QStringLiteral("0"));
            QCOMPARE(Game->StartTime, Game.Now);
        } else {
            QCOMPARE(Game->Game, Moved);
            QCOMPARE(Game->MoveCount, 1);
            QCOMPARE(Game->StartTime, 0.25);
        }
        VerifyButtonsRest(*Game);

        WhenModalOpens([&](QWidget *Box) {
            Message = qobject_cast<QMessageBox *>(Box)->text();
            AnswerBox(Box);
        });
        Click(Game->BitBtn1);
        QCOMPARE(Message, QStringLiteral("Вы действительно хотите выйти?"));
        QCOMPARE(Game->isVisible(), !Acts);
    }

    void winningPressPausesBeepsCongratulatesAndCloses()
    {
        GameFixture Game;
        for (const TPress &Press : ShortestWin) {
            QVERIFY(Game->isVisible());
            ClickToken(*Game, TokenLetter(Press.Id));
            if (&Press == &ShortestWin.back()) {
                ScreenRecording Recording;
                QString Caption, Message;
                std::vector<TScreenEvent::Kind> Before;
                WhenModalOpens([&](QWidget *Box) {
                    Caption = Box->windowTitle();
                    Message = qobject_cast<QMessageBox *>(Box)->text();
                    for (const TScreenEvent &Event : Recording.Events)
                        if (Event.What == TScreenEvent::Sleep || Event.What == TScreenEvent::Beep)
                            Before.push_back(Event.What);
                    QCOMPARE(Recording.Events.back().What, TScreenEvent::Beep);
                    QCOMPARE(Game->TurnEdit->text(), QStringLiteral("11"));
                    QTest::keyClick(Box, Qt::Key_Escape);
                });
                ClickArrow(*Game, Press.Direction);
                QCOMPARE(Caption, ApplicationTitle());
                QCOMPARE(Message, QStringLiteral("Поздравляем! Вы очень умны."));
                // C's last slide takes no pause, so the only pause is the half second before the beep.
                QCOMPARE(Before, (std::vector{TScreenEvent::Sleep, TScreenEvent::Beep}));
            } else {
                ClickArrow(*Game, Press.Direction);
                VerifyButtonsRest(*Game);
            }
        }
        QCOMPARE(Game->MoveCount, 11);
        QVERIFY(!Game->isVisible());
        const TToken C = Game->Game.Tokens[2];
        QCOMPARE(QPoint(C.Col, C.Row), QPoint(3, 3));
    }

    void rulesAndAuthorsLeaveTheGameAndKeepTheClockRunning()
    {
        GameFixture Game;
        ClickToken(*Game, 'B');
        ClickArrow(*Game, dirRight);
        const TGame Before = Game->Game;
        for (QWidget *Command : {static_cast<QWidget *>(Game->BitBtn4), static_cast<QWidget *>(Game->BitBtn5)}) {
            QWidget *Opened = nullptr;
            QString ClockWhileOpen;
            WhenModalOpens([&](QWidget *Modal) {
                Opened = Modal;
                Game.Now += 65.0 / 86400;
                QVERIFY(QTest::qWaitFor([&] { return Game->TimeEdit->text() != QStringLiteral("00:00:00"); }, 2000));
                ClockWhileOpen = Game->TimeEdit->text();
                // The game window takes no input meanwhile (a click through the window system).
                QTest::mouseClick(Game->windowHandle(), Qt::LeftButton, {}, Game->ABitBtn->geometry().center());
                Modal->close();
            });
            Click(Command);
            QVERIFY(Opened == &Game.Rules || Opened == &Game.About);
            QVERIFY(!ClockWhileOpen.isEmpty() && ClockWhileOpen != QStringLiteral("00:00:00"));
            QVERIFY(Game->Game == Before);
            QCOMPARE(Game->MoveCount, 1);
            QCOMPARE(Game->focusWidget(), Command);
            QTRY_COMPARE(QApplication::focusWidget(), Command);
            Game.Now = 0.25;
        }
        QCOMPARE(Game.Rules.windowTitle(), QStringLiteral("Правила"));
        QCOMPARE(Game.About.windowTitle(), QStringLiteral("Авторы"));
    }

    // Each tick shows the elapsed time and asks for the next tick just when the next whole second
    // of it begins, never more than a second ahead, whatever the time of day has done meanwhile.
    void clockTicksWhenTheNextSecondBegins_data()
    {
        QTest::addColumn<double>("StartSeconds"); // of the day, as StartTime holds them
        QTest::addColumn<double>("NowSeconds");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("NextTick");
        const double Six = 6 * 3600;
        QTest::newRow("at the start") << Six << Six << "00:00:00" << 1000;
        QTest::newRow("a millisecond before a second") << Six << Six + 0.999 << "00:00:00" << 1;
        QTest::newRow("as a second begins") << Six << Six + 1 << "00:00:01" << 1000;
        QTest::newRow("within a minute") << Six << Six + 65.7 << "00:01:05" << 300;
        QTest::newRow("hours") << Six << Six + 36123.9 << "10:02:03" << 100;
        QTest::newRow("a start of odd milliseconds") << Six + 0.123 << Six + 4 << "00:00:03" << 123;
        QTest::newRow("past midnight") << 86400.0 - 5 << 7.25 << "00:00:12" << 750;
        QTest::newRow("time of day set back") << Six << Six - 3600.4 << "22:59:59" << 400;
        QTest::newRow("time of day set forward, or a resume") << Six << Six + 5 * 3600 + 0.002 << "05:00:00" << 998;
    }
    void clockTicksWhenTheNextSecondBegins()
    {
        QFETCH(double, StartSeconds);
        QFETCH(double, NowSeconds);
        QFETCH(QString, Text);
        QFETCH(int, NextTick);
        GameFixture Game;
        Game->StartTime = StartSeconds / 86400;
        Game.Now = NowSeconds / 86400;
        emit Game->Timer1->Timer();
        QCOMPARE(Game->TimeEdit->text(), Text);
        QCOMPARE(Game->Timer1->NextTickInterval(), NextTick);
    }

    // The next tick after a confirmed New game comes at once and shows the new game's time; the
    // one after comes as its first second ends.
    void newGameRestartsTheClockAtOnce()
    {
        GameFixture Game;
        Game.Now += 20.3 / 86400;
        emit Game->Timer1->Timer();
        QCOMPARE(Game->TimeEdit->text(), QStringLiteral("00:00:20"));
        WhenModalOpens([](QWidget *Box) { qobject_cast<QMessageBox *>(Box)->button(QMessageBox::Yes)->click(); });
        Click(Game->BitBtn3);
        QCOMPARE(Game->StartTime, Game.Now);
        QCOMPARE(Game->Timer1->NextTickInterval(), 0);
        QTRY_COMPARE(Game->TimeEdit->text(), QStringLiteral("00:00:00"));
        QCOMPARE(Game->Timer1->NextTickInterval(), 1000);
        Game.Now += 1.0 / 86400;
        emit Game->Timer1->Timer();
        QCOMPARE(Game->TimeEdit->text(), QStringLiteral("00:00:01"));
    }

    // A tick that falls due while a handler holds the loop (a move's animation, the pause before
    // the congratulation) comes as soon as the loop runs again, and the display catches up.
    void clockCatchesUpAfterAHandlerHoldsTheLoop()
    {
        GameFixture Game;
        Game.Now += 2.998 / 86400;
        emit Game->Timer1->Timer();
        QCOMPARE(Game->TimeEdit->text(), QStringLiteral("00:00:02"));
        // This test function is the handler: no event is dispatched until it asks.
        Game.Now += 5.0 / 86400;
        Sleep(Game->Timer1->NextTickInterval() + 5);
        QCoreApplication::processEvents();
        QCOMPARE(Game->TimeEdit->text(), QStringLiteral("00:00:07"));
    }

    // A modal box runs its own loop; the ticks asked for before it opened and those each tick asks
    // for keep coming inside it.
    void clockKeepsTickingInsideAModalLoop()
    {
        GameFixture Game;
        QStringList Shown;
        WhenModalOpens([&](QWidget *Box) {
            for (const double Seconds : {1.0, 2.0, 3.0}) {
                Game.Now = 0.25 + Seconds / 86400;
                const QString Expected = QStringLiteral("00:00:0%1").arg(Seconds);
                if (QTest::qWaitFor([&] { return Game->TimeEdit->text() == Expected; }))
                    Shown << Expected;
            }
            qobject_cast<QMessageBox *>(Box)->button(QMessageBox::No)->click();
        });
        Click(Game->BitBtn3);
        QCOMPARE(Shown, QStringList({"00:00:01", "00:00:02", "00:00:03"}));
    }
};

int main(int argc, char *argv[])
{
    // The elapsed time is written in the user's locale; these cases are in the C locale.
    qputenv("LC_ALL", "C.UTF-8");
    QApplication Application(argc, argv);
    GameWindowTest Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "test_game_window.moc"
