#pragma once
// Test shorthand for a history snapshot: "B7,P6p,T5,B9bp" is banker 7, player 6
// with a player pair, tie 5, banker 9 with both pairs. The point may be left out
// (0); C is a cancelled hand.

#include "view/history/Record.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

inline Record hand(const QString& text)
{
    Record r;
    const QString t = text.trimmed();
    if (t.isEmpty())
        throw std::invalid_argument("empty hand");
    switch (t.at(0).toUpper().unicode()) {
    case 'P':
        r.setWinner(1);
        break;
    case 'B':
        r.setWinner(2);
        break;
    case 'T':
        r.setWinner(3);
        break;
    case 'C':
        r.setWinner(0);
        break;
    default:
        throw std::invalid_argument("bad winner");
    }
    qsizetype i = 1;
    QString digits;
    while (i < t.size() && (t.at(i).isDigit() || (digits.isEmpty() && t.at(i) == QLatin1Char('-'))))
        digits += t.at(i++);
    if (!digits.isEmpty())
        r.setWinIndex(digits.toDouble());
    int flag = 0;
    for (; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char('b'))
            flag |= 1;
        else if (t.at(i) == QLatin1Char('p'))
            flag |= 2;
        else
            throw std::invalid_argument("bad pair flag");
    }
    r.setDDFlag(flag);
    return r;
}

inline QList<Record> hands(const QString& text)
{
    QList<Record> out;
    for (const QString& h : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.append(hand(h));
    return out;
}

// n copies of one hand, as text for hands().
inline QString times(int n, const QString& h)
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << h;
    return parts.join(QLatin1Char(','));
}
