// Windows shown modally, and the confirmation and information boxes.
// Pinned: the test palette, and a style that asks for icons on dialog buttons as GTK's platform
// theme does, so that the boxes' taking them off shows whatever the desktop. No pixel is compared,
// so the font is the machine's.
#include "Controls.h"
#include "Fixtures.h"
#include "Modal.h"
#include "MessageBoxes.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TTimer.h"

#include <QAccessible>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A QImage, unlike a QPixmap, can be made before the application object exists, which a
// namespace-level constant needs. No test looks at how the picture is drawn.
const QImage Glyph = GridImage({"rrrr", "rrrr", "krrr"}, {{u'r', qRgb(255, 0, 0)}, {u'k', qRgb(128, 128, 0)}});

// A game-like main window with a clock, and a modal window like the Rules window.
struct TWindows {
    // The windows are declared before their controls. Members are destroyed in reverse order, so
    // each control goes first and takes itself off its parent, which then does not delete it a
    // second time.
    TForm Main{u"Main"_s, {300, 200}, TBorderStyle::Single, {.SystemMenu = true, .Minimize = true}};
    TBitBtn First{&Main, {10, 10, 60, 25}, Glyph, 1, u"&First"_s};
    TBitBtn Opener{&Main, {10, 40, 60, 25}, Glyph, 1, u"&Opener"_s};
    TTimer Clock{&Main, 1};
    int Ticks = 0;
    int MainClicks = 0;

    // Minimize is asked for although there is no system menu, so that the border test can show the
    // missing menu taking the minimize button away as well.
    TForm Dialog{u"Dialog"_s, {200, 100}, TBorderStyle::Sizeable, {.SystemMenu = false, .Minimize = true}};
    TEdit Edit{&Dialog, {10, 10, 80, 20}, u"text"_s};
    TBitBtn Ok{&Dialog, {10, 40, 80, 25}, Glyph, 1, u"OK"_s};

    // Only the main window is shown here; the dialog stays hidden until ShowDialog. Activation
    // takes effect later, so tests that depend on it wait for the main window to become active.
    TWindows()
    {
        QObject::connect(&Clock, &TTimer::Timer, [this] { ++Ticks; });
        for (TBitBtn *Button : {&First, &Opener})
            QObject::connect(Button, &QAbstractButton::clicked, [this] { ++MainClicks; });
        // The result belongs to the button, so clicking it ends the dialog's loop with mrOk. Being
        // the default button as well, it also answers Enter pressed in the edit box.
        Ok.SetModalResult(mrOk);
        Dialog.SetDefaultButton(&Ok);
        Main.show();
        Main.activateWindow();
    }

    // ShowModal blocks until the dialog has a result, so Answer has to run from inside that loop
    // and must bring about the result itself. The reference to Answer stays good because the call
    // returns only after the dialog is done.
    TModalResult ShowDialog(const std::function<void()> &Answer)
    {
        return AnswerModal([this] { return Dialog.ShowModal(); }, [&Answer](QWidget *) { Answer(); });
    }
};

// The box being shown, once it has become the active window: its accelerators work only then.
QMessageBox *ActiveBox()
{
    // The cast gives null when no modal widget is active or when it is not a message box.
    auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (Box && !QTest::qWaitForWindowActive(Box))
        qWarning("the box did not become active");
    return Box;
}

} // namespace

// Tests that use the two windows each build their own TWindows, so clicks, ticks, positions and
// focus do not carry over from one test to the next.
class TFormsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, before the first test, so the palette and the style hold for
    // all of them.
    void initTestCase()
    {
        UseTestPalette();
        // The application takes ownership of the style. It stays in force for the box tests below,
        // which check that no button carries an icon.
        QApplication::setStyle(new TIconsOnDialogButtons);
    }

    void AModalWindowKeepsTimersRunningWhileOtherWindowsTakeNoInput()
    {
        TWindows W;
        QVERIFY(QTest::qWaitForWindowActive(&W.Main));
        // The starting values make the later check fail if the answer never runs: -1 is not at
        // least -1 + 3.
        int TicksAtOpen = -1, TicksWhileOpen = -1;
        QWidget *Modal = nullptr;
        // Wait inside the modal loop until the clock has ticked a few times, then try the main
        // window's button through the window system, as a player's click would come.
        QTimer Poll;
        // The handler only compares counts and returns, leaving the modal loop free to deliver
        // clock ticks. With 7 ticks at opening, it goes on once the count has reached 10.
        QObject::connect(&Poll, &QTimer::timeout, [&] {
            if (W.Ticks < TicksAtOpen + 3)
                return;
            // Stopped first, so that the handler cannot be entered again while the clicks below
            // are being handled.
            Poll.stop();
            TicksWhileOpen = W.Ticks;
            // The click goes to the window, not to the button, so the position must be in window
            // coordinates: the button at 10, 40 sized 60 by 25 has its centre at 39, 52.
            QTest::mouseClick(W.Main.windowHandle(), Qt::LeftButton, {}, W.Opener.geometry().center());
            W.Ok.click();
        });
        const TModalResult Result = W.ShowDialog([&] {
            Modal = QApplication::activeModalWidget();
            TicksAtOpen = W.Ticks;
            Poll.start(5);
        });
        QCOMPARE(Result, mrOk);
        QCOMPARE(Modal, &W.Dialog);
        QVERIFY(TicksWhileOpen >= TicksAtOpen + 3);
        // The click on Opener arrived while the dialog was open; a count of zero shows that it was
        // blocked.
        QCOMPARE(W.MainClicks, 0);
        QVERIFY(!W.Dialog.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void TheModalResultComesFromTheButtonEnterOrACloseRequestAndNotFromEsc()
    {
        TWindows W;
        QVERIFY(QTest::qWaitForWindowActive(&W.Main));
        // All the ways are tried on one dialog, shown again for each. The last expects mrCancel
        // after a run of mrOk, so a result left over from an earlier showing would be noticed.
        const struct {
            const char *Way;
            std::function<void()> Answer;
            TModalResult Expected;
        } Cases[] = {
            {"click", [&] { QTest::mouseClick(&W.Ok, Qt::LeftButton); }, mrOk},
            {"Space on the button", [&] { QTest::keyClick(&W.Ok, Qt::Key_Space); }, mrOk},
            {"Enter on the button", [&] { QTest::keyClick(&W.Ok, Qt::Key_Return); }, mrOk},
            {"Enter from the edit box",
             [&] {
                 W.Edit.setFocus();
                 QTest::keyClick(&W.Edit, Qt::Key_Return);
             },
             mrOk},
            {"keypad Enter from the edit box",
             [&] {
                 // The keypad's Enter has a key code of its own, so handling Return alone would
                 // not cover it.
                 W.Edit.setFocus();
                 QTest::keyClick(&W.Edit, Qt::Key_Enter, Qt::KeypadModifier);
             },
             mrOk},
            {"close request", [&] { W.Dialog.close(); }, mrCancel},
        };
        for (const auto &Case : Cases)
            QVERIFY2(W.ShowDialog(Case.Answer) == Case.Expected, Case.Way);

        // A result set ends the loop only once the answer has returned, and the window stays visible
        // until then: the result itself shows whether Esc answered.
        bool OpenAfterEsc = false;
        const TModalResult Result = W.ShowDialog([&] {
            QTest::keyClick(&W.Ok, Qt::Key_Escape);
            QTest::keyClick(&W.Edit, Qt::Key_Escape);
            QTest::keyClick(&W.Dialog, Qt::Key_Escape);
            // Read before the click on OK, which sets the result to mrOk. That click is still
            // needed, since after an ignored Esc nothing else would end the loop.
            OpenAfterEsc = W.Dialog.isVisible() && W.Dialog.ModalResult() == mrNone;
            W.Ok.click();
        });
        QVERIFY(OpenAfterEsc);
        QCOMPARE(Result, mrOk);
    }

    void TheFocusGoesBackToTheControlThatHadIt()
    {
        TWindows W;
        QVERIFY(QTest::qWaitForWindowActive(&W.Main));
        // Not the window's first control, which the focus would reach by itself.
        QTest::mouseClick(&W.Opener, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), &W.Opener);
        W.ShowDialog([&] { W.Ok.click(); });
        // The application has no focus widget while none of its windows is active, so the focus
        // can be compared only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(&W.Main));
        QCOMPARE(QApplication::focusWidget(), &W.Opener);

        // Why the toolkit gives it back itself: right after Qt's own modal dialog has closed, the
        // control has it not (a window manager gives it back a moment later, none here). Should
        // this fail, Qt gives it back by itself.
        QDialog Plain(&W.Main);
        AnswerModal([&] { return Plain.exec(); }, [&](QWidget *) { Plain.accept(); });
        QVERIFY(QApplication::focusWidget() != &W.Opener);
    }

    void AWindowIsCentredWhenFirstShownAndThenStaysWhereItWasLeft()
    {
        TWindows W;
        W.Dialog.move(209, 134); // a design position, which the first showing does not use
        QRect First;
        W.ShowDialog([&] {
            First = W.Dialog.frameGeometry();
            // The player moves and enlarges the window.
            W.Dialog.move(30, 40);
            W.Dialog.resize(260, 150);
            W.Ok.click();
        });
        const QRect Screen = W.Dialog.screen()->geometry();
        // The frame, not just the client area, is centred on the whole screen: a frame 200 wide on
        // a screen 800 wide starts at 300.
        QCOMPARE(First.left(), (Screen.width() - First.width()) / 2);
        QCOMPARE(First.top(), (Screen.height() - First.height()) / 2);

        QRect Second;
        W.ShowDialog([&] {
            Second = W.Dialog.frameGeometry();
            W.Ok.click();
        });
        // move() places the frame's corner, so the frame's top left is compared, while resize()
        // sets the size without the frame, so size() is.
        QCOMPARE(Second.topLeft(), QPoint(30, 40));
        QCOMPARE(W.Dialog.size(), QSize(260, 150));
    }

    void TheBorderDecidesTheCaptionButtonsAndTheSizing()
    {
        TWindows W;
        const Qt::WindowFlags Main = W.Main.windowFlags();
        QVERIFY(Main & Qt::WindowMinimizeButtonHint);
        QVERIFY(Main & Qt::WindowCloseButtonHint);
        QVERIFY(!(Main & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what keep a window with the single border from being
        // resized.
        QCOMPARE(W.Main.minimumSize(), QSize(300, 200));
        QCOMPARE(W.Main.maximumSize(), QSize(300, 200));
        // No system menu: no caption buttons at all, and a frame that can be resized.
        const Qt::WindowFlags Dialog = W.Dialog.windowFlags();
        QVERIFY(Dialog & Qt::CustomizeWindowHint);
        QVERIFY(!(Dialog & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                            | Qt::WindowSystemMenuHint)));
        QCOMPARE(W.Dialog.size(), QSize(200, 100));
        QVERIFY(W.Dialog.minimumSize() != W.Dialog.maximumSize());
    }

    // Esc and a close request must give different answers, No and Cancel, although a plain
    // QMessageBox reports its escape button for both.
    void TheConfirmationBoxAnswersYesNoOrCancel()
    {
        const struct {
            const char *Way;
            std::function<void(QMessageBox *)> Answer;
            TModalResult Expected;
        } Cases[] = {
            {"Enter", [](QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Return); }, mrYes},
            {"Y", [](QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Y); }, mrYes},
            {"Alt+Y", [](QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Y, Qt::AltModifier); }, mrYes},
            {"the Yes button", [](QMessageBox *Box) { Box->button(QMessageBox::Yes)->click(); }, mrYes},
            {"Esc", [](QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Escape); }, mrNo},
            {"N", [](QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_N); }, mrNo},
            {"the No button", [](QMessageBox *Box) { Box->button(QMessageBox::No)->click(); }, mrNo},
            {"close request", [](QMessageBox *Box) { Box->close(); }, mrCancel},
        };
        for (const auto &Case : Cases) {
            // Each case opens a new box. ActiveBox waits for it to become active before the keys
            // are sent, as Y and N are accelerators.
            const TModalResult Answer = AnswerModal([] { return ConfirmationBox(u"Вы действительно хотите выйти?"_s); },
                                                    [&](QWidget *) { Case.Answer(ActiveBox()); });
            QVERIFY2(Answer == Case.Expected, Case.Way);
        }
    }

    void TheConfirmationBoxLooksAsTheOriginalPlatformsDid()
    {
        // The values are copied out and compared after the box has closed: a failed check inside
        // the lambda would leave only the lambda, skip the click on No and keep the box open.
        QString Title, Text, Described, YesText, NoText;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        // These start as the opposite of what is expected, so none of the checks passes unless the
        // answer has run.
        bool YesIsDefault = false, NoIsEscape = false, AnyButtonIcon = true;
        qsizetype Buttons = 0;
        AnswerModal([] { return ConfirmationBox(u"Начать?"_s); }, [&](QWidget *) {
            QMessageBox *Box = ActiveBox();
            Title = Box->windowTitle();
            Text = Box->text();
            Described = QAccessible::queryAccessibleInterface(Box)->text(QAccessible::Description);
            Icon = Box->icon();
            YesText = Box->button(QMessageBox::Yes)->text();
            NoText = Box->button(QMessageBox::No)->text();
            YesIsDefault = Box->defaultButton() == Box->button(QMessageBox::Yes);
            NoIsEscape = Box->escapeButton() == Box->button(QMessageBox::No);
            // Cleared just before the loop, which sets it again if even one button has an icon.
            AnyButtonIcon = false;
            for (QAbstractButton *Button : Box->buttons())
                AnyButtonIcon |= !Button->icon().isNull();
            Buttons = Box->buttons().size();
            Box->button(QMessageBox::No)->click();
        });
        QCOMPARE(Title, u"Confirm"_s);
        QCOMPARE(Text, u"Начать?"_s);
        // Orca 49 with Qt 6.11 reads an opening box by its title and description alone.
        QCOMPARE(Described, u"Начать?"_s);
        QCOMPARE(Icon, QMessageBox::Question);
        QCOMPARE(Buttons, 2);
        // The ampersand marks the accelerator, here Y, which the answering test presses with and
        // without Alt.
        QCOMPARE(YesText, u"&Yes"_s);
        QCOMPARE(NoText, u"&No"_s);
        QVERIFY(YesIsDefault);
        QVERIFY(NoIsEscape);
        QVERIFY(!AnyButtonIcon);
    }

    void TheInformationBoxHasTheApplicationTitleAndOneOk()
    {
        const struct {
            const char *Name;
            std::function<void(QMessageBox *)> Answer;
        } Ways[] = {
            {"Enter", [](QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Return); }},
            {"Esc", [](QMessageBox *Box) { QTest::keyClick(Box, Qt::Key_Escape); }},
            {"close request", [](QMessageBox *Box) { Box->close(); }},
        };
        for (const auto &Way : Ways) {
            QString Title, Described, ButtonText;
            // Starts as an icon the box must not have, because the expected NoIcon would pass even
            // if nothing had been read.
            QMessageBox::Icon Icon = QMessageBox::Question;
            qsizetype Buttons = 0;
            bool AnyButtonIcon = true;
            AnswerModal([] { InformationBox(u"Поздравляем! Вы очень умны."_s); }, [&](QWidget *) {
                    QMessageBox *Box = ActiveBox();
                    Title = Box->windowTitle();
                    Described = QAccessible::queryAccessibleInterface(Box)->text(QAccessible::Description);
                    Icon = Box->icon();
                    Buttons = Box->buttons().size();
                    ButtonText = Box->buttons().front()->text();
                    AnyButtonIcon = !Box->buttons().front()->icon().isNull();
                    // Answering comes last, after everything has been read from the open box.
                    Way.Answer(Box);
                });
            // QCOMPARE takes no message of its own, so this line tells which way a failure below
            // belongs to.
            qInfo() << "answered by" << Way.Name;
            // No application name is set here, so Qt falls back to the name of the executable.
            QCOMPARE(Title, u"test_forms"_s);
            QCOMPARE(Described, u"Поздравляем! Вы очень умны."_s);
            QCOMPARE(Icon, QMessageBox::NoIcon);
            QCOMPARE(Buttons, 1);
            QCOMPARE(ButtonText, u"OK"_s);
            QVERIFY(!AnyButtonIcon);
        }
    }
};

// Supplies main(), which creates the application and runs the test slots in the order they are
// declared.
QTEST_MAIN(TFormsTest)
#include "test_forms.moc"
