// The simple controls: bevels, shapes, pictures, edit boxes, labels, static texts and the timer.
// Pinned: the test palette and the test font (Fixtures.h), whatever the desktop's; the style and
// platform theme are the grab environment's, Qt's own.
#include "Accessibility.h"
#include "Colours.h"
#include "Controls.h"
#include "Fixtures.h"
#include "GraphicControls.h"
#include "TForm.h"
#include "TTimer.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the window shows over the control's bounds, whatever lies beneath.
QImage GrabOver(QWidget &Window, const TGraphicControl &Control)
{
    return Window.grab(Control.BoundsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Notes the rectangle of every paint event a widget receives.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget &Widget) { Widget.installEventFilter(this); }
    QList<QRect> Painted;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint)
            Painted << static_cast<QPaintEvent *>(Event)->rect();
        return false;
    }
};

} // namespace

class TControlsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseTestPalette();
        UseTestFont();
    }

    void BevelsDrawTheirShapeInShadowAndHighlight()
    {
        // D is the button shadow, L the highlight, F the window beneath.
        const struct {
            TBevelShape Shape;
            TBevelStyle Style;
            QStringList Pixels;
        } Cases[] = {
            {TBevelShape::Box, TBevelStyle::Lowered, {"DDDDDL", "DFFFFL", "DFFFFL", "DFFFFL", "LLLLLL"}},
            {TBevelShape::Box, TBevelStyle::Raised, {"LLLLLD", "LFFFFD", "LFFFFD", "LFFFFD", "DDDDDD"}},
            // Two whole rectangles one pixel apart, the outer one over the inner where they cross.
            {TBevelShape::Frame, TBevelStyle::Raised, {"LLLLLF", "LDDDLD", "LDFFLD", "LLLLLD", "FDDDDD"}},
            {TBevelShape::Frame, TBevelStyle::Lowered, {"DDDDDF", "DLLLDL", "DLFFDL", "DDDDDL", "FLLLLL"}},
            {TBevelShape::TopLine, TBevelStyle::Lowered, {"DDDDDD", "LLLLLL", "FFFFFF", "FFFFFF", "FFFFFF"}},
            {TBevelShape::TopLine, TBevelStyle::Raised, {"LLLLLL", "DDDDDD", "FFFFFF", "FFFFFF", "FFFFFF"}},
        };
        for (const auto &Case : Cases) {
            TForm Window(u"Test"_s, {50, 50}, TBorderStyle::Single, {true, true});
            TBevel Bevel(&Window, {8, 8, 6, 5}, Case.Shape, Case.Style);
            QCOMPARE(GridOf(GrabOver(Window, Bevel), PaletteLegend), Case.Pixels);
        }
    }

    void ABevelLetsWhatLiesBeneathShowThrough()
    {
        TForm Window(u"Test"_s, {50, 50}, TBorderStyle::Single, {true, true});
        const TLegend Legend = PaletteLegend + TLegend{{u'r', qRgb(255, 0, 0)}};
        TShape Beneath(&Window, {8, 8, 6, 5}, Qt::red, Qt::red);
        TBevel Bevel(&Window, {8, 8, 6, 5}, TBevelShape::Frame, TBevelStyle::Raised);
        QCOMPARE(GridOf(GrabOver(Window, Bevel), Legend),
                 QStringList({"LLLLLr", "LDDDLD", "LDrrLD", "LLLLLD", "rDDDDD"}));
    }

    void AShapeIsOutlinedAlongItsOwnEdges()
    {
        TForm Window(u"Test"_s, {50, 50}, TBorderStyle::Single, {true, true});
        const TLegend Legend{{u'P', qRgb(0, 0, 0)}, {u'B', qRgb(128, 128, 128)}};
        TShape Square(&Window, {1, 1, 5, 4}, QColor(0, 0, 0), QColor(128, 128, 128));
        QCOMPARE(GridOf(GrabOver(Window, Square), Legend), QStringList({"PPPPP", "PBBBP", "PBBBP", "PPPPP"}));
    }

    void APictureIsShownOneToOneOrStretchedWithNoNewColour()
    {
        const TLegend Legend{{u'r', qRgb(255, 0, 0)}, {u'g', qRgb(0, 255, 0)}, {u'b', qRgb(0, 0, 255)},
                             {u'y', qRgb(255, 255, 0)}, {u'w', qRgb(255, 255, 255)}};
        const QStringList Rows{"rgbyw", "gbywr", "bywrg", "ywrgb"};
        const QImage Picture = GridImage(Rows, Legend);
        TForm Window(u"Test"_s, {100, 100}, TBorderStyle::Single, {true, true});
        TImage Plain(&Window, {1, 1, 5, 4}, Picture);
        TImage Stretched(&Window, {10, 10, 25, 25}, Picture, true);
        TImage Shrunk(&Window, {40, 40, 3, 3}, Picture, true);

        QCOMPARE(GridOf(GrabOver(Window, Plain), Legend), Rows);
        // Smooth scaling would blend neighbours into colours the picture does not have.
        const QSet<QRgb> Original = ColoursOf(Picture);
        for (TImage *Image : {&Stretched, &Shrunk}) {
            const QSet<QRgb> Shown = ColoursOf(GrabOver(Window, *Image));
            QVERIFY(Shown.size() > 1);
            QVERIFY(Original.contains(Shown));
        }
        QCOMPARE(ColoursOf(GrabOver(Window, Stretched)), Original);
        QCOMPARE(GrabOver(Window, Stretched).pixel(24, 24), Picture.pixel(4, 3));
    }

    // Graphic controls have no window: the form paints them beneath every windowed control,
    // whenever they were made, and among themselves the later over the earlier.
    void GraphicControlsLieBeneathTheWindowedOnes()
    {
        TForm Window(u"Test"_s, {100, 60}, TBorderStyle::Single, {true, true});
        TEdit Edit(&Window, {10, 10, 40, 20}, {});
        TShape Everywhere(&Window, {0, 0, 100, 60}, Qt::red, Qt::red);
        TShape Later(&Window, {60, 10, 20, 20}, Qt::blue, Qt::blue);
        const QImage Shown = Window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Shown.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(Shown.pixel(70, 20), qRgb(0, 0, 255));
        QCOMPARE(Shown.copy(Edit.geometry()), Edit.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // Repainting a graphic control repaints its rectangle of the form, at once.
    void ALabelGivenAFontIsRepaintedBeforeTheCallReturns()
    {
        TForm Window(u"Test"_s, {100, 60}, TBorderStyle::Single, {true, true});
        TLabel Label(&Window, {10, 10, 80, 20}, u"Ходов:"_s);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QCoreApplication::processEvents();
        const TPaintWatch Watch(Window);
        QFont Bold = Window.font();
        Bold.setBold(true);
        Label.SetFont(Bold);
        QCOMPARE(Watch.Painted, QList<QRect>{Label.BoundsRect()});
    }

    // A screen reader finds a window's graphic controls among its parts, in creation order, where
    // the window shows them; a decoration is left out.
    void AWindowsPartsIncludeItsGraphicControls()
    {
        InstallAccessibility();
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TShape Square(&Window, {1, 1, 64, 64}, Qt::black, Qt::white);
        Square.SetAccessibleName(u"клетка 1, 1"_s);
        TBevel Frame(&Window, {0, 0, 66, 66}, TBevelShape::Box, TBevelStyle::Lowered);
        TEdit Count(&Window, {70, 20, 60, 20}, u"0"_s);
        Count.setAccessibleName(u"Ходов"_s);
        TImage Picture(&Window, {1, 1, 64, 64}, QImage(64, 64, QImage::Format_RGB32));
        Picture.SetAccessibleName(u"портал"_s);
        TLabel Caption(&Window, {70, 1, 50, 16}, u"Ходов:"_s);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));

        const struct {
            QString Name;
            QAccessible::Role Role;
            QRect Bounds;
        } Parts[] = {
            {u"клетка 1, 1"_s, QAccessible::StaticText, Square.BoundsRect()},
            {u"Ходов"_s, QAccessible::EditableText, Count.geometry()},
            {u"портал"_s, QAccessible::Graphic, Picture.BoundsRect()},
            {u"Ходов:"_s, QAccessible::StaticText, Caption.BoundsRect()},
        };
        QAccessibleInterface *Form = QAccessible::queryAccessibleInterface(&Window);
        QCOMPARE(Form->childCount(), int(std::size(Parts)));
        for (int Index = 0; Index < Form->childCount(); ++Index) {
            QAccessibleInterface *Part = Form->child(Index);
            QCOMPARE(Part->text(QAccessible::Name), Parts[Index].Name);
            QCOMPARE(Part->role(), Parts[Index].Role);
            QCOMPARE(Part->rect(), QRect(Window.mapToGlobal(Parts[Index].Bounds.topLeft()), Parts[Index].Bounds.size()));
            QCOMPARE(Part->parent(), Form);
            QCOMPARE(Form->indexOfChild(Part), Index);
        }
    }

    void AnEditBoxIsReadOnlySelectableAndSunken()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TEdit Edit(&Window, {10, 10, 60, 32}, u"WWWWWWWWWWWWWWWWWWWW"_s);
        QPalette Colours = Edit.palette();
        Colours.setColor(QPalette::Base, QColor(32, 32, 32)); // '.', told apart from the dark shadow
        Colours.setColor(QPalette::Text, QColor(0, 255, 0));
        Edit.setPalette(Colours);
        QFont Small = Edit.font();
        Small.setPixelSize(10);
        Edit.setFont(Small);
        Window.show();
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));

        Edit.setFocus();
        QVERIFY(Edit.hasFocus());
        QTest::keyClicks(&Edit, u"abc"_s);
        QTest::keyClick(&Edit, Qt::Key_Backspace);
        QCOMPARE(Edit.text(), u"WWWWWWWWWWWWWWWWWWWW"_s);
        QTest::keyClick(&Edit, Qt::Key_Home);
        QTest::keyClick(&Edit, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(Edit.selectedText(), Edit.text());
        Edit.deselect();

        // Two pixels on each side, shadow over dark shadow on the top and left, highlight over
        // light on the bottom and right; the text, too long to fit, stays inside them.
        const QImage Image = Edit.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const TLegend Legend = PaletteLegend + TLegend{{u'.', qRgb(32, 32, 32)}};
        const QStringList Grid = GridOf(Image, Legend);
        const int Right = Image.width() - 1, Bottom = Image.height() - 1;
        for (int X = 0; X < Right; ++X) {
            QCOMPARE(Grid[0][X], u'D');
            QCOMPARE(Grid[Bottom][X + 1], u'L');
        }
        for (int Y = 0; Y < Bottom; ++Y) {
            QCOMPARE(Grid[Y][0], u'D');
            QCOMPARE(Grid[Y + 1][Right], u'L');
        }
        for (int X = 1; X < Right - 1; ++X) {
            QCOMPARE(Grid[1][X], u'S');
            QCOMPARE(Grid[Bottom - 1][X + 1], u'M');
        }
        for (int Y = 1; Y < Bottom - 1; ++Y) {
            QCOMPARE(Grid[Y][1], u'S');
            QCOMPARE(Grid[Y + 1][Right - 1], u'M');
        }
        // The text is written at the top, not centred: in a small font its ink begins within the
        // top few rows and the lower half stays empty.
        int FirstInkRow = -1, LastInkRow = -1;
        for (int Y = 2; Y < Bottom - 1; ++Y)
            for (int X = 2; X < Right - 1; ++X)
                if (Grid[Y][X] != u'.') {
                    FirstInkRow = FirstInkRow < 0 ? Y : FirstInkRow;
                    LastInkRow = Y;
                }
        QVERIFY2(FirstInkRow >= 2 && FirstInkRow < 8, qPrintable(QString::number(FirstInkRow)));
        QVERIFY2(LastInkRow < 16, qPrintable(QString::number(LastInkRow)));

        // A new text too long to fit shows its start, as a clock display must; the end is cut.
        // Here the start is a letter and the rest blanks, so only a cut end leaves the box empty.
        Edit.setText(u"M"_s + QString(80, u' '));
        const QStringList Shown = GridOf(Edit.grab().toImage(), Legend);
        int FirstInkColumn = Right;
        for (int Y = 2; Y < Bottom - 1; ++Y)
            for (int X = 2; X < Right - 1; ++X)
                if (Shown[Y][X] != u'.')
                    FirstInkColumn = std::min(FirstInkColumn, X);
        QVERIFY2(FirstInkColumn <= 6, qPrintable(QString::number(FirstInkColumn)));
    }

    void AFocusedEditBoxShowsItsCaretWhereAnEditableBoxWould()
    {
        TForm Window(u"Test"_s, {200, 130}, TBorderStyle::Single, {true, true});
        TEdit Edit(&Window, {10, 10, 89, 32}, u"00:01:05"_s);
        // An editable box set up alike, without our border: Qt draws its caret.
        QLineEdit Editable(u"00:01:05"_s, &Window);
        // And Qt's own read-only box, set up alike.
        QLineEdit ReadOnly(u"00:01:05"_s, &Window);
        for (const auto &[Box, Top] : {std::pair{&Editable, 50}, {&ReadOnly, 90}}) {
            Box->setGeometry(10, Top, 89, 32);
            Box->setFrame(false);
            Box->setTextMargins(2, 2, 2, 2);
            Box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        ReadOnly.setReadOnly(true);
        for (QLineEdit *Box : {static_cast<QLineEdit *>(&Edit), &Editable, &ReadOnly}) {
            QPalette Colours = Box->palette();
            Colours.setColor(QPalette::Base, Qt::black);
            Colours.setColor(QPalette::Text, QColor(0, 255, 0));
            Box->setPalette(Colours);
        }
        Window.show();
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));

        // Inside the border.
        const auto Picture = [](QLineEdit &Box) {
            return Box.grab(Box.rect().adjusted(2, 2, -2, -2)).toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The pixels that the focus changes, with the caret placed by Place.
        const auto Caret = [&](QLineEdit &Box, QLineEdit &Other, const std::function<void(QLineEdit &)> &Place) {
            Other.setFocus();
            const QImage Unfocused = Picture(Box);
            Box.setFocus();
            Place(Box);
            const QImage Focused = Picture(Box);
            QList<QPoint> Changed;
            for (int Y = 0; Y < Focused.height(); ++Y)
                for (int X = 0; X < Focused.width(); ++X)
                    if (Focused.pixel(X, Y) != Unfocused.pixel(X, Y)) {
                        Changed << QPoint(X, Y);
                        // Ours inverts the pixels beneath, as the classic caret does.
                        if (&Box == &Edit && Focused.pixel(X, Y) != (~Unfocused.pixel(X, Y) | 0xff000000))
                            return QList<QPoint>{};
                    }
            return Changed;
        };

        const struct {
            const char *Name;
            std::function<void(QLineEdit &)> Place;
        } Cases[] = {
            {"at the start", [](QLineEdit &Box) { Box.setCursorPosition(0); }},
            {"inside", [](QLineEdit &Box) { Box.setCursorPosition(3); }},
            {"at the end", [](QLineEdit &Box) { Box.end(false); }},
            {"moved by the arrow keys", [](QLineEdit &Box) {
                 Box.setCursorPosition(2);
                 QTest::keyClick(&Box, Qt::Key_Right);
                 QTest::keyClick(&Box, Qt::Key_Right);
                 QTest::keyClick(&Box, Qt::Key_Left);
             }},
        };
        for (const auto &Case : Cases) {
            const QList<QPoint> Ours = Caret(Edit, Editable, Case.Place);
            QVERIFY2(!Ours.isEmpty(), Case.Name);
            QVERIFY2(Ours == Caret(Editable, Edit, Case.Place), Case.Name);
            // Why the box draws its own caret: Qt's read-only box, focused, draws none. Should
            // this fail, Qt draws one and the box's own is needless. And ours stands where Qt's
            // editable caret does only because of the offset CaretRect takes from Qt's cursor
            // rectangle: the comparison above fails should Qt's rectangle move.
            QVERIFY2(Caret(ReadOnly, Editable, Case.Place).isEmpty(), Case.Name);
        }
        QCOMPARE(Edit.cursorPosition(), 3);

        // The caret blinks off and on again while the box keeps the focus, and typing changes nothing.
        Editable.setFocus();
        const QImage Unfocused = Picture(Edit);
        Edit.setFocus();
        const QImage WithCaret = Picture(Edit);
        QVERIFY(WithCaret != Unfocused);
        QVERIFY(QTest::qWaitFor([&] { return Picture(Edit) == Unfocused; }));
        QVERIFY(QTest::qWaitFor([&] { return Picture(Edit) == WithCaret; }));
        QTest::keyClicks(&Edit, u"12"_s);
        QCOMPARE(Edit.text(), u"00:01:05"_s);
    }

    // A label follows the window's font as it is when painted: a window may set its font after
    // making its labels.
    void ALabelMadeBeforeTheWindowsFontIsSetDrawsInThatFont()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TLabel Follows(&Window, {10, 10, 80, 20}, u"Ходов:"_s);
        TLabel Given(&Window, {10, 40, 80, 20}, u"Ходов:"_s);
        const QImage InDefault = GrabOver(Window, Follows);
        QFont Large = Window.font();
        Large.setPixelSize(20);
        Large.setBold(true);
        Window.setFont(Large);
        Given.SetFont(Large);
        QVERIFY(GrabOver(Window, Follows) != InDefault);
        QCOMPARE(GrabOver(Window, Follows), GrabOver(Window, Given));
    }

    void ALabelIsOpaqueInTheWindowColour()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TShape Beneath(&Window, {10, 10, 60, 20}, Qt::black, Qt::black);
        TLabel Label(&Window, {10, 10, 60, 20}, u"Время:"_s);
        const QImage Image = GrabOver(Window, Label);
        // Bottom right lies beyond the text.
        QCOMPARE(Image.pixel(59, 19), PaletteLegend.value(u'F'));
        QCOMPARE(Label.BoundsRect(), QRect(10, 10, 60, 20));
    }

    // Made as wide as its caller measured it, a text is measured again only for a new font.
    void AStaticTextIsAsWideAsItsTextInTheFontItEndsWith()
    {
        TForm Window(u"Test"_s, {300, 100}, TBorderStyle::Single, {true, true});
        const QString Caption = u"Версия : 1.00"_s;
        QFont Bold = Window.font();
        Bold.setBold(true);
        const QRect Measured(96, 32, QFontMetrics(Bold).horizontalAdvance(Caption), 17);
        TStaticText Text(&Window, Measured, Caption, Bold);
        QCOMPARE(Text.font(), Bold);
        QCOMPARE(Text.geometry(), Measured);
        Bold.setPixelSize(24);
        Text.setFont(Bold);
        QCOMPARE(Text.geometry(), QRect(96, 32, QFontMetrics(Bold).horizontalAdvance(Caption), 17));
        QVERIFY(Text.width() > 100);
        QVERIFY(!Text.wordWrap());
    }

    void AOneMillisecondTimerTicksAtTheToolkitsResolution()
    {
        TTimer Timer(nullptr, 1);
        int Ticks = 0;
        connect(&Timer, &TTimer::Timer, [&] { ++Ticks; });
        QElapsedTimer Clock;
        Clock.start();
        QVERIFY(QTest::qWaitFor([&] { return Ticks >= 5; }));
        // Ticks never come early, so there cannot be more than one per 16 ms after the first.
        const qint64 Elapsed = Clock.elapsed();
        QVERIFY2(Ticks <= Elapsed / 16 + 1, qPrintable(u"%1 ticks in %2 ms"_s.arg(Ticks).arg(Elapsed)));
    }

    // A handler may ask for just the next tick; without asking again, the timer goes back to its
    // interval, so a handler that asks nothing still gets its ticks.
    void AHandlerCanAskForTheNextTickAlone()
    {
        TTimer Timer(nullptr, 1);
        QCOMPARE(Timer.NextTickInterval(), 16);
        std::vector<int> Asked; // what the timer had been asked for when each tick came
        connect(&Timer, &TTimer::Timer, [&] {
            Asked.push_back(Timer.NextTickInterval());
            if (Asked.size() == 1) {
                Timer.SetNextTick(3);
                QCOMPARE(Timer.NextTickInterval(), 3);
            }
        });
        QVERIFY(QTest::qWaitFor([&] { return Asked.size() >= 3; }));
        QCOMPARE(Asked[0], 16);
        QCOMPARE(Asked[1], 16);
        QCOMPARE(Asked[2], 16);

        Timer.SetEnabled(false);
        Timer.SetNextTick(0);
        const std::size_t Before = Asked.size();
        QVERIFY(QTest::qWaitFor([&] { return Asked.size() > Before; }));
    }

    // A tick that falls due while a handler holds the loop comes in the loop's very next pass.
    void ATickDueDuringAHandlerComesAsSoonAsTheLoopRuns()
    {
        TTimer Timer(nullptr, 1000);
        int Ticks = 0;
        connect(&Timer, &TTimer::Timer, [&] { ++Ticks; });
        Timer.SetNextTick(2);
        // This test function is the handler that holds the loop past the tick's due time.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QCOMPARE(Ticks, 0);
        QCoreApplication::processEvents();
        QCOMPARE(Ticks, 1);
    }
};

QTEST_MAIN(TControlsTest)
#include "test_controls.moc"
