// The simple windowed controls: read-only edit box and static text.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

// A single-line edit box the player can focus and select in but not change; sunken border. While it
// has the focus a caret blinks at the cursor position, which the arrow keys move.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(QWidget *Parent, QRect Bounds, const QString &Text);
protected:
    void paintEvent(QPaintEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
private:
    // Qt draws no caret in a read-only edit box, so the box blinks and draws its own, placed from
    // Qt's cursor rectangle as Qt places an editable box's caret. (Measured on Qt 6.4, checked on
    // 6.8 and 6.11; test_controls fails should a Qt release draw a read-only caret or place its
    // caret elsewhere.)
    QRect CaretRect() const;
    void ShowCaret(bool Shown);
    void RestartCaret();
    QTimer CaretBlink;
    bool CaretShown = false;
};

// A single-line text placed at its left and top, as wide as the text renders in its font, never
// wrapped. It draws no background: what its window paints beneath it shows between the letters.
class TStaticText : public QLabel {
    Q_OBJECT
public:
    // Bounds as wide as Caption in Font: the caller measures, which may spare loading the font.
    TStaticText(QWidget *Parent, QRect Bounds, const QString &Caption, const QFont &Font);
protected:
    void paintEvent(QPaintEvent *Event) override;
    void changeEvent(QEvent *Event) override;
};
