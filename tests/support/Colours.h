// Test helper: the colours a picture or a grab has.
#pragma once

#include <QImage>
#include <QSet>

QSet<QRgb> ColoursOf(const QImage &Picture);

// A picture as 32-bit RGB, the format grabs of the screen and of widgets come in.
QImage Rgb(const QImage &Picture);

// The colour of pixel (X, Y) without its alpha, 0xRRGGBB, as colour tables are written.
QRgb ColourAt(const QImage &Picture, int X, int Y);
