// The Rules window: the game explained in twelve lines with pictures set into them.
#include "PuzRulUnit1.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "InfoControls.h"
#include "Pictures.h"

using namespace Qt::StringLiterals;

// A picture's bottom edge is level with the bottom of the texts on its line: it starts 8 px higher
// and is 25 px high to their 17. Texts that follow a picture begin with the punctuation that closes
// it, so each line reads on across its pictures. At the left, the line each part stands on.
const std::array<TRulePart, 25> RuleParts = {{
    // line  field                                             name            left top   w    h   words                                                                                   picture
    /*  1 */ {&TRuleForm::StaticText1,  nullptr,           "StaticText1",  { 16,  16, 224, 17}, u"Цель игры - поместить желтый знак",                                                    nullptr},
    /*  1 */ {nullptr, &TRuleForm::Image1,                 "Image1",       {240,   8,  25, 25}, u"жёлтый знак",                                                                          TokenCPicture},
    /*  1 */ {&TRuleForm::StaticText2,  nullptr,           "StaticText2",  {272,  16, 225, 17}, u" в центр игрового поля на позицию, ",                                                  nullptr},
    /*  2 */ {&TRuleForm::StaticText3,  nullptr,           "StaticText3",  { 16,  40, 124, 17}, u"отмеченную знаком",                                                                    nullptr},
    /* 10 */ {nullptr, &TRuleForm::Image2,                 "Image2",       {160, 224,  25, 25}, u"синий",                                                                                TokenDPicture},
    /*  2 */ {&TRuleForm::StaticText4,  nullptr,           "StaticText4",  {176,  40, 363, 17}, u". Что бы переместить знак, нужно щёлкнуть по нему левой",                              nullptr},
    /*  3 */ {&TRuleForm::StaticText5,  nullptr,           "StaticText5",  { 16,  64, 436, 17}, u"клавишей мыши, а затем по одной из кнопок с изображением стрелки.",                    nullptr},
    /*  4 */ {&TRuleForm::StaticText6,  nullptr,           "StaticText6",  { 16,  88, 499, 17}, u"При этом знак начнёт двигаться в указанном направлении пока не столкнётся с ",         nullptr},
    /*  5 */ {&TRuleForm::StaticText7,  nullptr,           "StaticText7",  { 16, 112, 506, 17}, u"границей игрового поля, другим знаком или пока не попадёт на один из порталов,",       nullptr},
    /*  6 */ {&TRuleForm::StaticText8,  nullptr,           "StaticText8",  { 16, 136, 245, 17}, u"отмеченных концентрическими кругами",                                                  nullptr},
    /*  6 */ {nullptr, &TRuleForm::Image3,                 "Image3",       {264, 128,  25, 25}, u"портал",                                                                               PortalPicture},
    /*  6 */ {&TRuleForm::StaticText9,  nullptr,           "StaticText9",  {296, 136, 202, 17}, u". При попадании на портал, знак",                                                      nullptr},
    /*  7 */ {&TRuleForm::StaticText10, nullptr,           "StaticText10", { 16, 160, 549, 17}, u"переместится на позицию, где находился в начале игры. Если на этой позиции находится", nullptr},
    /*  8 */ {&TRuleForm::StaticText11, nullptr,           "StaticText11", { 16, 184, 198, 17}, u"другой знак, например красный",                                                        nullptr},
    /*  9 */ {&TRuleForm::StaticText12, nullptr,           "StaticText12", { 16, 208, 375, 17}, u"стартовую позицию, а затем данный займёт место красного.",                             nullptr},
    /*  8 */ {nullptr, &TRuleForm::Image4,                 "Image4",       {216, 176,  25, 25}, u"красный знак",                                                                         TokenAPicture},
    /*  8 */ {&TRuleForm::StaticText13, nullptr,           "StaticText13", {248, 184, 326, 17}, u", то сначала красный знак будет перемещён на свою",                                    nullptr},
    /* 10 */ {&TRuleForm::StaticText14, nullptr,           "StaticText14", { 16, 232,  41, 17}, u"Знаки",                                                                                nullptr},
    /* 10 */ {nullptr, &TRuleForm::Image5,                 "Image5",       {128, 224,  25, 25}, u"жёлтый",                                                                               TokenCPicture},
    /* 10 */ {nullptr, &TRuleForm::Image6,                 "Image6",       { 96, 224,  25, 25}, u"зелёный",                                                                              TokenBPicture},
    /* 10 */ {nullptr, &TRuleForm::Image7,                 "Image7",       { 64, 224,  25, 25}, u"красный",                                                                              TokenAPicture},
    /*  2 */ {nullptr, &TRuleForm::Image8,                 "Image8",       {144,  32,  25, 25}, u"знак центра",                                                                          CentrePicture},
    /* 10 */ {&TRuleForm::StaticText15, nullptr,           "StaticText15", {192, 232, 380, 17}, u"можно использовать для блокирования  движения друг-другу.",                            nullptr},
    /* 11 */ {&TRuleForm::StaticText16, nullptr,           "StaticText16", { 16, 256, 505, 17}, u"Как только жёлтый знак будет зафиксирован в центре поля, игра будет выиграна.",        nullptr},
    /* 12 */ {&TRuleForm::StaticText17, nullptr,           "StaticText17", {272, 280,  49, 17}, u"Удачи !",                                                                              nullptr},
}};

int NextOnLine(const TRulePart &Part)
{
    int Next = 0;
    for (const TRulePart &Other : RuleParts)
        if (Other.Bounds.bottom() == Part.Bounds.bottom() && Other.Bounds.left() > Part.Bounds.left()
            && (Next == 0 || Other.Bounds.left() < Next))
            Next = Other.Bounds.left();
    return Next;
}

TRuleForm::TRuleForm() : TForm(u"Правила"_s, {583, 355}, TBorderStyle::Sizeable, {.Minimize = true})
{
    setFont(SansSerifFont(11, false));
    // A picture's top row lies on the blank bottom row of the text line above it. The texts draw
    // no background, so the pictures the window paints beneath them show whole.
    for (const TRulePart &Part : RuleParts) {
        const QString Words = QString::fromUtf16(Part.Words);
        if (Part.Text) {
            this->*Part.Text = NewBoldText(this, Part.Name, Part.Bounds.topLeft(), Words);
        } else {
            this->*Part.Image = NewStretchedImage(this, Part.Name, Part.Bounds, Part.Picture());
            // A screen reader says the picture in its place on the line by what it shows.
            (this->*Part.Image)->SetAccessibleName(Words);
        }
    }

    // Below the explanation: the etched line and the button.
    Bevel1 = NewBevel(this, "Bevel1", {8, 304, 569, 9}, TBevelShape::TopLine, TBevelStyle::Lowered);
    BitBtn1 = NewOkBitBtn(this, {216, 320, 153, 25}, OkGlyph(), u"Вернуться к игре"_s);
    BitBtn1->setObjectName(u"BitBtn1"_s);

    // A screen reader reads the lines in order, each picture in its place.
    ReadInLines(this);
}
