/*
 * Lists the tables and fetches the configuration of the one tapped. A tap stores the table's
 * letter and starts a ConfigLoader; success hands over to the game screen, and failure returns to
 * the idle list. m_phase tells these states apart and decides whether leaving the screen must
 * still end a load and close the busy dialog. Each tap gets a new loader, so no listener of an
 * earlier one is left to answer.
 */
#include "DeskListView.h"

#include "DeskListBg.h"
#include "DeskListTile.h"

#include "Param.h"
#include "Tavrino.h"
#include "net/ConfigLoader.h"
#include "utils/Logger.h"
#include "utils/ResourceUtil.h"
#include "view/MCLoader.h"
#include "view/popwin/LoadingWin.h"

#include "runtime/net/URLLoader.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/Scroller.h"
#include "runtime/ui/TileGroup.h"

#include <QUrl>

namespace {
constexpr const char* CLASS_NAME = "com.zorvane.vrell.view.desklist::DeskListView";

bool isWebAddress(const QString& url)
{
    const QUrl u(url);
    return u.isValid() && !u.host().isEmpty() &&
           (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https"));
}
} // namespace

DeskListView::DeskListView(QGraphicsItem* parent) : GView(parent)
{
    _DeskListView_MCLoader1 = new MCLoader;
    _DeskListView_MCLoader1->setObjectName(QStringLiteral("_DeskListView_MCLoader1"));
    _DeskListView_MCLoader1->setPercentWidth(100);
    _DeskListView_MCLoader1->setPercentHeight(100);
    _DeskListView_MCLoader1->scaleMode = QStringLiteral("stretch");
    _DeskListView_MCLoader1->setSource(MCLoader::classOf<DeskListBg>());
    addElement(_DeskListView_MCLoader1);

    scroller = new rt::Scroller;
    scroller->setObjectName(QStringLiteral("scroller"));
    scroller->setLeft(kInsetPx);
    scroller->setRight(kInsetPx);
    scroller->setTop(kInsetPx);
    scroller->setBottom(kInsetPx);
    tg = new rt::TileGroup;
    tg->setObjectName(QStringLiteral("tg"));
    tg->setPercentWidth(100);
    tg->setPercentHeight(100);
    tg->setRequestedColumnCount(kColumns);
    tg->setHorizontalAlign(rt::Group::HAlign::Center);
    tg->setVerticalAlign(rt::Group::VAlign::Middle);
    // The scroller's inset and this padding each take 10 on both sides, 40 in all. DeskListTile
    // counts them in its fixed margin of 50, so a change of kInsetPx must be matched there.
    tg->setPadding(kInsetPx);
    scroller->setViewport(tg);
    addElement(scroller);
}

DeskListView::~DeskListView() = default;

QList<DeskListTile*> DeskListView::tiles() const
{
    QList<DeskListTile*> out;
    // An element that is not a graphics object gives null here, and the cast passes null on, so
    // anything but a tile is skipped.
    for (QGraphicsItem* item : tg->elements())
        if (auto* tile = qobject_cast<DeskListTile*>(item->toGraphicsObject()))
            out << tile;
    return out;
}

void DeskListView::onCreateComplete(rt::Event& event)
{
    GView::onCreateComplete(event);
    for (int n = 1; n <= kTables; ++n) {
        auto* tile = new DeskListTile;
        // Must come before the object name, which is built from the letter this call selects: n =
        // 3 gives "tileC".
        tile->setLabelIndex(n);
        tile->setObjectName(QStringLiteral("tile") + tile->label());
        tile->setGameName(ResourceUtil::text(QStringLiteral("msg13")));
        tg->addElement(tile);
        // The width is worked out once, from the stage width at this moment.
        tile->setWidth(DeskListTile::widthFor(Param::stageWidth));
        tile->addEventListener(CLICK, this, [this, tile](rt::Event&) { onSelectDesk(tile); });
    }
}

void DeskListView::onSelectDesk(DeskListTile* tile)
{
    // The busy dialog keeps taps away while a load runs; a tap that slips through does nothing.
    if (loading())
        return;
    // Stored before the load starts, so Param already names the chosen table when the answer
    // comes.
    Param::DESK_NAME = tile->label();
    loadCfg();
}

void DeskListView::loadCfg()
{
    // A loader of an earlier tap ends here, with its retry: its answer can no longer arrive.
    config.reset();
    if (!isWebAddress(Param::DESK_CFG_URL)) {
        // The query part is left out of the log, as it may carry values that do not belong there.
        Logger::error(QStringLiteral("房间配置地址无效: ") + rt::URLLoader::withoutQuery(Param::DESK_CFG_URL),
                      CLASS_NAME);
        // No loader exists on this path, so the call just resets the phase and closes the busy
        // dialog.
        onCfgError();
        return;
    }
    config = std::make_unique<ConfigLoader>();
    config->addEventListener(rt::URLLoader::COMPLETE, this, [this](rt::Event&) { onCfgComplete(); });
    config->addEventListener(rt::URLLoader::IO_ERROR, this, [this](rt::Event&) { onCfgError(); });
    m_phase = Phase::Loading;
    config->startLoad();
    // The busy dialog passes BACK on to this screen, which then ends the load.
    LoadingWin::show(ResourceUtil::text(QStringLiteral("msg83")));
}

void DeskListView::onCfgComplete()
{
    Logger::debug(QStringLiteral("加载房间配置文件完毕"), CLASS_NAME);
    // The busy dialog stays open for the game screen.
    m_phase = Phase::HandedOver;
    // The phase has already left Loading. When the switch removes this screen, cancelLoad
    // therefore finds nothing to end and the busy dialog stays open for the next one.
    if (Tavrino* app = Tavrino::instance())
        app->enterGame();
}

void DeskListView::onCfgError()
{
    Logger::error(QStringLiteral("加载房间配置文件失败"), CLASS_NAME);
    m_phase = Phase::Idle;
    // Reported from inside the loader's own dispatch: it goes once that has returned.
    if (config)
        config.release()->deleteLater();
    LoadingWin::close();
}

void DeskListView::cancelLoad()
{
    // Acts in the Loading phase alone. After a hand-over the busy dialog belongs to the game
    // screen and must not be closed here.
    if (!loading())
        return;
    m_phase = Phase::Idle;
    // Destroying the loader drops its listeners with it, so neither handler can run afterwards.
    config.reset();
    LoadingWin::close();
}

void DeskListView::onBackKey(rt::KeyboardEvent& event)
{
    // Ends the load before the screen changes, so a late answer cannot open the game screen over
    // the login.
    cancelLoad();
    if (Tavrino* app = Tavrino::instance())
        app->gobackLogin();
    // The key has been dealt with here, so its default action is suppressed.
    event.preventDefault();
}

void DeskListView::onRemovedFromStage(rt::Event& event)
{
    GView::onRemovedFromStage(event);
    cancelLoad();
}
