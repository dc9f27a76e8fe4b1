// The game's clock: the time of day, and an elapsed time written in the user's locale.
#pragma once

#include <QString>

#include <functional>

// The local time of day as a fraction of a day (0 midnight, 0.5 noon), to the millisecond.
double Time();
// Tests replace the clock; an empty function restores the real one.
void SetClockForTesting(std::function<double()> Clock);

// An elapsed time (a fraction of a day) written in the user's long time format: hour, two-digit
// minutes and seconds, the locale's separator; whole seconds, the fraction dropped.
QString TimeToText(double Elapsed);
// A locale's time format without its time-zone and AM/PM fields, the format TimeToText writes with.
// The locale's format is the one the running Qt knows, which may differ between Qt versions (Qt 6.4
// gives Esperanto "H-'a' 'horo' 'kaj' m:ss t", Qt 6.8 "HH:mm:ss"): the player sees the convention
// the rest of the desktop shows.
QString ElapsedTimeFormat(const QString &Format);
// How long until the text of Elapsed changes, that is until its next whole second: 1 to 1000 ms.
int MillisecondsToNextSecond(double Elapsed);
