/*
 * Converts area names to one-based codes and back, and spells a card number as two characters.
 */
#include "VrellCommandSet.h"

#include "utils/Logger.h"

#include <cmath>

int VrellCommandSet::getMAHAO_ID(const QString& name)
{
    const qsizetype i = MAHAO.indexOf(name);
    if (i < 0) {
        Logger::error([&] { return QStringLiteral("error mahao!!!out of range!-->") + name; });
        return -1;
    }
    return int(i) + 1;
}

QString VrellCommandSet::mahaoName(int code)
{
    if (code < 1 || code > MAHAO.size())
        return {};
    return MAHAO[code - 1];
}

QString VrellCommandSet::getPai(double n)
{
    auto charAt = [](const QString& s, double index) {
        // Written as a negation so that NaN, which fails every comparison, also gives empty text.
        if (!(index >= 0) || index >= s.size())
            return QString(QLatin1String(""));
        return QString(s[qsizetype(index)]);
    };
    // For n = 27, floor(27 / 13) = 2 picks '3' and the remainder 1 picks '2', giving "32".
    return charAt(PAI_HUA, std::floor(n / 13)) + charAt(PAI_MIAN, std::fmod(n, 13));
}
