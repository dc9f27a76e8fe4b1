// The two message boxes the game uses, the confirmation and the information box: their buttons
// laid out and the box placed as the original platform does, on every desktop.
#pragma once

#include "ModalResult.h"

#include <QString>

class QDialogButtonBox;
class QLabel;
class QMessageBox;

// The confirmation box: "Confirm", a question icon, "&Yes" (default) and "&No" (cancel).
// Returns mrYes, mrNo, or mrCancel when closed by its title bar.
TModalResult ConfirmationBox(const QString &Message);
// The information box: the application title, no icon, one "OK".
void InformationBox(const QString &Message);

// Parts of Qt's message box that it offers no accessor for: the row that holds and orders its
// buttons, and the label that shows its message. Null should a Qt update make the box otherwise.
QDialogButtonBox *ButtonRow(const QMessageBox &Box);
QLabel *MessageLabel(const QMessageBox &Box);
