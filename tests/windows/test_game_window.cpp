// The game window as a player meets it: the layout, the pixels it pins down, the commands and the
// keyboard.
// Offscreen in the grab environment (Qt's own style and palette): the colours it expects are the
// game's own or read from the window's palette, and the texts are in the program's own fonts, so no
// setting of the machine's changes a pixel it checks.
// The layout table here is typed anew on purpose, not read from the window's own tables: it is the
// independent record of where each control belongs, so a wrong number in the window's table fails
// here instead of being copied into the expectation.
#include "CLocaleMain.h"
#include "Colours.h"
#include "GameFixture.h"
#include "Modal.h"

#include "ApplicationTitle.h"
#include "Board.h"
#include "Games.h"
#include "SleepAndBeep.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScopeGuard>
#include <QMessageBox>

namespace {

QString FocusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

constexpr QRgb Black = 0x000000, Grey = 0x808080, White = 0xFFFFFF, Silver = 0xC0C0C0, Maroon = 0x800000;

void Click(QWidget *Button) { QTest::mouseClick(Button, Qt::LeftButton); }

void ClickArrow(TGameForm &Form, TDirection Direction) { Click(ArrowButton(Form, Direction)); }

void ClickToken(TGameForm &Form, char Token) { Click(Form.TokenButton(std::uint8_t(Token - 'A' + 1))); }

// Every token button stands 64 × 64 on its token's square.
void VerifyButtonsRest(TGameForm &Form)
{
    for (const TToken &Token : Form.Game.Tokens)
        QCOMPARE(Form.TokenButton(Token.Id)->geometry(), SquareBounds(Token.Col, Token.Row));
}

// The ways a player answers the confirmation box.
using TBoxAnswer = void (*)(QMessageBox *);

} // namespace

Q_DECLARE_METATYPE(TBoxAnswer)

class TGameWindowTest : public QObject {
    Q_OBJECT
private slots:
    void WindowHasItsCaptionSizeAndFixedBorder()
    {
        TGameFixture Game;
        QCOMPARE(Game->windowTitle(), QStringLiteral("Пятиполь"));
        QCOMPARE(Game->size(), QSize(423, 327));
        QCOMPARE(Game->minimumSize(), Game->maximumSize());
        QVERIFY(Game->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(Game->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void EveryControlStandsWhereTheLayoutPutsIt()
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
        TGameFixture Game;
        for (const auto &Control : Layout) {
            QObject *Found = Game->findChild<QObject *>(QLatin1String(Control.Name), Qt::FindDirectChildrenOnly);
            QVERIFY2(Found, Control.Name);
            QVERIFY2(Found->inherits(Control.Kind), Control.Name);
            QCOMPARE(BoundsOf(*Found), Control.Bounds);
        }
        QCOMPARE(Game->findChildren<TShape *>().size(), 25);
        QCOMPARE(Game->TimeEdit->text(), QStringLiteral("00:00:00"));
        QCOMPARE(Game->TurnEdit->text(), QStringLiteral("0"));
        QCOMPARE(Game->BitBtn1->text(), QStringLiteral("&Выход"));
        QCOMPARE(Game->BitBtn3->text(), QStringLiteral("&Новая игра"));
        QCOMPARE(Game->BitBtn4->text(), QStringLiteral("&Правила"));
        QCOMPARE(Game->BitBtn5->text(), QStringLiteral("&Авторы"));
        QVERIFY(Game->TimeEdit->isReadOnly() && Game->TurnEdit->isReadOnly());
    }

    void ControlsStackInCreationOrderWithDOnTop()
    {
        TGameFixture Game;
        QStringList Windowed;
        for (QObject *Child : Game->children())
            if (Child->inherits("TBitBtn") || Child->inherits("TEdit"))
                Windowed << Child->objectName();
        const QStringList Expected{"LeftBitBtn", "UpBitBtn", "DownBitBtn", "RightBitBtn", "BitBtn1",
                                   "BitBtn2",    "BitBtn3",  "BitBtn4",    "TimeEdit",    "TurnEdit",
                                   "BitBtn5",    "CBitBtn",  "BBitBtn",    "ABitBtn",     "DBitBtn"};
        QCOMPARE(Windowed, Expected);
        // The window paints its surface back to front in creation order: bevels, squares, pictures.
        const QObjectList Children = Game->children();
        const auto IndexOf = [&](QObject *Child) { return Children.indexOf(Child); };
        QVERIFY(IndexOf(Game->Bevel2) < IndexOf(Game->Bevel1));
        QVERIFY(IndexOf(Game->Bevel1) < IndexOf(Game->Shapes[0]));
        QVERIFY(IndexOf(Game->Shapes[24]) < IndexOf(Game->Image1));
    }

    void GridPicturesAndBevelShowTheirPixels()
    {
        TGameFixture Game;
        const QImage Grab = Game->grab().toImage();
        const QRgb Shadow = Game->palette().color(QPalette::Dark).rgb() & 0xFFFFFF;
        const QRgb Highlight = Game->palette().color(QPalette::Light).rgb() & 0xFFFFFF;
        // Fills: grey where Col + Row is even, white where odd.
        QCOMPARE(ColourAt(Grab, 32, 32), Grey);   // (1,1)
        QCOMPARE(ColourAt(Grab, 96, 32), White);  // (2,1)
        QCOMPARE(ColourAt(Grab, 288, 32), Grey);  // (5,1)
        QCOMPARE(ColourAt(Grab, 96, 96), Grey);   // (2,2)
        QCOMPARE(ColourAt(Grab, 288, 288), Grey); // (5,5)
        // Each square draws its own outline, so two black lines meet between neighbours.
        for (int X : {1, 64, 65, 128})
            QCOMPARE(ColourAt(Grab, X, 20), Black);
        QCOMPARE(ColourAt(Grab, 2, 20), Grey);
        QCOMPARE(ColourAt(Grab, 66, 20), White);
        // The portal and centre pictures cover their squares' outlines completely.
        for (const QPoint Corner : {QPoint(129, 1), QPoint(192, 1), QPoint(129, 64), QPoint(192, 64), QPoint(1, 129),
                                    QPoint(64, 192), QPoint(257, 129), QPoint(129, 257), QPoint(192, 320)})
            QCOMPARE(ColourAt(Grab, Corner.x(), Corner.y()), Grey);
        for (const QPoint Corner : {QPoint(129, 129), QPoint(192, 129), QPoint(129, 192), QPoint(192, 192)})
            QCOMPARE(ColourAt(Grab, Corner.x(), Corner.y()), Silver);
        // The board's bevel: shadow on the left and top, highlight on the right and bottom.
        QCOMPARE(ColourAt(Grab, 0, 100), Shadow);
        QCOMPARE(ColourAt(Grab, 100, 0), Shadow);
        QCOMPARE(ColourAt(Grab, 321, 100), Highlight);
        QCOMPARE(ColourAt(Grab, 100, 321), Highlight);
        QCOMPARE(ColourAt(Grab, 329, 150), Shadow);
        QCOMPARE(ColourAt(Grab, 417, 150), Highlight);
        // A token's corner pixels are see-through to the button beneath; the pixel beside is the picture.
        QVERIFY(ColourAt(Grab, 1, 193) != Silver && ColourAt(Grab, 64, 256) != Silver);
        QCOMPARE(ColourAt(Grab, 2, 193), Maroon);
        QVERIFY(ColourAt(Grab, 1, 65) != Grey && ColourAt(Grab, 64, 128) != Grey);
        QCOMPARE(ColourAt(Grab, 2, 65), 0x008000u);
    }

    // Qt 6.8's GTK theme greys the inactive group's window text. The command buttons drawn while
    // their window was inactive kept that drawing, grey captions that read as disabled, once the
    // window became active.
    void CommandCaptionsTakeTheActiveTextColourOnceTheWindowIsActive()
    {
        TGameFixture Game;
        QWidget Other;
        Other.show();
        Other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Other));
        // The palette comes while the game window is inactive, as a platform theme's does before
        // the window is first shown: every drawing is made anew in the inactive colours.
        const QPalette Before = QApplication::palette();
        QPalette GreyWhenInactive = Before;
        constexpr QRgb InactiveText = 0xFF929595;
        GreyWhenInactive.setColor(QPalette::Inactive, QPalette::WindowText, QColor(InactiveText));
        QApplication::setPalette(GreyWhenInactive);
        const auto RestorePalette = qScopeGuard([&] { QApplication::setPalette(Before); });
        TBitBtn *const Commands[] = {Game->BitBtn5, Game->BitBtn4, Game->BitBtn3, Game->BitBtn1};
        // A new application palette reaches the controls through the event loop.
        QVERIFY(QTest::qWaitFor([&] { return Game->BitBtn1->palette() == GreyWhenInactive; }));
        for (TBitBtn *Command : Commands)
            QVERIFY(ColoursOf(Command->grab().toImage()).contains(InactiveText));

        Game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Game.Form.get()));
        const QRgb ActiveText = Game->palette().color(QPalette::Active, QPalette::WindowText).rgb();
        for (TBitBtn *Command : Commands) {
            const QSet<QRgb> Shown = ColoursOf(Command->grab().toImage());
            QVERIFY2(!Shown.contains(InactiveText), qPrintable(Command->objectName()));
            QVERIFY(Shown.contains(ActiveText));
        }
    }

    void TabVisitsTheControlsInOrderAndWraps()
    {
        TGameFixture Game;
        QCOMPARE(FocusName(), QStringLiteral("ABitBtn"));
        // The order from the second control on, round to the first again.
        QStringList Expected;
        for (const std::string &Name : GameFact("tab-order"))
            Expected << QString::fromStdString(Name);
        Expected.move(0, Expected.size() - 1);
        QCOMPARE(Expected.size(), 15);
        QStringList Visited;
        for (qsizetype Step = 0; Step < Expected.size(); ++Step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Visited << FocusName();
        }
        QCOMPARE(Visited, Expected);
    }

    void ArrowKeysMoveTheFocusAndNeverAToken()
    {
        TGameFixture Game;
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

    void KeyboardAlonePlaysAMove()
    {
        TGameFixture Game;
        // Tab to B, select it with Space, then Tab on to the Down arrow and press it with Enter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Game->Game.Selected, 2);
        for (int Tab = 0; Tab < 5; ++Tab)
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

    void SelectingCountsNothingAndEveryArrowPressCounts()
    {
        TGameFixture Game;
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

    void NewGameAndExitActOnlyOnYes_data()
    {
        QTest::addColumn<TBoxAnswer>("Answer");
        QTest::addColumn<bool>("Acts");
        QTest::newRow("Yes button") << TBoxAnswer([](QMessageBox *Box) { Box->button(QMessageBox::Yes)->click(); })
                                    << true;
        QTest::newRow("Enter") << TBoxAnswer([](QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Return); }) << true;
        QTest::newRow("No button") << TBoxAnswer([](QMessageBox *Box) { Box->button(QMessageBox::No)->click(); })
                                   << false;
        QTest::newRow("Esc") << TBoxAnswer([](QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Escape); }) << false;
        QTest::newRow("closed") << TBoxAnswer([](QMessageBox *Box) { Box->close(); }) << false;
    }
    void NewGameAndExitActOnlyOnYes()
    {
        QFETCH(TBoxAnswer, Answer);
        QFETCH(bool, Acts);
        QString Title, Message;
        const auto RecordAndAnswer = [&](QWidget *Modal) {
            auto *Box = qobject_cast<QMessageBox *>(Modal);
            Title = Modal->windowTitle();
            Message = Box ? Box->text() : QString();
            if (Box)
                Answer(Box);
        };
        TGameFixture Game;
        ClickToken(*Game, 'D');
        ClickArrow(*Game, dirLeft);
        ClickToken(*Game, 'C');
        const TGame Moved = Game->Game;
        Game.Now += 10.0 / 86400;

        AnswerModal([&] { Click(Game->BitBtn3); }, RecordAndAnswer);
        QCOMPARE(Title, QStringLiteral("Confirm"));
        QCOMPARE(Message, QStringLiteral("Вы действительно хотите начать новую игру?"));
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == Game->BitBtn3; }));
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

        AnswerModal([&] { Click(Game->BitBtn1); }, RecordAndAnswer);
        QCOMPARE(Title, QStringLiteral("Confirm"));
        QCOMPARE(Message, QStringLiteral("Вы действительно хотите выйти?"));
        QCOMPARE(Game->isVisible(), !Acts);
    }

    void WinningPressPausesBeepsCongratulatesAndCloses()
    {
        TGameFixture Game;
        for (const TPress &Press : ShortestWin) {
            QVERIFY(Game->isVisible());
            ClickToken(*Game, TokenLetter(Press.Id));
            if (&Press == &ShortestWin.back()) {
                TScreenRecording Recording;
                QString Caption, Message, Count;
                std::vector<TScreenEvent::Kind> Before;
                TScreenEvent::Kind Last = TScreenEvent::Pause;
                AnswerModal([&] { ClickArrow(*Game, Press.Direction); }, [&](QWidget *Box) {
                    Caption = Box->windowTitle();
                    Message = qobject_cast<QMessageBox *>(Box)->text();
                    for (const TScreenEvent &Event : Recording.Events)
                        if (Event.What == TScreenEvent::Pause || Event.What == TScreenEvent::Beep)
                            Before.push_back(Event.What);
                    Last = Recording.Events.back().What;
                    Count = Game->TurnEdit->text();
                    QTest::keyClick(Box, Qt::Key_Escape);
                });
                QCOMPARE(Caption, ApplicationTitle());
                QCOMPARE(Message, QStringLiteral("Поздравляем! Вы очень умны."));
                // C's last slide takes no pause, so the only pause is the half second before the beep,
                // and the beep is the last thing before the box.
                QCOMPARE(Before, (std::vector{TScreenEvent::Pause, TScreenEvent::Beep}));
                QCOMPARE(Last, TScreenEvent::Beep);
                QCOMPARE(Count, QStringLiteral("11"));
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

    // The window closes from inside the winning press, while the congratulation is answered: what
    // the press would tell a screen reader of the board afterwards concerns a board no longer there.
    // (Offscreen, Qt sends no accessibility events; the names the reader would be sent are read.)
    void AfterTheWinNothingMoreIsToldOfTheBoard()
    {
        TGameFixture Game;
        for (std::size_t Index = 0; Index + 1 < ShortestWin.size(); ++Index) {
            ClickToken(*Game, TokenLetter(ShortestWin[Index].Id));
            ClickArrow(*Game, ShortestWin[Index].Direction);
        }
        ClickToken(*Game, TokenLetter(ShortestWin.back().Id));
        QStringList Told;
        const auto Names = [&] {
            QStringList Spoken;
            for (std::uint8_t Id = 1; Id <= 4; ++Id)
                Spoken << Game->TokenButton(Id)->accessibleName();
            return Spoken;
        };
        AnswerModal([&] { ClickArrow(*Game, ShortestWin.back().Direction); }, [&](QWidget *Box) {
            Told = Names();
            QTest::keyClick(Box, Qt::Key_Escape);
        });
        QVERIFY(!Game->isVisible());
        QCOMPARE(Names(), Told);
    }

    // Rules and Authors open over the game; the game window takes no input meanwhile, its clock
    // runs on, and the focus comes back to the command.
    void RulesAndAuthorsLeaveTheGameAsItWasAndKeepTheClockRunning()
    {
        TGameFixture Game;
        ClickToken(*Game, 'C');
        ClickArrow(*Game, dirLeft);
        ClickToken(*Game, 'A');
        const TGame Before = Game->Game;
        const struct TCase {
            TBitBtn *Command;
            TForm *Window;
            Qt::Key Closing;
        } Cases[] = {{Game->BitBtn4, &Game.Rules, Qt::Key_Space}, {Game->BitBtn5, &Game.About, Qt::Key_Return}};
        for (const TCase &Case : Cases) {
            QWidget *Opened = nullptr;
            QString Clock;
            AnswerModal([&] { Click(Case.Command); }, [&](QWidget *Modal) {
                Opened = Modal;
                Game.Now += 75.0 / 86400;
                if (QTest::qWaitFor([&] { return Game->TimeEdit->text() == QStringLiteral("00:01:15"); }, 2000))
                    Clock = Game->TimeEdit->text();
                // Clicks on the game window, through the window system, go nowhere.
                for (QWidget *Control : {static_cast<QWidget *>(Game->DBitBtn), static_cast<QWidget *>(Game->UpBitBtn)})
                    QTest::mouseClick(Game->windowHandle(), Qt::LeftButton, {}, Control->geometry().center());
                TypeOnModal(Case.Closing);
            });
            QCOMPARE(Opened, Case.Window);
            QCOMPARE(Clock, QStringLiteral("00:01:15"));
            QCOMPARE(Case.Window->ModalResult(), mrOk);
            QVERIFY(Game->Game == Before);
            QCOMPARE(Game->MoveCount, 1);
            QCOMPARE(Game->StartTime, 0.25);
            QCOMPARE(Game->focusWidget(), Case.Command);
            QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == Case.Command; }));
            Game.Now = 0.25;
        }
    }

    // Each tick shows the elapsed time and asks for the next tick just when the next whole second
    // of it begins, never more than a second ahead, whatever the time of day has done meanwhile.
    void ClockTicksWhenTheNextSecondBegins_data()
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
    void ClockTicksWhenTheNextSecondBegins()
    {
        QFETCH(double, StartSeconds);
        QFETCH(double, NowSeconds);
        QFETCH(QString, Text);
        QFETCH(int, NextTick);
        TGameFixture Game;
        Game->StartTime = StartSeconds / 86400;
        Game.Now = NowSeconds / 86400;
        emit Game->Timer1->Timer();
        QCOMPARE(Game->TimeEdit->text(), Text);
        QCOMPARE(Game->Timer1->NextTickInterval(), NextTick);
    }

    // The next tick after a confirmed New game comes at once and shows the new game's time; the
    // one after comes as its first second ends.
    void NewGameRestartsTheClockAtOnce()
    {
        TGameFixture Game;
        Game.Now += 20.3 / 86400;
        emit Game->Timer1->Timer();
        QCOMPARE(Game->TimeEdit->text(), QStringLiteral("00:00:20"));
        AnswerModal([&] { Click(Game->BitBtn3); },
                    [](QWidget *Box) { qobject_cast<QMessageBox *>(Box)->button(QMessageBox::Yes)->click(); });
        QCOMPARE(Game->StartTime, Game.Now);
        QCOMPARE(Game->Timer1->NextTickInterval(), 0);
        QVERIFY2(QTest::qWaitFor([&] { return Game->TimeEdit->text() == QStringLiteral("00:00:00"); }),
                 qPrintable(Game->TimeEdit->text()));
        QCOMPARE(Game->Timer1->NextTickInterval(), 1000);
        Game.Now += 1.0 / 86400;
        emit Game->Timer1->Timer();
        QCOMPARE(Game->TimeEdit->text(), QStringLiteral("00:00:01"));
    }

    // A tick that falls due while a handler holds the loop (a move's animation, the pause before
    // the congratulation) comes as soon as the loop runs again, and the display catches up.
    void ClockCatchesUpAfterAHandlerHoldsTheLoop()
    {
        TGameFixture Game;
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
    void ClockKeepsTickingInsideAModalLoop()
    {
        TGameFixture Game;
        QStringList Shown;
        AnswerModal([&] { Click(Game->BitBtn3); }, [&](QWidget *Box) {
            for (const double Seconds : {1.0, 2.0, 3.0}) {
                Game.Now = 0.25 + Seconds / 86400;
                const QString Expected = QStringLiteral("00:00:0%1").arg(Seconds);
                if (QTest::qWaitFor([&] { return Game->TimeEdit->text() == Expected; }))
                    Shown << Expected;
            }
            qobject_cast<QMessageBox *>(Box)->button(QMessageBox::No)->click();
        });
        QCOMPARE(Shown, QStringList({"00:00:01", "00:00:02", "00:00:03"}));
    }
};

PUZ_TEST_MAIN_IN_C_LOCALE(TGameWindowTest)
#include "test_game_window.moc"
