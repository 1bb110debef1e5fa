/*
 * Plays hands at one dealer table and checks what is sent to each seat and what happens to the
 * balances. The table does nothing by itself: a test calls step() to move the dealer on, and the
 * packets go through a callback into one decoder per seat. The decoded messages pile up in
 * received, where stepUntil() looks for the next one of a kind and commandsSince() lists them in
 * order. Expected results are computed from the hand the table really dealt, so the tests do not
 * depend on particular cards.
 */
#include "DealerTable.h"
#include "Accounts.h"
#include "ServerStreamDecoder.h"

#include <gtest/gtest.h>

#include <map>

using namespace tablesim;

namespace {

constexpr int kBetSeconds = 3;
// Bounds stepUntil(), so that a command that never comes fails the test and does not hang it.
constexpr int kMaxSteps = 2000;

// Drives one table step by step and decodes what each seat receives.
class DealerTableTest : public testing::Test
{
protected:
    explicit DealerTableTest(int decks = Shoe::kDecks)
    {
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_EQ(accounts.loadText(QStringLiteral("alice abc 1000\nbob abc 1000\n")), QString());
        TableSetup setup;
        setup.label = QStringLiteral("A");
        setup.gameId = QStringLiteral("Vrell");
        setup.serverId = QStringLiteral("S1");
        setup.deskId = QStringLiteral("D01");
        table = std::make_unique<DealerTable>(
            setup, accounts, 99, kBetSeconds,
            [this](int seat, const QByteArray& packet) {
                // Made at the seat's first packet and kept after that, so each seat's packets are
                // decoded as one continuous stream.
                auto& decoder = decoders.try_emplace(seat, ServerStreamDecoder::Mode::Commands).first->second;
                received[seat] += decoder.feed(packet);
                EXPECT_FALSE(decoder.failed()) << decoder.error().toStdString();
            },
            decks);
    }

    // Steps until the seat receives a command with this id; returns it.
    ServerMessage stepUntil(int seat, int cmd)
    {
        // Looks through the messages not yet seen before it steps, so an answer that bet() or
        // clearAll() has already caused is found without moving the dealer on. The place after the
        // match is remembered: a second call finds the next such command, and the ones passed over
        // are not found again. After a failure an empty message is returned.
        for (int i = 0; i < kMaxSteps; ++i) {
            for (qsizetype k = seen[seat]; k < received[seat].size(); ++k) {
                if (received[seat][k].cmd == cmd) {
                    seen[seat] = k + 1;
                    return received[seat][k];
                }
            }
            seen[seat] = received[seat].size();
            table->step();
        }
        ADD_FAILURE() << "command " << cmd << " never came";
        return {};
    }

    // Leaves the reading position of stepUntil() alone, so both can be used on the same seat. A
    // seat that has received nothing gives an empty list.
    QList<int> commandsSince(int seat, qsizetype from) const
    {
        QList<int> ids;
        const auto it = received.find(seat);
        if (it != received.end())
            for (qsizetype k = from; k < it->second.size(); ++k)
                ids << it->second[k].cmd;
        return ids;
    }

    // The name must be one of the accounts loaded in the constructor.
    qint64 balance(const char* name) { return accounts.find(QString::fromLatin1(name))->balance; }

    // Declared before the table, which changes these balances, and so destroyed after it.
    Accounts accounts;
    std::unique_ptr<DealerTable> table;
    std::map<int, ServerStreamDecoder> decoders;
    std::map<int, QList<ServerMessage>> received;
    // For each seat, the index of the first message that stepUntil() has not examined.
    std::map<int, qsizetype> seen;
};

TEST_F(DealerTableTest, EntrySendsConfirmationStatusStakesLimitsAndHistory)
{
    table->seat(1, QStringLiteral("alice"));
    // The ids follow the order in the test's name: 5 confirms the entry, 26 is the status, 25 the
    // stakes, 54 the limits and 24 the history.
    EXPECT_EQ(commandsSince(1, 0), (QList<int>{5, 26, 25, 54, 24}));
    EXPECT_EQ(received[1][0].texts, (QStringList{"Vrell", "S1", "D01"}));
    EXPECT_EQ(received[1][3].values, (QList<double>{10, 5000, 1000, 500}));
    EXPECT_EQ(received[1][4].values, (QList<double>{0})); // no hand yet
}

TEST_F(DealerTableTest, OneHandRunsCountdownStopCardsSettlementAndHistory)
{
    table->seat(1, QStringLiteral("alice"));
    // Taken after the entry messages, so that the sequence compared below begins with the hand.
    const qsizetype start = received[1].size();
    const ServerMessage shoe = stepUntil(1, 13);
    EXPECT_EQ(shoe.values, (QList<double>{1, 1, kBetSeconds})); // shoe 1, hand 1, betting time

    table->bet(1, 1, 100); // player
    const ServerMessage accepted = stepUntil(1, 33);
    // Result code, balance, amount and area. The stake leaves the balance when the bet is placed:
    // 1000 - 100 = 900.
    EXPECT_EQ(accepted.values, (QList<double>{1, 900, 100, 1}));

    stepUntil(1, 37);
    table->bet(1, 2, 100);
    EXPECT_EQ(stepUntil(1, 33).values, (QList<double>{-3, 900, 100, 2})) << "betting has stopped";

    const ServerMessage settlement = stepUntil(1, 9);
    const ServerMessage history = stepUntil(1, 24);

    // The whole hand, in order: new shoe, countdown 3..0, stop, 4 to 6 cards, settlement, history.
    QList<int> ids = commandsSince(1, start);
    // Bet answers and notices can fall between the dealer's commands and are not part of the fixed
    // order.
    ids.removeAll(33);
    ids.removeAll(1);
    const qsizetype cards = ids.count(12);
    EXPECT_GE(cards, 4);
    EXPECT_LE(cards, 6);
    // Four countdown commands for three seconds, because 0 is sent as well.
    QList<int> expected{13, 41, 41, 41, 41, 37};
    for (qsizetype i = 0; i < cards; ++i)
        expected << 12;
    expected << 9 << 24;
    EXPECT_EQ(ids, expected);

    QList<double> countdown;
    for (const ServerMessage& m : received[1])
        if (m.cmd == 41)
            countdown << m.values[0];
    EXPECT_EQ(countdown, (QList<double>{3, 2, 1, 0}));

    // Cards arrive in the table's deal order with the points so far.
    const DealtHand& hand = table->currentHand();
    int shown = 0;
    for (const ServerMessage& m : received[1]) {
        if (m.cmd != 12)
            continue;
        ++shown;
        // Positions count from 1, hence the - 1 when indexing. If the player stands and the banker
        // draws, the fifth card shown has position 6 and is found at index 5.
        const int position = hand.order[size_t(shown - 1)];
        EXPECT_EQ(m.values[0], position);
        EXPECT_EQ(m.values[1], hand.cards[size_t(position - 1)]);
        EXPECT_EQ(m.values[2], BaccaratRules::sidePoints(hand, false, shown));
        EXPECT_EQ(m.values[3], BaccaratRules::sidePoints(hand, true, shown));
    }

    const HandOutcome outcome = BaccaratRules::outcome(hand);
    const qint64 returned = BetBook::returnFor(BetBook::Player, 100, outcome);
    // The second value is the net result and the third the new balance. A player win returns 200,
    // giving 100 and 1100; a loss gives -100 and 900; a tie gives 0 and 1000.
    EXPECT_EQ(settlement.values, (QList<double>{double(outcome.resultByte()), double(returned - 100),
                                                double(900 + returned), 0, 1}));
    EXPECT_EQ(balance("alice"), 900 + returned);
    EXPECT_EQ(history.values, (QList<double>{1}));
    // Each hand adds two bytes to the history, the result and the winning point.
    EXPECT_EQ(history.bytes, (QList<int>{outcome.resultByte(), outcome.winningPoint}));

    // The next hand of the shoe is a new hand, not a new shoe.
    EXPECT_EQ(stepUntil(1, 7).values, (QList<double>{1, 2, kBetSeconds}));
}

TEST_F(DealerTableTest, EachStepAsksForTheDelayOfTheDealersPace)
{
    table->seat(1, QStringLiteral("alice"));
    // The delay each step asks for, after the last command it sent, for the first hand.
    QList<std::pair<int, int>> paces;
    while (paces.isEmpty() || paces.last().first != 24) {
        // A bound on the loop, in case the history command never arrives.
        ASSERT_LT(paces.size(), 20);
        const qsizetype before = received[1].size();
        const int delay = table->step();
        ASSERT_GT(received[1].size(), before) << "every step of a hand sends something";
        paces.append({received[1].last().cmd, delay});
    }
    // Takes away the steps that deal no card: one for the start, kBetSeconds for the rest of the
    // countdown and one for the settlement. A four-card hand has 9 steps, and 9 - 5 = 4.
    const qsizetype cards = paces.size() - (1 + kBetSeconds + 1);
    QList<std::pair<int, int>> expected{{41, DealerTable::kCountdownTickMs}};
    for (int i = 1; i < kBetSeconds; ++i)
        expected.append({41, DealerTable::kCountdownTickMs});
    // The countdown's 0 and the stop go out in one step, so 37 is the last command seen there.
    expected.append({37, DealerTable::kCardIntervalMs});
    for (qsizetype i = 1; i < cards; ++i)
        expected.append({12, DealerTable::kCardIntervalMs});
    // The last card is followed by the settlement delay, which is why the loop above adds one card
    // fewer.
    expected.append({12, DealerTable::kSettleDelayMs});
    expected.append({24, DealerTable::kResultPauseMs}); // settlement and history, then the result shows
    EXPECT_EQ(paces, expected);
}

TEST_F(DealerTableTest, ClearAllRefundsOnlyWhileBetting)
{
    table->seat(1, QStringLiteral("alice"));
    stepUntil(1, 13);
    table->bet(1, 3, 50);
    table->bet(1, 5, 20);
    // Both stakes are already taken off: 1000 - 50 - 20.
    EXPECT_EQ(balance("alice"), 930);
    table->clearAll(1, 5000);
    EXPECT_EQ(stepUntil(1, 48).values, (QList<double>{1, 1000}));
    table->clearAll(1, 6000);
    // One second after the accepted clearing is too soon. The balance stays at 1000, so nothing is
    // refunded twice.
    EXPECT_EQ(stepUntil(1, 48).values, (QList<double>{-15, 1000}));
    stepUntil(1, 37);
    // Long after the last clearing, so the refusal can only come from betting having stopped.
    table->clearAll(1, 60000);
    EXPECT_EQ(stepUntil(1, 48).values, (QList<double>{-14, 1000}));
}

TEST_F(DealerTableTest, PlayerWhoLeavesMidHandIsStillSettled)
{
    table->seat(1, QStringLiteral("alice"));
    table->seat(2, QStringLiteral("bob"));
    stepUntil(1, 13);
    table->bet(2, 2, 200);
    EXPECT_EQ(balance("bob"), 800);
    table->unseat(2);
    const qsizetype bobSeen = received[2].size();
    // Alice stays seated, so her settlement message shows when the hand is over.
    stepUntil(1, 9);
    EXPECT_EQ(received[2].size(), bobSeen) << "nothing is sent to a seat that left";
    const qint64 returned =
        BetBook::returnFor(BetBook::Banker, 200, BaccaratRules::outcome(table->currentHand()));
    // The bet stays with the account, not the seat, and is paid although bob has gone.
    EXPECT_EQ(balance("bob"), 800 + returned);
    EXPECT_FALSE(table->isSeated(2));
}

TEST_F(DealerTableTest, EntryMidDealShowsTheCardsSoFar)
{
    table->seat(1, QStringLiteral("alice"));
    // Two card commands, so positions 1 and 2 are open when bob enters.
    stepUntil(1, 12);
    stepUntil(1, 12);
    table->seat(2, QStringLiteral("bob"));
    ASSERT_EQ(commandsSince(2, 0), (QList<int>{5, 26, 25, 54, 24}));
    const ServerMessage& status = received[2][1];
    // run, round, active, leave, total, player points, banker points, win flag, six cards
    EXPECT_EQ(status.values.mid(0, 3), (QList<double>{1, 1, DealerTable::kActiveDealing}));
    const DealtHand& hand = table->currentHand();
    EXPECT_EQ(status.values[8], hand.cards[0]);
    EXPECT_EQ(status.values[9], hand.cards[1]);
    // Indexes 10 to 13 are positions 3 to 6. An empty place is -1 because 0 is the id of a real
    // card, an ace.
    for (int i = 10; i < 14; ++i)
        EXPECT_EQ(status.values[i], -1) << "no card yet at position " << i - 7;
}

TEST_F(DealerTableTest, NoticesComeInThreeLanguages)
{
    table->seat(1, QStringLiteral("alice"));
    const ServerMessage notice = stepUntil(1, 1);
    EXPECT_EQ(notice.texts[0].split(QStringLiteral("|||")).size(), 3);
    // This is the first notice the seat receives, so none came in the hands before.
    EXPECT_EQ(table->round(), DealerTable::kNoticeEveryHands);
}

// The same fixture with a single deck, so that a shoe runs out after few hands.
class SmallShoeTest : public DealerTableTest
{
protected:
    SmallShoeTest() : DealerTableTest(1) {}
};

TEST_F(SmallShoeTest, ShoeEndsWithIntermissionThenANewShoe)
{
    table->seat(1, QStringLiteral("alice"));
    stepUntil(1, 13);
    stepUntil(1, 50);
    // Read during the intermission, because the new shoe starts again at hand 1.
    const int hands = table->round();
    EXPECT_GE(hands, 5); // 52 cards less the cut card, at most 6 a hand
    EXPECT_EQ(table->status().active, DealerTable::kActiveIntermission);
    // Shoe 2, hand 1: the shoe number goes up and the hand number starts over.
    EXPECT_EQ(stepUntil(1, 13).values, (QList<double>{2, 1, kBetSeconds}));
    EXPECT_EQ(stepUntil(1, 24).values, (QList<double>{1})) << "the new shoe starts a new history";
}

} // namespace
