// An edit box made in its own font from its first text layout on.
#include "NewEdit.h"

#include <QGuiApplication>

TEdit *NewEdit(QWidget *Parent, QRect Bounds, const QString &Text, const QFont &Font)
{
    // A new QLineEdit lays out its text once in the application's font before its own font applies,
    // and a font set for the class alone (QApplication::setFont(Font, "QLineEdit")) does not reach
    // that layout: so Font stands in as the application's font while the box is made. Otherwise a
    // system font that nothing may draw is loaded for that layout alone. Checked on Qt 6.4, 6.8
    // and 6.11 by test_edit_font, which fails should a Qt update stop or start loading the
    // application's font for a new QLineEdit. The cost, which no test checks: Qt takes the
    // restored font as the program's choice, so what draws in it (message boxes) no longer follows
    // a change of the desktop's font made while the program runs.
    const QFont ApplicationFont = QGuiApplication::font();
    QGuiApplication::setFont(Font);
    TEdit *Edit = new TEdit(Parent, Bounds, Text);
    QGuiApplication::setFont(ApplicationFont);
    Edit->setFont(Font);
    return Edit;
}
