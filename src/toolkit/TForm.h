// A top-level window: fixed or sizeable border, chosen caption buttons, centred when first shown,
// modal showing with a modal result, and a surface on which it paints its graphic controls.
#pragma once

#include "ModalResult.h"
#include "ScreenCentring.h"

#include <QWidget>

class QAbstractButton;
class QEventLoop;
class QPainter;

enum class TBorderStyle { Single, Sizeable };

// The caption buttons a window offers. Close comes with the system menu.
struct TBorderIcons {
    bool SystemMenu = false;
    bool Minimize = false;
};

class TForm : public QWidget {
    Q_OBJECT
public:
    // ClientSize is the drawing area; the window manager adds its frame around it.
    TForm(const QString &Caption, QSize ClientSize, TBorderStyle Style, TBorderIcons Icons);

    // Shows the window modally: every other window takes no input, timers keep running, and the
    // call returns the modal result once a button or a close request has set one. The focus goes back
    // to the control that had it before.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return Result; }
    void SetModalResult(TModalResult Value);

    // Redraws the whole client area before returning.
    void Repaint();

    // The button that Enter presses when the focus is not on another button.
    void SetDefaultButton(QAbstractButton *Button) { DefaultButton = Button; }

    // The first showing centres the window; later ones keep its place and size.
    void setVisible(bool Visible) override;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void moveEvent(QMoveEvent *Event) override;
    bool nativeEvent(const QByteArray &EventType, void *Message, qintptr *Reply) override;
    void closeEvent(QCloseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    TModalResult Result = mrNone;
    QAbstractButton *DefaultButton = nullptr;
    TScreenCentring Centring;
    QEventLoop *ModalLoop = nullptr; // while ShowModal runs
};

// A control without a window of its own, which its form paints on its surface beneath every
// windowed control, in the order the controls were made (GraphicControls.h has the kinds).
class TGraphicControl : public QObject {
    Q_OBJECT
public:
    QRect BoundsRect() const { return Placed; }
    // Redraws the control's rectangle of the form, and whatever lies over it there, before returning.
    void Repaint();
    // Draws the control at its place, in the form's coordinates, on what lies beneath it. Area is
    // the part of the form being repainted, which meets the control: what lies outside it may be
    // left out.
    virtual void Paint(QPainter &Canvas, QRect Area) const = 0;

    // What assistive technology calls the control; empty leaves it to the kind.
    QString AccessibleName() const { return Spoken; }
    void SetAccessibleName(const QString &Name) { Spoken = Name; }

protected:
    TGraphicControl(TForm *Form, QRect Bounds);
    TForm &Form() const;

private:
    QRect Placed; // in the form's client area
    QString Spoken;
};
