/*
 * Builds the scene with its three layers, owns the services that items on it use, and routes
 * device keys. Items find their stage through a property on the scene, so of() works for an item
 * at any depth once it is in that scene. Size changes reach the scene, the view and the components
 * before listeners hear of them. Keys go through a snapshot of the handler list, because handlers
 * may change that list while they run.
 */
#include "Stage.h"

#include "Sprite.h"
#include "SymbolCache.h"

#include "runtime/core/FrameClock.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/Theme.h"
#include "runtime/ui/UIComponent.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRegularExpression>
#include <QScreen>

namespace rt {

namespace {
const char* const kStageProperty = "rtStage";
constexpr int kMaxSidePx = 8192;
} // namespace

// A value on a midpoint goes to the higher class: 199.9 gives 160, while 200 gives 240 and 280
// gives 320.
int Stage::dpiClassFor(qreal dotsPerInch)
{
    // Midpoints between the classes, as the mobile platform buckets densities.
    if (dotsPerInch < 200)
        return kDpi160;
    if (dotsPerInch < 280)
        return kDpi240;
    return kDpi320;
}

// Later sources win: the defaults, then the screen, then the settings. Each setting is checked on
// its own, so a bad size does not discard a good dpi.
Stage::Metrics Stage::metricsFor(const QScreen* screen, const QString& sizeSetting, const QString& dpiSetting)
{
    Metrics m;
    if (screen) {
        m.dpiClass = dpiClassFor(screen->physicalDotsPerInch());
        const QSize avail = screen->availableSize() * screen->devicePixelRatio();
        // Bounding only shrinks: the default 480x800 on a screen with 1366x728 available becomes
        // 480x728, and a larger screen leaves it alone. A size from the settings is not bounded
        // this way.
        if (avail.width() > 0 && avail.height() > 0)
            m.sizePx = m.sizePx.boundedTo(avail);
    }
    static const QRegularExpression sizeRx(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
    const auto match = sizeRx.match(sizeSetting);
    if (match.hasMatch()) {
        const int w = match.captured(1).toInt();
        const int h = match.captured(2).toInt();
        // The pattern admits five digits, so 99999x100 matches but is refused here and the earlier
        // size stays.
        if (w > 0 && h > 0 && w <= kMaxSidePx && h <= kMaxSidePx)
            m.sizePx = QSize(w, h);
    }
    bool ok = false;
    const int dpi = dpiSetting.trimmed().toInt(&ok);
    if (ok && (dpi == kDpi160 || dpi == kDpi240 || dpi == kDpi320))
        m.dpiClass = dpi;
    return m;
}

Stage::Stage(QObject* parent) : Stage(Metrics(), parent) {}

Stage::Stage(const Metrics& metrics, QObject* parent)
    : QObject(parent), m_metrics(metrics), m_scene(std::make_unique<QGraphicsScene>()),
      m_frameClock(std::make_unique<FrameClock>()), m_symbols(std::make_unique<SymbolCache>()),
      m_theme(std::make_unique<Theme>())
{
    // Set before any item is added, since of() depends on it as soon as an item learns of its
    // scene.
    m_scene->setProperty(kStageProperty, QVariant::fromValue<QObject*>(this));
    m_scene->setSceneRect(0, 0, m_metrics.sizePx.width(), m_metrics.sizePx.height());
    m_scene->setBackgroundBrush(Qt::black);
    m_scene->setItemIndexMethod(
        QGraphicsScene::NoIndex); // items move a lot; a BSP tree costs more than it saves
    const char* names[] = {"screenLayer", "menuLayer", "popUpLayer"};
    for (int i = 0; i < 3; ++i) {
        auto* layer = new Sprite;
        layer->setObjectName(QLatin1String(names[i]));
        // The array order matches the Layer enum, so the index serves both as z value and as the
        // position layer() looks up.
        layer->setZValue(i);
        layer->setMouseEnabled(false);
        m_scene->addItem(layer); // the scene owns its items
        m_layers[i] = layer;
    }
    SymbolCache::install(m_symbols.get());
    m_theme->setChangeHandler([this] { restyleComponents(); });
    // Made last because it receives the stage itself, whose layers and theme exist by now.
    m_popUps = std::make_unique<PopUpManager>(*this);
}

void Stage::restyleComponents()
{
    // items() lists nested items too, so components at any depth are restyled.
    for (QGraphicsItem* item : m_scene->items())
        if (auto* c = qgraphicsitem_cast<UIComponent*>(item))
            c->themeChanged();
}

void Stage::setSize(const QSize& sizePx)
{
    // An unchanged or empty size ends here, so no relayout happens and no resize event is sent.
    if (sizePx == m_metrics.sizePx || sizePx.isEmpty())
        return;
    m_metrics.sizePx = sizePx;
    m_scene->setSceneRect(0, 0, sizePx.width(), sizePx.height());
    if (m_view) {
        m_view->setFixedSize(sizePx);
        m_view->setSceneRect(m_scene->sceneRect());
    }
    // Components on a layer size themselves against the stage.
    for (Sprite* layer : m_layers)
        for (QGraphicsItem* child : layer->childItems())
            if (auto* c = qgraphicsitem_cast<UIComponent*>(child))
                c->invalidateSize();
    dispatchEvent(RESIZE);
}

Stage::~Stage()
{
    // Detached first so that a theme change during teardown cannot restyle items that are going
    // away.
    m_theme->setChangeHandler({});
    m_popUps.reset();
    m_view.reset();
    // Without this reset the scene would outlast the clock, cache and theme, as members are
    // destroyed in reverse order of declaration and it is declared before them.
    m_scene.reset(); // items first: they may reach the stage's services while going
    // A stage made later may have installed its own cache, which must stay current.
    if (&SymbolCache::current() == m_symbols.get())
        SymbolCache::install(nullptr);
}

Stage* Stage::of(const QGraphicsItem* item)
{
    if (!item || !item->scene())
        return nullptr;
    return qobject_cast<Stage*>(item->scene()->property(kStageProperty).value<QObject*>());
}

QGraphicsView& Stage::view()
{
    if (!m_view) {
        m_view = std::make_unique<QGraphicsView>(m_scene.get());
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setFrameShape(QFrame::NoFrame);
        m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        m_view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
        // The window and the scene rectangle have the same size, which keeps the view at 1:1;
        // setSize has to change both together.
        m_view->setFixedSize(m_metrics.sizePx);
        m_view->setSceneRect(m_scene->sceneRect());
    }
    return *m_view;
}

void Stage::show()
{
    view().show();
}

Sprite& Stage::layer(Layer layer)
{
    return *m_layers[int(layer)];
}

void Stage::pushKeyHandler(Layer layer, QObject* owner, KeyHandler handler)
{
    // The shared pointer gives the entry an identity that survives copying, and keeps the handler
    // alive if it removes itself while running.
    m_keyHandlers.push_back({layer, owner, std::make_shared<KeyHandler>(std::move(handler))});
}

// Drops all of the owner's entries, on whichever layers they are.
void Stage::removeKeyHandler(const QObject* owner)
{
    std::erase_if(m_keyHandlers, [owner](const KeyEntry& e) { return e.owner.data() == owner; });
}

bool Stage::deliverKey(quint32 keyCode)
{
    return deliverKeyFrom(int(Layer::PopUp), keyCode);
}

bool Stage::deliverKeyBelow(Layer layer, quint32 keyCode)
{
    // From PopUp (2) the search starts at Menu (1). From Screen (0) it starts at -1, so no handler
    // qualifies and the result is false.
    return deliverKeyFrom(int(layer) - 1, keyCode);
}

bool Stage::deliverKeyFrom(int topLayer, quint32 keyCode)
{
    std::erase_if(m_keyHandlers, [](const KeyEntry& e) { return !e.owner; });
    // A snapshot: a handler may push or remove handlers (open a dialog, close the menu).
    std::vector<KeyEntry> order;
    for (auto it = m_keyHandlers.rbegin(); it != m_keyHandlers.rend(); ++it)
        if (int(it->layer) <= topLayer)
            order.push_back(*it);
    // Stability keeps the newest-first order within a layer. Pushing A on Screen, B on PopUp and C
    // on Screen gives C, B, A after the reversal and B, C, A after the sort.
    std::stable_sort(order.begin(), order.end(),
                     [](const KeyEntry& a, const KeyEntry& b) { return int(a.layer) > int(b.layer); });
    auto stillThere = [this](const KeyEntry& entry) {
        return entry.owner && std::any_of(m_keyHandlers.begin(), m_keyHandlers.end(),
                                          [&](const KeyEntry& e) { return e.handler == entry.handler; });
    };
    // Checked again before each call, since an earlier handler may have removed this one or
    // destroyed its owner. A handler pushed during the pass is not in the snapshot and waits for
    // the next key.
    for (const KeyEntry& entry : order)
        if (stillThere(entry) && (*entry.handler)(keyCode))
            return true;
    return false;
}

void Stage::listenTo(NativeApplication& app)
{
    // After the program's own key listeners: a screen that checks whether the options menu is
    // open must see it still open on the BACK that is about to close it.
    app.addEventListener(
        NativeApplication::KEY_DOWN, this,
        [this](Event& e) {
            auto* key = e.as<KeyboardEvent>();
            // The default action is prevented only when a handler took the key; otherwise the
            // event is left as it was.
            if (key && deliverKey(key->keyCode))
                key->preventDefault();
        },
        kKeyRoutingPriority);
}

} // namespace rt
