// Test helper: presses written the way a player reads them, "A Down, D Left", and played on a game.
#pragma once

#include "Board.h"
#include "BoardText.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

// Every call the board saw, as QStrings so that QCOMPARE prints both lists on a mismatch.
inline QStringList CallList(const TCallLog &Log)
{
    QStringList Result;
    for (const std::string &Call : Log.Calls)
        Result << QString::fromStdString(Call);
    return Result;
}

inline std::vector<TPress> ParsePresses(const QString &Text)
{
    std::vector<TPress> Presses;
    for (const QString &Item : Text.split(',', Qt::SkipEmptyParts)) {
        const QStringList Words = Item.split(' ', Qt::SkipEmptyParts);
        const auto Id = Words.size() == 2 ? TokenFromLetter(Words[0].toStdString()) : std::nullopt;
        const auto Direction = Words.size() == 2 ? DirectionFromWord(Words[1].toStdString()) : std::nullopt;
        if (!Id || !Direction)
            qFatal("bad press in a test table: %s", qPrintable(Item));
        Presses.push_back({*Id, *Direction});
    }
    return Presses;
}

// Selects the press's token, then presses the arrow on the selected token, as the game window does.
inline void Play(TGame &Game, TPress Press, TBoardView &View)
{
    Game.Select(Press.Id);
    Game.MoveToken(*Game.TokenById(Game.Selected), Press.Direction, View);
}

inline TGame GameFromText(const QString &Text)
{
    const TParsedGame Parsed = ParseState(Text.toStdString());
    if (!Parsed.Game)
        qFatal("bad state in a test table: %s (%s)", qPrintable(Text), Parsed.Reason.c_str());
    return *Parsed.Game;
}

inline QString TextOf(const TGame &Game) { return QString::fromStdString(StateText(Game)); }
