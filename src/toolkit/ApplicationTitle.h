// The application title message boxes carry, taken from the program's file name.
#pragma once

#include <QString>

// The program's file name without its folder, cut at its first full stop, every letter after the
// first in lower case.
QString ApplicationTitle();
// The same rule for any program path.
QString ApplicationTitleFor(const QString &ProgramPath);
