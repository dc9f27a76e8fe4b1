// The built program played on an X desktop as a player plays it: mouse clicks and key presses
// through the window system, and the screen read back pixel by pixel. Run through x-session.
// Pinned: the grab environment (no desktop's platform theme, style or font settings), the tests'
// home (no user's settings for a desktop's theme to read) and, for the box tests, the desktop they
// name (XDG_CURRENT_DESKTOP=GNOME or KDE). The boxes are recognised by a box laid out here, in the
// same environment as the program's, so the desktop's own theme, when installed (the GTK or Plasma
// platform theme, Breeze), draws both alike: title, text, two buttons in order, their place and the
// box's centring are checked everywhere; the pixels of the focused default button only in Qt's own
// style (BoxRecognition.cpp).
#include "BoxRecognition.h"
#include "GameLayout.h"
#include "GameOnScreen.h"
#include "GrabReading.h"

#include "BoardText.h"
#include "Games.h"
#include "PuzUnit1.h"
#include "WindowGrabs.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>

#include <memory>

namespace {

// The outer frame's place for a window centred on the screen.
QPoint CentredOrigin(QSize Outer)
{
    const QRect Screen = ScreenArea();
    return {Screen.x() + std::max(0, (Screen.width() - Outer.width()) / 2),
            Screen.y() + std::max(0, (Screen.height() - Outer.height()) / 2)};
}

bool IsBlank(const QImage &Image)
{
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) != Image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

class TDesktopPlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TGameOnScreen> Game; // the program of the running test
    TGame Rules;                         // the same presses as the rules play them
    int Presses = 0;

    // An arrow press with the mouse on the token selected now, and the same press by the rules.
    void PressArrow(TDirection Direction)
    {
        Game->Click(Layout::Arrow(Direction));
        TCallLog Ignored;
        Rules.Press(Direction, Ignored);
        ++Presses;
    }

    void SelectToken(char Letter)
    {
        const std::uint8_t Id = std::uint8_t(Letter - 'A' + 1);
        Game->ClickToken(Rules, Id);
        Rules.Select(Id);
    }

    // Waits until the game window shows the count of presses and the tokens standing where the
    // rules have put them; says what it saw otherwise.
    bool ShowsGame()
    {
        const QString Expected = LayoutOf(Rules);
        const QString Count = QString::number(Presses);
        QString Seen;
        bool CountShown = false;
        if (WaitFor(
                [&] {
                    const QImage Client = Game->Grab();
                    Seen = LayoutOnScreen(Client);
                    CountShown = DisplayShows(Client, Layout::TurnEdit, Count);
                    return CountShown && Seen == Expected;
                },
                10000))
            return true;
        qWarning("after %d presses the window shows \"%s\" with %s counter; the rules have \"%s\"", Presses,
                 qPrintable(Seen), CountShown ? "the right" : "a wrong", qPrintable(Expected));
        return false;
    }

    // Selects the token with a click, presses the arrow and waits for the press on screen.
    bool Play(char Letter, TDirection Direction)
    {
        SelectToken(Letter);
        PressArrow(Direction);
        return ShowsGame();
    }

    // Waits for a confirmation box and answers it with keys; true once it has closed and the game
    // window has the keyboard focus back.
    bool AnswerConfirmation(const QStringList &Keys)
    {
        const TWindowId Box = Game->WaitForWindow(QStringLiteral("Confirm"));
        if (!Box)
            return false;
        TypeKeys(Keys);
        return WaitFor([&] { return Game->WindowGone(QStringLiteral("Confirm")); }, 5000)
               && Game->WaitForFocus(Game->Window);
    }

private slots:
    void init()
    {
        Game = std::make_unique<TGameOnScreen>();
        Rules = TGame();
        Presses = 0;
        QVERIFY(Game->Start());
    }

    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            const QString Folder = QStringLiteral(FAILURE_SHOTS);
            QString Name = QString::fromLatin1(QTest::currentTestFunction());
            if (QTest::currentDataTag())
                Name += u'-' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
            const QString File = Folder + u'/' + Name + QStringLiteral(".png");
            if (QDir().mkpath(Folder) && GrabScreen(ScreenArea()).save(File))
                qInfo("screen at the failure: %s", qPrintable(File));
            if (const QString Output = Game->Output(); !Output.isEmpty())
                qInfo("the program wrote:\n%s", qPrintable(Output));
        }
        Game.reset();
    }

    // The places these tests click come from the window's own tables; a name the window lacks must
    // stop the test rather than leave it clicking an empty rectangle.
    void ControlBoundsFindsEveryKindAndRefusesAnUnknownName()
    {
        QCOMPARE(ControlBounds("BitBtn1"), QRect(329, 297, 89, 25));
        QCOMPARE(ControlBounds("Label2"), QRect(329, 49, 50, 16));
        QCOMPARE(ControlBounds("Bevel2"), QRect(329, 105, 89, 89));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ControlBounds("NoSuchBitBtn"));
    }

    void WindowOpensCentredFixedAndLaidOut()
    {
        // Centred by its outer frame, at the layout's size.
        const QRect Outer = SettledOuter(Game->Window);
        QCOMPARE(ClientArea(Game->Window).size(), Layout::Client);
        QCOMPARE(Outer.topLeft(), CentredOrigin(Outer.size()));

        // Minimise and Close, but neither Maximise nor a frame that resizes; a resize request from
        // outside changes nothing. Sway tells no allowed actions, and sizes a window as asked (by a
        // configure request or by its own resize command) whatever its size hints say.
        if (!WindowManagerIsSway()) {
            const QString Actions = WindowProperty(Game->Window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
            QVERIFY2(Actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(Actions));
            QVERIFY2(Actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(Actions));
            QVERIFY2(!Actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(Actions));
            QVERIFY2(!Actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(Actions));
            RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(Game->Window),
                                                QStringLiteral("600"), QStringLiteral("500")});
            QVERIFY(HoldsFor([&] { return ClientArea(Game->Window).size() == Layout::Client; }, 500));
        }
        QVERIFY(WindowProperty(Game->Window, QStringLiteral("_NET_WM_ICON")).contains(QStringLiteral("Icon (32 x 32)")));

        // The tokens on their home squares and the board everywhere else, the right-hand column
        // as the toolkit draws it, and the focus on A.
        QString Layout;
        QStringList Differences;
        const bool Shown = WaitFor(
            [&] {
                const QImage Client = Game->Grab();
                Layout = LayoutOnScreen(Client);
                Differences = ColumnDifferences(Client);
                return Layout == LayoutOf(TGame()) && Differences.isEmpty();
            },
            5000);
        QVERIFY2(Shown, qPrintable(Layout + QStringLiteral("; wrong: ") + Differences.join(u' ')));
        const QImage Client = Game->Grab();
        QVERIFY(HasFocusFrame(Client, SquareBounds(1, 4)));
        // The board's sunken frame, one pixel outside the squares.
        const QRgb Shadow = QApplication::palette().color(QPalette::Dark).rgb();
        const QRgb Highlight = QApplication::palette().color(QPalette::Light).rgb();
        for (int Index = 1; Index < 321; ++Index) {
            QCOMPARE(Client.pixel(0, Index), Shadow);
            QCOMPARE(Client.pixel(Index, 0), Shadow);
            QCOMPARE(Client.pixel(321, Index), Highlight);
            QCOMPARE(Client.pixel(Index, 321), Highlight);
        }
    }

    void ClockStartsAtZeroAndCountsSeconds()
    {
        // Never ahead of the time since the start, so a window up within a second reads 00:00:00.
        int First = -1;
        qint64 SeenAt = 0;
        QVERIFY(WaitFor(
            [&] {
                First = ClockSeconds(Game->Grab());
                SeenAt = Game->SinceStart();
                return First >= 0;
            },
            5000));
        QVERIFY2(First * 1000 <= SeenAt, qPrintable(QStringLiteral("%1 s shown after %2 ms").arg(First).arg(SeenAt)));
        for (const int Next : {First + 1, First + 2})
            QVERIFY2(WaitFor([&] { return ClockSeconds(Game->Grab()) == Next; }, 2500),
                     qPrintable(QStringLiteral("the clock did not come to %1 s").arg(Next)));
    }

    void WinningPressesCongratulateAndEndTheProgram()
    {
        for (std::size_t Index = 0; Index + 1 < ShortestWin.size(); ++Index)
            QVERIFY(Play(TokenLetter(ShortestWin[Index].Id), ShortestWin[Index].Direction));
        SelectToken(TokenLetter(ShortestWin.back().Id));
        PressArrow(ShortestWin.back().Direction);
        QCOMPARE(QPoint(Rules.Tokens[2].Col, Rules.Tokens[2].Row), QPoint(3, 3));

        // The box comes after the half-second pause, over the middle of the game window.
        const TWindowId Box = Game->WaitForWindow(QStringLiteral("pyatipol"));
        QVERIFY(Box);
        std::optional<QRect> Ok;
        QVERIFY(WaitFor(
            [&] {
                Ok = InformationBoxOkButton(GrabWindow(Box), QStringLiteral("Поздравляем! Вы очень умны."));
                return Ok.has_value();
            },
            5000));
        const QRect Outer = SettledOuter(Box);
        QCOMPARE(Outer.topLeft(), CentredOrigin(Outer.size()));
        // Moved aside, it lets the whole game window be seen: C on the centre, 11 presses, and the
        // clock still running.
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("windowmove"), QString::number(Box), QStringLiteral("0"), QStringLiteral("0")});
        QVERIFY(ShowsGame());
        const int Clock = ClockSeconds(Game->Grab());
        QVERIFY(Clock >= 0);
        QVERIFY(WaitFor([&] { return ClockSeconds(Game->Grab()) > Clock; }, 2500));

        ClickAt(ClientArea(Box).topLeft() + Ok->center());
        QVERIFY(Game->EndsWithSuccess());
    }

    void ReturnHomeAndEvictionEndOnTheRightSquares()
    {
        const struct {
            char Token;
            TDirection Direction;
            const char *Layout;
        } Steps[] = {
            {'B', dirRight, "A=1,4 B=4,2 C=5,2 D=5,4"},
            {'A', dirDown, "A=1,5 B=4,2 C=5,2 D=5,4"},
            {'D', dirLeft, "A=1,5 B=4,2 C=5,2 D=1,4"},
            // A reaches the portal (3,5); its home (1,4) holds D, which goes home first.
            {'A', dirRight, "A=1,4 B=4,2 C=5,2 D=5,4"},
            {'A', dirRight, "A=4,4 B=4,2 C=5,2 D=5,4"},
            {'A', dirUp, "A=4,3 B=4,2 C=5,2 D=5,4"},
            // Over the centre onto the portal (1,3), then home.
            {'A', dirLeft, "A=1,4 B=4,2 C=5,2 D=5,4"},
            // At the board's edge nothing moves, and the press counts.
            {'A', dirLeft, "A=1,4 B=4,2 C=5,2 D=5,4"},
        };
        for (const auto &Step : Steps) {
            QVERIFY(Play(Step.Token, Step.Direction));
            QCOMPARE(LayoutOnScreen(Game->Grab()), QString::fromLatin1(Step.Layout));
        }
    }

    void NewGameAsksAndActsOnlyOnYes()
    {
        QVERIFY(Play('B', dirRight));
        SelectToken('D');
        // Late enough that a restarted clock shows.
        QVERIFY(WaitFor([&] { return ClockSeconds(Game->Grab()) >= 2; }, 4000));

        Game->Click(Layout::BitBtn3);
        const TWindowId Box = Game->WaitForWindow(QStringLiteral("Confirm"));
        QVERIFY(Box);
        const QRect Outer = SettledOuter(Box);
        QCOMPARE(Outer.topLeft(), CentredOrigin(Outer.size()));
        // "&Yes" then "&No", alike in width and centred side by side, whatever the desktop's own
        // order and alignment (run under XDG_CURRENT_DESKTOP set to GNOME, to KDE and unset).
        QVERIFY(WaitFor(
            [&] {
                return ConfirmationBoxButtons(GrabWindow(Box), QStringLiteral("Вы действительно хотите начать новую игру?"))
                    .has_value();
            },
            5000));
        // What of the box the desktop chose, for tools/desktop-themes' table.
        qInfo("the confirmation box: %d x %d, font %s %g pt, icon theme \"%s\"", ClientArea(Box).width(),
              ClientArea(Box).height(), qPrintable(QApplication::font().family()), QApplication::font().pointSizeF(),
              qPrintable(QIcon::themeName()));

        // Esc answers No: the game goes on as it was, D still selected, the clock not restarted,
        // and the focus back on the command's button.
        QVERIFY(AnswerConfirmation({QStringLiteral("Escape")}));
        QVERIFY(ShowsGame());
        QVERIFY(WaitFor([&] { return HasFocusFrame(Game->Grab(), Layout::BitBtn3); }, 5000));
        const int Clock = ClockSeconds(Game->Grab());
        QVERIFY(Clock >= 2);
        PressArrow(dirLeft);
        QVERIFY(ShowsGame());

        // Enter answers Yes: the tokens go home, the counter and the clock start again, A is selected.
        Game->Click(Layout::BitBtn3);
        QVERIFY(AnswerConfirmation({QStringLiteral("Return")}));
        Rules = TGame();
        Presses = 0;
        QVERIFY(ShowsGame());
        QVERIFY(WaitFor([&] { return ClockSeconds(Game->Grab()) < Clock; }, 2000));
        PressArrow(dirRight);
        QVERIFY(ShowsGame());
    }

    void ExitAsksAndEndsOnlyOnYes()
    {
        // Alt+В is the accelerator of "&Выход" on the Russian layout; N answers No.
        TypeKeys({QStringLiteral("alt+Cyrillic_ve")});
        QVERIFY(AnswerConfirmation({QStringLiteral("n")}));
        QVERIFY(Play('A', dirRight));

        Game->Click(Layout::BitBtn1);
        QVERIFY(Game->WaitForWindow(QStringLiteral("Confirm")));
        TypeKeys({QStringLiteral("y")});
        QVERIFY(Game->EndsWithSuccess());
    }

    void TitleBarCloseEndsAtOnce()
    {
        QVERIFY(Play('A', dirRight));
        // The window manager's Close, as from the title bar's button.
        CloseFromWindowManager(Game->Window);
        QVERIFY(Game->EndsWithSuccess(5000));
    }

    void KeyboardAlonePlays()
    {
        const auto FocusOn = [&](QRect Button) {
            return WaitFor([&] { return HasFocusFrame(Game->Grab(), Button); }, 5000);
        };
        QVERIFY(FocusOn(SquareBounds(1, 4)));
        // Tab to B and select it with Space; Tab on through C, D and Left to Up, and press it.
        TypeKeys({QStringLiteral("Tab")});
        QVERIFY(FocusOn(SquareBounds(1, 2)));
        TypeKeys({QStringLiteral("space")});
        TypeKeys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab")});
        QVERIFY(FocusOn(Layout::UpBitBtn));
        TypeKeys({QStringLiteral("space")});
        Rules.Select(2);
        TCallLog Ignored;
        Rules.MoveToken(Rules.Tokens[1], dirUp, Ignored);
        ++Presses;
        QVERIFY(ShowsGame());
        QCOMPARE(LayoutOf(Rules), QStringLiteral("A=1,4 B=1,1 C=5,2 D=5,4"));
        // Enter presses the focused arrow too: B stands at the edge, and the press counts.
        TypeKeys({QStringLiteral("Return")});
        ++Presses;
        QVERIFY(ShowsGame());
    }

    void InformationWindowsHoldTheGameAndReopenWhereLeft_data()
    {
        QTest::addColumn<QRect>("Command");
        QTest::addColumn<QString>("Title");
        QTest::newRow("Rules") << Layout::BitBtn4 << QStringLiteral("Правила");
        QTest::newRow("Authors") << Layout::BitBtn5 << QStringLiteral("Авторы");
    }
    void InformationWindowsHoldTheGameAndReopenWhereLeft()
    {
        QFETCH(QRect, Command);
        QFETCH(QString, Title);
        QVERIFY(Play('B', dirRight));
        const QRect GameOuter = SettledOuter(Game->Window);

        Game->Click(Command);
        TWindowId Window = Game->WaitForWindow(Title);
        QVERIFY(Window);
        const QRect Centred = SettledOuter(Window);
        QCOMPARE(Centred.topLeft(), CentredOrigin(Centred.size()));
        // No close box, so the window manager offers no way to close it.
        QVERIFY(!WindowProperty(Window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).contains(QStringLiteral("CLOSE")));

        // Moved off the game window, which it covers when centred, into the corner that the desktop's
        // panels leave free.
        const QPoint Free = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        const QPoint Corner = Free + QPoint(20, 20);
        MoveFromWindowManager(Window, Corner);
        QVERIFY(WaitFor([&] { return !ClientArea(Window).intersects(GameOuter); }, 5000));
        const QRect Moved = SettledOuter(Window);
        QVERIFY(!Moved.intersects(GameOuter));
        if (!WindowManagerIsSway())
            QCOMPARE(Moved.topLeft(), Corner);

        // The game takes no clicks meanwhile, and its clock goes on.
        Game->ClickToken(Rules, 1);
        Game->Click(Layout::DownBitBtn);
        const int Clock = ClockSeconds(Game->Grab());
        QVERIFY(Clock >= 0);
        QVERIFY(WaitFor([&] { return ClockSeconds(Game->Grab()) > Clock; }, 2500));
        QVERIFY(ShowsGame());

        // Esc leaves it open.
        QVERIFY(Game->WaitForFocus(Window));
        TypeKeys({QStringLiteral("Escape")});
        QVERIFY(HoldsFor([&] { return !Game->WindowGone(Title); }, 500));

        QVERIFY2(!IsBlank(GrabWindow(Window)), "the window is still empty: it never painted");

        // Enter closes it; the focus is back on the button that opened it, the game as it was.
        TypeKeys({QStringLiteral("Return")});
        QVERIFY(WaitFor([&] { return Game->WindowGone(Title); }, 5000));
        QVERIFY(Game->WaitForFocus(Game->Window));
        QVERIFY(WaitFor([&] { return HasFocusFrame(Game->Grab(), Command); }, 5000));
        QVERIFY(ShowsGame());

        // Opened again, it comes where it was left; sway centres it again, as every window it maps.
        Game->Click(Command);
        Window = Game->WaitForWindow(Title);
        QVERIFY(Window);
        QCOMPARE(SettledOuter(Window), WindowManagerIsSway() ? Centred : Moved);
        TypeKeys({QStringLiteral("Return")});
        QVERIFY(WaitFor([&] { return Game->WindowGone(Title); }, 5000));
    }

    // For tools/desktop-themes, which runs the installed program under a desktop's own settings:
    // its game, Rules and About windows as the screen shows them are what the grab probe drew in
    // the same settings (the probe's folder in PUZ_PROBE_GRABS), the clock aside. The probe's
    // grabs are held to the references there; this holds the installed program to the probe.
    void WindowsShowWhatTheProbeDrew()
    {
        const QString Folder = qEnvironmentVariable("PUZ_PROBE_GRABS");
        if (Folder.isEmpty())
            QSKIP("PUZ_PROBE_GRABS names no folder of the grab probe's");
        const auto Differing = [&](TWindowId Window, const char *Name) {
            const QString File = QDir(Folder).filePath(QLatin1String(Name) + QStringLiteral(".png"));
            const QImage Drawn = GrabOf(File);
            QImage Shown;
            WaitFor(
                [&] {
                    Shown = GrabWindow(Window);
                    return Shown.size() == Drawn.size() && DifferingPixels(Shown, Drawn, MaskedPartOf(File)) == 0;
                },
                2000);
            if (Shown.size() != Drawn.size()) {
                qWarning("%s: %d x %d on screen, %d x %d in %s", Name, Shown.width(), Shown.height(), Drawn.width(),
                         Drawn.height(), qPrintable(File));
                return -1;
            }
            return DifferingPixels(Shown, Drawn, MaskedPartOf(File));
        };
        QCOMPARE(Differing(Game->Window, ProbeGrab::Game), 0);
        const struct {
            QRect Command;
            const char *Title, *Grab;
        } Windows[] = {{Layout::BitBtn4, "Правила", ProbeGrab::Rules}, {Layout::BitBtn5, "Авторы", ProbeGrab::About}};
        for (const auto &Shown : Windows) {
            Game->Click(Shown.Command);
            const TWindowId Window = Game->WaitForWindow(QString::fromUtf8(Shown.Title));
            QVERIFY(Window);
            QCOMPARE(Differing(Window, Shown.Grab), 0);
            TypeKeys({QStringLiteral("Return")});
            QVERIFY(WaitFor([&] { return Game->WindowGone(QString::fromUtf8(Shown.Title)); }, 5000));
        }
    }
};

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        qCritical("these tests read an X screen: run them through harness/x-session with QT_QPA_PLATFORM=xcb");
        return 1;
    }
    TDesktopPlayTest Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "test_desktop_play.moc"
