// The game window: board, token buttons, displays and commands.
#pragma once

#include <QWidget>

class TGameForm : public QWidget {
    Q_OBJECT
public:
    explicit TGameForm(QWidget *parent = nullptr);
};
