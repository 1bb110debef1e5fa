#pragma once
// The betting bar: five areas with their running totals, the chip row, the
// clear-all button, four limit texts and an information line. It applies the
// bet rules (BetBarState) to each tap and asks for one bet per tap with a "bet"
// event; the lower panel sends it, feeds the bar every server event it needs and
// writes its texts. Switched off, the whole bar is drawn with lowered contrast
// and takes no taps. When a hand is settled the winners' totals blink.
//
// Events (none bubbles): "bet" (GameEvent, BetData), "BetNotEnough",
// "clearAllBet", "startBet" and "stopBet" (on every assignment of betAble),
// "newBet" (reset), "betStake" (BetStakeEvent, the limits), "fail"
// (AddBetFailEvent, a refused bet's code).
//
// A one-frame clip of 320 x 154 in its own units, fitted to its box by ZoomMC
// (full width, bottom aligned). Main thread only.

#include "BetBarState.h"

#include "view/ZoomMC.h"

#include <array>

namespace rt {
class TextField;
}
class BetBarButton;
class IconsMC;
class TxtAlerter;
class labelsMC;
struct BetResultData;
struct ClearBetResultData;
struct GameInfoData;
struct TongJiData;

class BetBar : public ZoomMC
{
    Q_OBJECT
public:
    using Area = BetBarState::Area;

    static constexpr qreal WIDTH = 320;
    static constexpr qreal HEIGHT = 154;
    static constexpr qint64 kRestoreTotalsMs = 2000;
    // Statuses of the table in which no bets are taken.
    static constexpr int kStatusDealing = 2;
    static constexpr int kStatusSettling = 3;
    static constexpr int kStatusIntermission = 4;

    static inline const QString BET = QStringLiteral("bet");
    static inline const QString BET_NOT_ENOUGH = QStringLiteral("BetNotEnough");
    static inline const QString CLEAR_ALL_BET = QStringLiteral("clearAllBet");
    static inline const QString START_BET = QStringLiteral("startBet");
    static inline const QString STOP_BET = QStringLiteral("stopBet");
    static inline const QString NEW_BET = QStringLiteral("newBet");

    explicit BetBar(QGraphicsItem* parent = nullptr);
    ~BetBar() override;

    void onChouMa(const QVariant& list);
    void onGameInfoReturn(const GameInfoData& status);
    void onGetClientStakeLimit(const StakeLimitData& limits);
    void onTongJi(const TongJiData& result);
    void onBeginOpenPai();
    // A new hand: reset, then switched on.
    void onNewRound();
    // The five stake records in stake-list order (a list of Stake).
    void onStakeReturn(const QVariant& stakes);
    void onClearAllBetResult(const ClearBetResultData& result);
    void onBetResult(const BetResultData& result);
    bool betAble() const { return m_state.betAble(); }
    void setBetAble(bool on);
    void reset();
    void onBetStop();

    const BetBarState& state() const { return m_state; }
    BetBarButton* button(Area area) const { return m_buttons[size_t(area)]; }
    rt::TextField* totalText(Area area) const { return m_totals[size_t(area)]; }
    BetBarButton* clear_btn() const { return _clear_btn; }
    IconsMC* icons() const { return _icons; }
    labelsMC* labels_mc() const { return _labels_mc; }
    rt::TextField* maxBet_txt() const { return _maxBet_txt; }
    rt::TextField* minBet_txt() const { return _minBet_txt; }
    rt::TextField* tieMaxBet_txt() const { return _tieMaxBet_txt; }
    rt::TextField* ddMaxBet_txt() const { return _ddMaxBet_txt; }
    rt::TextField* info_txt() const { return _info_txt; }

protected:
    // The bar's panel: a dark plate with cut corners and a gold trim.
    void paintFrame(QPainter* painter, int frame) override;

private:
    void onClick(Area area);
    void onClearBet();
    void showTotal(Area area);

    BetBarState m_state;
    std::array<BetBarButton*, BetBarState::kAreas> m_buttons{}; // stake-list order
    std::array<rt::TextField*, BetBarState::kAreas> m_totals{}; // stake-list order
    BetBarButton* _clear_btn;
    labelsMC* _labels_mc;
    IconsMC* _icons;
    rt::TextField* _maxBet_txt;
    rt::TextField* _minBet_txt;
    rt::TextField* _tieMaxBet_txt;
    rt::TextField* _ddMaxBet_txt;
    rt::TextField* _info_txt;
    TxtAlerter* timer;
};
