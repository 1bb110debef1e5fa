// Rendering cost of a full 480x800 stage on the software rasteriser: the 52
// cards, some text and a modal pop-up over its overlay, beside a bare QPainter
// fill of the same image. The frame budget at 24 fps is 41.7 ms.

#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolCache.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/VGroup.h"
#include "view/PaiMC.h"
#include "view/gamestage/PaiFactory.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Paints a populated stage again and again into an image in memory. Table's constructor builds the
// whole scene once, before timing starts, and its render method draws one frame. Two benchmarks
// each build their own Table and differ in whether the symbol cache is emptied before a frame; the
// last uses no stage and gives a floor to compare them with.
constexpr QSize kStagePx{480, 800};

struct Table
{
    // Declaration order matters: the scope needs the clock, and the stage is built with both in
    // place. Destruction runs in reverse, so the stage goes first.
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage{rt::Stage::Metrics{kStagePx, 240}};

    Table()
    {
        stage.scene().setBackgroundBrush(QColor(0x0e, 0x5a, 0x36));
        rt::Sprite& screen = stage.layer(rt::Stage::Layer::Screen);
        for (int id = 0; id < 52; ++id) {
            auto card = PaiFactory::getPai(id);
            // Seven columns 66 px apart, rows 90 px apart: card 51 falls in column 2 of row 7, at
            // (140, 690).
            card->setPos(8 + (id % 7) * 66, 60 + (id / 7) * 90);
            card->setParentItem(&screen);
            card.release(); // the layer owns it now
        }
        for (int i = 0; i < 6; ++i) {
            auto* t = new rt::TextField(&screen);
            t->setFontSize(18);
            t->setColor(Qt::white);
            t->setText(QStringLiteral("閑家 Player ผู้เล่น %1").arg(i));
            // Fields 0 to 2 sit at y 10, 18 and 26, fields 3 to 5 at 734, 742 and 750.
            t->setPos(10, 10 + i * 8 + (i > 2 ? 700 : 0));
        }
        auto* dialog = new rt::VGroup;
        dialog->setStyle("backgroundColor", 0x333333);
        dialog->setStyle("backgroundAlpha", 0.9);
        dialog->setStyle("borderColor", 0xFFFFFF);
        dialog->setStyle("borderWeight", 3);
        dialog->setStyle("cornerRadius", 10);
        dialog->setPadding(16);
        auto* msg = new rt::Label("Connection lost. Try again?");
        msg->setStyle("color", 0xFFFFFF);
        dialog->addElement(msg);
        dialog->addElement(new rt::Button("OK"));
        stage.popUps().addPopUp(dialog, true);
        dialog->setWidth(384);
        stage.popUps().centerPopUp(dialog);
        clock.advance(500); // overlay faded in
    }

    void render(QImage& img)
    {
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        // Both rectangles have the same size, so nothing is scaled. The opaque background brush
        // covers the whole image, so it needs no clearing between frames.
        stage.scene().render(&p, QRectF(QPointF(0, 0), kStagePx), QRectF(QPointF(0, 0), kStagePx));
    }
};

void BM_StageFrame(benchmark::State& state)
{
    Table table;
    QImage img(kStagePx, QImage::Format_ARGB32_Premultiplied);
    table.render(img); // warm the symbol cache, as every frame after the first is
    for (auto _ : state) {
        table.render(img);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["budget_ms"] = 1000.0 / 24;
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMillisecond);

void BM_StageFrameColdCache(benchmark::State& state)
{
    Table table;
    QImage img(kStagePx, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Inside the timed loop, so the clearing itself counts too.
        table.stage.symbols().clear(); // every card part rendered from the SVG again
        table.render(img);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_StageFrameColdCache)->Unit(benchmark::kMillisecond);

void BM_BarePainterFill(benchmark::State& state)
{
    QImage img(kStagePx, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        p.fillRect(img.rect(), QColor(0x0e, 0x5a, 0x36));
        // Ends painting before the pixels are read; opening and ending the painter are timed with
        // the fill.
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_BarePainterFill)->Unit(benchmark::kMillisecond);

} // namespace
