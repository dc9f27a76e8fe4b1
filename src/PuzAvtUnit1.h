// The About window: the program's name, version and makers beside the four token pictures.
#pragma once

#include "Controls.h"
#include "GraphicControls.h"
#include "TBitBtn.h"
#include "TForm.h"

class TAboutForm : public TForm {
    Q_OBJECT
public:
    TAboutForm();

    // In declaration order, which is also the order they are drawn in.
    TImage *Image1, *Image2, *Image3, *Image4;
    TBevel *Bevel1;
    TStaticText *StaticText1, *StaticText2, *StaticText3, *StaticText4, *StaticText5;
    TBevel *Bevel2;
    TBitBtn *BitBtn1;
};
