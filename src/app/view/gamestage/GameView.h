#pragma once
// The screen on which the player sits at one table. From top to bottom, without
// gaps, over the table background: the title bar `tbar`, the live-video band
// `video`, the lower panel `gui` (whatever height the others leave) and the tab
// bar `bbar`; the options menu holds seven items.
//
// 1000 ms after its creation completes it connects the hall, logs in there,
// connects and logs in the room and enters the table (Param's addresses, user and
// table). It routes the room's game events to the panel, the video band and the
// title bar, keeps the shoe-hand text and the balance in the title bar, sends an
// idle player back to the table list, switches the tabs when betting starts or
// stops and when the player swipes, and answers BACK and the exit item with the
// leave-table dialog, refused while a bet stands.
//
// Until the table is entered, any failure of either connection, or no table
// 35 s after the connections started, ends in one failure box whose OK returns to
// login; at the table the room's loss does the same. When the screen leaves the
// stage it ends both connections, forgets the bet of the hand (Param::hasBet),
// closes every dialog it opened (the busy dialog, the language and About boxes
// included, but no exit box of the application's), the options menu and its
// timers, and releases the video band.
//
// GameView::instance() is the screen on show; while it is, the language dialog
// reaches the panel's texts through it. Main thread only.

#include "TableDialogs.h"
#include "view/GView.h"
#include "view/popwin/LanguageRefreshTarget.h"

#include "runtime/core/Clock.h"

#include <QList>
#include <QPointer>

#include <array>
#include <limits>

namespace rt {
class Event;
class KeyboardEvent;
class ViewMenuItem;
class VGroup;
} // namespace rt
class BaseSocketTool;
class BtnBar;
class HelpUI;
class MCLoader;
class PaiUI;
class TitleBar;
class VideoMC;

class GameView : public GView, public LanguageRefreshTarget
{
    Q_OBJECT
public:
    static constexpr qint64 kStartDelayMs = 1000;
    static constexpr qint64 kCardsTabDelayMs = 2000;
    // How long the way to the table may take before it counts as failed.
    static constexpr qint64 kTableTimeoutMs = 35000;
    // The round start that opens the idle box, counted since the last bet result.
    static constexpr int kIdleRoundStarts = 6;
    static constexpr QRgb kBackgroundColour = 0x0E2038;
    // Tab indexes of the tab bar.
    static constexpr int kBetTab = 0;
    static constexpr int kCardsTab = 1;
    static constexpr int kHistoryTab = 2;

    explicit GameView(QGraphicsItem* parent = nullptr);
    ~GameView() override;

    // The screen on show, or null.
    static GameView* instance() { return s_instance; }

    // The shoe and hand as the title bar shows them: zeros put in front up to 3 and
    // 4 digits, joined by "-", nothing cut ("12", "5" give "012-0005").
    static QString roundText(const QString& run, const QString& round);

    // The panel's request: 1 (betting stopped) moves to the cards tab 2000 ms later
    // if the betting tab is then in front; any other value moves from the cards tab
    // to the betting tab at once.
    void towantindex(int index);
    // The leave-table dialog, or "Can not exit" while a bet stands.
    void showExitMenu();
    // Opens the options menu.
    void showMenu();
    // After a language change: the panel's texts that do not follow by themselves.
    void refreshLanguageTexts() override;

    // Touches anywhere on the screen, in stage x: a swipe wider than a third of
    // the stage switches the tab.
    void onTouchBegin(qreal stageX);
    void onTouchEnd(qreal stageX);

    // Components.
    MCLoader* bg;
    rt::VGroup* container;
    TitleBar* tbar;
    VideoMC* video;
    PaiUI* gui;
    BtnBar* bbar;
    rt::ViewMenuItem* menu_v;
    rt::ViewMenuItem* menu_s;
    rt::ViewMenuItem* menu_h;
    rt::ViewMenuItem* menu_c;
    rt::ViewMenuItem* menu_a;
    rt::ViewMenuItem* menu_l;
    rt::ViewMenuItem* menu_e;
    // The help overlay while it is shown.
    HelpUI* help_mc = nullptr;

    // State.
    bool isfirsttime = false;
    int notbetcount = 0;
    rt::Clock::TaskId timeins = 0;
    bool disposed = false;
    qreal touchBeginx = std::numeric_limits<qreal>::quiet_NaN();

protected:
    void onCreateComplete(rt::Event& event) override;
    void onRemovedFromStage(rt::Event& event) override;
    // The leave-table menu, then the key stops here.
    void onBackKey(rt::KeyboardEvent& event) override;
    // Touches are watched on the scene, before any item takes them: a disabled
    // control swallows its presses, yet a swipe across it still counts.
    bool eventFilter(QObject* watched, QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // Where the way to the table stands.
    enum class Chain { Waiting, Connecting, AtTable, Failed };
    enum class Leave { ToLogin, ToDeskList };
    struct Listener
    {
        bool hall;
        const QString* type;
        void (GameView::*handler)(rt::Event&);
    };
    // The hall's four and the room's sixteen.
    static constexpr size_t kListenerCount = 20;
    static const std::array<Listener, kListenerCount> kListeners;

    // Whether a touch at this scene point lands on this screen (not on a dialog or the menu above it).
    bool isOnScreen(QPointF scenePos) const;
    void createMenu();
    void initSocket();
    static BaseSocketTool* connection(bool hall);
    void addListeners(bool hall);
    void removeListener(bool hall, const QString& type);

    void onHallSocketConnected(rt::Event& event);
    void onHallConnectError(rt::Event& event);
    void onHallLoginSecuss(rt::Event& event);
    void onHallLoginFault(rt::Event& event);
    void onRoomSocketConnected(rt::Event& event);
    void onRoomLoginSecuss(rt::Event& event);
    void onConnectRoomError(rt::Event& event);
    void onLoginRoomFault(rt::Event& event);
    void onTableTimeout();
    void onEnterGameError(const QString& title, const QString& message);
    void onErrorOk();

    void onMarquee(rt::Event& event);
    void onGameInfoReturn(rt::Event& event);
    void onNewRun(rt::Event& event);
    void onBetResult(rt::Event& event);
    void onClearAllBetResult(rt::Event& event);
    void onFapai(rt::Event& event);
    void onReFapai(rt::Event& event);
    void onCountDown(rt::Event& event);
    void onTongJi(rt::Event& event);
    void onBetStop(rt::Event& event);
    void onChouMa(rt::Event& event);

    void onMenu(rt::ViewMenuItem* item);
    void showSoundIcon();
    void showHelp();
    void closeHelp();
    void onAccount();

    void onSelectIndex(rt::Event& event);
    void towantindexdelay();
    void onexit();
    void leave(Leave where);

    TableDialogs::BoxId openAlert(TableDialogs::Icon icon, const QString& title, const QString& message,
                                  TableDialogs::Answer onOk);
    // Remembers a box this screen opened, so that leaving closes it.
    TableDialogs::BoxId keepBox(TableDialogs::BoxId box);
    void closeDialogs();
    void closeMenu();
    void cancelTimers();
    void showBalance(double balance);

    static inline GameView* s_instance = nullptr;

    Chain m_chain = Chain::Waiting;
    bool m_leaving = false;
    rt::Clock::TaskId m_startTask = 0;
    rt::Clock::TaskId m_tableTimeout = 0;
    TableDialogs::BoxId m_idleBox = 0;
    // Every box this screen opened; closed when it leaves.
    QList<TableDialogs::BoxId> m_boxes;
    // This screen opened an About box, which goes with it.
    bool m_aboutShown = false;
    // The options menu on this screen's stage (the screen is off the stage when it leaves).
    QPointer<rt::ViewMenu> m_menu;
    std::array<rt::EventDispatcher::ListenerId, kListenerCount> m_listenerIds{};
};
