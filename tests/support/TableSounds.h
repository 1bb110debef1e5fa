#pragma once
// The names of every sound the table plays, as their files are named in each
// sound language's folder.

#include <QStringList>

inline QStringList tableSoundNames()
{
    QStringList names = {"button", "dindin", "yf_over", "can_yf", "w1", "w2", "w3"};
    for (int n = 0; n <= 9; ++n)
        names << QStringLiteral("p_%1").arg(n) << QStringLiteral("b_%1").arg(n);
    return names;
}
