// Writes the elapsed-time text of each argument (milliseconds) on a line of its own, in the locale
// that the environment names: the system locale is read once per process.
#include "Services.h"

#include <QByteArray>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QTextStream Out(stdout);
    for (int i = 1; i < argc; ++i)
        Out << TimeToText(QByteArray(argv[i]).toDouble() / 86'400'000.0) << '\n';
}
