// Cost of the component layer on a dialog-sized tree: a bordered dialog of a
// title, wrapped message labels and rows of labels and buttons, five levels
// deep, at DPI class 240 on a 480x800 stage. Measured: building it and running
// its first pass, a restyle at the root followed by the pass it causes (every
// component measures and lays out again), painting it, and reading one
// inherited style at the bottom of the tree.

#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/Theme.h"
#include "runtime/ui/VGroup.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize kStagePx{480, 800};
constexpr int kRows = 6;

// What a benchmark needs from a built dialog. The pointers own nothing: they dangle once the
// dialog has been removed and deleted.
struct DialogTree
{
    rt::VGroup* dialog = nullptr;
    rt::Label* deepest = nullptr;
    int components = 0;
};

// Counts the components by hand as it goes, so a change to the tree must change the sums too: 3 at
// the top, 5 for each of the 6 rows and 3 for the button row give 36.
DialogTree buildDialog()
{
    DialogTree t;
    auto* dialog = new rt::VGroup;
    dialog->setStyle("backgroundColor", 0x333333);
    dialog->setStyle("backgroundAlpha", 0.9);
    dialog->setStyle("borderColor", 0xFFFFFF);
    dialog->setStyle("borderWeight", 3);
    dialog->setStyle("cornerRadius", 10);
    dialog->setPadding(16);
    dialog->setGap(10);
    dialog->setWidth(384);
    auto* title = new rt::Label("Video settings");
    title->setStyle("fontWeight", "bold");
    dialog->addElement(title);
    auto* message = new rt::Label("Choose the line, the picture quality and the camera for this table. "
                                  "A change takes effect at once.");
    message->setPercentWidth(100);
    dialog->addElement(message);
    // The dialog itself, its title and its message.
    t.components = 3;
    for (int r = 0; r < kRows; ++r) {
        auto* row = new rt::HGroup;
        row->setPercentWidth(100);
        row->setVerticalAlign(rt::Group::VAlign::Middle);
        auto* text = new rt::VGroup;
        text->setPercentWidth(100);
        auto* name = new rt::Label(QString("Line %1").arg(r + 1));
        auto* hint = new rt::Label("High quality");
        hint->setStyle("fontSize", 14);
        text->addElement(name);
        text->addElement(hint);
        row->addElement(text);
        row->addElement(new rt::Button("Choose"));
        dialog->addElement(row);
        // Overwritten on each pass, so it ends as the hint of the last row, reached through
        // dialog, row and text group.
        t.deepest = hint;
        // The row, its text group, the two labels and the button.
        t.components += 5;
    }
    auto* buttons = new rt::HGroup;
    buttons->addElement(new rt::Button("OK"));
    buttons->addElement(new rt::Button("Cancel"));
    dialog->addElement(buttons);
    t.components += 3;
    t.dialog = dialog;
    return t;
}

// The members' order matters: the clock exists before the scope that refers to it, and both
// outlive the stage, which is destroyed first.
struct Fixture
{
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage{rt::Stage::Metrics{kStagePx, 240}};

    Fixture()
    {
        stage.theme().setStyle("global", "color", 0xFFFFFF);
        // The last argument matches the 240 that the stage is given in its metrics.
        stage.theme().setStyle("global", "fontSize", 30, 240);
        stage.theme().setStyle("Button", "fontWeight", "bold");
    }

    DialogTree show()
    {
        DialogTree t = buildDialog();
        stage.popUps().addPopUp(t.dialog, true);
        stage.popUps().centerPopUp(t.dialog);
        return t;
    }
};

void BM_DialogBuildAndFirstPass(benchmark::State& state)
{
    Fixture f;
    int components = 0;
    for (auto _ : state) {
        DialogTree t = f.show();
        components = t.components;
        f.stage.popUps().removePopUp(t.dialog);
        // No event loop runs here, so deferred deletions are carried out by hand. Without this,
        // objects released with deleteLater would pile up from one iteration to the next. Their
        // cost is part of the timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["components"] = components;
}
BENCHMARK(BM_DialogBuildAndFirstPass)->Unit(benchmark::kMicrosecond);

void BM_DialogRestyleAndLayout(benchmark::State& state)
{
    Fixture f;
    DialogTree t = f.show();
    int size = 0;
    for (auto _ : state) {
        // Alternates between 26 and 27, so every pass sets a value that differs from the last one.
        // The hints keep their own size of 14.
        t.dialog->setStyle("fontSize", 26 + (size++ & 1));
        // Runs the pass inside the timed iteration instead of leaving it for an event loop.
        t.dialog->validateNow();
    }
}
BENCHMARK(BM_DialogRestyleAndLayout)->Unit(benchmark::kMicrosecond);

void BM_DialogPaint(benchmark::State& state)
{
    Fixture f;
    DialogTree t = f.show();
    const QRectF area = t.dialog->sceneBoundingRect();
    QImage img(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The dialog's background is only 0.9 opaque, so without clearing, each frame would blend
        // over the one before.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Maps the dialog's place in the scene to the image's origin, at a scale of one apart from
        // the rounding of the image size.
        f.stage.scene().render(&p, QRectF(QPointF(0, 0), area.size()), area);
        // The painter must let go of the image before its pixels are read.
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DialogPaint)->Unit(benchmark::kMicrosecond);

void BM_InheritedStyleRead(benchmark::State& state)
{
    Fixture f;
    DialogTree t = f.show();
    // The hint sets only its font size, and no component above it in the dialog sets a color, so
    // the lookup can't end early at a value set inside the tree.
    for (auto _ : state)
        benchmark::DoNotOptimize(t.deepest->getStyle("color"));
}
BENCHMARK(BM_InheritedStyleRead)->Unit(benchmark::kNanosecond);

} // namespace
