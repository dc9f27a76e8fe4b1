// How the token buttons show a move: every pixel step, size step, repaint and pause in order, and
// nothing else running meanwhile.
#include "GameFixture.h"

#include "Board.h"
#include "Seed.h"

#include <QMouseEvent>
#include <QWindow>
#include <QRandomGenerator>

#include <cstdlib>

namespace {


// Places a token (record, grid and button) on a square, as if a move had taken it there.
void Place(TGameForm &Form, std::uint8_t Id, int Col, int Row)
{
    // Ids run from 1 to 4 while Tokens is indexed from 0, so token A, Id 1, is Tokens[0].
    TToken &Token = Form.Game.Tokens[Id - 1];
    // The old square is freed while Token still holds its coordinates. Done after the next two
    // lines, it would clear the new square and leave the old one marked as occupied.
    Form.Game.OccupiedAt(Token.Col, Token.Row) = 0;
    Token.Col = static_cast<std::uint8_t>(Col);
    Token.Row = static_cast<std::uint8_t>(Row);
    Form.Game.OccupiedAt(Col, Row) = 1;
    TBitBtn *Button = Form.TokenButton(Id);
    // The button is put there directly, with no slide. Tests call this before they start
    // recording, so the log holds only what the tested call does.
    Button->SetLeft(SquareBounds(Col, Row).left());
    Button->SetTop(SquareBounds(Col, Row).top());
}

// The bounds a control had after each of its recorded changes.
std::vector<QRect> BoundsOf(const TScreenRecording &Recording, const QWidget *Control)
{
    std::vector<QRect> Bounds;
    // Entries keep the order of the log. A step that sets width, height, top and left one by one
    // therefore gives four entries, which is what the index arithmetic in the tests counts on.
    for (const TScreenEvent &Event : Recording.Events)
        if (Event.What == TScreenEvent::Bounds && Event.Control == Control)
            Bounds.push_back(Event.NewBounds);
    return Bounds;
}

// Position and size must both match, but the place in the sequence does not count. Tests that care
// about order use indices instead.
bool Contains(const std::vector<QRect> &Bounds, QRect Wanted)
{
    return std::find(Bounds.begin(), Bounds.end(), Wanted) != Bounds.end();
}

} // namespace

// Tests that read the log build the window first and start a TScreenRecording only afterwards, so
// showing the window and setting up the position add no events. Expected rectangles follow from
// 64-pixel squares with a 1-pixel margin: column 3 starts at 1 + 2 * 64 = 129.
class TAnimationTest : public QObject {
    Q_OBJECT
private slots:
    void SlideStepMovesSixtyFourSinglePixelsWithoutRepaint()
    {
        TGameFixture Game;
        TScreenRecording Recording;
        Game->SlideStep(1, dirRight);
        const std::vector<QRect> Steps = BoundsOf(Recording, Game->ABitBtn);
        QCOMPARE(Steps.size(), 64u);
        // A starts at left 1, so the first entry has left 2 and the last, at index 63, has left
        // 65, which is column 2.
        for (std::size_t Index = 0; Index < Steps.size(); ++Index)
            QCOMPARE(Steps[Index], QRect(1 + int(Index) + 1, 193, 64, 64));
        QCOMPARE(Recording.Events.size(), 64u); // no repaint, no pause
    }

    // Delta is the portal's square minus the home square, so a positive X travels left and a
    // negative Y travels down. For A, whose home is (1,4), the portal (3,1) gives (2,-3): from
    // (159,31) the dot goes 128 pixels left to 31, then 192 down to 223.
    void ReturnHomePassesThroughTheWorkedPositions_data()
    {
        QTest::addColumn<int>("Id");
        QTest::addColumn<QPoint>("Portal");
        QTest::addColumn<QPoint>("Delta");
        QTest::addColumn<QPoint>("AfterShrink");
        QTest::addColumn<QPoint>("AfterHorizontal");
        QTest::addColumn<QPoint>("AfterVertical");
        QTest::addColumn<QRect>("Home");
        QTest::newRow("A from (3,1)") << 1 << QPoint(3, 1) << QPoint(2, -3) << QPoint(159, 31) << QPoint(31, 31)
                                      << QPoint(31, 223) << QRect(1, 193, 64, 64);
        QTest::newRow("C from (3,1)") << 3 << QPoint(3, 1) << QPoint(-2, -1) << QPoint(159, 31) << QPoint(287, 31)
                                      << QPoint(287, 95) << QRect(257, 65, 64, 64);
        // With no columns to cross, the horizontal leg is empty and AfterHorizontal equals
        // AfterShrink; both are read from index 119.
        QTest::newRow("B from (1,3)") << 2 << QPoint(1, 3) << QPoint(0, 1) << QPoint(31, 159) << QPoint(31, 159)
                                      << QPoint(31, 95) << QRect(1, 65, 64, 64);
    }
    void ReturnHomePassesThroughTheWorkedPositions()
    {
        QFETCH(int, Id);
        QFETCH(QPoint, Portal);
        QFETCH(QPoint, Delta);
        QFETCH(QPoint, AfterShrink);
        QFETCH(QPoint, AfterHorizontal);
        QFETCH(QPoint, AfterVertical);
        QFETCH(QRect, Home);
        TGameFixture Game;
        TBitBtn *Button = Game->TokenButton(std::uint8_t(Id));
        // Only the button is moved to the portal; the token's record stays at home, since the way
        // to travel is passed in as Delta.
        Button->SetLeft(SquareBounds(Portal.x(), Portal.y()).left());
        Button->SetTop(SquareBounds(Portal.x(), Portal.y()).top());

        TScreenRecording Recording;
        Game->ReturnHome(std::uint8_t(Id), Delta.x(), Delta.y());
        const std::vector<QRect> Bounds = BoundsOf(Recording, Button);
        const int Travel = 64 * (std::abs(Delta.x()) + std::abs(Delta.y()));
        // Shrinking from 64 to 4 pixels by 2 takes 30 steps of four changes each, hence 120, and
        // growing takes as many. Travel adds one change per pixel, 64 for each square.
        QCOMPARE(int(Bounds.size()), 120 + Travel + 120);
        // Index 119 is the last change of the shrinking. Each step moves the corner in by one
        // pixel, so after 30 steps left 129 has become 159.
        QCOMPARE(Bounds[119], QRect(AfterShrink, QSize(4, 4)));
        QCOMPARE(Bounds[119 + 64 * std::abs(Delta.x())], QRect(AfterHorizontal, QSize(4, 4)));
        QCOMPARE(Bounds[119 + Travel], QRect(AfterVertical, QSize(4, 4)));
        QCOMPARE(Bounds.back(), Home);
        QCOMPARE(Button->geometry(), Home);
    }

    void ReturnHomeRepaintsAndPausesInTheRightPlaces()
    {
        TGameFixture Game;
        Game->ABitBtn->SetLeft(129);
        Game->ABitBtn->SetTop(1);
        TScreenRecording Recording;
        Game->ReturnHome(1, 2, -3);

        // Reduce the log to the repaints (with the size the button had) and the pauses, in order.
        QStringList Seen;
        // The first repaint of the button comes before its first size change, so the starting size
        // has to be given here.
        QSize Size(64, 64);
        for (const TScreenEvent &Event : Recording.Events) {
            switch (Event.What) {
            // Only the size is kept, so that the next repaint can be written with it. Positions
            // are dropped, and the reduced list cannot tell on which side of the travel the second
            // window repaint falls.
            case TScreenEvent::Bounds: Size = Event.NewBounds.size(); break;
            case TScreenEvent::Repaint:
                Seen << (Event.Control == Game.Form.get() ? QStringLiteral("window")
                                                          : QStringLiteral("%1x%2").arg(Size.width()).arg(Size.height()));
                break;
            case TScreenEvent::Pause: Seen << QStringLiteral("sleep %1").arg(Event.Milliseconds); break;
            case TScreenEvent::Beep: Seen << QStringLiteral("beep"); break;
            }
        }
        QStringList Expected{"window"};
        // Each step repaints before it changes the size, so shrinking shows 64 down to 6 and
        // growing shows 4 up to 62. Only growing pauses, 30 times for 1 ms.
        for (int Width = 64; Width > 4; Width -= 2)
            Expected << QStringLiteral("%1x%1").arg(Width);
        Expected << "window";
        for (int Width = 4; Width < 64; Width += 2)
            Expected << QStringLiteral("%1x%1").arg(Width) << "sleep 1";
        QCOMPARE(Seen, Expected);
    }

    void ShrinkAndGrowSetSizeBeforePosition()
    {
        TGameFixture Game;
        // B's home is (1,2), so its left is already right for the portal (1,3) and only the top
        // has to change.
        Game->BBitBtn->SetTop(129);
        TScreenRecording Recording;
        Game->ReturnHome(2, 0, 1);
        const std::vector<QRect> Bounds = BoundsOf(Recording, Game->BBitBtn);
        // One shrink step: width, height, top, left.
        QCOMPARE(Bounds[0], QRect(1, 129, 62, 64));
        QCOMPARE(Bounds[1], QRect(1, 129, 62, 62));
        QCOMPARE(Bounds[2], QRect(1, 130, 62, 62));
        QCOMPARE(Bounds[3], QRect(2, 130, 62, 62));
        // One grow step from the 4 × 4 dot at (31, 95).
        const std::size_t Grow = 120 + 64;
        // The 120 changes of shrinking and the 64 of travelling one square up come first. The
        // dot's top is then 129 + 30 - 64 = 95.
        QCOMPARE(Bounds[Grow + 0], QRect(31, 95, 6, 4));
        QCOMPARE(Bounds[Grow + 1], QRect(31, 95, 6, 6));
        QCOMPARE(Bounds[Grow + 2], QRect(31, 94, 6, 6));
        QCOMPARE(Bounds[Grow + 3], QRect(30, 94, 6, 6));
    }

    void EvictionWaitsOnThePortalUntilTheEvictedTokenIsHome()
    {
        TGameFixture Game;
        // A on (1,1), B's home empty, D on A's home, D's home empty; A pressed Down.
        Place(*Game, 2, 2, 2);
        Place(*Game, 4, 1, 4);
        Place(*Game, 1, 1, 1);
        TScreenRecording Recording;
        // The form is passed as the third argument, and the move reaches the screen through it,
        // without a button being clicked.
        Game->Game.MoveToken(Game->Game.Tokens[0], dirDown, *Game);
        const std::vector<QRect> A = BoundsOf(Recording, Game->ABitBtn);
        const std::vector<QRect> D = BoundsOf(Recording, Game->DBitBtn);
        // D's whole run ends before A starts to shrink on (1,3).
        std::size_t LastOfD = 0, FirstShrinkOfA = 0;
        for (std::size_t Index = 0; Index < Recording.Events.size(); ++Index) {
            const TScreenEvent &Event = Recording.Events[Index];
            if (Event.What != TScreenEvent::Bounds)
                continue;
            if (Event.Control == Game->DBitBtn)
                LastOfD = Index;
            // Zero stands for "not found yet". A slides before it shrinks, so its first shrink
            // cannot be event 0, and if A never shrank the comparison below fails.
            if (Event.Control == Game->ABitBtn && Event.NewBounds.width() < 64 && !FirstShrinkOfA)
                FirstShrinkOfA = Index;
        }
        QVERIFY(LastOfD < FirstShrinkOfA);
        // These checks also fail if D never moved, which the order check alone would let pass, and
        // they keep back() from being called on an empty list.
        QVERIFY(Contains(D, QRect(1, 129, 64, 64)));   // D pushed onto the portal where A still stands
        QVERIFY(Contains(D, QRect(287, 159, 4, 4)));   // 256 px right along row 3
        QVERIFY(Contains(D, QRect(287, 223, 4, 4)));   // then 64 px down
        QCOMPARE(D.back(), SquareBounds(5, 4));
        QVERIFY(Contains(A, QRect(31, 223, 4, 4)));
        QCOMPARE(A.back(), SquareBounds(1, 4));
        QCOMPARE(Game->DBitBtn->geometry(), SquareBounds(5, 4));
    }

    void ResetButtonsTravelsEachTokenHomeInTurn()
    {
        TGameFixture Game;
        {
            // This scope ends the first recording, whose destructor clears the observer, before
            // the second one sets its own.
            TScreenRecording Recording;
            Game->ResetButtons();
            QVERIFY(Recording.Events.empty());
        }
        Place(*Game, 4, 1, 1);
        TScreenRecording Recording;
        Game->ResetButtons();
        const std::vector<QRect> D = BoundsOf(Recording, Game->DBitBtn);
        // D goes from (1,1) to (5,4): four columns make 256 changes and three rows 192. The sum
        // covers the whole log, so there is no shrinking, repaint or pause. The columns come
        // first, so entry 255 is at (257,1).
        QCOMPARE(Recording.Events.size(), 256u + 192u);
        QCOMPARE(D[255], QRect(257, 1, 64, 64));
        QCOMPARE(D.back(), SquareBounds(5, 4));
    }

    void WrongIdOrDirectionDoesNothing()
    {
        TGameFixture Game;
        TScreenRecording Recording;
        // Token ids outside 1 to 4 and a direction past the last, 3, must leave the log empty.
        Game->SlideStep(0, dirUp);
        Game->SlideStep(5, dirUp);
        Game->SlideStep(1, TDirection(4));
        Game->ReturnHome(0, 2, 1);
        Game->ReturnHome(7, 2, 1);
        QVERIFY(Recording.Events.empty());
    }

    void NothingElseRunsDuringAPressAndClicksWaitTheirTurn()
    {
        TGameFixture Game;
        // A on (1,5) pressed Right runs onto the portal (3,5) and home to (1,4), which lasts 30 ms at
        // least. A timer due at once and a click on (1,4) posted before the press must both wait for
        // the handler to return; the click then lands on A's button, standing there by then.
        Place(*Game, 1, 1, 5);
        Game->Game.Select(1);
        bool Pressing = false;
        int TimerRuns = 0, TimerRunsDuringPress = 0, ClicksOnA = 0;
        QTimer::singleShot(0, [&] { ++TimerRuns; TimerRunsDuringPress += Pressing; });
        connect(Game->ABitBtn, &QAbstractButton::clicked, [&] { ++ClicksOnA; });
        QWindow *Window = Game->windowHandle();
        const QPointF OnAHome(1 + 32, 193 + 32);
        // The events go to the native window rather than to a button, so the target is looked up
        // on delivery. When they are posted, A still stands on (1,5). The queue takes ownership of
        // the events.
        for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(Window, new QMouseEvent(Type, OnAHome, Window->mapToGlobal(OnAHome), Qt::LeftButton,
                                                                Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                Qt::NoModifier));
        Pressing = true;
        Game->RightBitBtnClick();
        Pressing = false;
        // Checked before the event loop runs again: a count above zero here would mean that the
        // handler had processed events itself.
        QCOMPARE(TimerRuns, 0);
        QCOMPARE(ClicksOnA, 0);
        QCOMPARE(Game->ABitBtn->geometry(), SquareBounds(1, 4));
        QVERIFY(QTest::qWaitFor([&] { return ClicksOnA == 1; }));
        QVERIFY(QTest::qWaitFor([&] { return TimerRuns == 1; }));
        QCOMPARE(TimerRunsDuringPress, 0);
    }

    void ButtonsRestOnTheirSquaresAfterRandomPlay()
    {
        TSeedReport Report(SeedFromEnvironment());
        // The same seed gives the same presses, so a failing run can be repeated.
        QRandomGenerator Random(Report.Seed);
        TGameFixture Game;
        for (int Press = 0; Press < 150; ++Press) {
            Report.Step = QStringLiteral("press %1").arg(Press);
            Game->Game.Select(std::uint8_t(1 + Random.bounded(4)));
            const TDirection Direction = TDirection(Random.bounded(4));
            if (Random.bounded(40) == 0) {
                // Both calls are needed: the check below compares the buttons with the game's
                // records, so the two must go home together.
                Game->ResetButtons();
                Game->Game.ResetBoard();
            } else {
                TToken &Token = Game->Game.Tokens[Game->Game.Selected - 1];
                // A winning press would close the window; keep C off the centre by skipping it.
                TGame Trial = Game->Game;
                // The press is tried on a copy, with this probe in place of the form, so neither
                // the real game nor the window changes. The token must come from Trial, because
                // Token refers to the real game.
                TWinWatch Probe;
                Trial.MoveToken(Trial.Tokens[Token.Id - 1], Direction, Probe);
                if (Probe.Won)
                    continue;
                Game->Game.MoveToken(Token, Direction, *Game);
            }
            for (const TToken &Token : Game->Game.Tokens)
                QCOMPARE(Game->TokenButton(Token.Id)->geometry(), SquareBounds(Token.Col, Token.Row));
        }
        // Stacking never changes: D over A over B over C.
        const QList<QObject *> TokenButtons{Game->TokenButton(1), Game->TokenButton(2), Game->TokenButton(3),
                                            Game->TokenButton(4)};
        QStringList Tokens;
        // Qt keeps child widgets in stacking order with the topmost last, so the names read from
        // bottom to top.
        for (QObject *Child : Game->children())
            if (TokenButtons.contains(Child))
                Tokens << Child->objectName();
        QCOMPARE(Tokens, (QStringList{"CBitBtn", "BBitBtn", "ABitBtn", "DBitBtn"}));
    }
};

QTEST_MAIN(TAnimationTest)
#include "test_animation.moc"
