// The controls the Rules and About windows are made of, each named as the window's field.
#pragma once

#include "Controls.h"
#include "GraphicControls.h"

// A static text in the windows' font made bold, at TopLeft, as wide as it renders, 17 px high.
TStaticText *NewBoldText(QWidget *Window, const char *Name, QPoint TopLeft, const QString &Caption);

// A 64 × 64 picture shrunk to Bounds by plain sampling, so it keeps its flat colours.
TImage *NewStretchedImage(TForm *Window, const char *Name, QRect Bounds, const QImage &Picture);

TBevel *NewBevel(TForm *Window, const char *Name, QRect Bounds, TBevelShape Shape, TBevelStyle Style);
