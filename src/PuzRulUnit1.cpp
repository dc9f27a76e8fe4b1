// The Rules window: the game explained in twelve lines with pictures set into them.
#include "PuzRulUnit1.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "InfoControls.h"
#include "Pictures.h"

using namespace Qt::StringLiterals;

TRuleForm::TRuleForm() : TForm(u"Правила"_s, {583, 355}, TBorderStyle::Sizeable, {.Minimize = true})
{
    setFont(SansSerifFont(11, false));

    // A picture's bottom edge is level with the bottom of the texts on its line: it starts 8 px
    // higher and is 25 px high to their 17. Texts that follow a picture begin with the punctuation
    // that closes it, so each line reads on across its pictures.
    // Declared and drawn in this order; at the left, the line of the text each control stands on.
    //       field          maker, name                        left top  size
    /*  1 */ StaticText1  = NewBoldText(this, "StaticText1",  { 16,  16},         u"Цель игры - поместить желтый знак"_s);
    /*  1 */ Image1       = NewStretchedImage(this, "Image1", {240,   8, 25, 25}, TokenCPicture());
    /*  1 */ StaticText2  = NewBoldText(this, "StaticText2",  {272,  16},         u" в центр игрового поля на позицию, "_s);
    /*  2 */ StaticText3  = NewBoldText(this, "StaticText3",  { 16,  40},         u"отмеченную знаком"_s);
    /* 10 */ Image2       = NewStretchedImage(this, "Image2", {160, 224, 25, 25}, TokenDPicture());
    /*  2 */ StaticText4  = NewBoldText(this, "StaticText4",  {176,  40},         u". Что бы переместить знак, нужно щёлкнуть по нему левой"_s);
    /*  3 */ StaticText5  = NewBoldText(this, "StaticText5",  { 16,  64},         u"клавишей мыши, а затем по одной из кнопок с изображением стрелки."_s);
    /*  4 */ StaticText6  = NewBoldText(this, "StaticText6",  { 16,  88},         u"При этом знак начнёт двигаться в указанном направлении пока не столкнётся с "_s);
    /*  5 */ StaticText7  = NewBoldText(this, "StaticText7",  { 16, 112},         u"границей игрового поля, другим знаком или пока не попадёт на один из порталов,"_s);
    /*  6 */ StaticText8  = NewBoldText(this, "StaticText8",  { 16, 136},         u"отмеченных концентрическими кругами"_s);
    /*  6 */ Image3       = NewStretchedImage(this, "Image3", {264, 128, 25, 25}, PortalPicture());
    /*  6 */ StaticText9  = NewBoldText(this, "StaticText9",  {296, 136},         u". При попадании на портал, знак"_s);
    /*  7 */ StaticText10 = NewBoldText(this, "StaticText10", { 16, 160},         u"переместится на позицию, где находился в начале игры. Если на этой позиции находится"_s);
    /*  8 */ StaticText11 = NewBoldText(this, "StaticText11", { 16, 184},         u"другой знак, например красный"_s);
    /*  9 */ StaticText12 = NewBoldText(this, "StaticText12", { 16, 208},         u"стартовую позицию, а затем данный займёт место красного."_s);
    /*  8 */ Image4       = NewStretchedImage(this, "Image4", {216, 176, 25, 25}, TokenAPicture());
    /*  8 */ StaticText13 = NewBoldText(this, "StaticText13", {248, 184},         u", то сначала красный знак будет перемещён на свою"_s);
    /* 10 */ StaticText14 = NewBoldText(this, "StaticText14", { 16, 232},         u"Знаки"_s);
    /* 10 */ Image5       = NewStretchedImage(this, "Image5", {128, 224, 25, 25}, TokenCPicture());
    /* 10 */ Image6       = NewStretchedImage(this, "Image6", { 96, 224, 25, 25}, TokenBPicture());
    /* 10 */ Image7       = NewStretchedImage(this, "Image7", { 64, 224, 25, 25}, TokenAPicture());
    /*  2 */ Image8       = NewStretchedImage(this, "Image8", {144,  32, 25, 25}, CentrePicture());
    /* 10 */ StaticText15 = NewBoldText(this, "StaticText15", {192, 232},         u"можно использовать для блокирования  движения друг-другу."_s);
    /* 11 */ StaticText16 = NewBoldText(this, "StaticText16", { 16, 256},         u"Как только жёлтый знак будет зафиксирован в центре поля, игра будет выиграна."_s);
    /* 12 */ StaticText17 = NewBoldText(this, "StaticText17", {272, 280},         u"Удачи !"_s);

    // Below the explanation: the etched line and the button.
    Bevel1 = NewBevel(this, "Bevel1", {8, 304, 569, 9}, TBevelShape::TopLine, TBevelStyle::Lowered);
    BitBtn1 = NewOkBitBtn(this, {216, 320, 153, 25}, u"Вернуться к игре"_s);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    // A picture's top row lies on the blank bottom row of the text line above it. The texts draw
    // no background, so the pictures the window paints beneath them show whole.

    // A screen reader reads the lines in order, each picture in its place by what it shows.
    ReadInLines(this);
    for (auto [Image, Spoken] : {std::pair(Image1, u"жёлтый знак"_s), std::pair(Image8, u"знак центра"_s),
                                 std::pair(Image3, u"портал"_s), std::pair(Image4, u"красный знак"_s),
                                 std::pair(Image7, u"красный"_s), std::pair(Image6, u"зелёный"_s),
                                 std::pair(Image5, u"жёлтый"_s), std::pair(Image2, u"синий"_s)})
        Image->SetAccessibleName(Spoken);
}
