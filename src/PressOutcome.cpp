// The sentence a screen reader is told after a press: where the pressed token went, and every
// token the press moved or sent home.
#include "PressOutcome.h"

#include <QStringList>

QString SquareSpoken(int Col, int Row) { return QStringLiteral("клетка %1, %2").arg(Col).arg(Row); }

QString PressOutcome(std::uint8_t Pressed, const std::array<TToken, 4> &Before, const std::array<TToken, 4> &After,
                     const std::array<bool, 4> &SentHome, const std::array<QString, 4> &Names)
{
    const auto Told = [&](const TToken &Token) {
        QString What;
        // A token sent home from its own home square is back where it was, yet it did go.
        if (SentHome[Token.Id - 1])
            What = QStringLiteral(" отправлен домой");
        else if (Token == Before[Token.Id - 1])
            What = QStringLiteral(" не сдвинулся");
        return Names[Token.Id - 1] + What + QStringLiteral(": ") + SquareSpoken(Token.Col, Token.Row);
    };
    QStringList Parts{Told(After[Pressed - 1])};
    for (const TToken &Token : After)
        if (Token.Id != Pressed && (SentHome[Token.Id - 1] || Token != Before[Token.Id - 1]))
            Parts.append(Told(Token));
    return Parts.join(QStringLiteral(". "));
}
