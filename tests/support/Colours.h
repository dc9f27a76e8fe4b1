// Test helper: the colours a picture or a grab has.
#pragma once

#include <QImage>
#include <QSet>

QSet<QRgb> ColoursOf(const QImage &Picture);
