// Animation costs: a card face zoomed from 1x to 8x on a 480x800 stage, one
// new size per frame, with the art cache bounded at the argument (MiB), and a
// 300 ms slide run to its end on virtual time (the cost of the tween's steps
// alone). The zoom reports what the cache holds at the end and at most.

#include "runtime/core/ManualClock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolCache.h"
#include "runtime/display/Tween.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr QSize kStagePx{480, 800};
constexpr int kZoomFrames = 240;
constexpr qreal kMaxZoom = 8;
constexpr qreal kMiB = 1024.0 * 1024.0;

void BM_ZoomingCardFrame(benchmark::State& state)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    rt::Stage stage(rt::Stage::Metrics{kStagePx, 240});
    stage.symbols().setMaxBytes(state.range(0) * 1024 * 1024);
    auto* card = new rt::MovieClip(QStringLiteral(":/art/cards.svg"), QStringLiteral("paibg"),
                                   &stage.layer(rt::Stage::Layer::Screen));
    QImage img(kStagePx, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    qint64 peak = 0;
    for (auto _ : state) {
        // A fresh zoom each cycle: every size is new to the card but may still be cached.
        card->setScale(1 + (kMaxZoom - 1) * (frame++ % kZoomFrames) / kZoomFrames);
        QPainter p(&img);
        stage.scene().render(&p, QRectF(QPointF(0, 0), kStagePx), QRectF(QPointF(0, 0), kStagePx));
        p.end();
        benchmark::DoNotOptimize(img.constBits());
        peak = std::max(peak, stage.symbols().cachedBytes());
    }
    state.counters["cached_MiB"] = double(stage.symbols().cachedBytes()) / kMiB;
    state.counters["peak_MiB"] = double(peak) / kMiB;
    state.counters["renders"] = stage.symbols().renderCount();
}
BENCHMARK(BM_ZoomingCardFrame)->Arg(4)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_TweenSlide(benchmark::State& state)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    qreal x = 0;
    int steps = 0;
    for (auto _ : state) {
        rt::Tween tween(
            [&](qreal v) {
                x = v;
                ++steps;
            },
            0, 480, 300, QEasingCurve(QEasingCurve::OutQuint));
        clock.advance(300);
        benchmark::DoNotOptimize(x);
    }
    state.counters["steps_per_slide"] = double(steps) / double(state.iterations());
}
BENCHMARK(BM_TweenSlide)->Unit(benchmark::kMicrosecond);

} // namespace
