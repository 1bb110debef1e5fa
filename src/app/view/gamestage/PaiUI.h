#pragma once
// The lower panel of the game screen: the cards panel, the betting bar and the
// history board in one place, one of them shown at a time. It links the betting
// bar to the room connection (one bet in flight), turns warnings and refusals
// into message boxes and keeps the limit and information lines in the current
// language. The game screen creates it as its child `gui` and routes the room
// events listed below to it; the panel listens to the room itself for the stake
// list, the start of the card reveal, the limits, the history and the
// intermission, until it leaves the stage.
//
// Money: only a result with ret 1 is an accepted bet or clear. The balance of
// every accepted bet, accepted clear and settlement goes to Param::balance. The
// one-bet gate closes only when bytes go to the socket, and opens only on a bet
// result, the end of the betting phase or a new hand. A refused bet or clear is
// told in a box only when it answers a request sent from here. Main thread only.

#include "runtime/ui/UIComponent.h"

#include <QList>

#include <functional>
#include <optional>

namespace rt {
class Event;
}
class BetBar;
class HistoryBar;
class PaisMC;

class PaiUI : public rt::UIComponent
{
    Q_OBJECT
public:
    // Tab requests: the betting tab at once, or the cards tab a little later.
    static constexpr int kTabBetting = 0;
    static constexpr int kTabCards = 1;
    static constexpr int kIntermission = 4;

    using TabRequest = std::function<void(int index)>;
    using Alert = std::function<void(const QString& title, const QString& message)>;

    explicit PaiUI(QGraphicsItem* parent = nullptr);
    ~PaiUI() override;

    PaisMC* paimc() const { return _paimc; }
    BetBar* betBar() const { return _betBar; }
    HistoryBar* historyBar() const { return _historyBar; }
    // True when a bet may be sent now.
    bool iscanbet() const { return _iscanbet; }

    // Room events routed by the game screen, each with its SocketEvent.
    void onNewRun(rt::Event& event);
    void onGameInfoReturn(rt::Event& event);
    void onFapai(rt::Event& event);
    void onReFapai(rt::Event& event);
    void onBetResult(rt::Event& event);
    void onClearAllBetResult(rt::Event& event);
    void onTongJi(rt::Event& event);
    void onChouMa(rt::Event& event);
    void onBetStop(rt::Event& event);

    // The tab bar's choice: betting bar (0), cards panel (1), history board (2).
    void showBetBar();
    void showPaiWin();
    void showHistoryBar();

    // Rewrites the texts a language switch does not reach by itself.
    void setlangtxt();

    // Where tab requests go (the game screen's tab switching; none until set) and
    // where warnings go (a new message box, OK and alert icon, until replaced).
    void setTabRequest(TabRequest request) { m_tabRequest = std::move(request); }
    void setAlert(Alert alert) { m_alert = std::move(alert); }

    // The message key of a refusal code -1..-16; none for any other code.
    static std::optional<QString> failKey(int code);
    // The text a refused bet shows: its code's text, or "Unknown error!" with the code.
    static QString failText(int code);

protected:
    void updateDisplayList(qreal w, qreal h) override;

private:
    void onRemoved();
    void onShowStartBet();
    void onShowStopBet();
    void onShowNewBet();
    void onShowBetStakeTxt(rt::Event& event);
    void clearAllBet();
    void bet(rt::Event& event);
    void onTimeout();
    void onShowBetWarning();
    void onShowFailID(rt::Event& event);
    void showClearFail(int code);
    void showOnly(QGraphicsItem* view);
    void setBarLine(const QString& key);
    void setPaiLine(const QString& key);
    void towantindex(int index);
    void alert(const QString& message);

    PaisMC* _paimc;
    BetBar* _betBar;
    HistoryBar* _historyBar;
    bool _iscanbet = true;
    QList<double> barr;
    QString bettxtcon;
    QString paitxtcon;
    TabRequest m_tabRequest;
    Alert m_alert;
    // Requests sent that have had no answer yet.
    int m_betsUnanswered = 0;
    int m_clearsUnanswered = 0;
    // The bar is taking in a bet result that answers none of those bets.
    bool m_unaskedResult = false;
};
