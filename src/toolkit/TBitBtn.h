// A push button with a picture (glyph) and an optional caption, drawn as a classic 3-D button.
#pragma once

#include "ModalResult.h"

#include <QAbstractButton>
#include <QImage>
#include <QPalette>

class QPainter;

class TForm;

class TBitBtn : public QAbstractButton {
    Q_OBJECT
public:
    // Glyph holds NumGlyphs frames side by side; the first is shown. The colour of a frame's
    // bottom-left pixel is transparent. An '&' in Caption marks the accelerator letter.
    TBitBtn(QWidget *Parent, QRect Bounds, const QImage &Glyph, int NumGlyphs = 1, const QString &Caption = {});

    // A click sets this result on the button's window (the OK kind of button uses mrOk).
    void SetModalResult(TModalResult Value) { ClickResult = Value; }

    int Left() const { return geometry().left(); }
    int Top() const { return geometry().top(); }
    int Width() const { return geometry().width(); }
    int Height() const { return geometry().height(); }
    // Each takes effect on screen before it returns, dispatches no event and keeps the stacking order.
    void SetLeft(int Value);
    void SetTop(int Value);
    void SetWidth(int Value);
    void SetHeight(int Value);
    // Redraws the whole button before returning.
    void Repaint();

    QSize sizeHint() const override;
    // Where the glyph is drawn in the button as it is now, pressed or not; a glyph larger than the
    // button reaches past its edges.
    QRect GlyphBounds() const;

protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void SetBounds(QRect Bounds);
    // The glyph and the caption side by side, without the button's edges.
    QSize ContentSize() const;

    void Draw(QPainter &Painter) const;

    QImage Face; // the first frame, key colour made transparent; set once
    // What the button showed when it last drew itself, and that drawing. The kept drawing is right
    // only while every input of Draw is held in TLook or raises a change event when it changes (the
    // palette, the font and the enabled state do, and changeEvent drops the drawing): a new input of
    // Draw must join TLook or come with such an event, or the button shows a stale face. The colour
    // group is held because the window's activation reaches its controls as no change event.
    struct TLook {
        QSize Size;
        bool Focused = false;
        bool Down = false;
        QString Caption;
        QPalette::ColorGroup Colours = QPalette::Active;
        bool operator==(const TLook &) const = default;
    };
    TLook DrawnLook;
    QImage Drawn;
    TModalResult ClickResult = mrNone;
};

// A caption as a button shows it: the text without its accelerator marks ("&&" stands for an
// ampersand), and where in that text the accelerator letter is, the one after the first single '&'
// (-1 for none).
struct TShownCaption {
    QString Text;
    qsizetype Accelerator = -1;
};
TShownCaption ShownCaption(const QString &Caption);

// A button of the OK kind on Window: Glyph, of two frames as the kind's glyph has (up and disabled),
// left of Caption; a click answers mrOk, and it is the window's default button. It is no cancel
// button, so Esc leaves the window open. The glyph is the caller's: the toolkit draws no picture
// of the game's.
TBitBtn *NewOkBitBtn(TForm *Window, QRect Bounds, const QImage &Glyph, const QString &Caption = QStringLiteral("OK"));
