// The game screen at a table, 480x800 on the software rasteriser:
// - one full frame of the screen (compare BM_BarePainterFill, the same image
//   filled by a bare QPainter);
// - a server command from the room socket's data event until the scene shows
//   it: a new round's bytes are fed to the socket, decoded, routed to the title
//   bar, and the changed band is drawn. Median and 99th percentile in µs.

#include "Param.h"
#include "net/GameSocket.h"
#include "net/HallSocketTool.h"
#include "net/RoomSocketTool.h"
#include "utils/Logger.h"
#include "view/ActionBar.h"
#include "view/gamestage/GameView.h"
#include "view/gamestage/TitleBar.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/net/ByteArray.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewNavigator.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr QSize kStagePx{480, 800};

QByteArray u16(int v)
{
    rt::ByteArray b;
    b.writeShort(v);
    return b.data();
}

QByteArray i32(qint64 v)
{
    rt::ByteArray b;
    b.writeInt(v);
    return b.data();
}

QByteArray str(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return u16(int(utf8.size())) + utf8;
}

QByteArray byte(int v)
{
    return QByteArray(1, char(v));
}

// The room's login reply with its account block, then a room data block.
QByteArray roomLogin()
{
    rt::ByteArray rate;
    rate.writeFloat(2.5f);
    const QByteArray reply = byte(1) + str("c1") + i32(100000) + str("f1") + i32(10) + i32(5000) +
                             str("RMB") + str("RMB") + byte(1) + i32(7) + rate.data();
    const QByteArray block = str("Vrell") + str("Baccarat") + byte(1) + u16(0) + str("S1") + u16(2) +
                             QByteArray("\xA4\xA4\xA4\xE5", 2) + str("dealer") + str("v1") + str("v2") +
                             byte(1) + byte(1) + u16(0) + str("D1") + str("Desk 1") + i32(1) + i32(2) +
                             i32(3) + str("100,500,1000,5000");
    return reply + u16(int(block.size())) + block;
}

constexpr int kNewRoundCommand = 7;

// A game screen at a table whose room is fed through the socket's test seam.
struct Screen
{
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    HallSocketTool hall;
    RoomSocketTool room;
    rt::Stage stage{rt::Stage::Metrics{kStagePx, 240}};
    GameView* view = nullptr;

    Screen()
    {
        Logger::setSink([](const QString&) {});
        Param::stageWidth = kStagePx.width();
        Param::stageHeight = kStagePx.height();
        Param::userName = QStringLiteral("demo001");
        Param::HALL_SOCKET_IP = QStringLiteral("127.0.0.1");
        Param::HALL_SOCKET_PORT = 0; // the hall stays away; the room is fed by hand
        auto* nav = new rt::ViewNavigator(&stage.layer(rt::Stage::Layer::Screen));
        nav->setViewMenu(new rt::ViewMenu(&stage.layer(rt::Stage::Layer::Menu)));
        view = new GameView;
        nav->replaceView(view, rt::ViewNavigator::Transition::None);
        clock.runDue();
        clock.advance(GameView::kStartDelayMs);
        room.connectForTesting();
        room.socket()->feedForTesting(roomLogin());
        room.socket()->feedForTesting(u16(kNewRoundCommand) + u16(12) + u16(1) + u16(15));
        // The betting tab slides in, as it would before the next round.
        clock.advance(1000);
    }
    ~Screen() { Logger::setSink({}); }

    void render(QImage& img, const QRectF& area)
    {
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        stage.scene().render(&p, area, area);
    }
};

void BM_GameScreenFrame(benchmark::State& state)
{
    Screen screen;
    QImage img(kStagePx, QImage::Format_ARGB32_Premultiplied);
    const QRectF all(QPointF(0, 0), kStagePx);
    screen.render(img, all); // warm the art cache, as every frame after the first is
    for (auto _ : state) {
        screen.render(img, all);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["goal_ms"] = 8;
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMillisecond);

void BM_ServerCommandToScene(benchmark::State& state)
{
    Screen screen;
    QImage img(kStagePx, QImage::Format_ARGB32_Premultiplied);
    const QRectF title = screen.view->tbar->sceneBoundingRect();
    std::vector<double> micros;
    int hand = 1;
    QElapsedTimer timer;
    for (auto _ : state) {
        const QByteArray command = u16(kNewRoundCommand) + u16(12) + u16(++hand % 30000) + u16(15);
        timer.start();
        screen.room.socket()->feedForTesting(command);
        screen.render(img, title);
        const qint64 ns = timer.nsecsElapsed();
        micros.push_back(double(ns) / 1000.0);
        state.SetIterationTime(double(ns) / 1e9);
    }
    if (screen.view->tbar->mc->round_txt->text() != GameView::roundText("12", QString::number(hand % 30000)))
        state.SkipWithError("the title did not follow the new round");
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    state.counters["goal_us"] = 2000;
}
BENCHMARK(BM_ServerCommandToScene)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
