// The simulator run in this process on free loopback ports, at high speed, and spoken to
// by a small client written here: HTTP services, hall, room, a bet and its settlement.

#include "LogEscaper.h"
#include "ServerStreamDecoder.h"
#include "Simulator.h"
#include "TableRunner.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tablesim;

namespace {

constexpr int kWaitMs = 10000;
constexpr double kSpeed = 40.0;
constexpr int kBetSeconds = 2;

// Client packets, encoded here by hand.
QByteArray be16(int v)
{
    QByteArray b;
    b.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
    return b;
}

QByteArray be32(qint32 v)
{
    return be16((v >> 16) & 0xFFFF) + be16(v & 0xFFFF);
}

QByteArray wireString(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return be16(int(utf8.size())) + utf8;
}

QByteArray digest(const QString& password)
{
    return QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5).toHex().toUpper();
}

QByteArray loginPacket(const QString& name, const QString& password)
{
    return wireString(name) + wireString(QString::fromLatin1(digest(password)));
}

// A raw TCP client that decodes what the room sends.
class TestClient
{
public:
    TestClient(quint16 port, bool room)
        : decoder(room ? ServerStreamDecoder::Mode::RoomLogin : ServerStreamDecoder::Mode::Commands)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] {
            const QByteArray bytes = socket.readAll();
            raw += bytes;
            if (decodes)
                messages += decoder.feed(bytes);
        });
        socket.connectToHost(QHostAddress::LocalHost, port);
        connected = socket.waitForConnected(kWaitMs);
    }

    void send(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }

    // Waits for the next message (after those already taken) with this id.
    std::optional<ServerMessage> next(int cmd, int timeoutMs = kWaitMs)
    {
        std::optional<ServerMessage> found;
        (void)QTest::qWaitFor(
            [&] {
                for (; taken < messages.size(); ++taken) {
                    if (messages[taken].cmd == cmd) {
                        found = messages[taken++];
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return found;
    }

    // Waits for the next new hand or new shoe, the start of a betting window.
    bool nextHand()
    {
        const bool found = QTest::qWaitFor(
            [&] {
                for (; taken < messages.size(); ++taken)
                    if (messages[taken].cmd == 7 || messages[taken].cmd == 13)
                        return true;
                return false;
            },
            kWaitMs);
        taken += found ? 1 : 0;
        return found;
    }

    bool waitClosed()
    {
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; },
                               kWaitMs);
    }

    QTcpSocket socket;
    ServerStreamDecoder decoder;
    bool decodes = true;
    bool connected = false;
    QByteArray raw;
    QList<ServerMessage> messages;
    qsizetype taken = 0;
};

class EndToEnd : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("accounts.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("demo001 demo01 100000\n"
                   "bob bobpass 5000\n"
                   "already x1 1000 hall:-4\n"
                   "nopoints x2 1000 room:-3\n");
        file.close();

        SimulatorOptions options;
        options.httpPort = options.hallPort = options.roomPort = 0;
        options.rtmpPort = 19350;
        options.accountsFile = path;
        options.speed = kSpeed;
        options.betSeconds = kBetSeconds;
        options.seed = 5;
        options.reviewUsername = QStringLiteral("demo001");
        options.reviewPassword = QStringLiteral("demo01");
        options.versionIos = QStringLiteral("1.2.0");
        simulator = std::make_unique<Simulator>(options);
        ASSERT_EQ(simulator->start(), QString());
    }

    struct HttpResult
    {
        int status = 0;
        QByteArray body;
    };

    HttpResult get(const QString& pathAndQuery)
    {
        QNetworkReply* reply = network.get(QNetworkRequest(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(simulator->httpPort()).arg(pathAndQuery))));
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, kWaitMs));
        HttpResult r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
        reply->deleteLater();
        return r;
    }

    // Logs a room client in and seats it at table A; returns the login reply.
    std::optional<ServerMessage> enterTableA(TestClient& client, const QString& name, const QString& password)
    {
        if (!client.connected)
            return std::nullopt;
        client.send(be16(1) + loginPacket(name, password));
        auto reply = client.next(-1);
        if (!reply || reply->values[0] != 1)
            return reply;
        client.send(be16(5) + wireString(QStringLiteral("Vrell")) + wireString(QStringLiteral("S1")) +
                    wireString(QStringLiteral("D01")));
        return reply;
    }

    QTemporaryDir dir;
    std::unique_ptr<Simulator> simulator;
    QNetworkAccessManager network;
};

TEST_F(EndToEnd, StartupConfigurationPointsAtTheSimulatorsServices)
{
    const HttpResult cfg = get(QStringLiteral("/WebApp/Mobile/txt/cfg.txt"));
    ASSERT_EQ(cfg.status, 200);
    const QUrlQuery query(QString::fromUtf8(cfg.body));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(simulator->httpPort());
    auto value = [&query](const char* key) {
        return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    };
    EXPECT_EQ(value("desk_cfg_url"), base + QStringLiteral("/webapp/mobile/gsgetinfo.aspx"));
    EXPECT_EQ(value("login_url"), base + QStringLiteral("/webapp/mobile/checkuser.aspx"));
    EXPECT_FALSE(value("account_url").isEmpty());
    EXPECT_FALSE(value("android_download").isEmpty());
    EXPECT_FALSE(value("android_market").isEmpty());
    EXPECT_EQ(value("review_username"), QStringLiteral("demo001"));
    EXPECT_EQ(value("review_password"), QStringLiteral("demo01"));
    EXPECT_EQ(value("v_ios"), QStringLiteral("1.2.0"));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("v_android"))) << "unset versions are left out";
}

TEST_F(EndToEnd, CredentialCheckAnswersOneOrZero)
{
    const QString good = QString::fromLatin1(digest(QStringLiteral("demo01")));
    struct Case
    {
        QString query;
        QByteArray body;
    } cases[] = {
        {QStringLiteral("id=demo001&pwd=") + good, "1"},
        {QStringLiteral("id=demo001&pwd=") + QString::fromLatin1(digest(QStringLiteral("demo02"))), "0"},
        {QStringLiteral("id=nobody&pwd=") + good, "0"},
        {QStringLiteral("id=demo001"), "0"},
    };
    for (const Case& c : cases) {
        const HttpResult r = get(QStringLiteral("/webapp/mobile/checkuser.aspx?") + c.query);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, c.body) << c.query.toStdString();
    }
}

TEST_F(EndToEnd, TableConfigurationNamesServersIdentityAndVideo)
{
    const HttpResult r = get(QStringLiteral("/webapp/mobile/gsgetinfo.aspx?gameid=Vrell&deskid=C"));
    ASSERT_EQ(r.status, 200);
    QXmlStreamReader xml(r.body);
    QMap<QString, QXmlStreamAttributes> first;
    QStringList videos;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (!first.contains(name))
            first.insert(name, xml.attributes());
        if (name.startsWith(QLatin1String("video")))
            videos << name + QLatin1Char('=') + xml.attributes().value(QLatin1String("url")).toString();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(first[QStringLiteral("serverSocket")].value(QLatin1String("port")).toInt(),
              simulator->roomPort());
    EXPECT_EQ(first[QStringLiteral("hallSocket")].value(QLatin1String("port")).toInt(),
              simulator->hallPort());
    EXPECT_EQ(first[QStringLiteral("hallSocket")].value(QLatin1String("address")),
              QLatin1String("127.0.0.1"));
    EXPECT_EQ(first[QStringLiteral("gameConfig")].value(QLatin1String("desk_id")), QLatin1String("D03"));
    EXPECT_EQ(first[QStringLiteral("gameConfig")].value(QLatin1String("game_id")), QLatin1String("Vrell"));
    EXPECT_TRUE(first.contains(QStringLiteral("vdeioConfig")));
    EXPECT_EQ(videos.size(), 8);
    EXPECT_TRUE(videos.contains(QStringLiteral("video=rtmp://127.0.0.1:19350/live/C-1-hq-1")));
    EXPECT_TRUE(videos.contains(QStringLiteral("videoL2=rtmp://127.0.0.1:19350/live/C-2-lq-2")));

    EXPECT_EQ(get(QStringLiteral("/webapp/mobile/gsgetinfo.aspx?gameid=Vrell&deskid=K")).status, 404);
    EXPECT_EQ(get(QStringLiteral("/nothing/here")).status, 404);
}

TEST_F(EndToEnd, WebServiceRefusesWhatItDoesNotServe)
{
    struct Case
    {
        const char* name;
        QByteArray request;
        QByteArray statusLine;
    } cases[] = {
        {"post", "POST /WebApp/Mobile/txt/cfg.txt HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 405"},
        {"bad request line", "GET\r\n\r\n", "HTTP/1.1 400"},
        {"not a path", "GET cfg.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
        {"endless head", "GET / HTTP/1.1\r\nX: " + QByteArray(10000, 'x'), "HTTP/1.1 431"},
        {"path in another case", "GET /webapp/mobile/TXT/CFG.TXT HTTP/1.1\r\n\r\n", "HTTP/1.1 200"},
    };
    for (const Case& c : cases) {
        TestClient client(simulator->httpPort(), false);
        client.decodes = false;
        client.send(c.request);
        EXPECT_TRUE(client.waitClosed()) << c.name;
        EXPECT_TRUE(client.raw.startsWith(c.statusLine))
            << c.name << ": " << client.raw.left(40).toStdString();
    }
}

TEST_F(EndToEnd, HallLogsInAnswersHeartbeatsAndRefuses)
{
    TestClient hall(simulator->hallPort(), false);
    hall.decodes = false;
    ASSERT_TRUE(hall.connected);
    hall.send(loginPacket(QStringLiteral("demo001"), QStringLiteral("demo01")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall.raw.size() >= 1; }, kWaitMs));
    EXPECT_EQ(hall.raw, QByteArray::fromHex("01"));
    hall.send(be16(9999));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall.raw.size() >= 3; }, kWaitMs));
    EXPECT_EQ(hall.raw.mid(1), QByteArray::fromHex("270F"));

    struct Case
    {
        const char* name;
        const char* password;
        const char* reply;
    } refusals[] = {{"demo001", "wrong", "FF"}, {"already", "x1", "FC"}};
    for (const Case& c : refusals) {
        TestClient refused(simulator->hallPort(), false);
        refused.decodes = false;
        refused.send(loginPacket(QString::fromLatin1(c.name), QString::fromLatin1(c.password)));
        EXPECT_TRUE(refused.waitClosed()) << c.name;
        EXPECT_EQ(refused.raw, QByteArray::fromHex(c.reply)) << c.name;
    }
}

TEST_F(EndToEnd, RoomLoginRefusalsCloseTheConnection)
{
    struct Case
    {
        const char* name;
        const char* password;
        int code;
    } cases[] = {{"demo001", "wrong", -1}, {"nopoints", "x2", -3}};
    for (const Case& c : cases) {
        TestClient room(simulator->roomPort(), true);
        room.send(be16(1) + loginPacket(QString::fromLatin1(c.name), QString::fromLatin1(c.password)));
        const auto reply = room.next(-1);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->values, (QList<double>{double(c.code)})) << c.name;
        EXPECT_TRUE(room.waitClosed()) << c.name;
    }
}

TEST_F(EndToEnd, PlayerBetsAndIsSettledWithTheRightBalance)
{
    TestClient room(simulator->roomPort(), true);
    const auto login = enterTableA(room, QStringLiteral("demo001"), QStringLiteral("demo01"));
    ASSERT_TRUE(login);
    ASSERT_EQ(login->values[0], 1);
    EXPECT_EQ(login->values[1], 100000);
    EXPECT_EQ(login->texts.last(), QStringLiteral("10,50,100,500,1000,5000"));

    for (int cmd : {5, 26, 25, 54, 24})
        ASSERT_TRUE(room.next(cmd)) << "table entry command " << cmd;

    room.send(be16(9999));
    ASSERT_TRUE(room.next(9999));

    // Bet 100 on the player at the start of a hand; a bet that comes too late is refused
    // with -3 and tried again on the next hand.
    std::optional<ServerMessage> accepted;
    for (int attempt = 0; attempt < 5 && !accepted; ++attempt) {
        ASSERT_TRUE(room.nextHand());
        room.send(be16(6) + QByteArray(1, char(1)) + be32(100));
        const auto result = room.next(33);
        ASSERT_TRUE(result);
        if (result->values[0] == 1)
            accepted = result;
        else
            EXPECT_EQ(result->values[0], -3);
    }
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->values, (QList<double>{1, 99900, 100, 1}));

    const qsizetype from = room.taken;
    ASSERT_TRUE(room.next(37));
    const auto settlement = room.next(9);
    ASSERT_TRUE(settlement);
    ASSERT_TRUE(room.next(24)) << "a new history follows the settlement";

    int cards = 0;
    for (qsizetype i = from; i < room.messages.size() && room.messages[i].cmd != 9; ++i)
        cards += room.messages[i].cmd == 12;
    EXPECT_GE(cards, 4);
    EXPECT_LE(cards, 6);

    const int winner = int(settlement->values[0]) / 10;
    const qint64 returned = winner == 1 ? 200 : winner == 3 ? 100 : 0;
    EXPECT_EQ(settlement->values[1], returned - 100) << "win score";
    EXPECT_EQ(settlement->values[2], 99900 + returned) << "balance";
    EXPECT_EQ(settlement->values[4], 1) << "the connection stays open";
    EXPECT_EQ(simulator->accounts().find(QStringLiteral("demo001"))->balance, 99900 + returned);
}

TEST_F(EndToEnd, EveryAreaHoldsTheMinimumItsStakeListAnnounces)
{
    // Table F, a high-stakes table: 100 is every area's minimum.
    TestClient room(simulator->roomPort(), true);
    room.send(be16(1) + loginPacket(QStringLiteral("demo001"), QStringLiteral("demo01")));
    ASSERT_TRUE(room.next(-1));
    room.send(be16(5) + wireString(QStringLiteral("Vrell")) + wireString(QStringLiteral("S1")) +
              wireString(QStringLiteral("D06")));
    const auto stakes = room.next(25);
    ASSERT_TRUE(stakes);
    for (int area = 0; area < 5; ++area)
        EXPECT_EQ(stakes->values[4 * area + 1], 100) << "area " << area;

    // Betting-area code, amount, expected answer; stakes on an area add up.
    const struct
    {
        int area;
        qint32 amount;
        int code;
    } bets[] = {{3, 99, -11}, {4, 50, -11}, {5, 1, -11}, {3, 100, 1}, {3, 1, 1}, {1, 99, -11}};
    bool placed = false;
    for (int attempt = 0; attempt < 5 && !placed; ++attempt) {
        ASSERT_TRUE(room.nextHand());
        // All in one write, so they land in one betting window.
        QByteArray packets;
        for (const auto& bet : bets)
            packets += be16(6) + QByteArray(1, char(bet.area)) + be32(bet.amount);
        room.send(packets);
        QList<int> codes;
        for (size_t i = 0; i < std::size(bets); ++i) {
            const auto result = room.next(33);
            ASSERT_TRUE(result);
            codes << int(result->values[0]);
        }
        // Betting may have closed on the way: then all again on the next hand.
        placed = !codes.contains(-3);
        for (size_t i = 0; placed && i < std::size(bets); ++i)
            EXPECT_EQ(codes[qsizetype(i)], bets[i].code)
                << "area " << bets[i].area << " amount " << bets[i].amount;
    }
    EXPECT_TRUE(placed);
}

TEST_F(EndToEnd, ClientsPlayAtSeveralTablesAtOnce)
{
    TestClient low(simulator->roomPort(), true);
    ASSERT_TRUE(enterTableA(low, QStringLiteral("demo001"), QStringLiteral("demo01")));
    TestClient high(simulator->roomPort(), true);
    high.send(be16(1) + loginPacket(QStringLiteral("bob"), QStringLiteral("bobpass")));
    ASSERT_TRUE(high.next(-1));
    high.send(be16(5) + wireString(QStringLiteral("Vrell")) + wireString(QStringLiteral("S1")) +
              wireString(QStringLiteral("D06")));

    const auto lowLimits = low.next(54);
    const auto highLimits = high.next(54);
    ASSERT_TRUE(lowLimits && highLimits);
    EXPECT_EQ(lowLimits->values, (QList<double>{10, 5000, 1000, 500}));
    EXPECT_EQ(highLimits->values, (QList<double>{100, 20000, 5000, 2000}))
        << "table F is a high-stakes table";
    EXPECT_TRUE(low.next(41));
    EXPECT_TRUE(high.next(41));

    // Entering an unknown table is bad input: that client alone is closed.
    TestClient lost(simulator->roomPort(), true);
    lost.send(be16(1) + loginPacket(QStringLiteral("bob"), QStringLiteral("bobpass")) + be16(5) +
              wireString(QStringLiteral("Vrell")) + wireString(QStringLiteral("S1")) +
              wireString(QStringLiteral("X")));
    EXPECT_TRUE(lost.waitClosed());
    EXPECT_TRUE(high.next(41));
}

TEST_F(EndToEnd, BadClientsAreClosedWhileOthersPlayOn)
{
    TestClient good(simulator->roomPort(), true);
    ASSERT_TRUE(enterTableA(good, QStringLiteral("bob"), QStringLiteral("bobpass")));
    ASSERT_TRUE(good.next(24));

    // A wrong opening packet, an unknown command, a bet on area 9, a negative string count
    // and an over-long user name: each closes only that connection.
    const QByteArray login = be16(1) + loginPacket(QStringLiteral("demo001"), QStringLiteral("demo01"));
    const QList<QByteArray> bad{
        be16(2),
        login + be16(77),
        login + be16(6) + QByteArray(1, char(9)) + be32(100),
        be16(1) + be16(0x8000),
        be16(1) + be16(100) + QByteArray(5000, 'x'),
    };
    for (const QByteArray& bytes : bad) {
        TestClient client(simulator->roomPort(), true);
        client.decodes = false;
        client.send(bytes);
        EXPECT_TRUE(client.waitClosed()) << bytes.left(8).toHex().toStdString();
    }

    // A client that vanishes with a stake on the hand: the stake is settled to its account.
    {
        TestClient vanishing(simulator->roomPort(), true);
        ASSERT_TRUE(enterTableA(vanishing, QStringLiteral("demo001"), QStringLiteral("demo01")));
        std::optional<ServerMessage> accepted;
        for (int attempt = 0; attempt < 5 && !accepted; ++attempt) {
            ASSERT_TRUE(vanishing.next(41));
            vanishing.send(be16(6) + QByteArray(1, char(3)) + be32(10));
            const auto result = vanishing.next(33);
            ASSERT_TRUE(result);
            if (result->values[0] == 1)
                accepted = result;
        }
        ASSERT_TRUE(accepted);
        good.taken = good.messages.size(); // the next settlement is the hand of that stake
        vanishing.socket.abort();
    }
    const qint64 afterBet = 100000 - 10;
    ASSERT_TRUE(good.next(9)) << "the table plays on for the others";
    const qint64 balance = simulator->accounts().find(QStringLiteral("demo001"))->balance;
    EXPECT_TRUE(balance == afterBet || balance == afterBet + 90) << balance;
    EXPECT_TRUE(good.next(41));
    EXPECT_EQ(good.socket.state(), QAbstractSocket::ConnectedState);
}

TEST(Executable, PrintsItsPortsAndServesThem)
{
    QProcess process;
    process.start(QStringLiteral(TABLESIM_EXECUTABLE),
                  {QStringLiteral("--http-port"), QStringLiteral("0"), QStringLiteral("--hall-port"),
                   QStringLiteral("0"), QStringLiteral("--room-port"), QStringLiteral("0"),
                   QStringLiteral("--seed"), QStringLiteral("3"), QStringLiteral("--speed"),
                   QStringLiteral("10")});
    ASSERT_TRUE(process.waitForStarted(kWaitMs));
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            out += process.readAllStandardOutput();
            return out.contains("client ");
        },
        kWaitMs))
        << out.toStdString();
    EXPECT_TRUE(out.contains("seed 3")) << out.toStdString();
    const auto http =
        QRegularExpression(QStringLiteral("start-up config +(\\S+)")).match(QString::fromUtf8(out));
    const auto hall =
        QRegularExpression(QStringLiteral("hall +127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(out));
    const auto room =
        QRegularExpression(QStringLiteral("room +127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(out));
    ASSERT_TRUE(http.hasMatch() && hall.hasMatch() && room.hasMatch()) << out.toStdString();

    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(http.captured(1))));
    ASSERT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, kWaitMs));
    EXPECT_TRUE(reply->readAll().contains("desk_cfg_url="));
    reply->deleteLater();

    TestClient client(quint16(hall.captured(1).toUInt()), false);
    EXPECT_TRUE(client.connected);
    process.kill();
    process.waitForFinished(kWaitMs);
}

TEST(LogEscaper, ControlCharactersCannotBreakALine)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("bob"), QStringLiteral("bob")},
        {QStringLiteral("莊家 Ünïcode"), QStringLiteral("莊家 Ünïcode")},
        {QStringLiteral("a\nb\r\tc"), QStringLiteral("a\\nb\\r\\tc")},
        {QStringLiteral("back\\slash\\n"), QStringLiteral("back\\\\slash\\\\n")},
        {QStringLiteral("x") + QChar(0) + QChar(0x1b) + QStringLiteral("[31m") + QChar(0x7f) + QChar(0x85) +
             QChar(0x2028) + QChar(0x2029),
         QStringLiteral("x\\u{0}\\u{1b}[31m\\u{7f}\\u{85}\\u{2028}\\u{2029}")},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(LogEscaper::escape(text), escaped) << text.toStdString();
}

// A user name with a line break: the simulator's log shows it escaped, in its own line.
TEST(Executable, AClientCannotForgeLogLines)
{
    QProcess process;
    process.start(QStringLiteral(TABLESIM_EXECUTABLE),
                  {QStringLiteral("--http-port"), QStringLiteral("0"), QStringLiteral("--hall-port"),
                   QStringLiteral("0"), QStringLiteral("--room-port"), QStringLiteral("0")});
    ASSERT_TRUE(process.waitForStarted(kWaitMs));
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            out += process.readAllStandardOutput();
            return out.contains("client ");
        },
        kWaitMs));
    const auto hall =
        QRegularExpression(QStringLiteral("hall +127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(out));
    ASSERT_TRUE(hall.hasMatch()) << out.toStdString();

    // Within the hall's 64 bytes for a name.
    const QString forged = QStringLiteral("00:00:00.000 tablesim.hall: client 9 in as admin");
    TestClient client(quint16(hall.captured(1).toUInt()), false);
    client.decodes = false;
    client.send(loginPacket(QStringLiteral("mallory\n") + forged, QStringLiteral("x")));
    EXPECT_TRUE(client.waitClosed()) << "an unknown user is refused";
    QByteArray errors;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            errors += process.readAllStandardError();
            return errors.contains("refused");
        },
        kWaitMs));
    process.kill();
    process.waitForFinished(kWaitMs);
    const QString log = QString::fromUtf8(errors);
    EXPECT_TRUE(log.contains(QStringLiteral("mallory\\n") + forged)) << log.toStdString();
    for (const QString& line : log.split(QLatin1Char('\n')))
        EXPECT_FALSE(line.startsWith(forged)) << log.toStdString();
}

TEST(Executable, RefusesBadOptions)
{
    for (const QStringList& args :
         {QStringList{QStringLiteral("--speed"), QStringLiteral("0")},
          QStringList{QStringLiteral("--http-port"), QStringLiteral("70000")},
          QStringList{QStringLiteral("--accounts"), QStringLiteral("/nonexistent")}}) {
        QProcess process;
        process.start(QStringLiteral(TABLESIM_EXECUTABLE), args);
        ASSERT_TRUE(process.waitForFinished(kWaitMs));
        EXPECT_NE(process.exitCode(), 0) << args.join(' ').toStdString();
        EXPECT_FALSE(process.readAllStandardError().isEmpty());
    }
}

} // namespace
