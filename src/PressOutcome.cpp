// What a screen reader is told of the board: each square and token button by its place, the
// sentence after a press and the sentence of a new game.
#include "PressOutcome.h"

#include <QStringList>

namespace {

// A square in words, column then row: "клетка 3, 1".
QString SquareSpoken(int Col, int Row) { return QStringLiteral("клетка %1, %2").arg(Col).arg(Row); }

} // namespace

QString BoardSquareSpoken(int Col, int Row)
{
    if (IsPortal(Col, Row))
        return SquareSpoken(Col, Row) + QStringLiteral(", портал");
    if (TSquare{Col, Row} == CentreSquare)
        return SquareSpoken(Col, Row) + QStringLiteral(", центр");
    return SquareSpoken(Col, Row);
}

QString TokenSpoken(const TToken &Token)
{
    return QString::fromUtf16(TokenNames[Token.Id - 1]) + QStringLiteral(", ") + SquareSpoken(Token.Col, Token.Row);
}

QString NewGameSpoken() { return QStringLiteral("Новая игра: все знаки на исходных клетках"); }

TPressRecord::TPressRecord(const TGame &Before, TBoardView &View) : Shown(View), TokensBefore(Before.Tokens) {}

void TPressRecord::SlideStep(std::uint8_t Id, TDirection Direction) { Shown.SlideStep(Id, Direction); }

void TPressRecord::ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow)
{
    SentHome[Id - 1] = true;
    Shown.ReturnHome(Id, DeltaCol, DeltaRow);
}

void TPressRecord::Victory() { Shown.Victory(); }

QString TPressRecord::Outcome(const TGame &After) const
{
    const auto Told = [&](const TToken &Token) {
        QString What;
        // A token sent home from its own home square is back where it was, yet it did go.
        if (SentHome[Token.Id - 1])
            What = QStringLiteral(" отправлен домой");
        else if (Token == TokensBefore[Token.Id - 1])
            What = QStringLiteral(" не сдвинулся");
        return QString::fromUtf16(TokenNames[Token.Id - 1]) + What + QStringLiteral(": ") +
               SquareSpoken(Token.Col, Token.Row);
    };
    QStringList Parts{Told(After.Tokens[After.Selected - 1])};
    for (const TToken &Token : After.Tokens)
        if (Token.Id != After.Selected && (SentHome[Token.Id - 1] || Token != TokensBefore[Token.Id - 1]))
            Parts.append(Told(Token));
    return Parts.join(QStringLiteral(". "));
}
