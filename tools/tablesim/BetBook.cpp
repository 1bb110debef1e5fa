/*
 * Keeps the stakes of one seat by area and works out what comes back from them. place() adds a
 * stake only if validate() accepts it, clearAll() gives up the stakes for a refund, and settle()
 * pays them through returnFor(); the last two leave the book empty. The book does not touch the
 * balance: the caller takes off accepted bets and adds refunds and returns.
 */
#include "BetBook.h"

namespace tablesim {

namespace {
constexpr qint64 kBankerCommissionPercent = 5;
constexpr qint64 kTieReturnMultiple = 9;   // 8:1 plus the stake
constexpr qint64 kPairReturnMultiple = 12; // 11:1 plus the stake
} // namespace

int BetBook::validate(const TableLimits& limits, const std::array<qint64, TableSetup::kAreas>& stakes,
                      int area, qint64 amount, qint64 balance, bool bettingOpen)
{
    if (!bettingOpen)
        return kBettingStopped;
    if (amount <= 0)
        return kBelowMinimum;
    // With a minimum of 100 and 100 already staked, a further 20 passes, as the total is 120.
    const qint64 total = stakes[size_t(area)] + amount;
    // No area holds less than its minimum; a later bet on the same area may add less.
    if (total < limits.minimumOf(area))
        return kBelowMinimum;
    if (total > limits.maximumOf(area))
        return area == Player || area == Banker ? kOverPlayerBankerMax
               : area == Tie                    ? kOverTieMax
                                                : kOverLimit;
    // Only the new amount is compared, because earlier stakes have already left the balance.
    if (amount > balance)
        return kInsufficientBalance;
    return kAccepted;
}

qint64 BetBook::returnFor(int area, qint64 stake, const HandOutcome& outcome)
{
    switch (area) {
    case Player:
        if (outcome.winner == 1)
            return stake * 2;
        return outcome.winner == 3 ? stake : 0;
    case Banker:
        // Integer division rounds the winnings down: a stake of 100 returns 195, a stake of 10
        // returns 10 + 9 = 19.
        if (outcome.winner == 2)
            return stake + stake * (100 - kBankerCommissionPercent) / 100;
        return outcome.winner == 3 ? stake : 0;
    case Tie:
        return outcome.winner == 3 ? stake * kTieReturnMultiple : 0;
    case PlayerPair:
        return (outcome.pairFlag & 2) ? stake * kPairReturnMultiple : 0;
    case BankerPair:
        return (outcome.pairFlag & 1) ? stake * kPairReturnMultiple : 0;
    default:
        return 0;
    }
}

int BetBook::place(const TableLimits& limits, int area, qint64 amount, qint64 balance, bool bettingOpen)
{
    const int code = validate(limits, m_stakes, area, amount, balance, bettingOpen);
    if (code == kAccepted)
        m_stakes[size_t(area)] += amount;
    return code;
}

int BetBook::clearAll(bool bettingOpen, qint64 gameNowMs)
{
    // Reset first, so that lastRefund() reads 0 after a refused clear.
    m_lastRefund = 0;
    if (!bettingOpen)
        return kClearAfterBetting;
    // -1 means no clear yet. After a clear at 5000, one at 6999 is refused and one at 7000
    // accepted; a refused try does not restart the interval.
    if (m_lastClearMs >= 0 && gameNowMs - m_lastClearMs < kClearIntervalMs)
        return kClearTooSoon;
    m_lastClearMs = gameNowMs;
    m_lastRefund = total();
    m_stakes.fill(0);
    return kAccepted;
}

qint64 BetBook::total() const
{
    qint64 sum = 0;
    for (qint64 s : m_stakes)
        sum += s;
    return sum;
}

qint64 BetBook::settle(const HandOutcome& outcome)
{
    qint64 returned = 0;
    // With 100 on Player and 50 on Tie, a tie returns 100 + 450 = 550.
    for (int area = 0; area < TableSetup::kAreas; ++area)
        returned += returnFor(area, m_stakes[size_t(area)], outcome);
    m_stakes.fill(0);
    return returned;
}

} // namespace tablesim
