// Cost of the client's dialogs on a 480x800 stage at DPI class 240 with the
// application's style sheet and skins: opening a message box (building it, its
// first layout pass with the face skins, closing it), painting an open one, and
// laying out one paragraph of text in English and in Thai (the Thai tone marks
// are measured for the text's box).

#include "TavrinoStyles.h"
#include "utils/ResourceUtilImp.h"
#include "view/ThemeDefaults.h"
#include "view/popwin/MessageBox.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/Theme.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const char* const kEnglish = "You need to exit from the game before you can inquire about your account; "
                             "are you sure you want to exit?";
const char* const kThai = "ท่านต้องออกจากเกมส์ก่อนจึงจะตรวจสอบบัญชีได้ ท่านแน่ใจหรือไม่ว่าต้องการออก?";

struct Fixture
{
    rt::ManualClock clock;
    rt::ClockScope scope{clock};
    rt::Stage stage{rt::Stage::Metrics{QSize(480, 800), 240}};
    ResourceUtilImp texts;

    Fixture()
    {
        ThemeDefaults::install(stage.theme());
        TavrinoStyles::install(stage.theme());
        ResourceUtil::setInstance(&texts);
        PopWin::setTopLevel(&stage);
    }
    ~Fixture()
    {
        PopWin::setTopLevel(nullptr);
        ResourceUtil::setInstance(nullptr);
    }

    MessageBox* open(const char* message)
    {
        MessageBox* box = MessageBox::show(MessageBox::MB_YESNO, MessageBox::IC_HELP,
                                           QStringLiteral("Accounts"), QString::fromUtf8(message));
        box->validateNow();
        return box;
    }
};

void BM_MessageBoxOpenAndClose(benchmark::State& state)
{
    Fixture f;
    const char* message = state.range(0) ? kThai : kEnglish;
    for (auto _ : state) {
        MessageBox* box = f.open(message);
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetLabel(state.range(0) ? "Thai" : "English");
}
BENCHMARK(BM_MessageBoxOpenAndClose)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MessageBoxPaint(benchmark::State& state)
{
    Fixture f;
    MessageBox* box = f.open(state.range(0) ? kThai : kEnglish);
    const QRectF area = box->sceneBoundingRect();
    QImage img(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        f.stage.scene().render(&p, QRectF(QPointF(0, 0), area.size()), area);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetLabel(state.range(0) ? "Thai" : "English");
}
BENCHMARK(BM_MessageBoxPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TextLayout(benchmark::State& state)
{
    rt::TextField field;
    field.setFontSize(30);
    field.setWordWrap(true);
    const QString text = QString::fromUtf8(state.range(0) ? kThai : kEnglish);
    int n = 0;
    for (auto _ : state) {
        field.setText(text + QString::number(n++ & 1)); // a new text: shaped and broken again
        benchmark::DoNotOptimize(field.textSizeForWidth(350));
    }
    state.SetLabel(state.range(0) ? "Thai" : "English");
}
BENCHMARK(BM_TextLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
