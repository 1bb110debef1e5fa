// The probe runs the client's connection chain against the table simulator for a
// few hands: what the client decodes must match what the simulator deals and pays.

#include "Accounts.h"
#include "ServerPackets.h"

#include "app/net/NetTestSupport.h"
#include "support/ScriptedPeer.h"
#include "utils/MD5.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Must equal the balance of demo001 in the accounts file given to the simulator.
constexpr int kStartBalance = 100000;
constexpr int kStake = 100;

// Every test of this fixture gets a simulator of its own, so a bet in one does not change the
// balance seen by another.
class ProbeTableSimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sim.setProgram(TAVRINO_TABLESIM_BIN);
        // The fixed seed makes the deal repeatable, and the high speed fits several hands into a
        // run of a few seconds. Port 0 lets the system choose free ports, so runs side by side do
        // not collide.
        sim.setArguments({"--seed", "7", "--speed", "25", "--bet-seconds", "5", "--http-port", "0",
                          "--hall-port", "0", "--room-port", "0", "--accounts", TAVRINO_TABLESIM_ACCOUNTS});
        sim.start();
        ASSERT_TRUE(sim.waitForStarted(10000));
        // The simulator prints its ports once it listens.
        const QRegularExpression hallLine(R"(hall\s+127\.0\.0\.1:(\d+))");
        const QRegularExpression roomLine(R"(room\s+127\.0\.0\.1:(\d+))");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Output can arrive in pieces, so it is gathered until both lines are there. The
                // text is kept because the credential test reads its address from it.
                banner += QString::fromUtf8(sim.readAllStandardOutput());
                return hallLine.match(banner).hasMatch() && roomLine.match(banner).hasMatch();
            },
            10000))
            << banner.toStdString();
        hall = hallLine.match(banner).captured(1);
        room = roomLine.match(banner).captured(1);
    }

    void TearDown() override
    {
        // Waiting after the kill ensures that the process has ended before its QProcess object is
        // destroyed.
        sim.kill();
        sim.waitForFinished(5000);
    }

    // Runs the probe and returns its JSON lines.
    QList<QJsonObject> runProbe(const QStringList& extra, int seconds, int* exitCode)
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The password reaches the probe through its environment, not its arguments.
        env.insert("TAVRINO_PASSWORD", "demo01");
        probe.setProcessEnvironment(env);
        probe.start(TAVRINO_PROBE_BIN,
                    QStringList{"table", "--hall", "127.0.0.1:" + hall, "--room", "127.0.0.1:" + room,
                                "--user", "demo001", "--game", "Vrell", "--server", "S1", "--desk", "D01",
                                "--seconds", QString::number(seconds)} +
                        extra);
        // The probe runs for the given seconds; the further 30 leave time for its start, its
        // logins and its end.
        EXPECT_TRUE(probe.waitForFinished((seconds + 30) * 1000));
        *exitCode = probe.exitCode();
        QList<QJsonObject> lines;
        // Each line is an event of its own. A line that is not a JSON object becomes an empty one,
        // whose source and type match none of the filters.
        for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
            if (!line.trimmed().isEmpty())
                lines << QJsonDocument::fromJson(line).object();
        }
        return lines;
    }

    QProcess sim;
    QString banner;
    QString hall;
    QString room;
};

// Uses the same filter as roomLines, so entry i of one list and entry i of the other are the same
// event. The hand check depends on this; change both or neither.
QStringList roomTypes(const QList<QJsonObject>& lines)
{
    QStringList out;
    for (const QJsonObject& o : lines) {
        if (o["source"].toString() == "room")
            out << o["type"].toString();
    }
    return out;
}

QList<QJsonObject> roomLines(const QList<QJsonObject>& lines)
{
    QList<QJsonObject> out;
    for (const QJsonObject& o : lines) {
        if (o["source"].toString() == "room")
            out << o;
    }
    return out;
}

// Baccarat value of a card id: rank = id mod 13, ace to nine count 1 to 9, ten to king 0.
int cardValue(int id)
{
    // Id 0 is an ace worth 1, id 8 a nine, and ids 9 to 12 count 0. Id 21 has rank 8 as well and
    // is worth 9.
    const int rank = id % 13;
    return rank < 9 ? rank + 1 : 0;
}

// Banker's draw on two-card points 0..7: column 0 when the player stood, else the
// player's third card value 0..9 at column 2 + value ('D' draws).
bool bankerDraws(int banker, int playerThird)
{
    // Column 1 is a blank that sets the first column apart. With banker 3 and a third card of 8,
    // row 3 has 'S' in column 10, so the banker stands; a third card of 9 makes him draw.
    static const char* const kTableau[8] = {
        "D DDDDDDDDDD", "D DDDDDDDDDD", "D DDDDDDDDDD", "D DDDDDDDDSD",
        "D SSDDDDDDSS", "D SSSSDDDDSS", "S SSSSSSDDSS", "S SSSSSSSSSS",
    };
    // A negative playerThird means the player stood. The banker's points must lie within 0 to 7,
    // which the caller ensures by leaving out hands with an 8 or 9.
    return kTableau[banker][playerThird < 0 ? 0 : 2 + playerThird] == 'D';
}

// One hand as the client decoded it, from its new hand to its new history, checked
// against the drawing rules: the countdown, the cards and their running points, the
// number of cards, the settlement's winner and pairs, and the history's newest record.
void checkHandByTheRules(const QList<QJsonObject>& hand)
{
    // The first line is the new hand's event, which carries the round number used in the messages
    // and the betting time used for the countdown.
    const QString where = hand.first()["data"].toObject()["noRound"].toVariant().toString();
    QList<int> countdown;
    QList<int> ids;
    QList<int> positions;
    QJsonObject winner;
    QJsonArray history;
    int playerSum = 0;
    int bankerSum = 0;
    for (const QJsonObject& line : hand) {
        const QString type = line["type"].toString();
        const QJsonValue data = line["data"];
        if (type == "COUNT_DOWN") {
            countdown << data.toInt();
        } else if (type == "FAPAI") {
            const QJsonObject pai = data.toObject()["pai"].toObject();
            const int position = pai["position"].toInt();
            positions << position;
            // Kept in the order of arrival, so ids[0] and ids[2] are the player's first two cards
            // and ids[1] and ids[3] the banker's.
            ids << pai["id"].toInt();
            EXPECT_EQ(pai["isBanker"].toBool(), position % 2 == 0) << "hand " << where.toStdString();
            (position % 2 == 0 ? bankerSum : playerSum) += cardValue(ids.last());
            // Checked after every card, not just at the end. The sums run on past ten and are cut
            // when compared: a 7 and an 8 make 15 and must show as 5.
            EXPECT_EQ(data.toObject()["pp"].toInt(), playerSum % 10) << "hand " << where.toStdString();
            EXPECT_EQ(data.toObject()["bp"].toInt(), bankerSum % 10) << "hand " << where.toStdString();
        } else if (type == "TongJi") {
            winner = data.toObject()["winner"].toObject();
        } else if (type == "GET_HISTORY") {
            history = data.toArray();
        }
    }
    SCOPED_TRACE("hand " + where.toStdString());

    // The betting countdown, one tick a second down to 0.
    QList<int> expectedCountdown;
    // A betting time of 5 expects 5, 4, 3, 2, 1, 0, so a missing or doubled tick shows up.
    for (int s = hand.first()["data"].toObject()["betTime"].toInt(); s >= 0; --s)
        expectedCountdown << s;
    EXPECT_EQ(countdown, expectedCountdown);

    // The indexing below needs at least four cards, so a shorter hand must end the check here.
    ASSERT_GE(ids.size(), 4);
    ASSERT_LE(ids.size(), 6);
    EXPECT_EQ(positions.mid(0, 4), (QList<int>{1, 2, 3, 4}));
    const int player2 = (cardValue(ids[0]) + cardValue(ids[2])) % 10;
    const int banker2 = (cardValue(ids[1]) + cardValue(ids[3])) % 10;
    QList<int> drawn;
    // With 8 or 9 on either side after two cards, nobody draws and the list stays empty.
    if (player2 < 8 && banker2 < 8) {
        const bool playerDraws = player2 < 6;
        if (playerDraws)
            drawn << 5;
        // When the player draws, his card is the fifth dealt and the banker's choice depends on
        // its value; -1 says that he stood.
        if (bankerDraws(banker2, playerDraws ? cardValue(ids[4]) : -1))
            drawn << 6;
    }
    // Position 6 can follow position 4 directly: if the player stands and the banker draws, the
    // fifth card lies at 6.
    EXPECT_EQ(positions.mid(4), drawn) << "third cards by the drawing rules";

    const int player = playerSum % 10;
    const int banker = bankerSum % 10;
    const int expectedWinner = player > banker ? 1 : banker > player ? 2 : 3;
    // A pair is two cards of one rank, not of one value: a ten and a king both count 0 but make no
    // pair.
    const bool playerPair = ids[0] % 13 == ids[2] % 13;
    const bool bankerPair = ids[1] % 13 == ids[3] % 13;
    EXPECT_EQ(winner["winner"].toInt(), expectedWinner);
    EXPECT_EQ(winner["xdw"].toInt(), playerPair ? 1 : 0);
    EXPECT_EQ(winner["zdw"].toInt(), bankerPair ? 1 : 0);

    ASSERT_FALSE(history.isEmpty());
    const QJsonObject newest = history.last().toObject();
    EXPECT_EQ(newest["winner"].toInt(), expectedWinner);
    // The record keeps the winning side's points. On a tie both sides have the same, so taking the
    // player's is right there too.
    EXPECT_EQ(newest["winIndex"].toInt(), expectedWinner == 2 ? banker : player);
    // A banker pair adds 1 and a player pair 2, so 3 means both.
    EXPECT_EQ(newest["DDFlag"].toInt(), (bankerPair ? 1 : 0) + (playerPair ? 2 : 0));
}

TEST_F(ProbeTableSimTest, EntersATableBetsAndIsPaidByTheRules)
{
    int exitCode = -1;
    // The bet is given as area and amount, here 100 on area 1, the player.
    const QList<QJsonObject> lines = runProbe({"--bet", "1:" + QString::number(kStake)}, 8, &exitCode);
    ASSERT_EQ(exitCode, 0);
    const QStringList types = roomTypes(lines);

    // The table's first events, in order.
    const QStringList entry = {"CONNECTED",      "chouMa",      "LOGIN_SECUSS",        "ClientLoginDesk",
                               "gameInfoReturn", "StakeReturn", "getClientStakeLimit", "GET_HISTORY"};
    // Guards the comparison below and prints what did arrive when the run broke off early.
    ASSERT_GE(types.size(), entry.size()) << types.join(",").toStdString();
    EXPECT_EQ(types.mid(0, entry.size()), entry);

    // Every complete hand: countdown, reveal, four to six cards by the drawing rules,
    // settlement, new history.
    const QList<QJsonObject> room = roomLines(lines);
    int hands = 0;
    // Starts behind the entry events, whose own GET_HISTORY would otherwise be taken for the end
    // of a hand.
    for (qsizetype i = entry.size(); i < types.size(); ++i) {
        if (types[i] != "newRound" && types[i] != "newRun")
            continue;
        const qsizetype history = types.indexOf("GET_HISTORY", i);
        // The run ends by the clock, so the last hand may be cut off; it is left out.
        if (history < 0)
            break;
        const QStringList hand = types.mid(i, history - i + 1);
        EXPECT_EQ(hand.count("BeginOpenPai"), 1);
        EXPECT_EQ(hand.count("TongJi"), 1);
        // indexOf gives -1 for a missing event, and the two counts above already ensure that the
        // reveal and the settlement are there.
        EXPECT_LT(hand.indexOf("COUNT_DOWN"), hand.indexOf("BeginOpenPai"));
        EXPECT_LT(hand.indexOf("BeginOpenPai"), hand.indexOf("FAPAI"));
        EXPECT_LT(hand.lastIndexOf("FAPAI"), hand.indexOf("TongJi"));
        // The range was found in the list of types and applies to the full lines as well, because
        // both lists hold the same events.
        checkHandByTheRules(room.mid(i, history - i + 1));
        ++hands;
    }
    EXPECT_GE(hands, 4);

    // The bet on the player is accepted, then settled: 1:1 on a player win,
    // returned on a tie, lost on a banker win.
    qsizetype betAt = -1;
    // Searches all lines, not just the room's, so betAt is an index into lines and the search for
    // the settlement can go on from it.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i]["type"].toString() == "BET_RESULT") {
            betAt = i;
            break;
        }
    }
    ASSERT_GE(betAt, 0);
    const QJsonObject bet = lines[betAt]["data"].toObject();
    EXPECT_EQ(bet["ret"].toInt(), 1);
    EXPECT_EQ(bet["id"].toInt(), 1);
    EXPECT_EQ(bet["bet"].toInt(), kStake);
    EXPECT_EQ(bet["balance"].toInt(), kStartBalance - kStake);

    QJsonObject settlement;
    // Takes the first settlement after the bet's answer, since earlier ones belong to hands
    // without a stake.
    for (qsizetype i = betAt; i < lines.size() && settlement.isEmpty(); ++i) {
        if (lines[i]["type"].toString() == "TongJi")
            settlement = lines[i]["data"].toObject();
    }
    ASSERT_FALSE(settlement.isEmpty());
    const int winner = settlement["winner"].toObject()["winner"].toInt();
    // The stake left the balance when the bet was accepted, so a win pays back 200, a tie 100 and
    // a loss nothing. The balance ends at 100100, 100000 or 99900.
    const int payback = winner == 1 ? 2 * kStake : winner == 3 ? kStake : 0;
    EXPECT_EQ(settlement["balance"].toInt(), kStartBalance - kStake + payback) << "winner " << winner;
    // The score is the net of the hand: 100, 0 or -100.
    EXPECT_EQ(settlement["winScore"].toInt(), payback - kStake);
}

TEST_F(ProbeTableSimTest, RefusedLoginEndsTheProbeWithFailure)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRINO_PASSWORD", "wrong");
    probe.setProcessEnvironment(env);
    probe.start(TAVRINO_PROBE_BIN,
                {"table", "--hall", "127.0.0.1:" + hall, "--room", "127.0.0.1:" + room, "--user", "demo001",
                 "--game", "Vrell", "--server", "S1", "--desk", "D01", "--seconds", "20"});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 1);
    // A run that times out ends with 1 as well, so this event is what shows that the login was
    // refused.
    EXPECT_TRUE(probe.readAllStandardOutput().contains("LOGIN_FAULT"));
}

TEST_F(ProbeTableSimTest, CredentialCheckReportsTheOutcomeWithTheClientsTexts)
{
    // Captures the address up to its question mark, without the query. The line must be in the
    // text SetUp gathered, as nothing reads the simulator's output after that.
    const QRegularExpression loginLine(R"(credentials\s+(\S+)\?)");
    const QString url = loginLine.match(banner).captured(1);
    ASSERT_FALSE(url.isEmpty()) << banner.toStdString();
    // Starts a new probe for every password and returns the one JSON object it prints. No output
    // gives an empty object, which fails the checks on type.
    const auto check = [&](const QString& password) {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVRINO_PASSWORD", password);
        probe.setProcessEnvironment(env);
        probe.start(TAVRINO_PROBE_BIN, {"login", "--url", url, "--user", "demo001"});
        EXPECT_TRUE(probe.waitForFinished(30000));
        return QJsonDocument::fromJson(probe.readAllStandardOutput().trimmed()).object();
    };
    EXPECT_EQ(check("demo01")["type"].toString(), "onLoginSuccess");
    const QJsonObject refused = check("wrong");
    EXPECT_EQ(refused["type"].toString(), "onLoginError");
    // The wording is left open; the refusal merely has to come with a text for the user.
    EXPECT_FALSE(refused["text"].toString().isEmpty());
}

TEST(ProbeOptions, BetsTheClientWouldNotSendAreRefusedBeforeConnecting)
{
    // Otherwise the probe would wait for an answer to a bet that never went out.
    for (const QString bet : {"1:10.5", "1:0", "1:-3", "1:2147483648", "6:10", "1:abc"}) {
        // Nothing has to listen at the given addresses, since the options are judged before a
        // connection is made. The cases cover a fraction, zero, a negative amount, one more than
        // the largest signed 32-bit number, an area above 5 and plain letters.
        QProcess probe;
        probe.start(TAVRINO_PROBE_BIN, {"table", "--hall", "127.0.0.1:1", "--room", "127.0.0.1:1", "--user",
                                        "u", "--game", "g", "--server", "s", "--desk", "d", "--bet", bet});
        ASSERT_TRUE(probe.waitForFinished(10000));
        // Exit code 2 stands for refused options and differs from the 1 of a run that failed.
        EXPECT_EQ(probe.exitCode(), 2) << bet.toStdString();
        EXPECT_TRUE(probe.readAllStandardOutput().isEmpty()) << bet.toStdString();
    }
}

// A hall that accepts and never answers: the table is never entered, and the run
// must not pass for a success when its time runs out.
TEST(ProbeTable, ASilentHallEndsInAnErrorWhenTheTimeRunsOut)
{
    QTcpServer silent;
    // The system picks a free port, and hall and room are given the same one.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString at = "127.0.0.1:" + QString::number(silent.serverPort());
    QProcess probe;
    probe.start(TAVRINO_PROBE_BIN, {"table", "--hall", at, "--room", at, "--user", "demo001", "--game",
                                    "Vrell", "--server", "S1", "--desk", "D01", "--seconds", "2"});
    // This wait keeps the test's own event loop running, which the server in this process needs to
    // notice the connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(probe.exitCode(), 1);
    const QString errors = QString::fromUtf8(probe.readAllStandardError());
    EXPECT_TRUE(
        errors.contains("tavrino-probe: table not entered: the room's LOGIN_SECUSS did not come within 2 s"))
        << errors.toStdString();
    // The connection was not taken from the server, so it is still pending. It rules out that the
    // run failed because it could not connect.
    EXPECT_TRUE(silent.hasPendingConnections()) << "the hall was reached";
}

// A scripted hall and room: the room accepts the login and then answers the table
// entry for Vrell/S1/D01 as each case says. Only its own table, confirmed, is a success.
TEST(ProbeTable, OnlyTheConfirmationOfTheAskedTableIsASuccess)
{
    using tablesim::ServerPackets;
    const struct
    {
        const char* name;
        // No value means that the room stays silent after the entry request; a list is sent as the
        // confirmation.
        std::optional<QStringList> confirmed; // game, server, desk; none: no answer
        int exitCode;
        // The text expected on the error output, empty for success. In the case with a line break
        // the id must appear with a backslash and an n, so that the message stays on one line.
        QString error;
    } cases[] = {
        {"never confirmed", std::nullopt, 1,
         "tavrino-probe: table not entered: the room did not confirm table Vrell/S1/D01 within 3 s"},
        {"another desk", QStringList{"Vrell", "S1", "D02"}, 1,
         "tavrino-probe: another table entered: the room confirmed table Vrell/S1/D02, not Vrell/S1/D01"},
        {"another server", QStringList{"Vrell", "S2", "D01"}, 1,
         "tavrino-probe: another table entered: the room confirmed table Vrell/S2/D01, not Vrell/S1/D01"},
        {"a line break in the id", QStringList{"Vrell", "S1", "D01\n[error]"}, 1,
         "tavrino-probe: another table entered: the room confirmed table Vrell/S1/D01\\n[error], not "
         "Vrell/S1/D01"},
        {"its own table", QStringList{"Vrell", "S1", "D01"}, 0, ""},
    };
    const QByteArray login = nettest::loginPacket("demo001", MD5::hash("demo01").toUpper());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has new peers, so no bytes or connections of an earlier case are left over.
        ScriptedPeer hall;
        ScriptedPeer room;
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVRINO_PASSWORD", "demo01");
        probe.setProcessEnvironment(env);
        probe.start(TAVRINO_PROBE_BIN,
                    {"table", "--hall", "127.0.0.1:" + QString::number(hall.port()), "--room",
                     "127.0.0.1:" + QString::number(room.port()), "--user", "demo001", "--game", "Vrell",
                     "--server", "S1", "--desk", "D01", "--seconds", "3"});
        ASSERT_TRUE(hall.waitForConnections(1, 10000));
        ASSERT_TRUE(hall.expect(login));
        ASSERT_TRUE(hall.send(ServerPackets::hallLoginReply(1)));
        ASSERT_TRUE(room.waitForConnections(1, 10000));
        // The room's login opens with 1 and is otherwise the packet the hall received.
        ASSERT_TRUE(room.expect(nettest::u16(1) + login));
        tablesim::Account account;
        account.name = "demo001";
        account.balance = 100000;
        ASSERT_TRUE(room.send(ServerPackets::roomLoginReply(1, &account, {}, {})));
        // The request is the same in every case, for Vrell, S1 and D01; the cases differ in the
        // answer alone.
        ASSERT_TRUE(
            room.expect(nettest::u16(5) + nettest::str("Vrell") + nettest::str("S1") + nettest::str("D01")));
        if (c.confirmed) {
            const QStringList& t = *c.confirmed;
            ASSERT_TRUE(room.send(ServerPackets::deskEntered(t[0], t[1], t[2])));
        }
        // The scripted peers live in this process and need its event loop, so the test polls
        // instead of blocking on the probe.
        ASSERT_TRUE(QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 30000));
        EXPECT_EQ(probe.exitCode(), c.exitCode);
        const QString errors = QString::fromUtf8(probe.readAllStandardError());
        if (c.error.isEmpty()) {
            EXPECT_FALSE(errors.contains("tavrino-probe:")) << errors.toStdString();
        } else {
            // The line end is part of the search, so a message that goes on after the expected
            // text does not pass.
            EXPECT_TRUE(errors.contains(c.error + "\n")) << errors.toStdString();
        }
        // The event is printed for any confirmation, even that of another table. Its presence
        // alone does not mean success; the exit code does.
        EXPECT_TRUE(probe.readAllStandardOutput().contains("\"ClientLoginDesk\"") == c.confirmed.has_value());
    }
}

} // namespace
