/*
 * Shows one of three views (cards, betting, history) at a time and feeds them the room's events. A
 * bet or clear raised by the betting view goes out through bet() or clearAllBet(), which count it
 * as waiting; onBetResult() and onClearAllBetResult() match the answer to that count, pass it to
 * the betting view and take the new balance if accepted. The gate _iscanbet holds back further
 * bets while one waits, and reopens on an answer, at the end of betting or on a new hand.
 */
#include "PaiUI.h"

#include "Param.h"
#include "events/AddBetFailEvent.h"
#include "events/BetStakeEvent.h"
#include "events/SocketEvent.h"
#include "net/RoomSocketTool.h"
#include "net/VrellCommandSet.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "utils/ResourceUtil.h"
#include "view/PaisMC.h"
#include "view/bet/BetBar.h"
#include "view/history/HistoryBar.h"
#include "view/popwin/MessageBox.h"
#include "vos/BetData.h"
#include "vos/BetResultData.h"
#include "vos/ClearBetResultData.h"
#include "vos/GameInfoData.h"
#include "vos/StakeLimitData.h"
#include "vos/TongJiData.h"

#include "runtime/core/Event.h"
#include "runtime/display/TextField.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <limits>

namespace {
constexpr int kFirstFailCode = -1;
constexpr int kLastFailCode = -16;
// Refusal code c shows the text of "msg" + (|c| + 54).
constexpr int kFailKeyOffset = 54;

QString text(const QString& key)
{
    return ResourceUtil::text(key);
}

// Counts one answer against the requests still waiting for one; false when none was.
bool takeAnswer(int& unanswered)
{
    // Stopping at zero keeps surplus answers from driving the count negative, which would make
    // later requests look unasked.
    if (unanswered == 0)
        return false;
    --unanswered;
    return true;
}
} // namespace

PaiUI::PaiUI(QGraphicsItem* parent)
    : rt::UIComponent(parent), _paimc(new PaisMC(this)), _betBar(new BetBar(this)),
      _historyBar(new HistoryBar(this))
{
    _paimc->setObjectName(QStringLiteral("paimc"));
    _paimc->setAlign(ZoomMC::ALIGN_TOP);
    _betBar->setObjectName(QStringLiteral("betBar"));
    // The card view starts visible and these two hidden, so one view is in front before the first
    // showOnly().
    _betBar->setVisible(false);
    _historyBar->setObjectName(QStringLiteral("historyBar"));
    _historyBar->setVisible(false);

    // The room tool is shared and not owned here. These handlers capture this panel, so
    // onRemoved() has to take them off.
    RoomSocketTool* room = RoomSocketTool::instance();
    room->addEventListener(SocketEvent::STAKE_RETURN, this,
                           [this](rt::Event& e) { _betBar->onStakeReturn(e.data); });
    room->addEventListener(SocketEvent::BEGIN_OPEN_PAI, this,
                           [this](rt::Event&) { _betBar->onBeginOpenPai(); });
    room->addEventListener(SocketEvent::GET_CLIENT_STAKE_LIMIT, this, [this](rt::Event& e) {
        if (e.data.canConvert<StakeLimitData>())
            _betBar->onGetClientStakeLimit(e.data.value<StakeLimitData>());
    });
    room->addEventListener(SocketEvent::GET_HISTORY, this,
                           [this](rt::Event& e) { _historyBar->onGetData(e.data); });
    room->addEventListener(SocketEvent::TIME_OUT, this, [this](rt::Event&) { onTimeout(); });

    _betBar->addEventListener(BetBar::BET, this, [this](rt::Event& e) { bet(e); });
    _betBar->addEventListener(BetBar::CLEAR_ALL_BET, this, [this](rt::Event&) { clearAllBet(); });
    _betBar->addEventListener(BetBar::BET_NOT_ENOUGH, this, [this](rt::Event&) { onShowBetWarning(); });
    _betBar->addEventListener(AddBetFailEvent::FAIL, this, [this](rt::Event& e) { onShowFailID(e); });
    _betBar->addEventListener(BetStakeEvent::BETSTAKE, this, [this](rt::Event& e) { onShowBetStakeTxt(e); });
    _betBar->addEventListener(BetBar::START_BET, this, [this](rt::Event&) { onShowStartBet(); });
    _betBar->addEventListener(BetBar::STOP_BET, this, [this](rt::Event&) { onShowStopBet(); });
    _betBar->addEventListener(BetBar::NEW_BET, this, [this](rt::Event&) { onShowNewBet(); });

    addEventListener(REMOVED_FROM_STAGE, this, [this](rt::Event&) { onRemoved(); });
}

PaiUI::~PaiUI() = default;

std::optional<QString> PaiUI::failKey(int code)
{
    // Codes run down from -1 to -16: -1 gives "msg55" and -16 gives "msg70", while 0 or -17 has no
    // key.
    if (code > kFirstFailCode || code < kLastFailCode)
        return std::nullopt;
    return QStringLiteral("msg") + QString::number(-code + kFailKeyOffset);
}

QString PaiUI::failText(int code)
{
    if (const std::optional<QString> key = failKey(code))
        return text(*key);
    // A code without a key stays readable as a number: -20 gives the msg12 text followed by "
    // (-20)".
    return text(QStringLiteral("msg12")) + QStringLiteral(" (") + QString::number(code) + QLatin1Char(')');
}

void PaiUI::onRemoved()
{
    // Drops the room listeners registered with this panel as owner. Only the constructor adds
    // them, so a panel put back on a stage would not hear the room through them.
    RoomSocketTool::instance()->removeEventListeners(this);
}

void PaiUI::onShowStartBet()
{
    setBarLine(QStringLiteral("msg87"));
    towantindex(kTabBetting);
}

void PaiUI::onShowStopBet()
{
    setBarLine(QStringLiteral("msg88"));
    // The end of the betting phase: a bet still in flight will get no result.
    _iscanbet = true;
    towantindex(kTabCards);
}

void PaiUI::onShowNewBet()
{
    setBarLine(QStringLiteral("msg89"));
    towantindex(kTabBetting);
}

void PaiUI::onShowBetStakeTxt(rt::Event& event)
{
    const auto* stake = event.as<BetStakeEvent>();
    if (!stake || !stake->result.canConvert<StakeLimitData>())
        return;
    const StakeLimitData limits = stake->result.value<StakeLimitData>();
    // setlangtxt() reads these four by index and checks for exactly four, so order and count must
    // match there.
    barr = {limits.minStake, limits.maxStake, limits.maxHeStake, limits.maxDDStake};
    setlangtxt();
}

void PaiUI::clearAllBet()
{
    // A count, not a flag: nothing here stops a second clear while the first still waits.
    ++m_clearsUnanswered;
    RoomSocketTool::instance()->clearAllBet();
}

void PaiUI::bet(rt::Event& event)
{
    // A bet raised while another waits is dropped silently, not queued.
    if (!_iscanbet)
        return;
    const BetData data = event.data.value<BetData>();
    // Only a bet that goes out closes the gate: one the connection would not send
    // would otherwise lock betting until the phase ends.
    if (!VrellCommandSet::MAHAO.contains(data.stake.maHao) || !RoomSocketTool::isValidBetAmount(data.bet)) {
        Logger::warn(QStringLiteral("下注资料无效,没有送出:") + data.stake.toString() +
                     QStringLiteral(" bet:") + numberText(data.bet));
        return;
    }
    // Gate and count change before the send, so an answer handled during the call would already
    // find its request. Reopening the gate for a new phase or hand does not reset the count, so it
    // can exceed one and a late answer still counts as asked.
    _iscanbet = false;
    ++m_betsUnanswered;
    RoomSocketTool::instance()->bet(&data.stake, data.bet);
}

void PaiUI::onTimeout()
{
    _historyBar->onTimeOut();
    _paimc->info_txt()->setText(text(QStringLiteral("msg90")));
}

void PaiUI::onShowBetWarning()
{
    Logger::debug(QStringLiteral("接收到余额不足的事件,要弹出提示玩家"));
    alert(text(QStringLiteral("msg55")));
}

void PaiUI::onShowFailID(rt::Event& event)
{
    const auto* fail = event.as<AddBetFailEvent>();
    if (!fail)
        return;
    // True only while onBetResult() hands on an answer no bet was waiting for; the refusal is then
    // logged without a box. Failures raised at other times do open one.
    if (m_unaskedResult) {
        Logger::debug(QStringLiteral("没有下注在等结果,不弹出提示 失败ID : ") +
                      QString::number(fail->failID));
        return;
    }
    Logger::debug(QStringLiteral("接收到下注失败事件,要弹出提示玩家 失败ID : ") +
                  QString::number(fail->failID));
    alert(failText(fail->failID));
}

void PaiUI::showClearFail(int code)
{
    Logger::debug(QStringLiteral("接收到清分失败事件,要弹出提示玩家 失败ID : ") + QString::number(code));
    alert(text(QStringLiteral("msg67")));
}

void PaiUI::onNewRun(rt::Event& event)
{
    // A new hand: a bet of the last one that got no answer will not get one now.
    _iscanbet = true;
    _paimc->onNewRun();
    setPaiLine(QStringLiteral("msg91"));
    towantindex(kTabBetting);
    _betBar->onNewRound();
    _historyBar->onNew(event.data);
}

void PaiUI::onGameInfoReturn(rt::Event& event)
{
    if (!event.data.canConvert<GameInfoData>())
        return;
    const GameInfoData status = event.data.value<GameInfoData>();
    // The card and betting views get the unpacked record, the history view the event data as it
    // came.
    _paimc->onGameInfoReturn(status);
    if (status.active == kIntermission)
        setPaiLine(QStringLiteral("msg90"));
    _historyBar->onGameInfo(event.data);
    _betBar->onGameInfoReturn(status);
}

void PaiUI::onFapai(rt::Event& event)
{
    _paimc->onFapai(event.data);
}

void PaiUI::onReFapai(rt::Event&)
{
    _paimc->onReFapai();
    setPaiLine(QStringLiteral("msg92"));
}

void PaiUI::onBetResult(rt::Event& event)
{
    // Reopened before the data is checked, so an unreadable answer cannot leave betting locked.
    _iscanbet = true;
    // Only the answer to a bet sent from here tells the player of a refusal: a
    // server answering what nobody asked must not bury the table in boxes.
    const bool asked = takeAnswer(m_betsUnanswered);
    // Checked after the count, so an answer of the wrong type still uses up its request.
    if (!event.data.canConvert<BetResultData>())
        return;
    const BetResultData result = event.data.value<BetResultData>();
    // onShowFailID() reads this flag when the betting view raises FAIL during the call below. The
    // rollback restores the old value on return, so later failures are not silenced.
    const QScopedValueRollback unasked(m_unaskedResult, !asked);
    _betBar->onBetResult(result);
    if (result.accepted())
        Param::balance = result.balance;
}

void PaiUI::onClearAllBetResult(rt::Event& event)
{
    const bool asked = takeAnswer(m_clearsUnanswered);
    if (!event.data.canConvert<ClearBetResultData>())
        return;
    const ClearBetResultData result = event.data.value<ClearBetResultData>();
    _betBar->onClearAllBetResult(result);
    if (result.accepted())
        Param::balance = result.balance;
    // Unasked answers still reach the betting view and the balance; only the box needs a request.
    // Converting a double below the int range is undefined, so ret is first raised to the int
    // minimum: -3 stays -3, -1e12 becomes -2147483648. Only negative values get here, so no upper
    // limit is needed.
    if (result.ret < 0 && asked)
        showClearFail(int(std::max(result.ret, double(std::numeric_limits<int>::min()))));
}

void PaiUI::onTongJi(rt::Event& event)
{
    if (!event.data.canConvert<TongJiData>())
        return;
    const TongJiData result = event.data.value<TongJiData>();
    _paimc->onTongJi(result);
    // Only a positive score writes the line; zero or a loss leaves it as it was.
    if (result.winScore > 0)
        _betBar->info_txt()->setText(text(QStringLiteral("msg96")) + numberText(result.winScore));
    _betBar->onTongJi(result);
    Param::balance = result.balance;
}

void PaiUI::onChouMa(rt::Event& event)
{
    _betBar->onChouMa(event.data);
}

void PaiUI::onBetStop(rt::Event&)
{
    _betBar->onBetStop();
}

void PaiUI::showBetBar()
{
    showOnly(_betBar);
}

void PaiUI::showPaiWin()
{
    showOnly(_paimc);
}

void PaiUI::showHistoryBar()
{
    showOnly(_historyBar);
}

void PaiUI::showOnly(QGraphicsItem* view)
{
    // isVisible() is also false for a shown view under a hidden parent; the loop then just sets
    // the same flags again.
    if (view->isVisible())
        return;
    for (QGraphicsItem* v : {static_cast<QGraphicsItem*>(_paimc), static_cast<QGraphicsItem*>(_betBar),
                             static_cast<QGraphicsItem*>(_historyBar)})
        v->setVisible(v == view);
}

void PaiUI::setlangtxt()
{
    // Before the first limits there is nothing to show: the lines stay empty.
    if (barr.size() == 4) {
        _betBar->minBet_txt()->setText(text(QStringLiteral("msg79")) + numberText(barr[0]));
        _betBar->maxBet_txt()->setText(text(QStringLiteral("msg80")) + numberText(barr[1]));
        _betBar->tieMaxBet_txt()->setText(text(QStringLiteral("msg81")) + numberText(barr[2]));
        _betBar->ddMaxBet_txt()->setText(text(QStringLiteral("msg82")) + numberText(barr[3]));
    }
    // A blank line stays blank, and one without a recorded key keeps its text, so a language
    // change cannot make a message appear from nothing.
    if (!_betBar->info_txt()->text().isEmpty() && !bettxtcon.isEmpty())
        _betBar->info_txt()->setText(text(bettxtcon));
    if (!_paimc->info_txt()->text().isEmpty() && !paitxtcon.isEmpty())
        _paimc->info_txt()->setText(text(paitxtcon));
}

void PaiUI::setBarLine(const QString& key)
{
    _betBar->info_txt()->setText(text(key));
    bettxtcon = key;
}

void PaiUI::setPaiLine(const QString& key)
{
    _paimc->info_txt()->setText(text(key));
    paitxtcon = key;
}

void PaiUI::towantindex(int index)
{
    if (m_tabRequest)
        m_tabRequest(index);
}

void PaiUI::alert(const QString& message)
{
    const QString title = text(QStringLiteral("msg44"));
    // A handler set from outside takes over the box; without one it comes straight from
    // MessageBox.
    if (m_alert)
        m_alert(title, message);
    else
        MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT, title, message);
}

void PaiUI::updateDisplayList(qreal w, qreal h)
{
    rt::UIComponent::updateDisplayList(w, h);
    // Hidden views are scaled too, so showOnly() can switch by visibility alone without a new
    // layout.
    _historyBar->scale(w, h);
    _paimc->scale(w, h);
    _betBar->scale(w, h);
}
