// The Rules window: the game explained in twelve lines with pictures set into them.
#pragma once

#include "Controls.h"
#include "GraphicControls.h"
#include "TBitBtn.h"
#include "TForm.h"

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
