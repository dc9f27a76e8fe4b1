// The toolkit's controls drawn off the screen under test, as the game window draws them.
#include "ReferenceControls.h"

#include "Colours.h"
#include "GameLayout.h"

#include "Controls.h"
#include "Fonts.h"
#include "GraphicControls.h"
#include "PuzUnit1.h"
#include "TBitBtn.h"
#include "TForm.h"

#include <QHash>

namespace {

// A window of the game window's kind and font, for drawing single controls the way the game
// window draws them.
struct TReferenceWindow : TForm {
    TReferenceWindow() : TForm({}, Layout::Client, TBorderStyle::Single, {.SystemMenu = true, .Minimize = true})
    {
        setFont(SansSerifFont(11, false));
    }
};

} // namespace

QImage Drawn(QWidget &Control) { return Rgb(Control.grab().toImage()); }

QImage DisplayDrawn(QSize Size, const QString &Text)
{
    static QHash<QString, QImage> Drawings;
    const QString Key = QStringLiteral("%1x%2 %3").arg(Size.width()).arg(Size.height()).arg(Text);
    if (const auto Found = Drawings.constFind(Key); Found != Drawings.constEnd())
        return *Found;
    TReferenceWindow Window;
    return Drawings[Key] = Drawn(*NewDisplay(&Window, QRect({0, 0}, Size), Text));
}

QImage LabelDrawn(QRect Bounds, const QString &Caption)
{
    TReferenceWindow Window;
    TLabel Control(&Window, Bounds, Caption);
    Control.SetFont(DisplayLabelFont());
    return Rgb(Window.grab(Bounds).toImage());
}

QImage ButtonDrawn(QSize Size, const QImage &Glyph, const QString &Caption)
{
    TReferenceWindow Window;
    TBitBtn Control(&Window, {{0, 0}, Size}, Glyph, 2, Caption);
    return Drawn(Control);
}

QRgb WindowColour(QPalette::ColorRole Role)
{
    const TReferenceWindow Window;
    return Window.palette().color(Role).rgb();
}
