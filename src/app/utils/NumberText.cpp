/*
 * Sorts a double into special values, whole numbers and the rest, and formats each its own way.
 */
#include "NumberText.h"

#include <QLocale>

#include <cmath>

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == std::trunc(value) && std::fabs(value) < 1e21) {
        // Just under the qint64 limit of about 9.223e18, so the cast cannot overflow; it also
        // turns -0.0 into "0".
        if (std::fabs(value) < 9.2e18)
            return QString::number(qint64(value));
        // Too large for the cast but still written in full: 1e20 gives a 1 and twenty zeros, while
        // 1e21 goes on to the last line as "1e+21".
        return QString::number(value, 'f', 0);
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
