// The probe runs the client's connection chain against the table simulator for a
// few hands: what the client decodes must match what the simulator deals and pays.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kStartBalance = 100000;
constexpr int kStake = 100;

class ProbeTableSimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sim.setProgram(TAVRINO_TABLESIM_BIN);
        sim.setArguments({"--seed", "7", "--speed", "10", "--bet-seconds", "5", "--http-port", "0",
                          "--hall-port", "0", "--room-port", "0", "--accounts", TAVRINO_TABLESIM_ACCOUNTS});
        sim.start();
        ASSERT_TRUE(sim.waitForStarted(10000));
        // The simulator prints its ports once it listens.
        const QRegularExpression hallLine(R"(hall\s+127\.0\.0\.1:(\d+))");
        const QRegularExpression roomLine(R"(room\s+127\.0\.0\.1:(\d+))");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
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
        sim.kill();
        sim.waitForFinished(5000);
    }

    // Runs the probe and returns its JSON lines.
    QList<QJsonObject> runProbe(const QStringList& extra, int seconds, int* exitCode)
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVRINO_PASSWORD", "demo01");
        probe.setProcessEnvironment(env);
        probe.start(TAVRINO_PROBE_BIN,
                    QStringList{"table", "--hall", "127.0.0.1:" + hall, "--room", "127.0.0.1:" + room,
                                "--user", "demo001", "--game", "Vrell", "--server", "S1", "--desk", "D01",
                                "--seconds", QString::number(seconds)} +
                        extra);
        EXPECT_TRUE(probe.waitForFinished((seconds + 30) * 1000));
        *exitCode = probe.exitCode();
        QList<QJsonObject> lines;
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

QStringList roomTypes(const QList<QJsonObject>& lines)
{
    QStringList out;
    for (const QJsonObject& o : lines) {
        if (o["source"].toString() == "room")
            out << o["type"].toString();
    }
    return out;
}

TEST_F(ProbeTableSimTest, EntersATableBetsAndIsPaidByTheRules)
{
    int exitCode = -1;
    const QList<QJsonObject> lines = runProbe({"--bet", "1:" + QString::number(kStake)}, 8, &exitCode);
    ASSERT_EQ(exitCode, 0);
    const QStringList types = roomTypes(lines);

    // The table's first events, in order.
    const QStringList entry = {"CONNECTED",      "chouMa",      "LOGIN_SECUSS",        "ClientLoginDesk",
                               "gameInfoReturn", "StakeReturn", "getClientStakeLimit", "GET_HISTORY"};
    ASSERT_GE(types.size(), entry.size()) << types.join(",").toStdString();
    EXPECT_EQ(types.mid(0, entry.size()), entry);

    // Every complete hand: countdown, reveal, four to six cards, settlement, new history.
    int hands = 0;
    for (qsizetype i = entry.size(); i < types.size(); ++i) {
        if (types[i] != "newRound" && types[i] != "newRun")
            continue;
        const qsizetype history = types.indexOf("GET_HISTORY", i);
        if (history < 0)
            break;
        const QStringList hand = types.mid(i, history - i + 1);
        EXPECT_GE(hand.count("COUNT_DOWN"), 1);
        EXPECT_EQ(hand.count("BeginOpenPai"), 1);
        EXPECT_GE(hand.count("FAPAI"), 4);
        EXPECT_LE(hand.count("FAPAI"), 6);
        EXPECT_EQ(hand.count("TongJi"), 1);
        ++hands;
    }
    EXPECT_GE(hands, 2);

    // The bet on the player is accepted, then settled: 1:1 on a player win,
    // returned on a tie, lost on a banker win.
    qsizetype betAt = -1;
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
    for (qsizetype i = betAt; i < lines.size() && settlement.isEmpty(); ++i) {
        if (lines[i]["type"].toString() == "TongJi")
            settlement = lines[i]["data"].toObject();
    }
    ASSERT_FALSE(settlement.isEmpty());
    const int winner = settlement["winner"].toObject()["winner"].toInt();
    const int payback = winner == 1 ? 2 * kStake : winner == 3 ? kStake : 0;
    EXPECT_EQ(settlement["balance"].toInt(), kStartBalance - kStake + payback) << "winner " << winner;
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
    EXPECT_TRUE(probe.readAllStandardOutput().contains("LOGIN_FAULT"));
}

TEST_F(ProbeTableSimTest, CredentialCheckReportsTheOutcomeWithTheClientsTexts)
{
    const QRegularExpression loginLine(R"(credentials\s+(\S+)\?)");
    const QString url = loginLine.match(banner).captured(1);
    ASSERT_FALSE(url.isEmpty()) << banner.toStdString();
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
    EXPECT_FALSE(refused["text"].toString().isEmpty());
}

TEST(ProbeOptions, BetsTheClientWouldNotSendAreRefusedBeforeConnecting)
{
    // Otherwise the probe would wait for an answer to a bet that never went out.
    for (const QString bet : {"1:10.5", "1:0", "1:-3", "1:2147483648", "6:10", "1:abc"}) {
        QProcess probe;
        probe.start(TAVRINO_PROBE_BIN, {"table", "--hall", "127.0.0.1:1", "--room", "127.0.0.1:1", "--user",
                                        "u", "--game", "g", "--server", "s", "--desk", "d", "--bet", bet});
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(probe.exitCode(), 2) << bet.toStdString();
        EXPECT_TRUE(probe.readAllStandardOutput().isEmpty()) << bet.toStdString();
    }
}

} // namespace
