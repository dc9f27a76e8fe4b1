// An edit box made in its own font from its first text layout on.
#pragma once

#include "Controls.h"

#include <QFont>

// A new TEdit in Font. Made so, it never lays out text in the application's font, which is then not
// loaded for it alone.
TEdit *NewEdit(QWidget *Parent, QRect Bounds, const QString &Text, const QFont &Font);
