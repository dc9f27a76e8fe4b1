// The game window: the board, the token buttons, the clock and move displays, the commands, and
// the animation that shows each move.
#pragma once

#include "Board.h"
#include "Controls.h"
#include "GraphicControls.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TTimer.h"

#include <array>

class TAboutForm;
class TRuleForm;

// A square, a token button and one square of travel, in pixels.
constexpr int Pitch = 64;
// Where square (Col, Row) lies in the game window; a token button at rest covers it exactly.
QRect SquareBounds(int Col, int Row);

// The drawing area of the game window.
constexpr QSize GameClientSize{423, 327};

class TGameForm : public TForm, public TBoardView {
    Q_OBJECT
public:
    // The Rules and About windows are the ones the Rules and Authors commands open; they outlive
    // the game window.
    TGameForm(TRuleForm &Rules, TAboutForm &About);

    // The game of this window, and the counter and clock of the current game.
    TGame Game;
    int MoveCount = 0;
    double StartTime = 0;

    TBevel *Bevel1, *Bevel2;
    std::array<TShape *, BoardSize * BoardSize> Shapes; // Shapes[SquareIndex(Col, Row)] covers square (Col, Row)
    TImage *Image1, *Image2, *Image3, *Image4, *Image5;
    TLabel *Label1, *Label2;
    TBitBtn *LeftBitBtn, *UpBitBtn, *DownBitBtn, *RightBitBtn;
    TBitBtn *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;
    TEdit *TimeEdit, *TurnEdit;
    TBitBtn *ABitBtn, *BBitBtn, *CBitBtn, *DBitBtn;
    TTimer *Timer1;

    void FormCreate();
    void FormActivate();
    void ABitBtnClick();
    void BBitBtnClick();
    void CBitBtnClick();
    void DBitBtnClick();
    void LeftBitBtnClick();
    void RightBitBtnClick();
    void UpBitBtnClick();
    void DownBitBtnClick();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void Timer1Timer();

    // The board's side of the move engine.
    void SlideStep(std::uint8_t Id, TDirection Direction) override;
    void ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow) override;
    void Victory() override;
    // Brings every token button back to its home square; reads Tokens, so it runs before ResetBoard.
    void ResetButtons();
    // The button of token Id (1 to 4), or none.
    TBitBtn *TokenButton(std::uint8_t Id) const;

protected:
    bool event(QEvent *Event) override;

private:
    TRuleForm &RuleForm;
    TAboutForm &AboutForm;

private:
    void CreateControls();
    void Press(TDirection Direction);
    void ShowCount();
    // What a screen reader is told: each token's square and the chosen token, and what a press did.
    void Choose(std::uint8_t Id);
    void TellBoard();
    void TellOutcome(const QString &Text);

    bool Activated = false;
};

// Everything that takes input, in creation order: each lies over the ones before it, so the token
// buttons come last, D on top.
struct TWindowedControl {
    TBitBtn *TGameForm::*Button; // or, for a display,
    TEdit *TGameForm::*Edit;
    const char *Name;
    QRect Bounds;
    int TabOrder;
    QImage (*Glyph)();
    int Frames;
    const char16_t *Text;
    void (TGameForm::*OnClick)();
    const char16_t *Spoken; // the name a screen reader says; a token's follows its square (TellBoard)
};
extern const std::array<TWindowedControl, 15> WindowedControls;

// The two sunken boxes the window draws first, beneath everything else.
struct TBevelBox {
    TBevel *TGameForm::*Field;
    const char *Name;
    QRect Bounds;
};
extern const std::array<TBevelBox, 2> BevelBoxes;

// The captions above the two displays, drawn by the window in DisplayLabelFont.
struct TDisplayLabel {
    TLabel *TGameForm::*Field;
    const char *Name;
    QRect Bounds;
    const char16_t *Caption;
};
extern const std::array<TDisplayLabel, 2> DisplayLabels;
QFont DisplayLabelFont();

// A display of the right-hand column: lime figures on black in the large bold font.
TEdit *NewDisplay(QWidget *Parent, QRect Bounds, const QString &Text);
