// tavrino-probe table: the game screen's connection chain, headless. Hall connect
// and login; on the hall's login the room connect and login; on the room's login
// the table entry; the requested bets after the first new hand or shoe, one at a
// time, then clear-all. Every event of both connections is printed as a JSON line.
// Exits 0 when --seconds run out at the table, 1 on a connection error, a login
// fault, or when the room's login never completed (an error line on stderr).

#include "ProbeCommands.h"
#include "ProbeOutput.h"

#include "ApplicationServices.h"
#include "Param.h"
#include "commandhandler/CommandManager.h"
#include "events/SocketEvent.h"
#include "net/HallSocketTool.h"
#include "net/RoomSocketTool.h"
#include "net/VrellCommandSet.h"
#include "utils/ResourceUtilImp.h"
#include "vos/Desk.h"
#include "vos/Stake.h"

#include "runtime/core/Event.h"
#include "runtime/core/Timing.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <deque>

namespace {

constexpr int kDefaultSeconds = 30;
constexpr qint64 kMsPerSecond = 1000;
constexpr int kExitOk = 0;
constexpr int kExitConnectionFailed = 1;

const QString kUsage = QStringLiteral(
    "usage: tavrino-probe table --hall HOST:PORT --room HOST:PORT --user NAME --game ID --server ID --desk "
    "ID "
    "[--bet AREA:AMOUNT]... [--clear] [--seconds N]\n"
    "  AREA 1-5: player, banker, tie, player pair, banker pair; password from TAVRINO_PASSWORD");

// Every event type the connection objects and the command handlers dispatch.
const QStringList kEventTypes = {
    SocketEvent::CONNECTED,
    SocketEvent::CONNECT_ERROR,
    SocketEvent::LOGIN_FAULT,
    SocketEvent::LOGIN_SECUSS,
    SocketEvent::COUNT_DOWN,
    SocketEvent::UPDATE_MESSAGE,
    SocketEvent::FAPAI,
    SocketEvent::REFAPAI,
    SocketEvent::BET_RESULT,
    SocketEvent::CLEAR_ALL_BET_RESULT,
    SocketEvent::STAKE_RETURN,
    SocketEvent::NEW_ROUND,
    SocketEvent::NEW_RUN,
    SocketEvent::BEGIN_OPEN_PAI,
    SocketEvent::TONG_JI,
    SocketEvent::GET_CLIENT_STAKE_LIMIT,
    SocketEvent::GAME_INFO_RETURN,
    SocketEvent::CLIENT_LOGIN_DESK,
    SocketEvent::GET_HISTORY,
    SocketEvent::BET_STOP,
    SocketEvent::TIME_OUT,
    SocketEvent::CHOUMA,
};

struct Endpoint
{
    QString host;
    int port = 0;
};

// Splits at the last colon, so a host that itself contains colons stays whole: localhost:9000
// gives host localhost and port 9000. A missing colon or an empty host is refused at once, an
// empty or non-numeric port through ok. On failure out may already be partly written, so callers
// must not use it.
bool parseEndpoint(const QString& text, Endpoint& out)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    bool ok = false;
    out.host = text.left(colon);
    out.port = text.mid(colon + 1).toInt(&ok);
    return ok && out.port >= 1 && out.port <= 65535;
}

// Reads AREA:AMOUNT, so 1:100 asks mahaoName for area 1 and sets the amount to 100. Both results
// are stored before they are checked; stake and amount mean something only when true is returned.
bool parseBet(const QString& text, Stake& stake, double& amount)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    bool areaOk = false;
    bool amountOk = false;
    stake.maHao = VrellCommandSet::mahaoName(parts[0].toInt(&areaOk));
    amount = parts[1].toDouble(&amountOk);
    // A bet the client would not send would leave the later bets waiting for its answer.
    return areaOk && amountOk && !stake.maHao.isEmpty() && RoomSocketTool::isValidBetAmount(amount);
}

// Prints the game-over exit message instead of opening a box.
class ProbeApplication : public ApplicationServices
{
public:
    void showExitMsg(const QString& title, const QString& message) override
    {
        probe::printLine(QJsonObject{{QStringLiteral("source"), QStringLiteral("app")},
                                     {QStringLiteral("type"), QStringLiteral("showExitMsg")},
                                     {QStringLiteral("title"), title},
                                     {QStringLiteral("message"), message}});
    }
    // The table run has no screens, dialogs or navigation: nothing calls these.
    void showAskExitMsg(const QString&, const QString&) override {}
    void showAbout() override {}
    void gobackLogin() override {}
    void gobackDeskList() override {}
    void exitGame() override {}
};

// Drives the run from the events of the two connections; each listener triggers the next step.
// Bets move through a small state: m_betting is set by the first new round or run, m_betInFlight
// while an answer is awaited, and the queue shrinks by one per send. The run ends through
// finish(), called by a connection error, a login fault or timeUp().
class TableRun : public QObject
{
public:
    TableRun(std::deque<std::pair<Stake, double>> bets, bool clear) : m_bets(std::move(bets)), m_clear(clear)
    {}

    void start(const Endpoint& hallAt)
    {
        HallSocketTool* hall = HallSocketTool::instance();
        RoomSocketTool* room = RoomSocketTool::instance();
        // Listeners come first and connect() last, so that no event of the connections goes
        // unprinted or unhandled.
        print(*hall, QStringLiteral("hall"));
        print(*room, QStringLiteral("room"));

        hall->addEventListener(SocketEvent::CONNECTED, this,
                               [hall](rt::Event&) { hall->login(Param::userName, Param::passWord); });
        hall->addEventListener(SocketEvent::LOGIN_SECUSS, this, [room](rt::Event&) {
            // The room is opened only while its manualClose flag is set, so a further hall login
            // with the flag clear does not start a second connect.
            if (room->manualClose)
                room->connect(Param::SOCKET_IP, Param::SOCKET_PORT);
        });
        room->addEventListener(SocketEvent::CONNECTED, this,
                               [room](rt::Event&) { room->login(Param::userName, Param::passWord); });
        room->addEventListener(SocketEvent::LOGIN_SECUSS, this, [this, room](rt::Event&) {
            // Records the room's login, before any answer to loginDesk; this is the flag timeUp()
            // tests.
            m_atTable = true;
            room->loginDesk(Desk(Param::GAME_ID, Param::SERVER_ID, Param::DESK_ID, Param::DESK_NAME));
        });
        // Either event may be the first to arrive, so both can start the betting. The latch is
        // never cleared, so later rounds do not start it again.
        for (const QString& type : {SocketEvent::NEW_ROUND, SocketEvent::NEW_RUN}) {
            room->addEventListener(type, this, [this](rt::Event&) {
                if (!m_betting) {
                    m_betting = true;
                    sendNextBet();
                }
            });
        }
        room->addEventListener(SocketEvent::BET_RESULT, this, [this](rt::Event&) {
            // A result with no bet outstanding is ignored. The flag is cleared before
            // sendNextBet(), which sets it again for the following bet.
            if (m_betInFlight) {
                m_betInFlight = false;
                sendNextBet();
            }
        });
        for (BaseSocketTool* tool :
             {static_cast<BaseSocketTool*>(hall), static_cast<BaseSocketTool*>(room)}) {
            for (const QString& type : {SocketEvent::CONNECT_ERROR, SocketEvent::LOGIN_FAULT})
                tool->addEventListener(type, this, [this](rt::Event&) { finish(kExitConnectionFailed); });
        }

        // Run before the first connect, so the command setup is in place when traffic starts.
        CommandManager::initCommands();
        hall->connect(hallAt.host, hallAt.port);
    }

    // --seconds have run out: a success only if the table was entered.
    void timeUp(int seconds)
    {
        if (!m_atTable) {
            probe::error(QStringLiteral("table not entered: the room's LOGIN_SECUSS did not come within %1 s")
                             .arg(seconds));
            finish(kExitConnectionFailed);
            return;
        }
        finish(kExitOk);
    }

    void finish(int code)
    {
        // The first call decides the exit code. A later one, such as the timer firing after an
        // error or an event raised by closing the sockets, returns here and cannot replace it.
        if (m_finished)
            return;
        m_finished = true;
        RoomSocketTool::instance()->disconnectAndExit();
        HallSocketTool::instance()->disconnectAndExit();
        QCoreApplication::exit(code);
    }

private:
    void print(BaseSocketTool& tool, const QString& source)
    {
        for (const QString& type : kEventTypes) {
            // Registered first at a high priority, so the line comes before what it causes.
            tool.addEventListener(
                type, this,
                [source](rt::Event& e) {
                    // source is captured by copy, since the listener outlives the call to print().
                    probe::printLine(QJsonObject{{QStringLiteral("source"), source},
                                                 {QStringLiteral("type"), e.type()},
                                                 {QStringLiteral("data"), probe::toJson(e.data)}});
                },
                1);
        }
    }

    // Sends one queued bet per call, and clear-all once the queue is empty. With bets 1:100 and
    // 2:50 plus --clear, the first new round sends 1:100, its BET_RESULT sends 2:50, and the
    // second result sends clear-all. With no bets the first new round leads straight to clear-all.
    void sendNextBet()
    {
        RoomSocketTool* room = RoomSocketTool::instance();
        if (!m_bets.empty()) {
            const auto [stake, amount] = m_bets.front();
            m_bets.pop_front();
            // Set before bet(), so a result delivered during that call already counts as the
            // answer.
            m_betInFlight = true;
            room->bet(&stake, amount);
            return;
        }
        if (m_clear) {
            m_clear = false;
            room->clearAllBet();
        }
    }

    std::deque<std::pair<Stake, double>> m_bets;
    bool m_clear;
    bool m_betting = false;
    bool m_betInFlight = false;
    bool m_atTable = false;
    bool m_finished = false;
};

} // namespace

int runTable(const QStringList& args)
{
    Endpoint hallAt;
    Endpoint roomAt;
    if (!parseEndpoint(probe::option(args, QStringLiteral("--hall")), hallAt) ||
        !parseEndpoint(probe::option(args, QStringLiteral("--room")), roomAt))
        return probe::usage(kUsage);
    const QString user = probe::option(args, QStringLiteral("--user"));
    const QString game = probe::option(args, QStringLiteral("--game"));
    const QString server = probe::option(args, QStringLiteral("--server"));
    const QString desk = probe::option(args, QStringLiteral("--desk"));
    if (user.isEmpty() || game.isEmpty() || server.isEmpty() || desk.isEmpty())
        return probe::usage(kUsage);
    bool secondsOk = true;
    const QString secondsText = probe::option(args, QStringLiteral("--seconds"));
    const int seconds = secondsText.isEmpty() ? kDefaultSeconds : secondsText.toInt(&secondsOk);
    if (!secondsOk || seconds <= 0)
        return probe::usage(kUsage);
    // The bets are parsed before Param is changed or a connection opened, so one bad bet ends the
    // run with the usage text.
    std::deque<std::pair<Stake, double>> bets;
    for (const QString& text : probe::options(args, QStringLiteral("--bet"))) {
        Stake stake;
        double amount = 0;
        if (!parseBet(text, stake, amount))
            return probe::usage(kUsage);
        bets.emplace_back(stake, amount);
    }

    // The listeners read these globals when their events arrive, so they must be filled before
    // start().
    Param::userName = user;
    Param::passWord = qEnvironmentVariable("TAVRINO_PASSWORD");
    Param::GAME_ID = game;
    Param::SERVER_ID = server;
    Param::DESK_ID = desk;
    // There is one --desk option, so the ID also serves as the name.
    Param::DESK_NAME = desk;
    Param::HALL_SOCKET_IP = hallAt.host;
    Param::HALL_SOCKET_PORT = hallAt.port;
    Param::SOCKET_IP = roomAt.host;
    Param::SOCKET_PORT = roomAt.port;

    // The client's own texts, so fault texts and the exit message read as on a device.
    ResourceUtilImp texts;
    ResourceUtil::setInstance(&texts);
    ProbeApplication app;
    ApplicationServices::setInstance(&app);
    TableRun run(std::move(bets), probe::flag(args, QStringLiteral("--clear")));
    // The clock starts before the hall connect, so the time spent on both logins counts too: the
    // default 30 becomes 30000 ms for the whole run.
    rt::setTimeout(seconds * kMsPerSecond, &run, [&run, seconds] { run.timeUp(seconds); });
    run.start(hallAt);
    const int code = QCoreApplication::exec();
    // Both registered objects are locals of this function, so the pointers are cleared before it
    // returns.
    ApplicationServices::setInstance(nullptr);
    ResourceUtil::setInstance(nullptr);
    return code;
}

QString tableUsage()
{
    return kUsage;
}
