#pragma once

// One table's dealer: the hand cycle (new hand or new shoe, betting countdown, betting
// stop, the cards one by one, settlement and history, intermission at the end of the
// shoe), the seated players' stakes and the packets each of them receives.
//
// It keeps no clock of its own: the owner calls step() when the delay it returned has
// passed (in table time, before any speed-up), so a test can drive it hand by hand.

#include "BetBook.h"
#include "ServerPackets.h"
#include "Shoe.h"
#include "TableSetup.h"

#include <QList>
#include <QString>

#include <functional>
#include <map>

namespace tablesim {

class Accounts;

class DealerTable
{
public:
    using Deliver = std::function<void(int seatId, const QByteArray& packet)>;

    enum class Phase { Idle, Betting, Dealing, Result, Intermission };
    // The status code of each phase as the table status command reports it.
    static constexpr int kActiveBetting = 1;
    static constexpr int kActiveDealing = 2;
    static constexpr int kActiveResult = 3;
    static constexpr int kActiveIntermission = 4;

    static constexpr int kCountdownTickMs = 1000;
    static constexpr int kCardIntervalMs = 1000;
    static constexpr int kSettleDelayMs = 1000;
    static constexpr int kResultPauseMs = 3000;
    static constexpr int kIntermissionMs = 10000;
    // The longest delay step() returns.
    static constexpr int kLongestStepMs = kIntermissionMs;
    static constexpr int kNoticeEveryHands = 5;

    DealerTable(TableSetup setup, Accounts& accounts, quint64 seed, int betSeconds, Deliver deliver,
                int shoeDecks = Shoe::kDecks);

    // Runs the step that is due; returns the table-time delay in ms until the next one.
    int step();

    // Seats a logged-in player and sends the table entry packets.
    void seat(int seatId, const QString& accountName);
    // A seat that still has stakes on the hand stays (unseen) until the hand is settled.
    void unseat(int seatId);
    bool isSeated(int seatId) const;
    // areaCode 1..5 (checked by the caller); answers with the bet result.
    void bet(int seatId, int areaCode, qint64 amount);
    void clearAll(int seatId, qint64 tableNowMs);

    const TableSetup& setup() const { return m_setup; }
    Phase phase() const { return m_phase; }
    TableStatus status() const;
    const QList<HistoryEntry>& history() const { return m_history; }
    const DealtHand& currentHand() const { return m_hand; }
    int run() const { return m_run; }
    int round() const { return m_round; }

private:
    struct Seat
    {
        QString account;
        BetBook book;
        bool present = true;
    };

    void startHand(bool newShoe);
    void dealNextCard();
    void settle();
    void broadcast(const QByteArray& packet);
    void sendNotice();
    bool bettingOpen() const { return m_phase == Phase::Betting; }

    TableSetup m_setup;
    Accounts& m_accounts;
    Shoe m_shoe;
    int m_betSeconds;
    Deliver m_deliver;

    Phase m_phase = Phase::Idle;
    int m_run = 0;
    int m_round = 0;
    int m_handsDealt = 0;
    int m_countdown = 0;
    int m_cardsShown = 0;
    DealtHand m_hand;
    HandOutcome m_outcome;
    QList<HistoryEntry> m_history;
    std::map<int, Seat> m_seats;
    int m_nextNotice = 0;
};

} // namespace tablesim
