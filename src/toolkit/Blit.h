// How pictures are put on screen, as the classic toolkit blits them: key-colour transparency and
// plain sampling.
#pragma once

#include <QImage>

// Frame Index of a glyph holding Frames frames side by side, with every pixel of the frame's
// bottom-left colour made fully transparent.
QImage TransparentFrame(const QImage &Glyph, int Frames, int Index = 0);

// The picture resized by plain sampling: each target pixel takes one source pixel, so no colour
// appears that the source does not have.
QImage ScaledBySampling(const QImage &Picture, QSize Size);
