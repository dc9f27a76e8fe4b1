// A top-level window: fixed or sizeable border, chosen caption buttons, centred when first shown,
// and modal showing with a modal result.
#pragma once

#include <QWidget>

class QEventLoop;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum class TBorderStyle { Single, Sizeable };

// The caption buttons a window offers. Close comes with the system menu.
struct TBorderIcons {
    bool SystemMenu = false;
    bool Minimize = false;
};

class TBitBtn;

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
    void SetDefaultButton(TBitBtn *Button) { DefaultButton = Button; }

    // The first showing centres the window on the screen; later ones keep its place and size.
    void setVisible(bool Visible) override;

protected:
    void moveEvent(QMoveEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    // Puts the window's outer frame, taken to be Frame, in the middle of the screen.
    void Centre(QMargins Frame);

    TModalResult Result = mrNone;
    TBitBtn *DefaultButton = nullptr;
    bool ShownBefore = false;
    bool FrameKnown = false; // false until the window system has told the first centring's frame
    QMargins CentredWith;
    QEventLoop *ModalLoop = nullptr; // while ShowModal runs
};
