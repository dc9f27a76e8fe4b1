// Pictures and expected screens for the toolkit tests, written as character grids with a legend,
// a palette whose every colour role is told apart by its own letter, the font they draw text in,
// and the style some platform themes give.
#pragma once

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QStringList>

using TLegend = QHash<QChar, QRgb>;

// The roles the controls draw with, in colours no role shares.
inline const TLegend PaletteLegend{
    {u'F', qRgb(192, 192, 192)}, // Button: the face
    {u'L', qRgb(255, 255, 255)}, // Light: highlight
    {u'M', qRgb(224, 224, 224)}, // Midlight
    {u'D', qRgb(128, 128, 128)}, // Dark: shadow
    {u'S', qRgb(0, 0, 0)},       // Shadow: dark shadow
    {u'T', qRgb(0, 0, 128)},     // WindowText
    {u'W', qRgb(160, 200, 160)}, // Window: never the background of our windows
};

inline void UseTestPalette()
{
    QPalette Palette = QApplication::palette();
    const std::pair<QPalette::ColorRole, QChar> Roles[] = {
        {QPalette::Button, u'F'}, {QPalette::Light, u'L'}, {QPalette::Midlight, u'M'}, {QPalette::Dark, u'D'},
        {QPalette::Shadow, u'S'}, {QPalette::WindowText, u'T'}, {QPalette::Window, u'W'},
    };
    for (const auto &[Role, Letter] : Roles)
        Palette.setColor(Role, QColor(PaletteLegend.value(Letter)));
    QApplication::setPalette(Palette);
}

// The machine's default font is its desktop's (DejaVu Sans on a bare system, Noto Sans or Cantarell
// on a desktop), and its height moves ink and carets: tests that draw text in the default font draw
// it in DejaVu Sans, at the default size. The build depends on fonts-dejavu-core for them.
inline void UseTestFont()
{
    QFont Font = QApplication::font();
    Font.setFamilies({QStringLiteral("DejaVu Sans")});
    QApplication::setFont(Font);
}

inline QImage GridImage(const QStringList &Rows, const TLegend &Legend)
{
    QImage Image(int(Rows.front().size()), int(Rows.size()), QImage::Format_RGB32);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Image.setPixel(X, Y, Legend.value(Rows[Y][X]));
    return Image;
}

// The picture written back as a grid, '?' for a colour the legend lacks, so that a failed
// comparison shows where the pictures differ.
inline QStringList GridOf(const QImage &Picture, const TLegend &Legend)
{
    const QImage Image = Picture.convertToFormat(QImage::Format_RGB32);
    QStringList Rows;
    for (int Y = 0; Y < Image.height(); ++Y) {
        QString Row;
        for (int X = 0; X < Image.width(); ++X)
            Row += Legend.key(Image.pixel(X, Y) | 0xff000000, u'?');
        Rows << Row;
    }
    return Rows;
}

inline TLegend operator+(TLegend Left, const TLegend &Right)
{
    Left.insert(Right);
    return Left;
}

// The style some platform themes give (GTK on X11): icons on dialog buttons.
class TIconsOnDialogButtons : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                  QStyleHintReturn *Return) const override
    {
        if (Hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};
