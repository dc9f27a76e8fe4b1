// The toolkit's controls drawn off the screen under test, each alone on a window of the game
// window's kind and font, as the game window draws them: what a grab of the screen is compared with.
#pragma once

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// How a widget draws itself, as 32-bit RGB.
QImage Drawn(QWidget &Control);

// A display of the game window showing Text.
QImage DisplayDrawn(QSize Size, const QString &Text);
// A label of the game window's column at its place: the window paints it.
QImage LabelDrawn(QRect Bounds, const QString &Caption);
// A button with a two-frame glyph and a caption ("&" before its accelerator).
QImage ButtonDrawn(QSize Size, const QImage &Glyph, const QString &Caption);
// A colour of the game window's palette, such as a bevel's shadow or highlight.
QRgb WindowColour(QPalette::ColorRole Role);
