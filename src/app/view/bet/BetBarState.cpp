/*
 * Decides what a tap on a betting area sends and books what the server answers. A tap is checked
 * against the bar, the area's flag, its stake record and the chip before its amount is raised or
 * cut, and it leaves the totals alone; accepted results add to them. A cut marks the area Cut, and
 * a later result for that area settles this to Full or Open.
 */
#include "BetBarState.h"

#include "net/RoomSocketTool.h"
#include "net/VrellCommandSet.h"
#include "vos/BetResultData.h"
#include "vos/Winner.h"

#include <cmath>

int BetBarState::flagIndex(Area area)
{
    switch (area) {
    case Area::Player:
        return 0;
    case Area::Banker:
        return 1;
    case Area::PlayerPair:
        return 2;
    case Area::BankerPair:
        return 3;
    case Area::Tie:
        return 4;
    }
    return 0;
}

std::optional<BetBarState::Area> BetBarState::areaOfWireCode(double code)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused before the
    // cast. Code 3 gives Tie; 2.5 and 6 give none.
    if (!(code >= 1 && code <= kAreas) || std::floor(code) != code)
        return std::nullopt;
    return Area(int(code) - 1);
}

QList<BetBarState::Area> BetBarState::winningAreas(const Winner& winner)
{
    QList<Area> areas;
    if (winner.winner() == 1)
        areas << Area::Player;
    else if (winner.winner() == 2)
        areas << Area::Banker;
    else
        areas << Area::Tie;
    if (winner.xdw() == 1)
        areas << Area::PlayerPair;
    if (winner.zdw() == 1)
        areas << Area::BankerPair;
    return areas;
}

const Stake* BetBarState::stake(Area area) const
{
    const int i = stakeIndex(area);
    if (i >= m_stakes.size())
        return nullptr;
    const Stake& s = m_stakes[i];
    // The record decides the wire code: one naming another area would bet there.
    if (s.maHao != VrellCommandSet::MAHAO.value(i))
        return nullptr;
    return &s;
}

std::optional<double> BetBarState::maximum(Area area) const
{
    if (!m_limits)
        return std::nullopt;
    switch (area) {
    case Area::Player:
    case Area::Banker:
        return m_limits->maxStake;
    case Area::Tie:
        return m_limits->maxHeStake;
    case Area::PlayerPair:
    case Area::BankerPair:
        return m_limits->maxDDStake;
    }
    return std::nullopt;
}

BetBarState::Tap BetBarState::tap(Area area, double chip, double balance)
{
    if (!m_betAble)
        return {TapOutcome::Closed};
    if (flag(area) == Flag::Full)
        return {TapOutcome::Full};
    if (!stake(area))
        return {TapOutcome::NoStake};
    if (!RoomSocketTool::isValidBetAmount(chip))
        return {TapOutcome::NoChip};

    // Accepted bets only: one still waiting for its result is not counted here.
    const double total = double(this->total(area));
    double amount = chip;
    // With a minimum of 50, a chip of 20 on an empty player area goes out as 50, and a balance of
    // 40 refuses the tap.
    if (m_limits && hasEmptyAreaRules(area) && total == 0) {
        if (balance < m_limits->minStake)
            return {TapOutcome::NotEnough};
        if (amount < m_limits->minStake)
            amount = m_limits->minStake;
    }
    bool cut = false;
    if (const std::optional<double> max = maximum(area)) {
        // Limits lowered mid-hand, or an area already at its maximum: nothing may go out.
        if (!(*max - total > 0)) {
            flagRef(area) = Flag::Full;
            return {TapOutcome::AtMaximum};
        }
        // With a maximum of 1000, a total of 900 and a chip of 500, the amount becomes 100.
        if (total + amount > *max) {
            amount = *max - total;
            cut = true;
        }
    }
    // Checked a second time because the raise or the cut may have replaced the chip's amount. The
    // Cut flag is set only afterwards, so an amount refused here leaves the area's flag as it was.
    if (!RoomSocketTool::isValidBetAmount(amount))
        return {TapOutcome::Invalid};
    if (cut)
        flagRef(area) = Flag::Cut;
    return {TapOutcome::Send, qint64(amount), cut};
}

BetBarState::ResultEffect BetBarState::onBetResult(const BetResultData& result)
{
    ResultEffect effect;
    // Copied from the bar's own state, so a result arriving after betting has closed does not ask
    // for the bar to be switched on.
    effect.reopen = m_betAble;
    const std::optional<Area> area = areaOfWireCode(result.id);
    if (result.accepted()) {
        effect.accepted = true;
        if (!area)
            return effect;
        if (RoomSocketTool::isValidBetAmount(result.bet))
            m_totals[size_t(stakeIndex(*area))] += qint64(result.bet);
        // A cut bet accepted in full fills the area; a smaller one accepted before
        // it (the cut tap never went out) leaves room for more.
        if (flag(*area) == Flag::Cut) {
            // The total already includes this bet. With a maximum of 1000 and 900 before, a result
            // of 100 makes the area Full, while one of 50 gives 950 and opens it again.
            const std::optional<double> max = maximum(*area);
            flagRef(*area) = (max && double(total(*area)) < *max) ? Flag::Open : Flag::Full;
        }
        return effect;
    }
    // The size is tested before the cast because converting a double that does not fit the integer
    // is undefined behaviour.
    effect.failID = std::abs(result.ret) < 2147483648.0 ? qint32(result.ret) : 0; // NaN gives 0
    // Only the refused area reopens, and only from Cut: Full ends with the hand.
    if (area && flag(*area) == Flag::Cut)
        flagRef(*area) = Flag::Open;
    return effect;
}

bool BetBarState::takeClear(qint64 nowMs)
{
    if (!m_betAble)
        return false;
    // A refused tap does not move the stamp, so repeated tapping cannot prolong the wait: after a
    // clear at 5000, one at 6000 is refused and one at 7000 passes.
    if (m_lastClearMs && nowMs - *m_lastClearMs < kClearIntervalMs)
        return false;
    m_lastClearMs = nowMs;
    return true;
}

void BetBarState::setForTesting(Area area, qint64 total, Flag flag)
{
    m_totals[size_t(stakeIndex(area))] = total;
    flagRef(area) = flag;
}

void BetBarState::reset()
{
    m_flags.fill(Flag::Open);
    m_totals.fill(0);
}
