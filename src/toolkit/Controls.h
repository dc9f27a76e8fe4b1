// The simple windowed controls, read-only edit box and static text, and the timer.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QObject>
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
    // Qt draws no caret in a read-only edit box, so the box blinks and draws its own.
    QRect CaretRect() const;
    void ShowCaret(bool Shown);
    void RestartCaret();
    QTimer CaretBlink;
    bool CaretShown = false;
};

// A single-line text placed at its left and top, as wide as the text renders, never wrapped. It
// draws no background: what its window paints beneath it shows between the letters.
class TStaticText : public QLabel {
    Q_OBJECT
public:
    TStaticText(QWidget *Parent, QPoint TopLeft, int Height, const QString &Caption);
protected:
    void paintEvent(QPaintEvent *Event) override;
    void changeEvent(QEvent *Event) override;
};

// A timer that asks for an interval but ticks at the toolkit's resolution, like the original
// platform's. A handler that knows when it next has work asks for that one tick instead.
class TTimer : public QObject {
    Q_OBJECT
public:
    TTimer(QObject *Parent, int Interval, bool Enabled = true);
    void SetEnabled(bool Enabled);
    // The next tick comes Milliseconds from now, to the millisecond, and starts the timer if it was
    // stopped; the tick after it comes at the interval again unless it is asked for the same way.
    // A tick that falls due while a handler holds the event loop comes as soon as the loop runs.
    void SetNextTick(int Milliseconds);
    // How long after it was asked for the next tick is due, in milliseconds.
    int NextTickInterval() const { return Ticker.interval(); }
signals:
    void Timer();
private:
    int TickInterval; // the interval asked for, rounded to the resolution
    QTimer Ticker;
};
