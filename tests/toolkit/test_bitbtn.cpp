// The bitmap button: its looks, its keys, and moves that reach the screen with no event dispatched.
// Pinned: the test palette (Fixtures.h), whose colours the grids spell; the style and platform
// theme are the grab environment's, Qt's own. The captions' font is the machine's: a caption's
// pixels are only checked to change.
#include "Controls.h"
#include "Fixtures.h"
#include "GraphicControls.h"
#include "ScreenLog.h"
#include "SleepAndBeep.h"
#include "TBitBtn.h"
#include "TForm.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Two frames of 6 × 4: the second (all blue) must never show; olive marks the transparent pixels.
const TLegend GlyphLegend{{u'r', qRgb(255, 0, 0)}, {u'k', qRgb(128, 128, 0)}, {u'b', qRgb(0, 0, 255)}};
const QImage TwoFrameGlyph = GridImage({"rrrrrrbbbbbb", //
                                        "rkkkkrbbbbbb", //
                                        "rkrrkrbbbbbb", //
                                        "krrrrrbbbbbb"},
                                       GlyphLegend);

// A glyph as large as a token button, every pixel different from its neighbours; 'k' (bottom left
// and once inside) is transparent.
const TLegend TokenLegend{
    {u'a', qRgb(200, 0, 0)},   {u'b', qRgb(0, 200, 0)},   {u'c', qRgb(0, 0, 200)},   {u'd', qRgb(200, 200, 0)},
    {u'e', qRgb(0, 200, 200)}, {u'f', qRgb(200, 0, 200)}, {u'g', qRgb(100, 50, 0)},  {u'h', qRgb(0, 100, 50)},
    {u'k', qRgb(128, 128, 0)},
};
const QStringList TokenRows{"abcdefgh", "bcdefgha", "cdefghab", "defkhabc",
                            "efghabcd", "fghabcde", "ghabcdef", "kabcdefg"};

// A glyph that covers its whole 20 × 20 button in red but for the transparent bottom-left pixel.
QImage SolidGlyph(QRgb Colour)
{
    QImage Glyph(20, 20, QImage::Format_RGB32);
    Glyph.fill(Colour);
    Glyph.setPixel(0, 19, qRgb(128, 128, 0));
    return Glyph;
}

QImage Grab(QWidget &Control)
{
    return Control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the window shows on screen now, read from its backing store without running the event loop.
QImage Screen(QWidget &Window)
{
    return Window.screen()->grabWindow(Window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void ShowActive(QWidget &Window)
{
    Window.show();
    Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window));
}

// Counts events by receiver and type, to show which ones were dispatched meanwhile.
class TEventCounter : public QObject {
public:
    QList<std::pair<QObject *, QEvent::Type>> Seen;
    int Count(QEvent::Type Type, QObject *Receiver = nullptr) const
    {
        return int(std::count_if(Seen.begin(), Seen.end(), [&](const auto &Event) {
            return Event.second == Type && (!Receiver || Event.first == Receiver);
        }));
    }

protected:
    bool eventFilter(QObject *Receiver, QEvent *Event) override
    {
        Seen.append({Receiver, Event->type()});
        return false;
    }
};

} // namespace

class TBitBtnTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestPalette(); }

    void ShowsTheFirstFrameWithTheKeyColourTransparentOnARaisedFace()
    {
        TForm Window(u"Test"_s, {100, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Button(&Window, {10, 10, 12, 8}, TwoFrameGlyph, 2);
        QCOMPARE(GridOf(Grab(Button), PaletteLegend + GlyphLegend), QStringList({
            "LLLLLLLLLLLS",
            "LMMMMMMMMMDS",
            "LMFrrrrrrFDS",
            "LMFrFFFFrFDS",
            "LMFrFrrFrFDS",
            "LMFFrrrrrFDS",
            "LDDDDDDDDDDS",
            "SSSSSSSSSSSS",
        }));
    }

    void PressedIsFlatWithItsContentMovedByAPixel()
    {
        TForm Window(u"Test"_s, {100, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Button(&Window, {10, 10, 12, 8}, TwoFrameGlyph, 2);
        Button.setDown(true);
        QCOMPARE(GridOf(Grab(Button), PaletteLegend + GlyphLegend), QStringList({
            "DDDDDDDDDDDD",
            "DFFFFFFFFFFD",
            "DFFFFFFFFFFD",
            "DFFFrrrrrrFD",
            "DFFFrFFFFrFD",
            "DFFFrFrrFrFD",
            "DFFFFrrrrrFD",
            "DDDDDDDDDDDD",
        }));
    }

    void FocusedHasADarkFrameAndADottedRectangle()
    {
        TForm Window(u"Test"_s, {100, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Button(&Window, {10, 10, 20, 14}, TwoFrameGlyph, 2);
        ShowActive(Window);
        Button.setFocus();
        QVERIFY(Button.hasFocus());
        QCOMPARE(GridOf(Grab(Button), PaletteLegend + GlyphLegend), QStringList({
            "TTTTTTTTTTTTTTTTTTTT",
            "TLLLLLLLLLLLLLLLLLST",
            "TLMMMMMMMMMMMMMMMDST",
            "TLMFFFFFFFFFFFFFFDST",
            "TLMFTFTFTFTFTFTFFDST",
            "TLMFFFFrrrrrrFFTFDST",
            "TLMFTFFrFFFFrFFFFDST",
            "TLMFFFFrFrrFrFFTFDST",
            "TLMFTFFFrrrrrFFFFDST",
            "TLMFFTFTFTFTFTFTFDST",
            "TLMFFFFFFFFFFFFFFDST",
            "TLDDDDDDDDDDDDDDDDST",
            "TSSSSSSSSSSSSSSSSSST",
            "TTTTTTTTTTTTTTTTTTTT",
        }));
    }

    void AGlyphAsLargeAsTheButtonCoversItAndASmallerButtonShowsItsMiddle()
    {
        TForm Window(u"Test"_s, {100, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Button(&Window, {10, 10, 8, 8}, GridImage(TokenRows, TokenLegend));
        // Only the transparent pixels show the button: the face at (3, 3), the bottom edge at (0, 7).
        QCOMPARE(GridOf(Grab(Button), PaletteLegend + TokenLegend), QStringList({
            "abcdefgh",
            "bcdefgha",
            "cdefghab",
            "defFhabc",
            "efghabcd",
            "fghabcde",
            "ghabcdef",
            "Sabcdefg",
        }));
        // Shrunk about its centre, as a token leaving the board: the middle 4 × 4 of the glyph,
        // the inner edge showing through at its transparent pixel.
        Button.SetLeft(12);
        Button.SetTop(12);
        Button.SetWidth(4);
        Button.SetHeight(4);
        QCOMPARE(GridOf(Grab(Button), PaletteLegend + TokenLegend), QStringList({
            "efgh",
            "fMha",
            "ghab",
            "habc",
        }));
    }

    void GlyphAndCaptionAreCentredTogether()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Button(&Window, {10, 10, 89, 25}, TwoFrameGlyph, 2, u"&Выход"_s);
        const QImage Image = Grab(Button);
        const QRgb Face = PaletteLegend.value(u'F');
        const QRgb Red = GlyphLegend.value(u'r');
        // Everything drawn on the face, inside the two edge pixels.
        int InkLeft = Image.width(), InkRight = -1, GlyphRight = -1, TextLeft = Image.width();
        bool TextInWindowTextColour = false;
        for (int Y = 2; Y < Image.height() - 2; ++Y)
            for (int X = 2; X < Image.width() - 2; ++X) {
                const QRgb Pixel = Image.pixel(X, Y);
                if (Pixel == Face)
                    continue;
                InkLeft = std::min(InkLeft, X);
                InkRight = std::max(InkRight, X);
                if (Pixel == Red) {
                    GlyphRight = std::max(GlyphRight, X);
                } else {
                    TextLeft = std::min(TextLeft, X);
                    TextInWindowTextColour |= Pixel == PaletteLegend.value(u'T');
                }
            }
        QVERIFY(TextInWindowTextColour);
        QVERIFY2(TextLeft - GlyphRight > 2, "a gap between the glyph and the caption");
        // The text's own side bearings make the ink a pixel or two narrower than its box.
        const int LeftMargin = InkLeft - 2, RightMargin = Image.width() - 3 - InkRight;
        QVERIFY2(std::abs(LeftMargin - RightMargin) <= 2,
                 qPrintable(u"margins %1 and %2"_s.arg(LeftMargin).arg(RightMargin)));
    }

    void TheAcceleratorLetterIsUnderlinedAndTheAmpersandNotShown_data()
    {
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<int>("Letter");
        QTest::newRow("first letter") << u"&Нов"_s << 0;
        QTest::newRow("middle letter") << u"Н&ов"_s << 1;
        QTest::newRow("last letter") << u"Но&в"_s << 2;
    }
    void TheAcceleratorLetterIsUnderlinedAndTheAmpersandNotShown()
    {
        QFETCH(QString, Caption);
        QFETCH(int, Letter);
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        const QRect Bounds(10, 10, 89, 25);
        TBitBtn Marked(&Window, Bounds, TwoFrameGlyph, 2, Caption);
        TBitBtn Plain(&Window, Bounds, TwoFrameGlyph, 2, u"Нов"_s);
        const QImage WithMark = Grab(Marked), Without = Grab(Plain);
        // The captions are laid out alike; the one difference is a line under the letter, as wide
        // as its advance, two rows thick and one row clear of the baseline, on every Qt release.
        const QFontMetrics Metrics = Marked.fontMetrics();
        // The caption's box is whole pixels, so a scalable font's fractional advances round up.
        const int CaptionWidth = Metrics.size(0, u"Нов"_s).width();
        const int CaptionLeft = (Bounds.width() - (6 + 4 + CaptionWidth)) / 2 + 6 + 4;
        const int LetterLeft = CaptionLeft + Metrics.horizontalAdvance(u"Нов"_s.left(Letter));
        const int LetterRight = CaptionLeft + Metrics.horizontalAdvance(u"Нов"_s.left(Letter + 1));
        const int Baseline = (Bounds.height() - Metrics.height()) / 2 + Metrics.ascent();
        const QRect Line(LetterLeft, Baseline + 1, LetterRight - LetterLeft, 2);
        for (int Y = 0; Y < Bounds.height(); ++Y)
            for (int X = 0; X < Bounds.width(); ++X) {
                const bool Differs = WithMark.pixel(X, Y) != Without.pixel(X, Y);
                QVERIFY2(Differs == Line.contains(X, Y),
                         qPrintable(u"%1 at %2, %3"_s.arg(Differs ? u"difference"_s : u"no line"_s).arg(X).arg(Y)));
                if (Differs)
                    QCOMPARE(WithMark.pixel(X, Y), Marked.palette().color(QPalette::WindowText).rgb());
            }
    }

    void ACaptionShowsWithoutItsMarks_data()
    {
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<QString>("Shown");
        QTest::addColumn<int>("Accelerator");
        QTest::newRow("first letter") << u"&Выход"_s << u"Выход"_s << 0;
        QTest::newRow("after a space") << u"Новая &игра"_s << u"Новая игра"_s << 6;
        QTest::newRow("no mark") << u"Вернуться к игре"_s << u"Вернуться к игре"_s << -1;
        QTest::newRow("a doubled mark is an ampersand") << u"A&&B"_s << u"A&B"_s << -1;
        QTest::newRow("an ampersand, then the letter") << u"&&&x"_s << u"&x"_s << 1;
        QTest::newRow("only the first mark counts") << u"&a&b"_s << u"ab"_s << 0;
        QTest::newRow("a mark at the end stays") << u"x&"_s << u"x&"_s << -1;
    }
    void ACaptionShowsWithoutItsMarks()
    {
        QFETCH(QString, Caption);
        QFETCH(QString, Shown);
        QFETCH(int, Accelerator);
        const TShownCaption Result = ShownCaption(Caption);
        QCOMPARE(Result.Text, Shown);
        QCOMPARE(Result.Accelerator, Accelerator);
    }

    // A button that only moves shows its last drawing again: every other change must show, also one
    // that comes with no change event (the focus, the pressed state).
    void AChangeOfStateCaptionColoursOrFontShowsAtOnce_data()
    {
        QTest::addColumn<std::function<void(TBitBtn &)>>("Change");
        QTest::newRow("focus") << std::function<void(TBitBtn &)>([](TBitBtn &Button) {
            Button.setFocus();
            QVERIFY(Button.hasFocus());
        });
        QTest::newRow("pressed") << std::function<void(TBitBtn &)>([](TBitBtn &Button) { Button.setDown(true); });
        QTest::newRow("caption") << std::function<void(TBitBtn &)>([](TBitBtn &Button) { Button.setText(u"&Другой"_s); });
        QTest::newRow("colours") << std::function<void(TBitBtn &)>([](TBitBtn &Button) {
            QPalette Colours = Button.palette();
            Colours.setColor(QPalette::Button, Qt::cyan);
            Button.setPalette(Colours);
        });
        QTest::newRow("font") << std::function<void(TBitBtn &)>([](TBitBtn &Button) {
            QFont Larger = Button.font();
            Larger.setPixelSize(Larger.pixelSize() > 0 ? Larger.pixelSize() + 6 : 20);
            Button.setFont(Larger);
        });
    }

    void AChangeOfStateCaptionColoursOrFontShowsAtOnce()
    {
        QFETCH(std::function<void(TBitBtn &)>, Change);
        TForm Window(u"Test"_s, {200, 60}, TBorderStyle::Single, {true, true});
        TBitBtn Button(&Window, {10, 10, 120, 30}, TwoFrameGlyph, 2, u"&Выход"_s);
        TEdit Other(&Window, {140, 10, 50, 20}, {});
        ShowActive(Window);
        Other.setFocus();
        const QImage Before = Grab(Button);
        Change(Button);
        QVERIFY(Grab(Button) != Before);
    }

    void EnterAndSpacePressTheFocusedButton()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Button(&Window, {10, 10, 25, 25}, TwoFrameGlyph, 2);
        ShowActive(Window);
        Button.setFocus();
        QSignalSpy Clicks(&Button, &QAbstractButton::clicked);
        QTest::keyClick(&Button, Qt::Key_Return);
        QCOMPARE(Clicks.count(), 1);
        QTest::keyClick(&Button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Clicks.count(), 2);
        QTest::keyPress(&Button, Qt::Key_Space);
        QCOMPARE(Clicks.count(), 2); // the click comes on release, as with the mouse
        QTest::keyRelease(&Button, Qt::Key_Space);
        QCOMPARE(Clicks.count(), 3);
    }

    void ArrowKeysMoveTheFocusAlongTheTabChainAndWrap()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TBitBtn First(&Window, {10, 10, 25, 25}, TwoFrameGlyph, 2);
        TBitBtn Second(&Window, {40, 10, 25, 25}, TwoFrameGlyph, 2);
        TBitBtn Third(&Window, {70, 10, 25, 25}, TwoFrameGlyph, 2);
        // The tab chain is not the creation order: First, Third, Second.
        QWidget::setTabOrder(&First, &Third);
        QWidget::setTabOrder(&Third, &Second);
        ShowActive(Window);
        const struct {
            TBitBtn *From;
            Qt::Key Key;
            TBitBtn *To;
        } Moves[] = {
            {&First, Qt::Key_Right, &Third}, {&Third, Qt::Key_Down, &Second}, {&Second, Qt::Key_Right, &First},
            {&First, Qt::Key_Left, &Second}, {&Second, Qt::Key_Up, &Third},   {&Third, Qt::Key_Left, &First},
        };
        for (const auto &Move : Moves) {
            Move.From->setFocus();
            QTest::keyClick(Move.From, Move.Key);
            QCOMPARE(QApplication::focusWidget(), Move.To);
        }
    }

    void TheAcceleratorClicksAtOnceWithAltOrAloneFromAButton()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Exit(&Window, {10, 10, 89, 25}, TwoFrameGlyph, 2, u"&Выход"_s);
        TBitBtn Rules(&Window, {10, 40, 89, 25}, TwoFrameGlyph, 2, u"&Rules"_s);
        TBitBtn Token(&Window, {110, 10, 25, 25}, TwoFrameGlyph, 2);
        TEdit Edit(&Window, {110, 40, 80, 20}, u"text"_s);
        ShowActive(Window);
        QSignalSpy ExitClicks(&Exit, &QAbstractButton::clicked);
        QSignalSpy RulesClicks(&Rules, &QAbstractButton::clicked);
        // Cyrillic keys go through sendKeyEvent: keyClick asserts on non-Latin keys.
        const auto Type = [](QWidget *Target, Qt::Key Key, const QString &Text, Qt::KeyboardModifiers Modifiers) {
            QTest::sendKeyEvent(QTest::Press, Target, Key, Text, Modifiers);
            QTest::sendKeyEvent(QTest::Release, Target, Key, Text, Modifiers);
        };

        // With Alt, from any control, and with no 100-ms delay.
        Edit.setFocus();
        Type(&Edit, Qt::Key(0x412), u"в"_s, Qt::AltModifier);
        QCOMPARE(ExitClicks.count(), 1);
        Type(&Edit, Qt::Key_R, u"r"_s, Qt::AltModifier);
        QCOMPARE(RulesClicks.count(), 1);
        QCOMPARE(QApplication::focusWidget(), &Edit);

        // Alone, while a button has the focus; either case.
        Token.setFocus();
        Type(&Token, Qt::Key(0x412), u"В"_s, Qt::ShiftModifier);
        QCOMPARE(ExitClicks.count(), 2);
        Type(&Token, Qt::Key_R, u"r"_s, Qt::NoModifier);
        QCOMPARE(RulesClicks.count(), 2);

        // Alone in an edit box it is just a letter.
        Edit.setFocus();
        Type(&Edit, Qt::Key(0x412), u"в"_s, Qt::NoModifier);
        QCOMPARE(ExitClicks.count(), 2);
    }

    // Why the button clicks on its accelerator itself: Qt's own button, given the same key, only
    // shows itself down and clicks once a timer has run (its animated click). Should this fail, Qt
    // clicks at once and the button's own handling is needless.
    void QtsOwnButtonClicksOnItsAcceleratorOnlyLater()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        QPushButton Plain(u"&Rules"_s, &Window);
        TEdit Edit(&Window, {110, 40, 80, 20}, u"text"_s);
        ShowActive(Window);
        Edit.setFocus();
        QSignalSpy Clicks(&Plain, &QAbstractButton::clicked);
        QTest::keyClick(&Edit, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(Clicks.count(), 0);
        QVERIFY(Plain.isDown());
        // QTRY_COMPARE's timeout does not compile without a warning on Qt 6.8.
        QVERIFY(Clicks.wait(5000));
        QCOMPARE(Clicks.count(), 1);
    }

    void AClickSetsTheButtonsModalResultOnItsWindow()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Ok(&Window, {10, 10, 89, 25}, TwoFrameGlyph, 2, u"OK"_s);
        TBitBtn Other(&Window, {10, 40, 89, 25}, TwoFrameGlyph, 2, u"Other"_s);
        Ok.SetModalResult(mrOk);
        TModalResult SeenByHandler = mrNone;
        connect(&Ok, &QAbstractButton::clicked, &Window, [&] { SeenByHandler = Window.ModalResult(); });
        Other.click();
        QCOMPARE(Window.ModalResult(), mrNone);
        Ok.click();
        QCOMPARE(Window.ModalResult(), mrOk);
        QCOMPARE(SeenByHandler, mrOk);
    }

    void TheOkKindShowsItsGlyphAnswersOkAndIsTheWindowsDefault()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Sizeable, {});
        TEdit Edit(&Window, {10, 10, 80, 20}, u"text"_s);
        TBitBtn *Standard = NewOkBitBtn(&Window, {10, 40, 81, 25}, TwoFrameGlyph);
        QCOMPARE(Standard->text(), u"OK"_s);
        TBitBtn *Own = NewOkBitBtn(&Window, {100, 40, 153, 25}, TwoFrameGlyph, u"Вернуться к игре"_s);
        QCOMPARE(Own->text(), u"Вернуться к игре"_s);

        // The glyph's first frame stands left of every pixel of the caption; its second frame
        // never shows.
        const QImage Image = Grab(*Own);
        const QRgb Red = GlyphLegend.value(u'r'), Blue = GlyphLegend.value(u'b'), Face = PaletteLegend.value(u'F');
        int RedRight = -1, CaptionLeft = Image.width();
        for (int Y = 2; Y < Image.height() - 2; ++Y)
            for (int X = 2; X < Image.width() - 2; ++X) {
                QVERIFY(Image.pixel(X, Y) != Blue);
                if (Image.pixel(X, Y) == Red)
                    RedRight = std::max(RedRight, X);
                else if (Image.pixel(X, Y) != Face)
                    CaptionLeft = std::min(CaptionLeft, X);
            }
        QVERIFY(RedRight >= 0);
        QVERIFY(RedRight < CaptionLeft);

        // The button made last is the default: Enter from another control clicks it. (That Esc
        // answers nothing is the window's, tested with the forms.)
        ShowActive(Window);
        Edit.setFocus();
        QSignalSpy StandardClicks(Standard, &QAbstractButton::clicked);
        QSignalSpy OwnClicks(Own, &QAbstractButton::clicked);
        QTest::keyClick(&Edit, Qt::Key_Return);
        QCOMPARE(OwnClicks.count(), 1);
        QCOMPARE(StandardClicks.count(), 0);
        QCOMPARE(Window.ModalResult(), mrOk);
    }

    void MovesAndResizesReachTheScreenWithNoEventDispatched()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Button(&Window, {10, 10, 20, 20}, SolidGlyph(qRgb(255, 0, 0)));
        ShowActive(Window);
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        const QRgb Background = PaletteLegend.value(u'F'), Red = qRgb(255, 0, 0);

        // Work waiting in the queue: a timer due at once, a key press and a queued call.
        QTimer Ticker;
        Ticker.start(0);
        QCoreApplication::postEvent(&Button, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s));
        bool QueuedCallRan = false;
        QMetaObject::invokeMethod(&Window, [&] { QueuedCallRan = true; }, Qt::QueuedConnection);
        TEventCounter Counter;
        qApp->installEventFilter(&Counter);

        // A slide right, then a shrink step as a token leaving the board makes, with its pause.
        for (int Step = 1; Step <= 30; ++Step) {
            Button.SetLeft(Button.Left() + 1);
            const QImage Shown = Screen(Window);
            QCOMPARE(Shown.pixel(9 + Step, 15), Background);
            QCOMPARE(Shown.pixel(10 + Step, 15), Red);
            QCOMPARE(Shown.pixel(29 + Step, 15), Red);
            QCOMPARE(Shown.pixel(30 + Step, 15), Background);
        }
        Button.SetWidth(18);
        Button.SetHeight(18);
        Sleep(1);
        const QImage Shown = Screen(Window);
        QCOMPARE(Shown.pixel(57, 15), Red);
        QCOMPARE(Shown.pixel(58, 15), Background);
        QCOMPARE(Shown.pixel(45, 27), Red);
        QCOMPARE(Shown.pixel(45, 28), Background);

        QCOMPARE(Counter.Count(QEvent::Timer), 0);
        QCOMPARE(Counter.Count(QEvent::KeyPress), 0);
        QCOMPARE(Counter.Count(QEvent::MetaCall), 0);
        QVERIFY(!QueuedCallRan);
        QVERIFY(Counter.Count(QEvent::Paint, &Button) >= 32);
        // The waiting work was held back, not lost.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&Counter);
        QVERIFY(Counter.Count(QEvent::Timer) > 0);
        QCOMPARE(Counter.Count(QEvent::KeyPress, &Button), 1);
        QVERIFY(QueuedCallRan);
    }

    // Each step of a move repaints only the rectangles the button left and reached, so every graphic
    // control there must be drawn again where they meet it, also where they meet only part of it or
    // only its edge: the window must show what a full repaint draws.
    void MovesOverGraphicControlsLeaveWhatAFullRepaintDraws()
    {
        TForm Window(u"Test"_s, {200, 120}, TBorderStyle::Single, {true, true});
        TBevel Box(&Window, {0, 0, 101, 61}, TBevelShape::Box, TBevelStyle::Lowered);
        TShape Light(&Window, {1, 1, 40, 40}, Qt::black, Qt::white);
        TShape Dark(&Window, {41, 1, 40, 40}, Qt::black, Qt::gray);
        TBevel Frame(&Window, {110, 5, 50, 50}, TBevelShape::Frame, TBevelStyle::Raised);
        TBevel Line(&Window, {0, 70, 200, 9}, TBevelShape::TopLine, TBevelStyle::Lowered);
        TImage Picture(&Window, {60, 80, 20, 20}, SolidGlyph(qRgb(0, 0, 255)));
        TLabel Label(&Window, {100, 85, 60, 16}, u"Ходов:"_s);
        TBitBtn Button(&Window, {3, 3, 20, 20}, SolidGlyph(qRgb(255, 0, 0)));
        ShowActive(Window);
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        const auto Across = [&](int Steps, int Step) {
            for (int Moved = 0; Moved < Steps; ++Moved)
                Button.SetLeft(Button.Left() + Step);
        };
        const auto Along = [&](int Steps, int Step) {
            for (int Moved = 0; Moved < Steps; ++Moved)
                Button.SetTop(Button.Top() + Step);
        };
        // Right across both squares, the box's edge and the frame; down across the line; back left
        // across the label and the picture; up across the line, the box's edge and a square.
        Across(170, 1);
        Along(90, 1);
        Across(170, -1);
        Along(90, -1);
        QCOMPARE(Button.geometry(), QRect(3, 3, 20, 20));
        QCOMPARE(Screen(Window), Grab(Window));
    }

    void MovingKeepsTheStackingOrderOfCreation()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Lower(&Window, {10, 10, 20, 20}, SolidGlyph(qRgb(255, 0, 0)));
        TBitBtn Upper(&Window, {60, 10, 20, 20}, SolidGlyph(qRgb(0, 0, 255)));
        ShowActive(Window);
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        // The one created first stays beneath, whichever of the two moves onto the other.
        Lower.SetLeft(65);
        QCOMPARE(Screen(Window).pixel(70, 15), qRgb(0, 0, 255));
        Lower.SetLeft(10);
        Upper.SetLeft(15);
        QCOMPARE(Screen(Window).pixel(20, 15), qRgb(0, 0, 255));
        QCOMPARE(Screen(Window).pixel(12, 15), qRgb(255, 0, 0));
    }

    void EveryScreenChangeIsReportedInOrder()
    {
        TForm Window(u"Test"_s, {200, 100}, TBorderStyle::Single, {true, true});
        TBitBtn Button(&Window, {10, 10, 20, 20}, TwoFrameGlyph, 2);
        std::vector<TScreenEvent> Events;
        SetScreenObserver([&](const TScreenEvent &Event) { Events.push_back(Event); });
        Button.SetLeft(11);
        Button.SetTop(12);
        Button.SetWidth(18);
        Button.SetHeight(16);
        Button.Repaint();
        Window.Repaint();
        Sleep(1);
        MessageBeep();
        SetScreenObserver({});
        Button.SetLeft(0); // no longer observed

        QCOMPARE(Events.size(), size_t(8));
        const QRect Bounds[] = {{11, 10, 20, 20}, {11, 12, 20, 20}, {11, 12, 18, 20}, {11, 12, 18, 16}};
        for (int Index = 0; Index < 4; ++Index) {
            QCOMPARE(Events[Index].What, TScreenEvent::Bounds);
            QCOMPARE(Events[Index].Control, &Button);
            QCOMPARE(Events[Index].NewBounds, Bounds[Index]);
        }
        QCOMPARE(Events[4].What, TScreenEvent::Repaint);
        QCOMPARE(Events[4].Control, &Button);
        QCOMPARE(Events[5].What, TScreenEvent::Repaint);
        QCOMPARE(Events[5].Control, &Window);
        QCOMPARE(Events[6].What, TScreenEvent::Pause);
        QCOMPARE(Events[6].Milliseconds, 1);
        QCOMPARE(Events[7].What, TScreenEvent::Beep);
    }
};

QTEST_MAIN(TBitBtnTest)
#include "test_bitbtn.moc"
