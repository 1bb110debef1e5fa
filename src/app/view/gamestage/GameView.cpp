/*
 * Runs one visit to a game table, from the first connection to the way out. After a short delay it
 * connects and logs in to the hall, then to the room, and then joins the desk; m_chain records how
 * far this has come, and the connection handlers test it so that late events do nothing. Room
 * events are then shared out among the card panel, the video and the title bar. Listeners, timers
 * and boxes are remembered in members, and onRemovedFromStage takes them all back once, after
 * which disposed stops late callbacks.
 */
#include "GameView.h"

#include "ApplicationServices.h"
#include "HelpUI.h"
#include "PaiUI.h"
#include "Param.h"
#include "TitleBar.h"
#include "btnbar/BtnBar.h"
#include "commandhandler/CommandManager.h"
#include "events/SocketEvent.h"
#include "net/HallSocketTool.h"
#include "net/RoomSocketTool.h"
#include "sound/SoundFactory.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "utils/ResourceUtil.h"
#include "utils/TextBinder.h"
#include "video/VideoMC.h"
#include "view/DeskBg.h"
#include "view/MCLoader.h"
#include "view/PaisMC.h"
#include "view/btnbar/BtnBarBtns.h"
#include "view/btnbar/BtnBarMC.h"
#include "view/menu/AboutIcon.h"
#include "view/menu/ExitIcon.h"
#include "view/menu/HelpIcon.h"
#include "view/menu/LanIcon.h"
#include "view/menu/PointIcon.h"
#include "view/menu/Sound2Icon.h"
#include "view/menu/SoundIcon.h"
#include "view/menu/VideoIcon.h"
#include "vos/BetResultData.h"
#include "vos/ClearBetResultData.h"
#include "vos/Desk.h"
#include "vos/GameInfoData.h"
#include "vos/RoundData.h"
#include "vos/TongJiData.h"

#include "runtime/core/Timing.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/system/UrlOpener.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/VGroup.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewMenuItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <utility>

namespace {
constexpr int kRunDigits = 3;
constexpr int kRoundDigits = 4;
// A swipe must cover more than the stage width divided by this to move the tabs.
constexpr qreal kSwipeShare = 3;
constexpr qreal kFirstLine = 0;
constexpr qreal kFirstCamera = 0;
// The one answer code of an accepted bet or clear.
constexpr double kAccepted = 1;

QString text(const char* key)
{
    return ResourceUtil::text(QString::fromLatin1(key));
}

// Stops a pending timeout, if any, and forgets it.
void clearTask(rt::Clock::TaskId& task)
{
    // An id of 0 means that no task is pending. The timeout callbacks in this class zero their own
    // id when they fire, so a finished task is not stopped again.
    if (task)
        rt::clearTimeout(task);
    task = 0;
}

// Round starts and the table status both carry the shoe and hand numbers.
std::pair<int, int> shoeAndHand(const QVariant& data)
{
    // The type decides, because both events share one handler. A payload that is neither type
    // gives a default-built GameInfoData from value() below.
    if (data.canConvert<RoundData>()) {
        const auto round = data.value<RoundData>();
        return {round.noRun, round.noRound};
    }
    const auto info = data.value<GameInfoData>();
    return {info.noRun, info.noRound};
}
} // namespace

// Added in this order, the hall's first, and removed in the same order.
const std::array<GameView::Listener, GameView::kListenerCount> GameView::kListeners = {{
    {true, &SocketEvent::LOGIN_FAULT, &GameView::onHallLoginFault},
    {true, &SocketEvent::CONNECTED, &GameView::onHallSocketConnected},
    {true, &SocketEvent::LOGIN_SECUSS, &GameView::onHallLoginSecuss},
    {true, &SocketEvent::CONNECT_ERROR, &GameView::onHallConnectError},
    {false, &SocketEvent::CONNECT_ERROR, &GameView::onConnectRoomError},
    {false, &SocketEvent::LOGIN_FAULT, &GameView::onLoginRoomFault},
    {false, &SocketEvent::LOGIN_SECUSS, &GameView::onRoomLoginSecuss},
    {false, &SocketEvent::CONNECTED, &GameView::onRoomSocketConnected},
    {false, &SocketEvent::FAPAI, &GameView::onFapai},
    {false, &SocketEvent::REFAPAI, &GameView::onReFapai},
    {false, &SocketEvent::COUNT_DOWN, &GameView::onCountDown},
    {false, &SocketEvent::NEW_ROUND, &GameView::onNewRun},
    {false, &SocketEvent::NEW_RUN, &GameView::onNewRun},
    {false, &SocketEvent::GAME_INFO_RETURN, &GameView::onGameInfoReturn},
    {false, &SocketEvent::BET_STOP, &GameView::onBetStop},
    {false, &SocketEvent::BET_RESULT, &GameView::onBetResult},
    {false, &SocketEvent::CLEAR_ALL_BET_RESULT, &GameView::onClearAllBetResult},
    {false, &SocketEvent::TONG_JI, &GameView::onTongJi},
    {false, &SocketEvent::CHOUMA, &GameView::onChouMa},
    {false, &SocketEvent::UPDATE_MESSAGE, &GameView::onMarquee},
}};

GameView::GameView(QGraphicsItem* parent) : GView(parent)
{
    setObjectName(QStringLiteral("GameView"));
    setStyle(rt::style::backgroundColor, kBackgroundColour);
    createMenu();

    bg = new MCLoader;
    bg->setObjectName(QStringLiteral("bg"));
    bg->setPercentWidth(100);
    bg->setPercentHeight(100);
    bg->scaleMode = QStringLiteral("none");
    bg->setSource(MCLoader::classOf<DeskBg>());
    addElement(bg);

    container = new rt::VGroup;
    container->setObjectName(QStringLiteral("container"));
    container->setPercentWidth(100);
    container->setPercentHeight(100);
    container->setGap(0);
    addElement(container);

    tbar = new TitleBar;
    tbar->setObjectName(QStringLiteral("tbar"));
    tbar->setPercentWidth(100);
    tbar->addEventListener(TitleBar::ON_MENU, this, [this](rt::Event&) { showMenu(); });
    container->addElement(tbar);

    video = new VideoMC;
    video->setObjectName(QStringLiteral("video"));
    video->setPercentWidth(100); // its height follows from its width and the stage's shape
    container->addElement(video);

    gui = new PaiUI;
    gui->setObjectName(QStringLiteral("gui"));
    gui->setPercentWidth(100);
    gui->setPercentHeight(100);
    // The panel asks for tabs and alerts through these callbacks, so it needs no pointer to this
    // screen, and its alerts are closed along with the screen's own.
    gui->setTabRequest([this](int index) { towantindex(index); });
    gui->setAlert([this](const QString& title, const QString& message) {
        openAlert(TableDialogs::Icon::Alert, title, message, {});
    });
    container->addElement(gui);

    bbar = new BtnBar;
    bbar->setObjectName(QStringLiteral("bbar"));
    bbar->setPercentWidth(100);
    bbar->addEventListener(BtnBar::ON_SELECT_INDEX, this, [this](rt::Event& e) { onSelectIndex(e); });
    container->addElement(bbar);
}

GameView::~GameView()
{
    // Another screen may have registered itself since, so the entry is cleared only if it is still
    // this one.
    if (s_instance == this)
        s_instance = nullptr;
}

QString GameView::roundText(const QString& run, const QString& round)
{
    // Run "7" and round "12" give "007-0012". Longer numbers are not cut: run "1234" stays whole.
    return run.rightJustified(kRunDigits, QLatin1Char('0')) + QLatin1Char('-') +
           round.rightJustified(kRoundDigits, QLatin1Char('0'));
}

void GameView::createMenu()
{
    // One row per menu item: the member that receives it, its object name, its text key and a
    // function that makes its icon. onMenu tells the items apart by these members, so a new item
    // needs a row here and a branch there.
    struct Item
    {
        rt::ViewMenuItem** field;
        const char* name;
        const char* key;
        QGraphicsItem* (*icon)();
    };
    const Item items[] = {
        {&menu_v, "menu_v", "msg20", []() -> QGraphicsItem* { return new menu::VideoIcon; }},
        {&menu_s, "menu_s", "msg21", []() -> QGraphicsItem* { return new menu::SoundIcon; }},
        {&menu_h, "menu_h", "msg22", []() -> QGraphicsItem* { return new menu::HelpIcon; }},
        {&menu_c, "menu_c", "msg23", []() -> QGraphicsItem* { return new menu::PointIcon; }},
        {&menu_a, "menu_a", "msg24", []() -> QGraphicsItem* { return new menu::AboutIcon; }},
        {&menu_l, "menu_l", "msg94", []() -> QGraphicsItem* { return new menu::LanIcon; }},
        {&menu_e, "menu_e", "msg25", []() -> QGraphicsItem* { return new menu::ExitIcon; }},
    };
    QList<rt::ViewMenuItem*> list;
    for (const Item& it : items) {
        auto* item = new rt::ViewMenuItem;
        item->setObjectName(QString::fromLatin1(it.name));
        item->setStyle(rt::style::iconPlacement, QStringLiteral("top"));
        item->setIcon(it.icon());
        TextBinder::bind(item, QString::fromLatin1(it.key),
                         [item](const QString& label) { item->setLabel(label); });
        item->addEventListener(rt::UIComponent::CLICK, this, [this, item](rt::Event&) { onMenu(item); });
        *it.field = item;
        list << item;
    }
    setViewMenuItems(list);
    // Must follow the loop, because it reads menu_s, which the loop fills in. The table gives the
    // item the sound-on icon, and this call swaps it if sound is off.
    showSoundIcon();
}

// ---- Lifecycle ----

void GameView::onCreateComplete(rt::Event& event)
{
    GView::onCreateComplete(event);
    s_instance = this;
    // Kept in a member because closeMenu works from this pointer while the screen is being
    // removed.
    m_menu = viewMenu();
    LanguageRefreshTarget::install(this);
    video->selectVideo(kFirstLine, false, kFirstCamera);
    m_startTask = rt::setTimeout(kStartDelayMs, this, [this] {
        // Zeroed first, since this task has fired and cancelTimers must not stop a stale id.
        m_startTask = 0;
        initSocket();
    });
}

void GameView::onRemovedFromStage(rt::Event& event)
{
    GView::onRemovedFromStage(event);
    // The teardown below must run once: video is disposed of and several pointers are null
    // afterwards.
    if (disposed)
        return;
    // Listeners go before the connections close, so an event raised by closing them cannot reach a
    // screen that is half torn down. Those removed earlier in the visit are skipped, as their id
    // is 0.
    for (const Listener& l : kListeners)
        removeListener(l.hall, *l.type);
    HallSocketTool::instance()->disconnectAndExit();
    RoomSocketTool::instance()->disconnectAndExit();
    // A bet belongs to this table's hand: the next table must not refuse the way out for it.
    Param::hasBet = false;
    if (s_instance == this)
        s_instance = nullptr;
    LanguageRefreshTarget::uninstall(this);
    cancelTimers();
    closeDialogs();
    closeMenu();
    closeHelp();
    if (video) {
        video->dispose();
        video = nullptr;
    }
    // These lines clear the pointers and delete nothing; the items stay in the container.
    // refreshLanguageTexts and towantindexdelay test for null before using them.
    gui = nullptr;
    tbar = nullptr;
    bbar = nullptr;
    bg->dispose();
    disposed = true;
    Logger::debug(QStringLiteral("onRemove"));
}

void GameView::onBackKey(rt::KeyboardEvent& event)
{
    showExitMenu();
    GView::onBackKey(event);
}

void GameView::cancelTimers()
{
    // These cover the start delay, the delayed switch to the cards tab and the limit on reaching
    // the table. Each callback uses this screen, so none may stay pending.
    for (rt::Clock::TaskId* task : {&m_startTask, &timeins, &m_tableTimeout})
        clearTask(*task);
}

void GameView::closeDialogs()
{
    TableDialogs& dialogs = TableDialogs::instance();
    // The busy dialog too: nothing takes it over from this screen.
    dialogs.closeLoading();
    dialogs.closeReturnWin();
    dialogs.closeVideoSetting();
    dialogs.closeLangSet();
    dialogs.closeGameResult();
    // The answers of these boxes call back into this screen, so a box left open could act on it
    // after it has gone.
    for (TableDialogs::BoxId box : std::as_const(m_boxes))
        dialogs.closeBox(box);
    m_boxes.clear();
    ApplicationServices* app = ApplicationServices::instance();
    // The flag is cleared even when there is no application object, and the about page is closed
    // only if this screen opened it.
    if (std::exchange(m_aboutShown, false) && app)
        app->closeAbout();
}

// Closes the menu only while it still holds this screen's items; one that has since been filled by
// another screen is left open.
void GameView::closeMenu()
{
    // Left open, the menu would hold this screen's items over the next screen and take its first BACK.
    if (m_menu && m_menu->viewMenuOpen() && m_menu->items() == viewMenuItems())
        m_menu->setViewMenuOpen(false);
}

// ---- The way to the table ----

void GameView::initSocket()
{
    if (disposed)
        return;
    CommandManager::initCommands();
    // The state, the timeout and the hall listeners are all in place before connect is called,
    // because the connection may fail at once. Its error handler needs the Connecting state to be
    // over-written by Failed and the timeout to be there to stop.
    m_chain = Chain::Connecting;
    m_tableTimeout = rt::setTimeout(kTableTimeoutMs, this, [this] {
        m_tableTimeout = 0;
        onTableTimeout();
    });
    addListeners(true);
    HallSocketTool::instance()->connect(Param::HALL_SOCKET_IP, Param::HALL_SOCKET_PORT);
    // The room's listeners are added now, although the room is connected only after the hall login
    // has succeeded.
    addListeners(false);
    // A hall that failed at once has already closed the busy dialog and shown why.
    if (m_chain == Chain::Connecting) {
        TableDialogs::instance().showLoading(text("msg15"));
    }
}

BaseSocketTool* GameView::connection(bool hall)
{
    if (hall)
        return HallSocketTool::instance();
    return RoomSocketTool::instance();
}

void GameView::addListeners(bool hall)
{
    BaseSocketTool* source = connection(hall);
    for (size_t i = 0; i < kListeners.size(); ++i) {
        const Listener& l = kListeners[i];
        if (l.hall != hall)
            continue;
        const auto handler = l.handler;
        // Slot i of m_listenerIds belongs to row i of kListeners, so the table's order must not
        // differ between adding and removing.
        m_listenerIds[i] =
            source->addEventListener(*l.type, this, [this, handler](rt::Event& e) { (this->*handler)(e); });
    }
}

void GameView::removeListener(bool hall, const QString& type)
{
    BaseSocketTool* source = connection(hall);
    for (size_t i = 0; i < kListeners.size(); ++i) {
        // The connection is compared as well as the type, because names such as CONNECTED are
        // listened for on both. An id of 0 marks a row that is not attached, so removing it twice
        // does nothing.
        if (kListeners[i].hall == hall && *kListeners[i].type == type && m_listenerIds[i]) {
            source->removeEventListener(m_listenerIds[i]);
            m_listenerIds[i] = 0;
        }
    }
}

void GameView::onHallSocketConnected(rt::Event&)
{
    // The login from here is for the first hall connection; with the listener gone, a later
    // reconnect does not come through this handler.
    removeListener(true, SocketEvent::CONNECTED);
    if (m_chain != Chain::Connecting)
        return;
    HallSocketTool::instance()->login(Param::userName, Param::passWord);
}

void GameView::onHallConnectError(rt::Event& event)
{
    // Keeps listeners added after this one from handling the same error.
    event.stopImmediatePropagation();
    onEnterGameError(text("msg11"), text("msg16"));
}

void GameView::onHallLoginSecuss(rt::Event&)
{
    // After a hall reconnect the hall logs in again; the room is connected only once.
    RoomSocketTool* room = RoomSocketTool::instance();
    if (m_chain != Chain::Connecting || !room->manualClose)
        return;
    Logger::debug(QStringLiteral("登录大厅服务器成功！,开始连接游戏服务器"));
    room->connect(Param::SOCKET_IP, Param::SOCKET_PORT);
}

void GameView::onHallLoginFault(rt::Event& event)
{
    // The event's own data is shown as the reason, whereas a refused room login shows a fixed
    // text.
    onEnterGameError(text("msg11"), event.data.toString());
}

void GameView::onRoomSocketConnected(rt::Event&)
{
    // After a reconnect at the table m_chain is AtTable, so this handler does not log in a second
    // time.
    if (m_chain != Chain::Connecting)
        return;
    Logger::debug(QStringLiteral("连接游戏服务器成功，开始登录游戏服务器"));
    RoomSocketTool::instance()->login(Param::userName, Param::passWord);
}

void GameView::onRoomLoginSecuss(rt::Event&)
{
    if (m_chain != Chain::Connecting)
        return;
    Logger::debug(QStringLiteral("登录游戏服务器成功"));
    // The state changes and the timeout stops before the desk is joined, so the limit on reaching
    // the table can no longer end a visit that has succeeded.
    m_chain = Chain::AtTable;
    clearTask(m_tableTimeout);
    // At the table the hall looks after itself: it reconnects on its own and its loss is not the player's.
    removeListener(true, SocketEvent::CONNECT_ERROR);
    RoomSocketTool::instance()->loginDesk(
        Desk(Param::GAME_ID, Param::SERVER_ID, Param::DESK_ID, Param::DESK_NAME));
    TableDialogs::instance().closeLoading();
    tbar->setPoint(numberText(Param::balance));
}

void GameView::onConnectRoomError(rt::Event& event)
{
    event.stopImmediatePropagation();
    onEnterGameError(text("msg11"), text("msg17"));
}

void GameView::onLoginRoomFault(rt::Event&)
{
    onEnterGameError(text("msg11"), text("msg18"));
}

void GameView::onTableTimeout()
{
    // One timeout covers both connections and both logins. It shows the same message as a failed
    // room connection.
    if (m_chain != Chain::Connecting)
        return;
    Logger::warn(QStringLiteral("进入游戏桌超时"));
    onEnterGameError(text("msg11"), text("msg17"));
}

void GameView::onEnterGameError(const QString& title, const QString& message)
{
    // One failure box: every later failure tells the player nothing new, and each OK would leave again.
    if (disposed || m_chain == Chain::Failed)
        return;
    // A room error at the table also gets here, since the test above refuses only Failed. From now
    // on the connection handlers see that the chain is over and go no further.
    m_chain = Chain::Failed;
    clearTask(m_tableTimeout);
    TableDialogs::instance().closeLoading();
    openAlert(TableDialogs::Icon::Alert, title, message, [this] { onErrorOk(); });
}

void GameView::onErrorOk()
{
    leave(Leave::ToLogin);
}

TableDialogs::BoxId GameView::openAlert(TableDialogs::Icon icon, const QString& title, const QString& message,
                                        TableDialogs::Answer onOk)
{
    // A result of 0 means that no box was opened. onNewRun relies on this, as it tests m_idleBox
    // for 0.
    if (disposed)
        return 0;
    return keepBox(TableDialogs::instance().alert(icon, title, message, this, std::move(onOk)));
}

TableDialogs::BoxId GameView::keepBox(TableDialogs::BoxId box)
{
    // A box asked for again while open comes back with the same id.
    if (!m_boxes.contains(box))
        m_boxes << box;
    return box;
}

void GameView::leave(Leave where)
{
    if (m_leaving || disposed)
        return;
    ApplicationServices* app = ApplicationServices::instance();
    if (!app)
        return;
    // Set before the call, because the change of screen may lead back here. Without an application
    // object the flag stays false, so a later attempt can still leave.
    m_leaving = true;
    if (where == Leave::ToLogin)
        app->gobackLogin();
    else
        app->gobackDeskList();
}

// ---- The room's game events ----

void GameView::showBalance(double balance)
{
    tbar->setPoint(numberText(balance));
}

void GameView::onFapai(rt::Event& event)
{
    gui->onFapai(event);
    video->onFapai(event);
}

void GameView::onReFapai(rt::Event& event)
{
    gui->onReFapai(event);
    // The dealer drops the hand's cards too.
    video->onReFapai(event);
}

void GameView::onCountDown(rt::Event& event)
{
    // Data that is not a number reads as 0 and so counts as the end of the countdown, which clears
    // the panel's information text.
    const double seconds = event.data.toDouble();
    video->countDown(int(seconds));
    if (seconds == 0)
        gui->paimc()->info_txt()->setText(QString());
}

void GameView::onGameInfoReturn(rt::Event& event)
{
    // The table status carries the shoe and hand numbers too, so it takes the same path as a round
    // start. It therefore also adds to the idle count.
    onNewRun(event);
    gui->onGameInfoReturn(event);
    video->onGameInfoReturn(event);
}

void GameView::onNewRun(rt::Event& event)
{
    video->onNewRun(event);
    const auto [run, round] = shoeAndHand(event.data);
    Param::run = QString::number(run);
    Param::round = QString::number(round);
    tbar->setRound(roundText(Param::run, Param::round));
    // The call that finds isfirsttime false only sets it and leaves the panel out; from then on
    // each round start reaches the panel. The title bar and the video are told in both cases.
    if (isfirsttime)
        gui->onNewRun(event);
    else
        isfirsttime = true;

    // Counts round starts since the last answer to a bet. The count passes through here for new
    // shoes, new hands and the table status alike.
    notbetcount += 1;
    // One idle box: while it is up, further round starts have nothing to add.
    if (notbetcount >= kIdleRoundStarts && !m_idleBox) {
        m_idleBox = openAlert(TableDialogs::Icon::Info, text("msg86"), text("msg108"), [this] { onexit(); });
    }
}

void GameView::onexit()
{
    leave(Leave::ToDeskList);
}

void GameView::onBetStop(rt::Event& event)
{
    gui->onBetStop(event);
    gui->showPaiWin();
}

void GameView::onBetResult(rt::Event& event)
{
    const auto result = event.data.value<BetResultData>();
    // Only an accepted bet (1) changes the balance; the panel, the bar and Param count the same way.
    if (result.ret == kAccepted)
        showBalance(result.balance);
    gui->onBetResult(event);
    // Any answer resets the idle count, a refused bet included, since it shows that the player is
    // active.
    notbetcount = 0;
}

void GameView::onClearAllBetResult(rt::Event& event)
{
    const auto result = event.data.value<ClearBetResultData>();
    if (result.ret == kAccepted)
        showBalance(result.balance);
    gui->onClearAllBetResult(event);
}

void GameView::onTongJi(rt::Event& event)
{
    gui->onTongJi(event);
    video->onTongJi(event);
    const auto settlement = event.data.value<TongJiData>();
    showBalance(settlement.balance);
    // A score of 0 or less opens no result box, and neither does a win that arrives while
    // reconnetAble is set. The balance is updated in each case.
    if (!RoomSocketTool::instance()->reconnetAble && settlement.winScore > 0) {
        TableDialogs::instance().showGameResult(settlement.winScore);
    }
}

void GameView::onChouMa(rt::Event& event)
{
    gui->onChouMa(event);
}

void GameView::onMarquee(rt::Event& event)
{
    video->onMarquee(event);
}

// ---- Tabs ----

void GameView::towantindex(int index)
{
    if (disposed)
        return;
    if (index == kCardsTab) {
        // A repeated request replaces the pending one, so the delay starts again and a single
        // switch follows.
        clearTask(timeins);
        timeins = rt::setTimeout(kCardsTabDelayMs, this, [this] {
            timeins = 0;
            towantindexdelay();
        });
        return;
    }
    // Slides rotate the tabs without changing their cyclic order, so betting is the left neighbour
    // of cards and one slide to the right brings it in. From the history tab nothing moves.
    if (bbar->mc->bar->index() == kCardsTab)
        bbar->scrollRight();
}

void GameView::towantindexdelay()
{
    if (disposed || !bbar)
        return;
    // Checked again after the delay: the switch happens only from the betting tab, so a player now
    // on history is not pulled away.
    if (bbar->mc->bar->index() == kBetTab)
        bbar->scrollLeft();
}

void GameView::onSelectIndex(rt::Event& event)
{
    if (disposed)
        return;
    const int index = int(event.data.toDouble());
    // A finished slide drops a pending switch to the cards tab, so that switch cannot override the
    // tab just reached.
    clearTask(timeins);
    if (index == kBetTab)
        gui->showBetBar();
    else if (index == kCardsTab)
        gui->showPaiWin();
    else if (index == kHistoryTab)
        gui->showHistoryBar();
}

void GameView::onTouchBegin(qreal stageX)
{
    touchBeginx = stageX;
}

void GameView::onTouchEnd(qreal stageX)
{
    if (disposed)
        return;
    // The start is set back to NaN as it is read. A release without a press then gives NaN, both
    // comparisons below are false and no tab moves.
    const qreal dx = stageX - std::exchange(touchBeginx, std::numeric_limits<qreal>::quiet_NaN());
    // On a stage 480 wide the limit is 160: a drag from 100 to 300 gives 200 and slides right,
    // while one from 100 to 250 does nothing.
    const qreal a = Param::stageWidth / kSwipeShare;
    if (dx > a)
        bbar->scrollRight();
    else if (dx < -a)
        bbar->scrollLeft();
}

bool GameView::isOnScreen(QPointF scenePos) const
{
    if (!scene())
        return false;
    // The topmost item comes first. A touch counts only if that item is this screen or lies inside
    // it, so a swipe on a dialog above does not move the tabs.
    const QList<QGraphicsItem*> under =
        scene()->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder);
    return !under.isEmpty() && (under.first() == this || isAncestorOf(under.first()));
}

bool GameView::eventFilter(QObject* watched, QEvent* event)
{
    // Watching the scene shows presses and releases even when a child item takes them. They are
    // only observed here: the base class decides the result, so buttons still get their clicks.
    if (watched == scene() && (event->type() == QEvent::GraphicsSceneMousePress ||
                               event->type() == QEvent::GraphicsSceneMouseRelease)) {
        const QPointF pos = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
        if (isOnScreen(pos)) {
            if (event->type() == QEvent::GraphicsSceneMousePress)
                onTouchBegin(pos.x());
            else
                onTouchEnd(pos.x());
        }
    }
    return GView::eventFilter(watched, event);
}

QVariant GameView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt reports ItemSceneChange while scene() is still the old scene and ItemSceneHasChanged once
    // it is the new one. The filter therefore leaves the one and joins the other, and is not left
    // on a scene this item has quit.
    if (change == ItemSceneChange && scene())
        scene()->removeEventFilter(this);
    else if (change == ItemSceneHasChanged && scene())
        scene()->installEventFilter(this);
    return GView::itemChange(change, value);
}

// ---- Leaving the table ----

void GameView::showExitMenu()
{
    if (disposed)
        return;
    // With a bet on the table the way out is refused with a message, for BACK and the exit item
    // alike.
    if (Param::hasBet) {
        openAlert(TableDialogs::Icon::Alert, text("msg98"), text("msg99"), {});
        return;
    }
    TableDialogs::instance().showReturnWin();
}

// ---- Options menu ----

void GameView::showMenu()
{
    if (!stage())
        return;
    showSoundIcon();
    if (rt::ViewMenu* menu = viewMenu()) {
        m_menu = menu;
        // The items are handed over at each opening, because the menu may hold those of another
        // screen.
        menu->setItems(viewMenuItems());
        menu->setViewMenuOpen(true);
    }
}

void GameView::refreshLanguageTexts()
{
    // The panel pointer is null once the screen has been removed, and a language change may still
    // arrive then.
    if (gui)
        gui->setlangtxt();
}

void GameView::showSoundIcon()
{
    // Sound is process-wide: the icon shows the switch as it is now, also when an earlier visit turned it
    // off.
    const bool showsOn = dynamic_cast<menu::SoundIcon*>(menu_s->icon()) != nullptr;
    // The icon is replaced only when it disagrees with the switch, so repeated calls create
    // nothing.
    if (SoundFactory::soundOn && !showsOn)
        menu_s->setIcon(new menu::SoundIcon);
    else if (!SoundFactory::soundOn && showsOn)
        menu_s->setIcon(new menu::Sound2Icon);
}

void GameView::onMenu(rt::ViewMenuItem* item)
{
    if (disposed)
        return;
    TableDialogs& dialogs = TableDialogs::instance();
    if (item == menu_v) {
        dialogs.showVideoSetting();
    } else if (item == menu_s) {
        SoundFactory::soundOn = !SoundFactory::soundOn;
        showSoundIcon();
    } else if (item == menu_h) {
        showHelp();
    } else if (item == menu_c) {
        // The box id is kept, so leaving the table closes an unanswered question and its callback
        // cannot run later.
        keepBox(dialogs.ask(TableDialogs::Icon::Help, text("msg86"), text("msg85"), this,
                            [this] { onAccount(); }));
    } else if (item == menu_a) {
        if (ApplicationServices* app = ApplicationServices::instance()) {
            m_aboutShown = true;
            app->showAbout();
        }
    } else if (item == menu_e) {
        showExitMenu();
    } else {
        // The language item ends up here, as would any item without a branch of its own.
        dialogs.showLangSet();
    }
}

void GameView::showHelp()
{
    // A second choice while the help is up keeps the one overlay, so every overlay shown can be closed.
    if (help_mc)
        return;
    help_mc = new HelpUI;
    help_mc->setObjectName(QStringLiteral("help_mc"));
    help_mc->addEventListener(rt::UIComponent::CLICK, this, [this](rt::Event&) { closeHelp(); });
    addElement(help_mc);
}

void GameView::closeHelp()
{
    if (!help_mc)
        return;
    HelpUI* overlay = help_mc;
    // Cleared before the overlay is removed, so a call that comes back here meanwhile finds
    // nothing to close.
    help_mc = nullptr;
    removeElement(overlay);
    // The overlay's own click leads here, so it must survive until that dispatch has returned;
    // deleting it at once would pull it away from under its caller.
    overlay->deleteLater();
}

void GameView::onAccount()
{
    rt::navigateToURL(Param::ACCOUNT_URL);
}
