// The program's message boxes recognised in a grab of a window's client area, by comparison with
// the same box laid out here as the program lays it out, and where their buttons are.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

// Where the OK button is in a grab of a window's client area that shows the information box with
// this text as Qt lays it out (its size and its text's pixels); nothing if it does not show it.
std::optional<QRect> InformationBoxOkButton(const QImage &Box, const QString &Text);

// Where "&Yes" and "&No" are in a grab of a window's client area that shows the confirmation box
// with this text as the program lays it out: "&Yes" first, both as wide as the wider, the pair in
// the middle; nothing if it does not show that.
struct TConfirmationButtons {
    QRect Yes, No;
};
std::optional<TConfirmationButtons> ConfirmationBoxButtons(const QImage &Box, const QString &Text);
