/*
 * Runs one table as a state machine: step() does the work due in the current phase, moves to the
 * next and returns the delay until it should be called again. The hand is drawn in full when
 * betting stops and then revealed card by card, with m_cardsShown marking how much the packets and
 * status() may tell. Stakes leave the account balance in bet() and come back through clearAll() or
 * settle(). Packets go out through the deliver callback, which may call back into the table, so
 * phase changes come before the broadcasts that announce them.
 */
#include "DealerTable.h"

#include "Accounts.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <utility>
#include <vector>

namespace tablesim {

Q_LOGGING_CATEGORY(lcTable, "tablesim.table")

namespace {
struct NoticeText
{
    const char* chinese;
    const char* thai;
    const char* english;
};

// sendNotice() goes through these in turn and takes the count from the array, so an entry can be
// added here alone.
constexpr NoticeText kNotices[] = {
    {"欢迎光临模拟赌桌，祝您好运！", "ยินดีต้อนรับสู่โต๊ะจำลอง ขอให้โชคดี!",
     "Welcome to the simulated table. Good luck!"},
    {"请理性投注，量力而行。", "โปรดเดิมพันอย่างมีสติและตามกำลังของท่าน",
     "Please bet responsibly and within your means."},
    {"本桌为测试桌，所有点数均为虚拟。", "โต๊ะนี้เป็นโต๊ะทดสอบ แต้มทั้งหมดเป็นแต้มสมมติ",
     "This is a test table; all points are play money."},
};
} // namespace

// The accounts are held by reference and must outlive the table. Nothing is sent until step() or
// seat() is called.
DealerTable::DealerTable(TableSetup setup, Accounts& accounts, quint64 seed, int betSeconds, Deliver deliver,
                         int shoeDecks)
    : m_setup(std::move(setup)), m_accounts(accounts), m_shoe(seed, shoeDecks), m_betSeconds(betSeconds),
      m_deliver(std::move(deliver))
{}

int DealerTable::step()
{
    switch (m_phase) {
    case Phase::Idle:
        m_run = 1;
        startHand(true);
        return kCountdownTickMs;
    case Phase::Betting:
        // With 3 betting seconds startHand() announces 3, and the next steps announce 2, 1 and 0.
        // Bets are still taken until the step that reaches 0.
        --m_countdown;
        broadcast(ServerPackets::countDown(m_countdown));
        if (m_countdown > 0)
            return kCountdownTickMs;
        // Closes betting before the stop packet goes out and before the cards are drawn, so no bet
        // can be accepted once the hand is known.
        m_phase = Phase::Dealing;
        broadcast(ServerPackets::bettingStop(QDateTime::currentMSecsSinceEpoch()));
        // The hand and its outcome are settled here; the dealing steps that follow only reveal
        // them.
        m_hand = BaccaratRules::deal([this] { return m_shoe.draw(); });
        m_outcome = BaccaratRules::outcome(m_hand);
        m_cardsShown = 0;
        return kCardIntervalMs;
    case Phase::Dealing:
        // True one step after the last card was shown. A four-card hand takes four steps to
        // reveal, and the fifth settles it.
        if (m_cardsShown == int(m_hand.order.size())) {
            settle();
            return kResultPauseMs;
        }
        dealNextCard();
        return m_cardsShown < int(m_hand.order.size()) ? kCardIntervalMs : kSettleDelayMs;
    case Phase::Result:
        // The cut card is looked at between hands only, so a hand that passes it is still played
        // out.
        if (m_shoe.pastCutCard()) {
            m_phase = Phase::Intermission;
            broadcast(ServerPackets::intermission());
            return kIntermissionMs;
        }
        startHand(false);
        return kCountdownTickMs;
    case Phase::Intermission:
        // The new shoe starts when the intermission ends; until then the old shoe's numbers and
        // history stay readable.
        m_shoe.shuffle();
        ++m_run;
        m_round = 0;
        m_history.clear();
        startHand(true);
        return kCountdownTickMs;
    }
    return kCountdownTickMs;
}

// Resets the hand state before the first broadcast, so status() called during a delivery shows the
// new hand and no old cards.
void DealerTable::startHand(bool newShoe)
{
    ++m_round;
    ++m_handsDealt;
    m_phase = Phase::Betting;
    m_countdown = m_betSeconds;
    m_hand = DealtHand();
    m_cardsShown = 0;
    broadcast(ServerPackets::newHand(newShoe, m_run, m_round, m_betSeconds));
    // m_handsDealt runs on across shoes, unlike m_round, so notices come with hands 5, 10, 15 and
    // so on for the table's whole run.
    if (m_handsDealt % kNoticeEveryHands == 0)
        sendNotice();
    broadcast(ServerPackets::countDown(m_countdown));
}

void DealerTable::dealNextCard()
{
    const int position = m_hand.order[size_t(m_cardsShown)];
    // Counted before the points are taken, so the packet's totals include the card it shows.
    ++m_cardsShown;
    broadcast(ServerPackets::card(position, m_hand.cards[size_t(position - 1)],
                                  BaccaratRules::sidePoints(m_hand, false, m_cardsShown),
                                  BaccaratRules::sidePoints(m_hand, true, m_cardsShown)));
}

void DealerTable::settle()
{
    m_phase = Phase::Result;
    // Ids first: a delivery must not see the seat map change under it.
    std::vector<int> ids;
    for (const auto& entry : m_seats)
        ids.push_back(entry.first);
    for (int id : ids) {
        // Looked up afresh, because a delivery to an earlier seat may have removed this one.
        auto it = m_seats.find(id);
        if (it == m_seats.end())
            continue;
        Seat& seat = it->second;
        // Must be read before the book's settle(), which empties it.
        const qint64 staked = seat.book.total();
        const qint64 returned = seat.book.settle(m_outcome);
        Account* account = m_accounts.find(seat.account);
        // The stake was taken when the bet was placed, so the full return is credited while the
        // packet carries the net. 100 on a winning Player adds 200 to the balance and reports 100.
        const qint64 balance = account ? (account->balance += returned) : 0;
        const qint64 points = account ? account->points : 0;
        // A player who left is still paid, but gets no packet, and the seat kept for those stakes
        // goes now.
        if (!seat.present) {
            m_seats.erase(it);
            continue;
        }
        m_deliver(
            id, ServerPackets::settlement(m_outcome.resultByte(), returned - staked, balance, points, true));
    }
    // Appended after the settlement packets and cut from the front, so the list holds the latest
    // hands, oldest first.
    m_history.append({m_outcome.resultByte(), m_outcome.winningPoint});
    if (m_history.size() > ServerPackets::kMaxHistoryHands)
        m_history.removeFirst();
    qCDebug(lcTable) << "table" << m_setup.label << "shoe" << m_run << "hand" << m_round << "result"
                     << m_outcome.resultByte() << "player" << m_outcome.playerPoints << "banker"
                     << m_outcome.bankerPoints;
    broadcast(ServerPackets::history(m_history));
}

void DealerTable::seat(int seatId, const QString& accountName)
{
    auto it = m_seats.find(seatId);
    // A seat kept for its open stakes is taken up again with its book intact; emplacing a new one
    // would lose those stakes.
    if (it == m_seats.end())
        it = m_seats.emplace(seatId, Seat{accountName, BetBook(), true}).first;
    it->second.present = true;
    m_deliver(seatId, ServerPackets::deskEntered(m_setup.gameId, m_setup.serverId, m_setup.deskId));
    m_deliver(seatId, ServerPackets::status(status()));
    m_deliver(seatId, ServerPackets::stakeList(m_setup));
    m_deliver(seatId, ServerPackets::stakeLimits(m_setup.limits));
    m_deliver(seatId, ServerPackets::history(m_history));
}

void DealerTable::unseat(int seatId)
{
    auto it = m_seats.find(seatId);
    if (it == m_seats.end())
        return;
    // Erasing a seat with stakes would lose them: they have already left the balance, and settle()
    // finds them only through the seat.
    if (it->second.book.empty())
        m_seats.erase(it);
    else
        it->second.present = false;
}

bool DealerTable::isSeated(int seatId) const
{
    auto it = m_seats.find(seatId);
    return it != m_seats.end() && it->second.present;
}

void DealerTable::bet(int seatId, int areaCode, qint64 amount)
{
    auto it = m_seats.find(seatId);
    if (it == m_seats.end() || !it->second.present)
        return;
    Account* account = m_accounts.find(it->second.account);
    if (!account)
        return;
    // Area codes start at 1 while the book's areas start at 0, so code 3 is Tie (2).
    const int ret =
        it->second.book.place(m_setup.limits, areaCode - 1, amount, account->balance, bettingOpen());
    if (ret == BetBook::kAccepted)
        account->balance -= amount;
    // A refusal is answered too, with the balance unchanged; an absent seat or unknown account
    // gets no answer.
    m_deliver(seatId, ServerPackets::betResult(ret, account->balance, amount, areaCode));
}

void DealerTable::clearAll(int seatId, qint64 tableNowMs)
{
    auto it = m_seats.find(seatId);
    if (it == m_seats.end() || !it->second.present)
        return;
    Account* account = m_accounts.find(it->second.account);
    if (!account)
        return;
    const int ret = it->second.book.clearAll(bettingOpen(), tableNowMs);
    // lastRefund() belongs to the clear just made, so it is read before anything else can clear
    // the book again.
    if (ret == BetBook::kAccepted)
        account->balance += it->second.book.lastRefund();
    m_deliver(seatId, ServerPackets::clearAllResult(ret, account->balance));
}

TableStatus DealerTable::status() const
{
    TableStatus s;
    s.noRun = m_run;
    s.noRound = m_round;
    s.totalTime = m_betSeconds;
    switch (m_phase) {
    case Phase::Idle:
        s.active = 0;
        break;
    case Phase::Betting:
        s.active = kActiveBetting;
        s.leaveTime = m_countdown;
        break;
    case Phase::Dealing:
    case Phase::Result:
        s.active = m_phase == Phase::Dealing ? kActiveDealing : kActiveResult;
        // Copies only the cards already shown, so someone entering in mid-deal does not learn the
        // rest of the hand.
        for (int i = 0; i < m_cardsShown; ++i) {
            const int position = m_hand.order[size_t(i)];
            s.cards[size_t(position - 1)] = m_hand.cards[size_t(position - 1)];
        }
        s.playerPoint = BaccaratRules::sidePoints(m_hand, false, m_cardsShown);
        s.bankerPoint = BaccaratRules::sidePoints(m_hand, true, m_cardsShown);
        // The outcome is known from the start of dealing, so it is held back until the result
        // phase.
        if (m_phase == Phase::Result)
            s.winFlag = m_outcome.resultByte();
        break;
    case Phase::Intermission:
        s.active = kActiveIntermission;
        break;
    }
    return s;
}

void DealerTable::broadcast(const QByteArray& packet)
{
    // Ids first: a delivery must not see the seat map change under it.
    std::vector<int> ids;
    // Seats kept only for their stakes are skipped.
    for (const auto& [id, seat] : m_seats)
        if (seat.present)
            ids.push_back(id);
    for (int id : ids)
        m_deliver(id, packet);
}

void DealerTable::sendNotice()
{
    const NoticeText& n = kNotices[size_t(m_nextNotice)];
    m_nextNotice = (m_nextNotice + 1) % int(std::size(kNotices));
    broadcast(ServerPackets::notice(QString::fromUtf8(n.chinese), QString::fromUtf8(n.thai),
                                    QString::fromUtf8(n.english)));
}

} // namespace tablesim
