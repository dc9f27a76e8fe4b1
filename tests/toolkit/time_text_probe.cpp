// Writes the elapsed-time text of each argument (milliseconds) on a line of its own, in the locale
// that the environment names: the system locale is read once per process. With no argument it
// writes the time of day instead, in milliseconds, in the time zone the environment names.
#include "Clock.h"

#include <QByteArray>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QTextStream Out(stdout);
    if (argc == 1)
        Out << qRound64(Time() * 86'400'000.0) << '\n';
    for (int Index = 1; Index < argc; ++Index)
        Out << TimeToText(QByteArray(argv[Index]).toDouble() / 86'400'000.0) << '\n';
}
