// The About window: the program's name, version and makers beside the four token pictures.
#include "PuzAvtUnit1.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "InfoControls.h"
#include "Pictures.h"

using namespace Qt::StringLiterals;

namespace {

// The version as the About window has always shown it, major and minor, the minor in two digits:
// 1.0.0 is "1.00". A release that only mends (1.0.1) leaves the window as it was.
QString VersionLine()
{
    return u"Версия : %1.%2"_s.arg(PUZ_VERSION_MAJOR).arg(PUZ_VERSION_MINOR, 2, 10, QChar(u'0'));
}

} // namespace

TAboutForm::TAboutForm() : TForm(u"Авторы"_s, {321, 168}, TBorderStyle::Sizeable, {})
{
    setFont(SansSerifFont(11, false));

    // Declared and drawn in this order. The four tokens stand A B over C D at a pitch of 40, so
    // neighbours share a row or column of pixels: each picture covers the ones declared before it
    // there, and the raised frame covers their outer edge. The texts, read from the top, are the
    // product, the version, the developer, the tester and the year of release.
    //            maker, name                              left top  size
    Image1      = NewStretchedImage(this, "Image1",       {  8,   8, 41, 41}, TokenAPicture());
    Image2      = NewStretchedImage(this, "Image2",       { 48,  48, 41, 41}, TokenDPicture());
    Image3      = NewStretchedImage(this, "Image3",       {  8,  48, 41, 41}, TokenCPicture());
    Image4      = NewStretchedImage(this, "Image4",       { 48,   8, 41, 41}, TokenBPicture());
    Bevel1      = NewBevel(this, "Bevel1",                {  8,   8, 81, 81}, TBevelShape::Frame, TBevelStyle::Raised);
    StaticText1 = NewBoldText(this, "StaticText1",        { 96,  56},         u"Разработчик : команда Пятиполя"_s);
    StaticText2 = NewBoldText(this, "StaticText2",        { 96,   8},         u"Програмный продукт : Пятиполь"_s);
    StaticText3 = NewBoldText(this, "StaticText3",        { 96,  32},         VersionLine());
    StaticText4 = NewBoldText(this, "StaticText4",        { 96,  80},         u"Тестирование : команда Пятиполя"_s);
    StaticText5 = NewBoldText(this, "StaticText5",        { 96, 104},         u"Год выпуска : %1"_s.arg(PUZ_RELEASE_YEAR));
    Bevel2      = NewBevel(this, "Bevel2",                {  0, 128, 321, 9}, TBevelShape::TopLine, TBevelStyle::Lowered);
    BitBtn1     = NewOkBitBtn(this,                       {120, 136, 81, 25}, OkGlyph());
    BitBtn1->setObjectName(u"BitBtn1"_s);

    // A screen reader reads the texts from the top; the token pictures only decorate.
    ReadInLines(this);
    for (TImage *Image : {Image1, Image2, Image3, Image4})
        MarkAsDecoration(Image);
}
