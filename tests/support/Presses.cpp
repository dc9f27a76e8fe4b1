// Reading and writing the text forms in test tables.
#include "Presses.h"

// Converts between the text in test tables and the engine's presses, games and call logs. Bad text
// ends in qFatal with the offending text, so callers use the results without checking them.
QStringList CallList(const TCallLog &Log)
{
    QStringList Result;
    for (const std::string &Call : Log.Calls)
        Result << QString::fromStdString(Call);
    return Result;
}

std::vector<TPress> ParsePresses(const QString &Text)
{
    std::vector<TPress> Presses;
    for (const QString &Item : Text.split(',', Qt::SkipEmptyParts)) {
        const QStringList Words = Item.split(' ', Qt::SkipEmptyParts);
        // An item that is not exactly two words leaves both values empty, so Words[1] is not read
        // out of range and the check below stops the program.
        const auto Id = Words.size() == 2 ? TokenFromLetter(Words[0].toStdString()) : std::nullopt;
        const auto Direction = Words.size() == 2 ? DirectionFromWord(Words[1].toStdString()) : std::nullopt;
        if (!Id || !Direction)
            qFatal("bad press in a test table: %s", qPrintable(Item));
        Presses.push_back({*Id, *Direction});
    }
    return Presses;
}

TGame GameFromText(const QString &Text)
{
    const TParsedGame Parsed = ParseState(Text.toStdString());
    if (!Parsed.Game)
        qFatal("bad state in a test table: %s (%s)", qPrintable(Text), Parsed.Reason.c_str());
    return *Parsed.Game;
}

QString TextOf(const TGame &Game) { return QString::fromStdString(StateText(Game)); }
