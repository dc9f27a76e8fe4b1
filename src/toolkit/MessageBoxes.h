// The platform's two message boxes the game uses: the confirmation and the information box.
#pragma once

#include "ModalResult.h"

#include <QString>

// The confirmation box: "Confirm", a question icon, "&Yes" (default) and "&No" (cancel).
// Returns mrYes, mrNo, or mrCancel when closed by its title bar.
TModalResult ConfirmationBox(const QString &Message);
// The information box: the application title, no icon, one "OK".
void InformationBox(const QString &Message);
