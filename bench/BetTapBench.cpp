// From a tap on a betting area to the bet's seven bytes handed to the socket:
// a press and a release sent to the scene over the player area of the lower
// panel's betting bar, through the bar's rules, the panel's one-bet gate and the
// room connection, until QTcpSocket::write has taken the bytes (a real loopback
// connection). Beside it, a bare QTcpSocket::write of the same seven bytes.
// Each tap is timed on its own; median and 99th percentile are the counters
// "median_us" and "p99_us". Between taps, untimed, a bet result opens the gate.
// The tap sound is off (no audio device here); the debug lines are built, as in
// the client, and dropped.

#include "Param.h"
#include "events/SocketEvent.h"
#include "net/GameSocket.h"
#include "net/RoomSocketTool.h"
#include "net/VrellCommandSet.h"
#include "sound/SoundFactory.h"
#include "utils/Logger.h"
#include "view/bet/BetBar.h"
#include "view/bet/BetBarButton.h"
#include "view/gamestage/PaiUI.h"
#include "vos/BetResultData.h"
#include "vos/RoundData.h"
#include "vos/Stake.h"
#include "vos/StakeLimitData.h"

#include "runtime/core/Event.h"
#include "runtime/net/ByteArray.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype kBetBytes = 7;
constexpr int kDrainEvery = 256;

using Clock = std::chrono::steady_clock;

bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void setPercentiles(benchmark::State& state, std::vector<double>& samplesUs)
{
    if (samplesUs.empty())
        return;
    std::sort(samplesUs.begin(), samplesUs.end());
    auto at = [&](double q) {
        return samplesUs[std::min(samplesUs.size() - 1, size_t(q * double(samplesUs.size())))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

// A loopback server with one accepted peer that reads and counts what arrives.
struct Loopback
{
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    qint64 received = 0;

    quint16 listen()
    {
        server.listen(QHostAddress::LocalHost);
        return server.serverPort();
    }
    bool accept()
    {
        if (!waitFor([&] { return server.hasPendingConnections(); }))
            return false;
        peer = server.nextPendingConnection();
        return true;
    }
    void drain()
    {
        QCoreApplication::processEvents();
        if (peer)
            received += peer->readAll().size();
    }
};

void tap(QGraphicsScene& scene, QPointF at)
{
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(at);
        e.setButton(Qt::LeftButton);
        e.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        QApplication::sendEvent(&scene, &e);
    }
}

void BM_TapToSocketBytes(benchmark::State& state)
{
    Logger::setSink([](const QString&) {});
    SoundFactory::soundOn = false;
    Param::balance = 1e9;

    Loopback server;
    RoomSocketTool room;
    room.connect(QStringLiteral("127.0.0.1"), server.listen());
    if (!server.accept() || !waitFor([&] { return room.socket() && room.socket()->connected(); })) {
        state.SkipWithError("no loopback connection");
        return;
    }

    QGraphicsScene scene;
    auto* ui = new PaiUI;
    scene.addItem(ui);
    ui->setWidth(320);
    ui->setHeight(170);
    ui->validateNow();
    QVariantList stakes;
    for (const QString& name : VrellCommandSet::MAHAO) {
        Stake s;
        s.maHao = name;
        stakes << QVariant::fromValue(s);
    }
    SocketEvent stakeList(SocketEvent::STAKE_RETURN, stakes);
    room.dispatchEvent(stakeList);
    StakeLimitData limits;
    limits.minStake = 100;
    limits.maxStake = 1000000000;
    limits.maxHeStake = 1000000;
    limits.maxDDStake = 1000000;
    SocketEvent limitEvent(SocketEvent::GET_CLIENT_STAKE_LIMIT, QVariant::fromValue(limits));
    room.dispatchEvent(limitEvent);
    SocketEvent chips(SocketEvent::CHOUMA, QStringList{"100", "500", "1000", "5000", "10000", "50000"});
    ui->onChouMa(chips);
    SocketEvent round(SocketEvent::NEW_ROUND, QVariant::fromValue(RoundData{}));
    ui->onNewRun(round);
    ui->showBetBar();
    BetBarButton* player = ui->betBar()->button(BetBarState::Area::Player);
    const QPointF at = player->mapToScene(player->boundingRect().center());

    // An accepted result of nothing: opens the gate, changes no total or balance.
    BetResultData opened;
    opened.ret = 1;
    opened.id = 0;
    opened.balance = Param::balance;
    SocketEvent result(SocketEvent::BET_RESULT, QVariant::fromValue(opened));

    server.drain();
    const qint64 before = server.received;
    std::vector<double> samplesUs;
    int taps = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        tap(scene, at);
        const auto t1 = Clock::now();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        samplesUs.push_back(seconds * 1e6);
        ui->onBetResult(result);
        if (++taps % kDrainEvery == 0)
            server.drain();
    }
    waitFor([&] {
        server.drain();
        return server.received - before >= qint64(taps) * kBetBytes;
    });
    if (server.received - before != qint64(taps) * kBetBytes)
        state.SkipWithError("not every tap put seven bytes on the wire");
    setPercentiles(state, samplesUs);

    scene.removeItem(ui);
    delete ui;
    room.disconnectAndExit();
    SoundFactory::soundOn = true;
    Param::balance = 0;
    Logger::setSink({});
}
BENCHMARK(BM_TapToSocketBytes)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_BareSocketWriteSevenBytes(benchmark::State& state)
{
    Loopback server;
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.listen());
    if (!server.accept() || !waitFor([&] { return client.state() == QAbstractSocket::ConnectedState; })) {
        state.SkipWithError("no loopback connection");
        return;
    }
    rt::ByteArray bytes;
    bytes.writeShort(RoomSocketTool::kBetCommand);
    bytes.writeByte(1);
    bytes.writeInt(100);
    const QByteArray bet = bytes.data();
    std::vector<double> samplesUs;
    int writes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        client.write(bet);
        const auto t1 = Clock::now();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        samplesUs.push_back(seconds * 1e6);
        if (++writes % kDrainEvery == 0)
            server.drain();
    }
    setPercentiles(state, samplesUs);
}
BENCHMARK(BM_BareSocketWriteSevenBytes)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace
