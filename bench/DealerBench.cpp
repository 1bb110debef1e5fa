// Drawing the animated dealer: one frame of the band's dealer at 640x480 while it
// deals (the still room and table come from their kept picture; arms, hands,
// cards and face are drawn anew), as the view repaints it on each frame beat.

#include "view/video/DealerAction.h"

#include "runtime/core/FrameClock.h"
#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFramesPerDeal = 25;

// The band's dealer, shown, on a stage of its own under a virtual clock.
struct DealerOnStage
{
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage{rt::Stage::Metrics{QSize(640, 960), 320}};
    DealerAction* dealer = new DealerAction(&stage.layer(rt::Stage::Layer::Screen));
    QImage target{640, 480, QImage::Format_ARGB32_Premultiplied};

    DealerOnStage()
    {
        dealer->setScale(1.6);
        dealer->show();
    }
    void paint()
    {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing);
        stage.scene().render(&painter, QRectF(0, 0, 640, 480), QRectF(0, 0, 640, 480));
    }
};

void BM_DealerFrameWhileDealing(benchmark::State& state)
{
    DealerOnStage band;
    int frame = 0;
    for (auto _ : state) {
        if (frame % kFramesPerDeal == 0) {
            const int card = frame / kFramesPerDeal;
            band.dealer->sendPoker(card % 2, card / 2 % 3 + 1, card % 52);
        }
        ++frame;
        const qint64 beats = band.stage.frameClock().frameCount();
        while (band.stage.frameClock().frameCount() == beats)
            band.clock.advance(1);
        band.paint();
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DealerFrameWhileDealing)->Unit(benchmark::kMillisecond);

// The dealer at rest with a hand's six cards down, repainted because something else in the
// band changed (the countdown, the title): nothing of the dealer moved.
void BM_DealerRepaintAtRest(benchmark::State& state)
{
    DealerOnStage band;
    for (int card = 0; card < 6; ++card) {
        band.dealer->sendPoker(card % 2, card / 2 + 1, card * 7 % 52);
        band.clock.advance(3000);
    }
    for (auto _ : state)
        band.paint();
}
BENCHMARK(BM_DealerRepaintAtRest)->Unit(benchmark::kMicrosecond);

} // namespace
