// Reading and writing the text forms in test tables.
#include "Presses.h"

// Carries presses, games and call logs between QString and the std::string forms of the Qt-free
// code. The parsing itself is done there; game text that yields no game ends the program through
// qFatal.
QStringList CallList(const TCallLog &Log)
{
    QStringList Result;
    for (const std::string &Call : Log.Calls)
        Result << QString::fromStdString(Call);
    return Result;
}

std::vector<TPress> ParsePresses(const QString &Text) { return PressesFromText(Text.toStdString()); }

TGame GameFromText(const QString &Text)
{
    const TParsedGame Parsed = ParseState(Text.toStdString());
    if (!Parsed.Game)
        qFatal("bad state in a test table: %s (%s)", qPrintable(Text), Parsed.Reason.c_str());
    return *Parsed.Game;
}

QString TextOf(const TGame &Game) { return QString::fromStdString(StateText(Game)); }
