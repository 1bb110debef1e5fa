// The lower panel in the whole client, under its driver. Against a scripted
// hall and room: every area tapped with every chip puts exactly its seven bytes
// on the wire, one bet at a time, refusals come back as warnings, and clear-all
// empties the areas at most every two seconds. Against the table simulator: a
// player bets on every area, wins on some and loses on others, and the totals,
// the balance and the pay follow the standard rules; every winning total blinks
// and no other; the hand's cards lie in their places with one points sound each,
// the losing side greyed.

#include "support/DrivenApp.h"
#include "support/HttpStub.h"
#include "support/ScriptedPeer.h"
#include "support/TableSimProcess.h"

#include "Accounts.h"
#include "BetBook.h"
#include "ServerPackets.h"
#include "TableSetup.h"

#include "app/net/NetTestSupport.h"
#include "utils/MD5.h"

#include "runtime/net/ByteArray.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using nettest::str;
using nettest::u16;
using tablesim::ServerPackets;

// The scripted login packet and the simulator fixture use this same account, so changing it here
// changes both and the simulator has to know it.
constexpr const char* kUser = "demo001";
constexpr const char* kPassword = "demo01";
const QString kArtifacts = QStringLiteral(TAVRINO_ARTIFACTS_DIR "/panel/");

// The areas in art order with their button, total and wire code.
struct AreaName
{
    const char* button;
    const char* total;
    // Runs from 1 to 5. Tests use it straight as an index into six totals, or less one as an index
    // into five stakes.
    int code;
};
// Art order is not wire order: the codes run 1, 4, 3, 5, 2, so a position in this table must not
// be used as a code. Index 4, for example, is b_btn with code 2.
constexpr AreaName kAreas[] = {
    {"p_btn", "p_txt", 1},   {"pp_btn", "pp_txt", 4}, {"t_btn", "t_txt", 3},
    {"bp_btn", "bp_txt", 5}, {"b_btn", "b_txt", 2},
};
// Entry c belongs to the item named chip(c + 1), so 500 is chip2. The values and their order must
// match the chips string that logIn sends to the client.
constexpr int kChips[] = {100, 500, 1000, 5000, 10000, 50000};

// Builds the seven bytes of a bet: two for command 6, one for the area code and four for the
// amount.
QByteArray betBytes(int code, qint32 amount)
{
    rt::ByteArray b;
    b.writeShort(6);
    b.writeByte(code);
    b.writeInt(amount);
    return b.data();
}

// The password travels as its MD5 hash in upper case. Hall and room expect the same packet, the
// room after a leading 1.
QByteArray loginBytes()
{
    return nettest::loginPacket(QString::fromLatin1(kUser),
                                MD5::hash(QString::fromLatin1(kPassword)).toUpper());
}

// An item without a text reads as an empty string, which equals no number, so a wait for "0" is
// not met by a missing label.
QString text(const QJsonObject& state, const char* name)
{
    return DrivenApp::item(state, QString::fromLatin1(name))["text"].toString();
}

// The chip (1..6) whose label reads label, or 0.
int chipLabelled(const QJsonObject& state, const QString& label)
{
    // Searches by label because the chip's number follows from its place in the set, not from its
    // amount.
    for (const QJsonValue& v : state["items"].toArray()) {
        const QJsonObject o = v.toObject();
        const QString path = o["path"].toString();
        // Both the label and the path must fit. For ".../chip3/_txt" the last part but one is
        // "chip3", and what follows its first four letters gives 3.
        if (o["text"].toString() == label && path.endsWith(QLatin1String("/_txt")) &&
            path.section('/', -2, -2).startsWith(QLatin1String("chip")))
            return path.section('/', -2, -2).mid(4).toInt();
    }
    // Chips count from 1, so 0 cannot be mistaken for one; the caller asserts a result above 0
    // before it taps.
    return 0;
}

// The item whose path ends with suffix ("betBar/info_txt"), or an empty object;
// its place in the stacking order (bottom first) in *index.
QJsonObject itemAt(const QJsonObject& state, const QString& suffix, int* index = nullptr)
{
    // The first match wins, and its position in the array is what callers compare to tell which
    // card lies on top.
    const QJsonArray items = state["items"].toArray();
    for (int i = 0; i < items.size(); ++i) {
        const QJsonObject o = items[i].toObject();
        const QString path = o["path"].toString();
        // The slash keeps the match to whole path parts: "p_pais/pai1" does not match an item
        // called "xp_pais/pai1". When nothing matches, *index keeps the caller's value.
        if (path == suffix || path.endsWith(QLatin1Char('/') + suffix)) {
            if (index)
                *index = i;
            return o;
        }
    }
    return {};
}

// The rect starts with x and y; its third number is the width, which the card check uses for the
// scale.
QPointF topLeft(const QJsonObject& item)
{
    const QJsonArray r = item["rect"].toArray();
    return {r[0].toDouble(), r[1].toDouble()};
}

// The resident memory of a process in KiB (VmRSS), 0 when it cannot be read.
qint64 residentKiB(qint64 pid)
{
    // The proc file system exists on Linux; elsewhere the open fails and the result is 0. The
    // caller merely reports the figure, so that fails no test.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS:   51200 kB" loses its six-character tag and the blanks, and the first
    // word, 51200, is the result.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Visible and enabled are separate states: the bar can be on screen while betting is closed, as
// when the simulator test opens it to watch the settlement. Taps can bet when both hold.
bool barOn(const QJsonObject& state)
{
    const QJsonObject bar = DrivenApp::item(state, QStringLiteral("betBar"));
    return bar["visible"].toBool() && bar["enabled"].toBool();
}

// A scripted hall and room behind a stub web service.
class ScriptedRoomTest : public ::testing::Test
{
protected:
    // The replies are set before the client starts, since it reads its addresses from them:
    // /cfg.txt names /check and /desk, and /desk names the ports of the hall and the room.
    void SetUp() override
    {
        // Percent-encoding keeps the addresses whole inside a body whose pairs are joined by & and
        // =.
        const auto enc = [](const QString& s) { return QUrl::toPercentEncoding(s); };
        stub.setReply("/cfg.txt", HttpStub::ok("login_url=" + enc(stub.url("/check")) +
                                               "&desk_cfg_url=" + enc(stub.url("/desk"))));
        stub.setReply("/check", HttpStub::ok("1"));
        // The first port is the room's and the second the hall's; swapping the two arg calls would
        // send the client to the wrong peer.
        const QString xml =
            QStringLiteral("<config><serverConfig><serverSocket address=\"127.0.0.1\" port=\"%1\"/>"
                           "<hallSocket address=\"127.0.0.1\" port=\"%2\"/></serverConfig>"
                           "<gameConfig game_id=\"Vrell\" server_id=\"S1\" desk_id=\"D01\"/>"
                           "<vdeioConfig/></config>")
                .arg(room.port())
                .arg(hall.port());
        stub.setReply("/desk", HttpStub::ok(xml.toUtf8()));
        DrivenApp::Options options;
        options.extra = QStringList{"--config-url", stub.url("/cfg.txt")};
        options.streamingVideo = false;
        QString error;
        ASSERT_TRUE(app.start(options, &error)) << error.toStdString();
        ASSERT_TRUE(app.enterTable(kUser, kPassword));
        // A failed assertion inside logIn leaves just that function, but it still counts as a
        // fatal failure of SetUp, so gtest does not run the test body.
        logIn();
    }

    // The hall and room logins, the table entry and the table's state, then a new hand.
    void logIn()
    {
        // The script follows the client step by step: it checks what arrived before it sends the
        // reply that leads to the next step, first on the hall and then on the room.
        ASSERT_TRUE(hall.waitForConnections(1, 10000));
        ASSERT_TRUE(hall.expect(loginBytes()));
        ASSERT_TRUE(hall.send(ServerPackets::hallLoginReply(1)));
        ASSERT_TRUE(room.waitForConnections(1, 10000));
        // The room's login differs from the hall's by this leading 1; the login packet after it is
        // the same.
        ASSERT_TRUE(room.expect(u16(1)));
        ASSERT_TRUE(room.expect(loginBytes()));
        tablesim::Account account;
        account.name = QString::fromLatin1(kUser);
        account.balance = balance;
        tablesim::RoomInfo info;
        info.gameId = QStringLiteral("Vrell");
        info.serverId = QStringLiteral("S1");
        info.desk = table;
        // The client labels its chips from this list. The scripted tests tap chips by number, so
        // its order decides what chip2 is worth.
        info.chips = QStringLiteral("100,500,1000,5000,10000,50000");
        ASSERT_TRUE(room.send(ServerPackets::roomLoginReply(1, &account, tablesim::AccountTerms{}, info)));
        ASSERT_TRUE(room.expect(u16(5) + str("Vrell") + str("S1") + str("D01")));
        tablesim::TableStatus status;
        // The table stands at round 1 of run 1, which makes round 2 the next hand to start.
        status.noRun = 1;
        status.noRound = 1;
        status.active = 1;
        // Four packets go out in one write, so the client has to take them apart itself.
        ASSERT_TRUE(room.send(ServerPackets::deskEntered("Vrell", "S1", "D01") +
                              ServerPackets::status(status) + ServerPackets::stakeList(table) +
                              ServerPackets::stakeLimits(table.limits)));
        newHand(2);
    }

    // Waiting for the bar here lets a test tap as soon as this returns. It proves a new hand only
    // if the bar was off before.
    void newHand(int round)
    {
        ASSERT_TRUE(room.send(ServerPackets::newHand(false, 1, round, 15)));
        ASSERT_TRUE(app.waitFor(barOn)) << "the betting tab comes up with the bar switched on";
    }

    // The next client command on the room, heartbeats skipped.
    ::testing::AssertionResult expectCommand(const QByteArray& bytes)
    {
        // A heartbeat is the bare two-byte command 9999. It can arrive at any moment between a tap
        // and its command, so a plain expect would fail now and then.
        const QByteArray heartbeat = u16(9999);
        for (;;) {
            // Two bytes are enough to tell a heartbeat from another command. The wait starts
            // afresh after each heartbeat taken.
            if (!QTest::qWaitFor([&] { return room.unchecked().size() >= 2; }, ScriptedPeer::kWaitMs))
                return ::testing::AssertionFailure() << "nothing came";
            if (!room.unchecked().startsWith(heartbeat))
                return room.expect(bytes);
            if (auto r = room.expect(heartbeat); !r)
                return r;
        }
    }
    ::testing::AssertionResult expectNoCommand()
    {
        // Absence can be shown only over a span of time, here 300 ms. The heartbeats are cut from
        // a copy, so the peer's own record keeps them for the next expectCommand to skip.
        QTest::qWait(300);
        QByteArray rest = room.unchecked();
        while (rest.startsWith(u16(9999)))
            rest.remove(0, 2);
        if (rest.isEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "sent " << rest.toHex().toStdString();
    }
    // Waits for the label to read exactly this number. The tests also use it as the sign that the
    // client has handled the bet result just sent.
    bool totalReads(const char* total, qint64 value)
    {
        return app.waitFor([&](const QJsonObject& s) { return text(s, total) == QString::number(value); });
    }

    // The limits leave room for the first test, which puts 66600 on each area (100 + 500 + 1000 +
    // 5000 + 10000 + 50000) and 333000 on the table in all.
    tablesim::TableSetup table = [] {
        tablesim::TableSetup t;
        t.label = QStringLiteral("A");
        t.gameId = QStringLiteral("Vrell");
        t.serverId = QStringLiteral("S1");
        t.deskId = QStringLiteral("D01");
        t.limits = tablesim::TableLimits{100, 1000000, 1000000, 1000000};
        return t;
    }();
    // Sent with the room login and then kept by the tests as the server's view of the account:
    // they lower it before they report an accepted bet.
    qint64 balance = 10000000;
    HttpStub stub;
    ScriptedPeer hall;
    ScriptedPeer room;
    // Declared last and therefore destroyed first, so the client goes while the stub and both
    // peers still exist.
    DrivenApp app;
};

TEST_F(ScriptedRoomTest, EveryAreaWithEveryChipPutsItsSevenBytesOnTheWire)
{
    // Indexed by wire code; entry 0 stays unused.
    std::array<qint64, 6> totals{};
    for (const AreaName& area : kAreas) {
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(testing::Message() << area.button << " chip " << kChips[c]);
            app.tap(QStringLiteral("chip%1").arg(c + 1));
            app.tap(QString::fromLatin1(area.button));
            // The command is checked before the result is sent, because the result is what allows
            // the next bet. With chip2 on b_btn the bytes carry code 2 and amount 500.
            ASSERT_TRUE(expectCommand(betBytes(area.code, kChips[c])));
            balance -= kChips[c];
            // Stakes add up per area: after the chips of 100 and 500 on p_btn, p_txt must read
            // 600.
            totals[size_t(area.code)] += kChips[c];
            ASSERT_TRUE(room.send(ServerPackets::betResult(1, balance, kChips[c], area.code)));
            // Without this wait the next tap could come while the bet is still in flight, and the
            // client would drop it.
            ASSERT_TRUE(totalReads(area.total, totals[size_t(area.code)]));
        }
    }
    // Thirty bets take 333000 from the opening 10000000, so the title ends at 9667000.
    EXPECT_TRUE(app.waitFor([&](const QJsonObject& s) {
        return text(s, "point_txt") == QString::number(balance);
    })) << "the title shows the balance of the last accepted bet";
    app.png(kArtifacts + "e2e_scripted_bets.png");
}

TEST_F(ScriptedRoomTest, OneBetInFlightAndRefusalsComeBackAsWarnings)
{
    // The chip chosen here stays chosen for the whole test, so every later tap on b_btn bets 500.
    app.tap("chip2");
    app.tap("b_btn");
    app.tap("b_btn");
    app.tap("t_btn");
    ASSERT_TRUE(expectCommand(betBytes(2, 500)));
    // The second tap on the same area and the tap on another area must both leave nothing on the
    // wire: the gate holds for the whole panel, not per area.
    EXPECT_TRUE(expectNoCommand()) << "taps while a bet is in flight are dropped";

    // A refusal carries a negative code and the unchanged balance. The expected text hangs on the
    // code -5; the area sent back is 2.
    ASSERT_TRUE(room.send(ServerPackets::betResult(-5, balance, 500, 2)));
    QJsonObject state;
    ASSERT_TRUE(
        app.waitFor([](const QJsonObject& s) { return !DrivenApp::popups(s).isEmpty(); }, 10000, &state));
    const QJsonObject box = DrivenApp::popups(state).last().toObject();
    EXPECT_EQ(box["title"].toString(), "Warning");
    // The closing mark is the full-width form. The comparison is exact, so it must be kept as it
    // stands.
    EXPECT_EQ(box["message"].toString(), "Exceed the max bet on Tie！");
    app.tap("okayBtn");
    // The box must be gone before the next bet; otherwise the later check of the last box could
    // meet the old one.
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return DrivenApp::popups(s).isEmpty(); }));

    app.tap("b_btn");
    ASSERT_TRUE(expectCommand(betBytes(2, 500))) << "the refusal opened the gate again";
    // Only 1 means accepted. Any test that treats a positive code as success would get this case
    // wrong, so the client must show the unknown code 2 and leave the total at 0.
    ASSERT_TRUE(room.send(ServerPackets::betResult(2, balance, 500, 2)));
    ASSERT_TRUE(app.waitFor(
        [](const QJsonObject& s) {
            const QJsonArray p = DrivenApp::popups(s);
            return !p.isEmpty() && p.last().toObject()["message"].toString() == "Unknown error! (2)";
        },
        10000));
    app.tap("okayBtn");
    EXPECT_EQ(text(app.state(), "b_txt"), "0") << "ret 2 is no accepted bet";

    // Betting stops with a bet in flight: the late result counts but reopens nothing.
    app.tap("b_btn");
    // That this bet goes out shows the unknown answer released the gate as well.
    ASSERT_TRUE(expectCommand(betBytes(2, 500)));
    ASSERT_TRUE(room.send(ServerPackets::bettingStop(0)));
    // The stop has to be seen on screen before the result is sent, or the result would not be a
    // late one.
    ASSERT_TRUE(app.waitFor([](const QJsonObject& s) { return !barOn(s) || s.isEmpty(); }));
    balance -= 500;
    ASSERT_TRUE(room.send(ServerPackets::betResult(1, balance, 500, 2)));
    ASSERT_TRUE(totalReads("b_txt", 500));
    // Read after the total has changed, so the late result is known to have been handled when the
    // bar is found still off.
    EXPECT_FALSE(barOn(app.state()));
}

TEST_F(ScriptedRoomTest, ClearAllEmptiesTheAreasAtMostEveryTwoSeconds)
{
    const QByteArray clearAll = u16(45);
    app.tap("chip2");
    app.tap("p_btn");
    ASSERT_TRUE(expectCommand(betBytes(1, 500)));
    // The member balance stays as it was and the reduced figure is passed directly, so the clear
    // result can give back exactly the old balance.
    ASSERT_TRUE(room.send(ServerPackets::betResult(1, balance - 500, 500, 1)));
    ASSERT_TRUE(totalReads("p_txt", 500));

    app.tap("clear_btn");
    ASSERT_TRUE(expectCommand(clearAll));
    // Tapped straight after the first command was seen, well within the two seconds. The first
    // clear has not been answered yet either.
    app.tap("clear_btn");
    EXPECT_TRUE(expectNoCommand()) << "a second clear within two seconds stays local";
    ASSERT_TRUE(room.send(ServerPackets::clearAllResult(1, balance)));
    ASSERT_TRUE(totalReads("p_txt", 0));
    EXPECT_TRUE(app.waitFor([&](const QJsonObject& s) {
        return text(s, "point_txt") == QString::number(balance);
    })) << "the title shows the balance the clear gave back";
    // Clearing takes the stakes back without ending the betting phase, so the player can bet
    // again, as the next step does.
    EXPECT_TRUE(barOn(app.state()));

    // A refused clear leaves the stakes and says so.
    app.tap("p_btn");
    ASSERT_TRUE(expectCommand(betBytes(1, 500)));
    ASSERT_TRUE(room.send(ServerPackets::betResult(1, balance - 500, 500, 1)));
    ASSERT_TRUE(totalReads("p_txt", 500));
    // Even counted from the swallowed second tap, two seconds have now passed, so this clear
    // reaches the wire.
    QTest::qWait(2000);
    app.tap("clear_btn");
    ASSERT_TRUE(expectCommand(clearAll));
    // The refused clear reports the balance with the 500 still staked, in step with a total that
    // must stay at 500.
    ASSERT_TRUE(room.send(ServerPackets::clearAllResult(-15, balance - 500)));
    QJsonObject state;
    ASSERT_TRUE(
        app.waitFor([](const QJsonObject& s) { return !DrivenApp::popups(s).isEmpty(); }, 10000, &state));
    EXPECT_EQ(DrivenApp::popups(state).last().toObject()["message"].toString(), "Clear bet failure!");
    EXPECT_EQ(text(state, "p_txt"), "500");
}

TEST_F(ScriptedRoomTest, AnswersNobodyAskedForOpenNoBoxAndARepeatedRefusalOnlyOne)
{
    constexpr int kFlood = 3000;
    // Serves as a fence: packets of one connection are handled in order, so once the label shows
    // the new round, everything sent before it has been handled. Round 3 of run 1 reads
    // "001-0003". The long limit leaves time for the flood.
    const auto handHasStarted = [&](int round) {
        return app.waitFor(
            [&](const QJsonObject& s) {
                return text(s, "round_txt") == QStringLiteral("001-%1").arg(round, 4, 10, QLatin1Char('0'));
            },
            120000);
    };
    // Refusals of bets and clears the player never made.
    const qint64 before = residentKiB(app.processId());
    QByteArray flood;
    // Each turn adds one bet refusal and one clear refusal, so 1500 turns make the 3000.
    for (int i = 0; i < kFlood / 2; ++i)
        flood += ServerPackets::betResult(-3, balance, 500, 2) + ServerPackets::clearAllResult(-15, balance);
    ASSERT_TRUE(room.send(flood));
    // Sent directly, not through newHand(): the bar is already on from hand 2, so waiting for it
    // would return before the flood was handled.
    ASSERT_TRUE(room.send(ServerPackets::newHand(false, 1, 3, 15)));
    ASSERT_TRUE(handHasStarted(3)) << "the client got through the flood";
    const qint64 after = residentKiB(app.processId());
    // The memory figures are printed and recorded for the reader of the results; no limit is
    // asserted on them.
    std::printf("resident memory before and after %d unasked refusals: %lld KiB -> %lld KiB\n", kFlood,
                static_cast<long long>(before), static_cast<long long>(after));
    RecordProperty("rss_kib_before", int(before));
    RecordProperty("rss_kib_after", int(after));
    EXPECT_TRUE(DrivenApp::popups(app.state()).isEmpty());

    // The player's own bet refused, and the refusal repeated: one box tells it.
    app.tap("chip2");
    app.tap("b_btn");
    ASSERT_TRUE(expectCommand(betBytes(2, 500)));
    // The first copy answers the bet and may open a box. The other 2999 find no bet in flight and
    // must be ignored like the flood above.
    ASSERT_TRUE(room.send(ServerPackets::betResult(-3, balance, 500, 2).repeated(kFlood)));
    ASSERT_TRUE(room.send(ServerPackets::newHand(false, 1, 4, 15)));
    ASSERT_TRUE(handHasStarted(4));
    const QJsonArray boxes = DrivenApp::popups(app.state());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].toObject()["message"].toString(), "Have stopped betting！");
    app.tap("okayBtn");
    EXPECT_TRUE(app.waitFor([](const QJsonObject& s) { return DrivenApp::popups(s).isEmpty(); }));
}

// The simulator deals and pays; the client must show what it pays by its rules.
class SimulatorPlayTest : public ::testing::Test
{
protected:
    // The simulator starts first because the client is given its web address at launch.
    void SetUp() override
    {
        TableSimProcess::Options simOptions;
        simOptions.speed = 1;
        // All five bets must be placed and answered within this time, one after the other.
        simOptions.betSeconds = 12;
        QString error;
        ASSERT_TRUE(sim.start(simOptions, &error)) << error.toStdString();
        DrivenApp::Options options;
        options.webHost = sim.webHost();
        options.streamingVideo = false;
        ASSERT_TRUE(app.start(options, &error)) << error.toStdString();
        ASSERT_TRUE(app.enterTable(kUser, kPassword));
    }

    // Text that is not a number gives 0, which the test rules out for the opening balance before
    // it reckons with it.
    qint64 shownBalance() { return text(app.state(), "point_txt").toLongLong(); }

    TableSimProcess sim;
    DrivenApp app;
};

// The outcome of a hand as the simulator logs it.
std::optional<tablesim::HandOutcome> outcomeOf(const QString& log, int round)
{
    // A line "hand 12 result 13 player 7 banker 4" gives winner 1, pair flag 3, player 7 and
    // banker 4.
    const QRegularExpression line(QStringLiteral(R"(hand (\d+) result (\d+) player (\d+) banker (\d+))"));
    std::optional<tablesim::HandOutcome> found;
    for (auto it = line.globalMatch(log); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).toInt() != round)
            continue;
        tablesim::HandOutcome o;
        const int result = m.captured(2).toInt();
        // The tens digit is the winner (1 player, 2 banker, 3 tie) and the units digit the pair
        // flag, where bit 1 is a banker pair and bit 2 a player pair. So 31 is a tie with a banker
        // pair.
        o.winner = result / 10;
        o.pairFlag = result % 10;
        o.playerPoints = m.captured(3).toInt();
        o.bankerPoints = m.captured(4).toInt();
        found = o;
    }
    // Stays empty until the hand's line is logged, which lets the caller poll with it. If the
    // round occurs more than once, the last line counts.
    return found;
}

TEST_F(SimulatorPlayTest, BetsTotalsBalanceAndSettlementFollowTheRules)
{
    ASSERT_TRUE(app.waitFor(barOn, 60000)) << "a betting phase";
    // Taken before the first bet; every later balance is reckoned from it.
    const qint64 start = shownBalance();
    ASSERT_GT(start, 0);
    // The label has the form run-round, so "001-0012" gives 12, the number by which the hand is
    // looked up in the log.
    const int round = text(app.state(), "round_txt").section('-', 1).toInt();
    app.send({{"cmd", "sounds"}}); // forget what played so far

    // player 500, banker 100, tie 100, each pair 50 (table A: minimum 10, pairs at most 500).
    const struct
    {
        // Not a wire code: 4 here is b_btn, whose code is 2.
        int area; // index into kAreas
        qint64 amount;
    } bets[] = {{0, 500}, {4, 100}, {2, 100}, {1, 50}, {3, 50}};
    std::array<qint64, 5> stakes{}; // wire order - 1
    qint64 staked = 0;
    // One snapshot serves all five lookups, as the chip labels are expected to stay the same while
    // betting.
    const QJsonObject chips = app.state();
    for (const auto& b : bets) {
        const AreaName& area = kAreas[b.area];
        const int chip = chipLabelled(chips, QString::number(b.amount));
        ASSERT_GT(chip, 0) << "a chip of " << b.amount;
        app.tap(QStringLiteral("chip%1").arg(chip));
        app.tap(QString::fromLatin1(area.button));
        stakes[size_t(area.code - 1)] += b.amount;
        staked += b.amount;
        // The next bet has to wait for this total, since a tap during a bet in flight is dropped.
        ASSERT_TRUE(app.waitFor([&](const QJsonObject& s) {
            return text(s, area.total) == QString::number(stakes[size_t(area.code - 1)]);
        })) << area.total
            << app.log().right(3000).toStdString();
    }
    // The five stakes come to 800, so the title must read the opening balance less 800 before any
    // card is paid.
    EXPECT_TRUE(app.waitFor(
        [&](const QJsonObject& s) { return text(s, "point_txt") == QString::number(start - staked); }));
    app.png(kArtifacts + "e2e_sim_bets.png");

    // Once the cards are coming, the player turns to the betting bar to watch the
    // settlement there (a hidden bar would hide its totals too).
    ASSERT_TRUE(app.waitFor(
        [](const QJsonObject& s) { return !itemAt(s, QStringLiteral("b_pais/pai4")).isEmpty(); }, 60000));
    app.tap("XiazhuMC");
    ASSERT_TRUE(
        app.waitFor([](const QJsonObject& s) { return DrivenApp::item(s, "betBar")["visible"].toBool(); }));

    // The cards come with their points sounds; the settlement pays by the rules.
    std::optional<tablesim::HandOutcome> outcome;
    // The predicate stores what it finds, so after the assertion outcome holds a value and may be
    // dereferenced below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (outcome = outcomeOf(sim.log(), round)).has_value(); }, 90000))
        << sim.log().right(2000).toStdString();
    // The loop runs over wire code less one, the order of both stakes and returnFor. A return
    // includes the stake: on a player win without pairs the 500 comes back as 1000, and the title
    // shows the opening balance plus 200.
    qint64 returned = 0;
    for (int area = 0; area < 5; ++area)
        returned += tablesim::BetBook::returnFor(area, stakes[size_t(area)], *outcome);
    ASSERT_TRUE(app.waitFor(
        [&](const QJsonObject& s) {
            return text(s, "point_txt") == QString::number(start - staked + returned);
        },
        10000))
        << "expected " << start - staked + returned << ", shown " << shownBalance();

    // The player both won and lost on this hand.
    int won = 0;
    int lost = 0;
    for (int area = 0; area < 5; ++area) {
        const qint64 stake = stakes[size_t(area)];
        const qint64 back = tablesim::BetBook::returnFor(area, stake, *outcome);
        won += stake > 0 && back > stake;
        lost += stake > 0 && back == 0;
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
    const qint64 net = returned - staked;
    // The amount follows the text without a space. A net result of zero or less leaves the line
    // that the end of betting put there.
    EXPECT_EQ(itemAt(app.state(), "betBar/info_txt")["text"].toString(),
              net > 0 ? "Win/Lose of this hand" + QString::number(net) : QStringLiteral("Stop betting"));

    // The hand's cards: one points sound per card, each card at its place in its
    // row in deal order, the losing row (both on a tie) greyed at alpha 0.8.
    const QJsonArray sounds = app.send({{"cmd", "sounds"}})["sounds"].toArray();
    QStringList names;
    for (const QJsonValue& v : sounds)
        names << v.toString();
    EXPECT_TRUE(names.contains("w" + QString::number(outcome->winner))) << names.join(',').toStdString();
    const QJsonObject state = app.state();
    // Frames count from 1 and points from 0, so 7 points stand on frame 8.
    EXPECT_EQ(DrivenApp::item(state, "ppoint_mc")["frame"].toInt(), outcome->playerPoints + 1);
    EXPECT_EQ(DrivenApp::item(state, "bpoint_mc")["frame"].toInt(), outcome->bankerPoints + 1);
    const QJsonObject panel = DrivenApp::item(state, "paimc");
    // Pixels per unit of the art: a panel shown 640 pixels wide gives 2.
    const double unit = panel["rect"].toArray()[2].toDouble() / 320; // the panel's art is 320 wide
    const double shown = panel["opacity"].toDouble();
    // The two first cards lie side by side; the third lies lower and between them, across both.
    const QPointF places[] = {{0, 0}, {47, 0}, {25, 18}};
    const struct
    {
        const char* row;
        const char* sound;
        // Player cards take the odd positions 1, 3, 5 and banker cards the even ones 2, 4, 6,
        // hence the step of 2 below.
        int firstPosition;
        // On a tie the winner is 3, so the test is true for both rows.
        bool faded;
        QPointF rowAt; // the row's place on the panel
    } sides[] = {{"p_pais", "p_", 1, outcome->winner != 1, {11.95, 35}},
                 {"b_pais", "b_", 2, outcome->winner != 2, {211.95, 35}}};
    // Places are measured from the player's first card, which makes the check independent of where
    // the panel stands on the screen.
    const QPointF origin = topLeft(itemAt(state, "p_pais/pai1"));
    for (const auto& side : sides) {
        SCOPED_TRACE(side.row);
        // The anchored pattern takes names such as "p_7" and leaves out the winner's sound. With
        // one sound per card, the length of the list is the number of cards in the row.
        const QStringList dealt =
            names.filter(QRegularExpression(QStringLiteral("^%1[0-9]$").arg(side.sound)));
        ASSERT_GE(dealt.size(), 2) << names.join(',').toStdString();
        ASSERT_LE(dealt.size(), 3) << names.join(',').toStdString();
        int below = -1;
        for (int i = 0; i < dealt.size(); ++i) {
            const QString name = QStringLiteral("%1/pai%2").arg(side.row).arg(side.firstPosition + 2 * i);
            int index = -1;
            const QJsonObject card = itemAt(state, name, &index);
            ASSERT_FALSE(card.isEmpty()) << name.toStdString();
            // The banker's third card, for example, lies 200 + 25 units to the right of the origin
            // and 18 below it; at 2 pixels a unit that is 450 and 36.
            const QPointF expected = origin + (side.rowAt - QPointF(11.95, 35) + places[i]) * unit;
            EXPECT_NEAR(topLeft(card).x(), expected.x(), 1.0) << name.toStdString();
            EXPECT_NEAR(topLeft(card).y(), expected.y(), 1.0) << name.toStdString();
            EXPECT_GT(index, below) << name.toStdString() << " lies over the cards dealt before it";
            below = index;
            // An item's opacity includes that of the panel above it, so the expected value is
            // scaled by what the panel shows.
            EXPECT_NEAR(card["opacity"].toDouble(), shown * (side.faded ? 0.8 : 1.0), 0.002)
                << name.toStdString();
        }
        // After two player cards this looks for pai5, after three for pai7.
        EXPECT_TRUE(
            itemAt(state, QStringLiteral("%1/pai%2").arg(side.row).arg(side.firstPosition + 2 * dealt.size()))
                .isEmpty())
            << "no card beyond those dealt";
    }
    app.png(kArtifacts + "e2e_sim_settled.png");
    // Every winning total blinks (hidden for a moment within two seconds), no other
    // does, and then all five stay shown.
    QStringList winners{outcome->winner == 1 ? "p_txt" : outcome->winner == 2 ? "b_txt" : "t_txt"};
    if (outcome->pairFlag & 2)
        winners << "pp_txt";
    if (outcome->pairFlag & 1)
        winners << "bp_txt";
    QStringList blinked;
    // Waits at most 2.5 s; what blinked by then is compared below.
    (void)QTest::qWaitFor(
        [&] {
            const QJsonObject s = app.state();
            for (const AreaName& area : kAreas) {
                const QString total = QString::fromLatin1(area.total);
                // A total is noted once. A second entry would make the joined lists differ even
                // when the right totals blinked.
                if (!blinked.contains(total) && !DrivenApp::item(s, total)["visible"].toBool())
                    blinked << total;
            }
            return std::all_of(winners.begin(), winners.end(),
                               [&](const QString& w) { return blinked.contains(w); });
        },
        2500);
    // Sorted because totals are noted in the order they are seen hidden, which need not be the
    // order of the winners list.
    winners.sort();
    blinked.sort();
    EXPECT_EQ(blinked.join(QLatin1Char(',')).toStdString(), winners.join(QLatin1Char(',')).toStdString());
    EXPECT_TRUE(app.waitFor([](const QJsonObject& s) {
        for (const AreaName& area : kAreas) {
            if (!DrivenApp::item(s, QString::fromLatin1(area.total))["visible"].toBool())
                return false;
        }
        return true;
    }));
}

} // namespace
