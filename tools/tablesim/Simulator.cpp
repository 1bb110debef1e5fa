/*
 * Builds the simulated game service in one object and starts it in a fixed order. The constructor
 * settles the seed and the table list. start() then loads the accounts, creates the room, hall and
 * web servers, gives each table a dealer with its own runner, opens the ports and finally lets the
 * dealers run. A dealer's packets go out through the room's deliver(). The port accessors and
 * table() read what start() has created, so before it they give 0 and null.
 */
#include "Simulator.h"

#include "DealerTable.h"
#include "HallServer.h"
#include "RoomServer.h"
#include "TableRunner.h"
#include "WebServer.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

namespace tablesim {

namespace {
const QString kGameId = QStringLiteral("Vrell");
const QString kServerId = QStringLiteral("S1");
const QString kChips = QStringLiteral("10,50,100,500,1000,5000");
constexpr quint64 kTableSeedStep = 0x9E3779B97F4A7C15ULL;
const char* const kDealers[] = {"Anna", "Bella", "Cici", "Dora", "Ella",
                                "Fay",  "Gina",  "Hana", "Iris", "Jade"};
} // namespace

// m_options is declared before m_seed, so it is filled first and the seed is read from it, not
// from the moved-from parameter. A given seed of 0 still counts as a seed, because the optional
// itself is tested and not its value.
Simulator::Simulator(SimulatorOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)),
      m_seed(m_options.seed ? *m_options.seed : QRandomGenerator::global()->generate64()),
      m_tables(defaultTables())
{}

Simulator::~Simulator() = default;

// For i = 0 this gives label A, desk D01 and dealer Anna; for i = 9 it gives J, D10 and Jade.
// kDealers must hold at least kTables names, as i indexes it.
QList<TableSetup> Simulator::defaultTables()
{
    QList<TableSetup> tables;
    for (int i = 0; i < kTables; ++i) {
        TableSetup t;
        t.label = QString(QChar(u'A' + i));
        t.gameId = kGameId;
        t.serverId = kServerId;
        t.deskId = QStringLiteral("D%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        t.deskName = QStringLiteral("Baccarat %1").arg(t.label);
        t.dealer = QString::fromLatin1(kDealers[i]);
        // Tables F to J are the high-stakes half of the room.
        if (i >= kTables / 2)
            t.limits = TableLimits{100, 20000, 5000, 2000};
        tables.append(t);
    }
    return tables;
}

// The path is fixed at build time; without the macro the result is empty and start() asks for
// --accounts.
QString Simulator::defaultAccountsFile()
{
#ifdef TABLESIM_DEFAULT_ACCOUNTS
    return QStringLiteral(TABLESIM_DEFAULT_ACCOUNTS);
#else
    return QString();
#endif
}

QString Simulator::start()
{
    m_accountsFile = m_options.accountsFile.isEmpty() ? defaultAccountsFile() : m_options.accountsFile;
    if (m_accountsFile.isEmpty())
        return QStringLiteral("no accounts file: pass --accounts FILE");
    if (QString error = m_accounts.loadFile(m_accountsFile); !error.isEmpty())
        return error;

    RoomInfo room{kGameId,          QStringLiteral("百家乐"),
                  kServerId,        QStringLiteral("模擬百家樂廳"),
                  m_tables.first(), kChips};
    // 10 and 20000 span both halves of the room: the default minimum stake and the high-stakes
    // maximum on player and banker.
    AccountTerms terms{QStringLiteral("C01"), QStringLiteral("F01"),    10,    20000,
                       QStringLiteral("CNY"), QStringLiteral("人民币"), false, 0.0f};
    m_room = new RoomServer(m_accounts, terms, room, this);
    m_hall = new HallServer(m_accounts, this);
    m_web = new WebServer(m_accounts, m_tables, this);

    for (int i = 0; i < m_tables.size(); ++i) {
        RoomServer* roomServer = m_room;
        auto table = std::make_unique<DealerTable>(
            m_tables[i], m_accounts, m_seed + quint64(i) * kTableSeedStep, m_options.betSeconds,
            [roomServer](int seatId, const QByteArray& packet) { roomServer->deliver(seatId, packet); });
        // The runner owns its dealer and is itself a child of this object; m_runners only points
        // to it.
        auto* runner = new TableRunner(std::move(table), m_options.speed, this);
        m_runners.push_back(runner);
        m_room->addTable(runner);
    }

    // The chain stops at the first port that cannot be opened, so the text returned belongs to
    // that one. No dealer has dealt yet at this point.
    QString error;
    if (!m_room->listen(m_options.roomPort, &error) || !m_hall->listen(m_options.hallPort, &error) ||
        !m_web->listen(m_options.httpPort, &error))
        return error;

    // A port option of 0 means any free port, so the hall and room ports are taken from the
    // listening servers, not from the options. The RTMP port is copied as given, since no video
    // server is started here.
    WebSettings web;
    web.hallPort = m_hall->port();
    web.roomPort = m_room->port();
    web.rtmpPort = m_options.rtmpPort;
    web.gameId = kGameId;
    web.reviewVersion = m_options.reviewVersion;
    web.reviewUsername = m_options.reviewUsername;
    web.reviewPassword = m_options.reviewPassword;
    web.versionAndroid = m_options.versionAndroid;
    web.versionIos = m_options.versionIos;
    m_web->setSettings(web);

    for (TableRunner* runner : m_runners)
        runner->start();
    return {};
}

QString Simulator::startupText() const
{
    QString out;
    QTextStream s(&out);
    const QString base = m_web ? m_web->baseUrl() : QString();
    s << "tavrino-tablesim: tables A-J, seed " << m_seed << ", speed " << m_options.speed << ", betting "
      << m_options.betSeconds << " s\n";
    s << "  start-up config  " << base << WebServer::kConfigPath << "\n";
    s << "  credentials      " << base << WebServer::kLoginPath << "?id=NAME&pwd=MD5\n";
    s << "  table config     " << base << WebServer::kDeskConfigPath << "?gameid=" << kGameId
      << "&deskid=A\n";
    s << "  hall             127.0.0.1:" << hallPort() << "\n";
    s << "  room             127.0.0.1:" << roomPort() << "\n";
    // The sample URL ends in "<table>-1-hq-1"; the replacement turns that tail into placeholders,
    // giving "<table>-<line>-<hq|lq>-<camera>".
    s << "  video            "
      << WebServer::videoUrl(QStringLiteral("127.0.0.1"), m_options.rtmpPort, QStringLiteral("<table>"), 1,
                             true, 1)
             .replace(QLatin1String("-1-hq-1"), QLatin1String("-<line>-<hq|lq>-<camera>"))
      << "  (scripts/rtmp-server)\n";
    s << "  accounts         " << QFileInfo(m_accountsFile).absoluteFilePath() << ": "
      << m_accounts.names().join(QLatin1String(", ")) << "\n";
    s << "  client           tavrino --web-host " << base << "\n";
    return out;
}

quint16 Simulator::httpPort() const
{
    return m_web ? m_web->port() : 0;
}

quint16 Simulator::hallPort() const
{
    return m_hall ? m_hall->port() : 0;
}

quint16 Simulator::roomPort() const
{
    return m_room ? m_room->port() : 0;
}

// The label must match exactly, "A" and not "a"; for an unknown one the result is null.
TableRunner* Simulator::table(const QString& label) const
{
    for (TableRunner* runner : m_runners)
        if (runner->table().setup().label == label)
            return runner;
    return nullptr;
}

} // namespace tablesim
