// What the toolkit's message boxes rely on in Qt's box, each part checked of Qt's box itself so
// that an update that changes it is noticed, and the boxes' button row on every desktop's layout.
// Pinned: Qt's own style (the grab environment's), under styles of the test's own that lay the
// buttons out as each desktop does. The buttons' order, the row's centring and the message's label
// hold in any font, so the font is the machine's.
#include "Fixtures.h"
#include "MessageBoxes.h"
#include "Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Two of the game's messages: each makes the box wider than its buttons, so a row that is not
// centred shows.
const QString Question = u"Вы действительно хотите начать новую игру?"_s;
const QString Congratulation = u"Поздравляем! Вы очень умны."_s;

// Dialog buttons laid out as a desktop's platform theme lays them out.
class TDesktopStyle : public QProxyStyle {
public:
    TDesktopStyle(QDialogButtonBox::ButtonLayout Order, bool CentreRow) : Layout(Order), Centred(CentreRow) {}
    int styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                  QStyleHintReturn *Return) const override
    {
        if (Hint == SH_DialogButtonLayout)
            return Layout;
        if (Hint == SH_MessageBox_CenterButtons)
            return Centred;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }

private:
    QDialogButtonBox::ButtonLayout Layout;
    bool Centred;
};

// The buttons' texts from left to right, and whether they stand as far from either side of the box.
struct TRowSeen {
    QStringList Texts;
    bool Centred = false;
};

TRowSeen RowSeen(const QMessageBox &Box)
{
    QList<QAbstractButton *> Buttons = Box.buttons();
    const auto Left = [&Box](const QAbstractButton *Button) { return Button->mapTo(&Box, QPoint(0, 0)).x(); };
    std::sort(Buttons.begin(), Buttons.end(),
              [&](const QAbstractButton *A, const QAbstractButton *B) { return Left(A) < Left(B); });
    TRowSeen Seen;
    for (const QAbstractButton *Button : Buttons)
        Seen.Texts << Button->text();
    const int LeftGap = Left(Buttons.front());
    const int RightGap = Box.width() - Left(Buttons.back()) - Buttons.back()->width();
    Seen.Centred = std::abs(LeftGap - RightGap) <= 1;
    return Seen;
}

} // namespace

class TMessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void QtsBoxHoldsItsButtonsInOneRowAndItsMessageInALabel_data()
    {
        QTest::addColumn<QMessageBox::Icon>("Icon");
        QTest::addColumn<QMessageBox::StandardButtons>("Buttons");
        QTest::newRow("confirmation") << QMessageBox::Question << (QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("information") << QMessageBox::NoIcon << QMessageBox::StandardButtons(QMessageBox::Ok);
    }

    void QtsBoxHoldsItsButtonsInOneRowAndItsMessageInALabel()
    {
        QFETCH(QMessageBox::Icon, Icon);
        QFETCH(QMessageBox::StandardButtons, Buttons);
        QMessageBox Box(Icon, u"Confirm"_s, Question, Buttons);
        Box.setAttribute(Qt::WA_DontShowOnScreen);
        Box.show();
        QCOMPARE(Box.findChildren<QDialogButtonBox *>().size(), 1);
        const QDialogButtonBox *Row = ButtonRow(Box);
        QVERIFY(Row);
        for (const QAbstractButton *Button : Box.buttons())
            QCOMPARE(Button->parentWidget(), Row);
        const QLabel *Label = MessageLabel(Box);
        QVERIFY(Label);
        QCOMPARE(Label->text(), Box.text());
        QVERIFY(Label->isVisible());
    }

    // The toolkit sets its own style on a box and on the box's button row. Should a row of this
    // table fail, a style set on the box alone now orders the buttons (the row's style is then
    // needless) or no longer centres them, or the row no longer takes its order from its own style.
    void TheBoxCentresItsRowButOnlyTheRowsOwnStyleOrdersIt_data()
    {
        QTest::addColumn<bool>("OnTheBox");
        QTest::addColumn<bool>("OnTheRow");
        QTest::addColumn<QStringList>("Texts");
        QTest::addColumn<bool>("Centred");
        const QStringList NoFirst{u"&No"_s, u"&Yes"_s}, YesFirst{u"&Yes"_s, u"&No"_s};
        QTest::newRow("the desktop's alone") << false << false << NoFirst << false;
        QTest::newRow("on the box") << true << false << NoFirst << true;
        QTest::newRow("on the row") << false << true << YesFirst << false;
        QTest::newRow("on both") << true << true << YesFirst << true;
    }

    void TheBoxCentresItsRowButOnlyTheRowsOwnStyleOrdersIt()
    {
        QFETCH(bool, OnTheBox);
        QFETCH(bool, OnTheRow);
        QFETCH(QStringList, Texts);
        QFETCH(bool, Centred);
        QApplication::setStyle(new TDesktopStyle(QDialogButtonBox::GnomeLayout, false));
        TDesktopStyle Ours(QDialogButtonBox::WinLayout, true);
        QMessageBox Box(QMessageBox::Question, u"Confirm"_s, Question, QMessageBox::Yes | QMessageBox::No);
        if (OnTheBox)
            Box.setStyle(&Ours);
        if (OnTheRow)
            ButtonRow(Box)->setStyle(&Ours);
        Box.setAttribute(Qt::WA_DontShowOnScreen);
        Box.show();
        const TRowSeen Seen = RowSeen(Box);
        QCOMPARE(Seen.Texts, Texts);
        QCOMPARE(Seen.Centred, Centred);
    }

    // GNOME's theme puts "&No" first, and every theme here right-aligns the row.
    void TheBoxesPutTheAffirmativeButtonFirstAndCentreTheRowOnEveryDesktop_data()
    {
        QTest::addColumn<QDialogButtonBox::ButtonLayout>("Desktop");
        QTest::newRow("GNOME") << QDialogButtonBox::GnomeLayout;
        QTest::newRow("KDE") << QDialogButtonBox::KdeLayout;
        QTest::newRow("Windows") << QDialogButtonBox::WinLayout;
        QTest::newRow("macOS") << QDialogButtonBox::MacLayout;
    }

    void TheBoxesPutTheAffirmativeButtonFirstAndCentreTheRowOnEveryDesktop()
    {
        QFETCH(QDialogButtonBox::ButtonLayout, Desktop);
        QApplication::setStyle(new TDesktopStyle(Desktop, false));
        TRowSeen Confirmation, Information;
        AnswerModal([] { return ConfirmationBox(Question); }, [&](QWidget *Box) {
            Confirmation = RowSeen(*qobject_cast<QMessageBox *>(Box));
            Box->close();
        });
        AnswerModal([] { InformationBox(Congratulation); }, [&](QWidget *Box) {
            Information = RowSeen(*qobject_cast<QMessageBox *>(Box));
            Box->close();
        });
        QCOMPARE(Confirmation.Texts, QStringList({u"&Yes"_s, u"&No"_s}));
        QVERIFY(Confirmation.Centred);
        QCOMPARE(Information.Texts, QStringList{u"OK"_s});
        QVERIFY(Information.Centred);
    }

    // Where the style asks for icons on dialog buttons, Qt's box puts them on its standard
    // buttons; the toolkit's boxes take them off (test_forms). Should this fail, Qt's box no
    // longer shows them and the removal is needless.
    void QtsBoxPutsTheIconsAStyleAsksForOnItsButtons()
    {
        QApplication::setStyle(new TIconsOnDialogButtons);
        const QMessageBox Plain(QMessageBox::Question, u"Confirm"_s, Question, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(Plain.buttons().size(), 2);
        for (const QAbstractButton *Button : Plain.buttons())
            QVERIFY(!Button->icon().isNull());
    }
};

QTEST_MAIN(TMessageBoxesTest)
#include "test_message_boxes.moc"
