// The two message boxes the game uses, the confirmation and the information box: their buttons
// laid out and the box placed as the original platform does, on every desktop.
#include "MessageBoxes.h"

#include "ApplicationTitle.h"
#include "FocusReturn.h"
#include "ScreenCentring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>

#include <algorithm>

namespace {

// The boxes' button row as the original platform laid it out on every desktop: the affirmative
// button first and the row centred, where GNOME's and KDE's platform themes would put "&No" first
// or right-align the row. Every other hint is the application style's.
class TBoxStyle : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                  QStyleHintReturn *Return) const override
    {
        if (Hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        if (Hint == SH_MessageBox_CenterButtons)
            return 1;
        return QApplication::style()->styleHint(Hint, Option, Widget, Return);
    }
};

// A box centred on the screen by its outer frame, as the game's windows are, rather than over the
// active window with a guessed frame. QMessageBox reports a close request as its escape button; the
// confirmation tells it apart.
class TMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool CloseRequested = false;

    void Run()
    {
        const TFocusReturn FocusReturn;
        // Orca 49 with Qt 6.11 reads an opening box by its title and description and no longer
        // finds the message among the box's labels; Orca 43 and 48 read the message either way.
        setAccessibleDescription(text());
        // One style for every box, freed with the application after the last widget.
        static QPointer<TBoxStyle> Style;
        if (!Style) {
            Style = new TBoxStyle;
            Style->setParent(qApp);
        }
        // Qt's box passes the centring on to its button row when its own style changes, but a
        // widget's style reaches no child, and the row takes the buttons' order from its own style
        // (checked on Qt 6.4, 6.8 and 6.11 by test_message_boxes).
        setStyle(Style);
        if (QDialogButtonBox *Row = ButtonRow(*this))
            Row->setStyle(Style);
        ensurePolished();
        int Width = 0;
        for (QAbstractButton *Shown : buttons()) {
            // Some platform themes (GTK on X11) put icons on dialog buttons and others do not; the
            // boxes look alike everywhere without them. Qt's box puts them there wherever the style
            // asks (measured on Qt 6.4, checked on 6.8 and 6.11; test_message_boxes fails should a
            // Qt release stop; test_forms shows the boxes under such a style).
            Shown->setIcon({});
            Width = std::max(Width, Shown->sizeHint().width());
        }
        for (QAbstractButton *Shown : buttons())
            Shown->setMinimumWidth(Width);
        exec();
    }

protected:
    void showEvent(QShowEvent *Event) override
    {
        // The box takes its size here, and Qt places it over the active window; both before the
        // window system shows it.
        QMessageBox::showEvent(Event);
        Centring.Showing(*this);
    }

    void moveEvent(QMoveEvent *Event) override
    {
        QMessageBox::moveEvent(Event);
        Centring.Moved(*this);
    }

    void closeEvent(QCloseEvent *Event) override
    {
        CloseRequested = true;
        QMessageBox::closeEvent(Event);
    }

private:
    TScreenCentring Centring;
};

} // namespace

TModalResult ConfirmationBox(const QString &Message)
{
    TMessageBox Box(QMessageBox::Question, QStringLiteral("Confirm"), Message,
                            QMessageBox::Yes | QMessageBox::No);
    QAbstractButton *Yes = Box.button(QMessageBox::Yes);
    QAbstractButton *No = Box.button(QMessageBox::No);
    Yes->setText(QStringLiteral("&Yes"));
    No->setText(QStringLiteral("&No"));
    Box.setDefaultButton(QMessageBox::Yes);
    Box.setEscapeButton(No);
    Box.Run();
    if (Box.CloseRequested)
        return mrCancel;
    return Box.clickedButton() == Yes ? mrYes : mrNo;
}

void InformationBox(const QString &Message)
{
    TMessageBox Box(QMessageBox::NoIcon, ApplicationTitle(), Message, QMessageBox::Ok);
    Box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    Box.setDefaultButton(QMessageBox::Ok);
    Box.setEscapeButton(QMessageBox::Ok);
    Box.Run();
}

// Qt's box keeps its buttons in a QDialogButtonBox made for them, its only one, and shows its
// message in a QLabel it names "qt_msgbox_label"; it gives neither an accessor. Checked on Qt 6.4,
// 6.8 and 6.11 by test_message_boxes, which fails should a Qt update change either.
QDialogButtonBox *ButtonRow(const QMessageBox &Box)
{
    return Box.findChild<QDialogButtonBox *>();
}

QLabel *MessageLabel(const QMessageBox &Box)
{
    return Box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}
