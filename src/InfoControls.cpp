// The controls the Rules and About windows are made of, each named as the window's field.
#include "InfoControls.h"

#include "Fonts.h"

TStaticText *NewBoldText(QWidget *Window, const char *Name, QPoint TopLeft, const QString &Caption)
{
    // Both windows use the 11-px window font; their texts stand out from the button's caption.
    // Measured from the strike: the windows are made hidden, and their font is loaded when drawn.
    const QRect Bounds(TopLeft, QSize(SansSerifTextWidth(Caption, 11, true), 17));
    auto *Text = new TStaticText(Window, Bounds, Caption, SansSerifFont(11, true));
    Text->setObjectName(QLatin1String(Name));
    return Text;
}

TImage *NewStretchedImage(TForm *Window, const char *Name, QRect Bounds, const QImage &Picture)
{
    auto *Image = new TImage(Window, Bounds, Picture, true);
    Image->setObjectName(QLatin1String(Name));
    return Image;
}

TBevel *NewBevel(TForm *Window, const char *Name, QRect Bounds, TBevelShape Shape, TBevelStyle Style)
{
    auto *Bevel = new TBevel(Window, Bounds, Shape, Style);
    Bevel->setObjectName(QLatin1String(Name));
    return Bevel;
}
