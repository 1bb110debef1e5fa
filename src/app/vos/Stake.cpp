/*
 * Writes a stake record as one line of text, with a null maHao shown as the word null.
 */
#include "Stake.h"

#include "utils/NumberText.h"

QString Stake::toString() const
{
    return QStringLiteral(" maHao:") + (maHao.isNull() ? QStringLiteral("null") : maHao)
           + QStringLiteral(" minStake:") + numberText(min_stake) + QStringLiteral(" max_stake:")
           + numberText(max_stake) + QStringLiteral(" peiLv:") + numberText(peiLv);
}
