// The Rules window: the game explained in twelve lines with pictures set into them.
#pragma once

#include "Controls.h"
#include "GraphicControls.h"
#include "TBitBtn.h"
#include "TForm.h"

#include <array>

class TRuleForm : public TForm {
    Q_OBJECT
public:
    TRuleForm();

    // In declaration order, which is also the order they are drawn in.
    TStaticText *StaticText1;
    TImage *Image1;
    TStaticText *StaticText2, *StaticText3;
    TImage *Image2;
    TStaticText *StaticText4, *StaticText5, *StaticText6, *StaticText7, *StaticText8;
    TImage *Image3;
    TStaticText *StaticText9, *StaticText10, *StaticText11, *StaticText12;
    TImage *Image4;
    TStaticText *StaticText13, *StaticText14;
    TImage *Image5, *Image6, *Image7, *Image8;
    TStaticText *StaticText15, *StaticText16, *StaticText17;
    TBevel *Bevel1;
    TBitBtn *BitBtn1;
};

// One part of the explanation: a text placed at its left and top, or a picture stretched to fill
// its bounds. A text is as wide as it renders; the width here is the room it was laid out for.
// The parts of one line end level: they share their bottom edge.
struct TRulePart {
    TStaticText *TRuleForm::*Text; // or, for a picture,
    TImage *TRuleForm::*Image;
    const char *Name;
    QRect Bounds;
    const char16_t *Words;         // a text's own, or what a screen reader calls the picture
    QImage (*Picture)();
};

// In declaration order, which is also the order they are drawn in.
extern const std::array<TRulePart, 25> RuleParts;

// The left edge of the part that follows Part on its line, or 0 where Part ends its line.
int NextOnLine(const TRulePart &Part);
