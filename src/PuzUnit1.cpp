// The game window: board, token buttons, displays and commands.
#include "PuzUnit1.h"

TGameForm::TGameForm(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Пятиполь"));
    setFixedSize(423, 327);
}
