// Text drawn as a window draws it, and where it ends, for the font tests and font-fit to measure.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// Black on white from the left edge, baseline at the ascent, with room for ink past the advance.
QImage TextOnWhite(const QFont &Font, const QString &Text);
// The first column right of the text: its advance, or its ink if a glyph reaches further.
int DrawnEnd(const QFont &Font, const QString &Text);
