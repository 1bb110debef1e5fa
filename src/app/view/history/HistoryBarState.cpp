/*
 * Decides from game events whether a history snapshot may be drawn. New-hand and status events
 * pass through roundOf and toRound into _gameRound, while onTimeOut raises _break and onNew lowers
 * it; accepts() reads both.
 */
#include "HistoryBarState.h"

#include <QMetaProperty>

#include <cmath>
#include <limits>

namespace {
constexpr double kMaxPoint = 10; // a first hand at or above this marks a snapshot to ignore
constexpr int kFirstDrawnRound = 2;
const char* const kRoundField = "noRound";
} // namespace

void HistoryBarState::onNew(const QVariant& round)
{
    _break = 0;
    // A payload without the field keeps the current hand number, whereas in onGameInfo it resets
    // the number to 0, which stops drawing.
    if (const std::optional<double> r = roundOf(round))
        setGameRound(*r);
}

void HistoryBarState::onGameInfo(const QVariant& status)
{
    setGameRound(roundOf(status).value_or(0));
}

void HistoryBarState::setGameRound(double noRound)
{
    _gameRound = toRound(noRound);
}

bool HistoryBarState::accepts(const QList<Record>& records) const
{
    return _break == 0 && _gameRound >= kFirstDrawnRound && !records.isEmpty() &&
           records.first().winIndex() < kMaxPoint;
}

std::optional<double> HistoryBarState::roundOf(const QVariant& payload)
{
    if (!payload.isValid())
        return std::nullopt;
    QVariant value;
    if (payload.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = payload.toMap();
        const auto it = map.constFind(QLatin1String(kRoundField));
        if (it == map.cend())
            return std::nullopt;
        value = *it;
    } else if (const QMetaObject* mo = payload.metaType().metaObject();
               mo && !(payload.metaType().flags() & QMetaType::PointerToQObject)) {
        const int i = mo->indexOfProperty(kRoundField);
        if (i < 0)
            return std::nullopt;
        value = mo->property(i).readOnGadget(payload.constData());
    } else {
        return std::nullopt;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    // A field that is present but not numeric counts as 0, not as missing.
    return ok ? d : 0.0;
}

int HistoryBarState::toRound(double value)
{
    if (!std::isfinite(value))
        return 0;
    // 1.9 becomes 1, still below kFirstDrawnRound. The limits are checked before the cast because
    // converting an out-of-range double to int is undefined.
    const double t = std::trunc(value);
    if (t > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (t < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(t);
}
