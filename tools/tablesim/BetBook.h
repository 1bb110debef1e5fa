#pragma once

// One seat's stakes on the current hand: validates a bet against the phase, the table's
// limits and the balance (answering with the client's refusal codes), and settles the
// stakes against a hand's outcome.

#include "BaccaratRules.h"
#include "TableSetup.h"

#include <array>

namespace tablesim {

class BetBook
{
public:
    // Refusal codes the client knows (it shows the text of each).
    static constexpr int kAccepted = 1;
    static constexpr int kInsufficientBalance = -1;
    static constexpr int kBettingStopped = -3;
    static constexpr int kOverPlayerBankerMax = -4;
    static constexpr int kOverTieMax = -5;
    static constexpr int kBelowMinimum = -11;
    static constexpr int kClearAfterBetting = -14;
    static constexpr int kClearTooSoon = -15;
    static constexpr int kOverLimit = -16;

    static constexpr int kClearIntervalMs = 2000;

    enum Area { Player = 0, Banker, Tie, PlayerPair, BankerPair };

    // area is 0..4; returns kAccepted or a refusal code.
    static int validate(const TableLimits& limits, const std::array<qint64, TableSetup::kAreas>& stakes,
                        int area, qint64 amount, qint64 balance, bool bettingOpen);
    // The amount returned to the player for each area (stake included), 0 for a lost stake.
    static qint64 returnFor(int area, qint64 stake, const HandOutcome& outcome);

    int place(const TableLimits& limits, int area, qint64 amount, qint64 balance, bool bettingOpen);
    // Returns kAccepted (stakes emptied; refund() tells how much) or a refusal code.
    int clearAll(bool bettingOpen, qint64 gameNowMs);
    qint64 total() const;
    bool empty() const { return total() == 0; }
    // Total returned for the stakes held; the book is emptied.
    qint64 settle(const HandOutcome& outcome);
    qint64 lastRefund() const { return m_lastRefund; }
    const std::array<qint64, TableSetup::kAreas>& stakes() const { return m_stakes; }

private:
    std::array<qint64, TableSetup::kAreas> m_stakes{};
    qint64 m_lastClearMs = -1;
    qint64 m_lastRefund = 0;
};

} // namespace tablesim
