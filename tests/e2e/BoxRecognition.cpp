// Recognising the program's message boxes in a grab: the box laid out here as the program lays it
// out, drawn off the screen, and compared with the grab.
#include "BoxRecognition.h"

#include "ReferenceControls.h"

#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// A box as the program lays it out, without appearing on the screen under test: no icons on the
// buttons, the row centred, every button as wide as the widest. Its text's pixels and its size
// tell whether the grab of a window's client area shows it; then Drawing holds how it is drawn.
bool ShowsReference(QMessageBox &Reference, const QImage &Box, QImage &Drawing)
{
    int Width = 0;
    for (QAbstractButton *Button : Reference.buttons()) {
        Button->setIcon({});
        Width = std::max(Width, Button->sizeHint().width());
    }
    for (QAbstractButton *Button : Reference.buttons())
        Button->setMinimumWidth(Width);
    ButtonRow(Reference)->setCenterButtons(true);
    Reference.setAttribute(Qt::WA_DontShowOnScreen);
    Reference.show();
    Drawing = Drawn(Reference);
    const QLabel *Label = MessageLabel(Reference);
    const QRect TextArea = Label ? Label->geometry() : QRect();
    Reference.hide();
    return Box.size() == Drawing.size() && !TextArea.isEmpty() && Box.copy(TextArea) == Drawing.copy(TextArea);
}

QRect PlaceIn(const QWidget &Box, const QWidget *Control) { return {Control->mapTo(&Box, QPoint(0, 0)), Control->size()}; }

} // namespace

std::optional<QRect> InformationBoxOkButton(const QImage &Box, const QString &Text)
{
    QMessageBox Reference(QMessageBox::NoIcon, QString(), Text, QMessageBox::Ok);
    QAbstractButton *Ok = Reference.button(QMessageBox::Ok);
    Ok->setText(QStringLiteral("OK"));
    QImage Drawing;
    if (!ShowsReference(Reference, Box, Drawing))
        return std::nullopt;
    return PlaceIn(Reference, Ok);
}

std::optional<TConfirmationButtons> ConfirmationBoxButtons(const QImage &Box, const QString &Text)
{
    QMessageBox Reference(QMessageBox::Question, QString(), Text, QMessageBox::NoButton);
    // Added in the order the player reads them, with no role a desktop's button order could move.
    QPushButton *Yes = Reference.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
    QPushButton *No = Reference.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
    QImage Drawing;
    if (!ShowsReference(Reference, Box, Drawing))
        return std::nullopt;
    const TConfirmationButtons Buttons{PlaceIn(Reference, Yes), PlaceIn(Reference, No)};
    // The default button and the focus draw their own frames; inside those, each button shows its
    // own text, or the box has another button there. A desktop's own style (Breeze, under the
    // Plasma platform theme) fills the focused default button instead, which the reference, never
    // focused, does not show: there only No is compared, which still tells the order. Qt's own
    // style is the test's pinned look, where both are.
    const bool QtsOwnStyle = QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) == 0;
    for (const QRect &Button : QtsOwnStyle ? QList{Buttons.Yes, Buttons.No} : QList{Buttons.No}) {
        const QRect Inside = Button.adjusted(4, 4, -4, -4);
        if (Box.copy(Inside) != Drawing.copy(Inside))
            return std::nullopt;
    }
    return Buttons;
}
