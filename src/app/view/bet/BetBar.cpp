#include "BetBar.h"

#include "BetBarButton.h"
#include "IconsMC.h"
#include "TxtAlerter.h"

#include "Param.h"
#include "events/AddBetFailEvent.h"
#include "events/BetStakeEvent.h"
#include "events/GameEvent.h"
#include "sound/SoundFactory.h"
#include "utils/ColorMatrix.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "view/PanelPlate.h"
#include "view/labelsMC.h"
#include "vos/BetData.h"
#include "vos/BetResultData.h"
#include "vos/ClearBetResultData.h"
#include "vos/GameInfoData.h"
#include "vos/TongJiData.h"

#include "runtime/core/Event.h"
#include "runtime/core/Timing.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/TextField.h"

namespace {
using Area = BetBarState::Area;

// The disabled look: the whole bar with lowered contrast.
constexpr double kDisabledContrast = -33;

// Placement in the bar's own units.
constexpr qreal kMarginPx = 8;
constexpr qreal kAreaGapPx = 2;
constexpr qreal kAreaTop = 60;
constexpr qreal kAreaHeight = 48;
// Player and banker are 1.2 times as wide as the other three.
constexpr qreal kWideFactor = 1.2;
constexpr qreal kNarrowWidth = (BetBar::WIDTH - 2 * kMarginPx - 4 * kAreaGapPx) / (3 + 2 * kWideFactor);
constexpr qreal kWideWidth = kNarrowWidth * kWideFactor;
constexpr qreal kTotalTop = kAreaTop + 4;
constexpr qreal kTotalHeight = 17;
constexpr qreal kTotalFontPx = 14;
constexpr QPointF kLabelsPos(0, kAreaTop);
constexpr QPointF kClearPos(248, 114);
constexpr QSizeF kClearSize(64, 26);
constexpr QPointF kChipsPos(kMarginPx, 114);
constexpr QPointF kInfoPos(0, 0);
constexpr QSizeF kInfoBox(BetBar::WIDTH, 18);
constexpr qreal kInfoFontPx = 13;
constexpr QPointF kMaxPos(6, 20);
constexpr QPointF kMinPos(6, 38);
constexpr QPointF kTieMaxPos(164, 20);
constexpr QPointF kPairMaxPos(164, 38);
constexpr QSizeF kLimitBox(150, 17);
constexpr qreal kLimitFontPx = 11;
constexpr qreal kCutCorner = 8;

const QColor kGold(0xd8, 0xb4, 0x5a);
const QColor kPaleGold(0xff, 0xe0, 0x8a);
const QColor kHighlight(0xff, 0xd2, 0x1f);

BetBarButton::Face faceOf(Area area)
{
    switch (area) {
    case Area::Player:
        return {QColor(0x44, 0x66, 0xb7), QColor(0x1d, 0x3f, 0x8f), kGold, true};
    case Area::PlayerPair:
        return {QColor(0x34, 0x4a, 0x92), QColor(0x29, 0x36, 0x69), kGold, true};
    case Area::Tie:
        return {QColor(0x1f, 0x9d, 0x4a), QColor(0x0b, 0x3d, 0x24), kGold, true};
    case Area::BankerPair:
        return {QColor(0xd0, 0x02, 0x1b), QColor(0x8a, 0x00, 0x10), kGold, true};
    case Area::Banker:
        return {QColor(0xff, 0x4a, 0x3d), QColor(0xd0, 0x02, 0x1b), kGold, true};
    }
    return {};
}

const char* buttonName(Area area)
{
    switch (area) {
    case Area::Player:
        return "p_btn";
    case Area::Banker:
        return "b_btn";
    case Area::Tie:
        return "t_btn";
    case Area::PlayerPair:
        return "pp_btn";
    case Area::BankerPair:
        return "bp_btn";
    }
    return "";
}

const char* totalName(Area area)
{
    switch (area) {
    case Area::Player:
        return "p_txt";
    case Area::Banker:
        return "b_txt";
    case Area::Tie:
        return "t_txt";
    case Area::PlayerPair:
        return "pp_txt";
    case Area::BankerPair:
        return "bp_txt";
    }
    return "";
}

rt::TextField* limitText(QGraphicsItem* parent, const char* name, QPointF pos, Qt::Alignment align)
{
    auto* txt = new rt::TextField(parent);
    txt->setObjectName(QString::fromLatin1(name));
    txt->setPos(pos);
    txt->setBox(kLimitBox);
    txt->setAlignment(align | Qt::AlignVCenter);
    txt->setFontSize(kLimitFontPx);
    txt->setColor(kPaleGold);
    txt->setMouseEnabled(false);
    return txt;
}
} // namespace

BetBar::BetBar(QGraphicsItem* parent)
    : ZoomMC(parent), _clear_btn(nullptr), _labels_mc(nullptr), _icons(nullptr),
      _maxBet_txt(limitText(this, "maxBet_txt", kMaxPos, Qt::AlignLeft)),
      _minBet_txt(limitText(this, "minBet_txt", kMinPos, Qt::AlignLeft)),
      _tieMaxBet_txt(limitText(this, "tieMaxBet_txt", kTieMaxPos, Qt::AlignRight)),
      _ddMaxBet_txt(limitText(this, "ddMaxBet_txt", kPairMaxPos, Qt::AlignRight)),
      _info_txt(new rt::TextField(this)), timer(new TxtAlerter(this))
{
    setTotalFrames(1);
    setNaturalSize(QSizeF(WIDTH, HEIGHT));
    gotoAndStop(1);

    _info_txt->setObjectName(QStringLiteral("info_txt"));
    _info_txt->setPos(kInfoPos);
    _info_txt->setBox(kInfoBox);
    _info_txt->setAlignment(Qt::AlignCenter);
    _info_txt->setFontSize(kInfoFontPx);
    _info_txt->setBold(true);
    _info_txt->setColor(kHighlight);
    _info_txt->setMouseEnabled(false);

    qreal x = kMarginPx;
    for (Area area : BetBarState::kArtOrder) {
        const bool wide = BetBarState::hasEmptyAreaRules(area);
        const qreal w = wide ? kWideWidth : kNarrowWidth;
        auto* btn = new BetBarButton(QSizeF(w, kAreaHeight), faceOf(area), this);
        btn->setObjectName(QString::fromLatin1(buttonName(area)));
        btn->setPos(x, kAreaTop);
        btn->addEventListener(CLICK, this, [this, area](rt::Event&) { onClick(area); });
        m_buttons[size_t(area)] = btn;

        auto* total = new rt::TextField(this);
        total->setObjectName(QString::fromLatin1(totalName(area)));
        total->setPos(x, kTotalTop);
        total->setBox(QSizeF(w, kTotalHeight));
        total->setAlignment(Qt::AlignCenter);
        total->setFontSize(kTotalFontPx);
        total->setBold(true);
        total->setColor(Qt::white);
        total->setMouseEnabled(false);
        total->setText(QStringLiteral("0"));
        m_totals[size_t(area)] = total;
        x += w + kAreaGapPx;
    }

    _clear_btn = new BetBarButton(kClearSize, {kPaleGold, QColor(0xb8, 0x90, 0x2e), kGold, false}, this);
    _clear_btn->setObjectName(QStringLiteral("clear_btn"));
    _clear_btn->setPos(kClearPos);
    _clear_btn->addEventListener(CLICK, this, [this](rt::Event&) { onClearBet(); });

    // The area names lie over the buttons and take no taps, so a tap on a name reaches its area.
    _labels_mc = new labelsMC(this);
    _labels_mc->setObjectName(QStringLiteral("labels_mc"));
    _labels_mc->setPos(kLabelsPos);

    _icons = new IconsMC(this);
    _icons->setObjectName(QStringLiteral("icons"));
    _icons->setPos(kChipsPos);

    setBetAble(false);
}

BetBar::~BetBar() = default;

void BetBar::onChouMa(const QVariant& list)
{
    _icons->onChouMa(list);
}

void BetBar::onGameInfoReturn(const GameInfoData& status)
{
    if (status.active == kStatusDealing || status.active == kStatusSettling ||
        status.active == kStatusIntermission)
        setBetAble(false);
}

void BetBar::onGetClientStakeLimit(const StakeLimitData& limits)
{
    m_state.setLimits(limits);
    BetStakeEvent event(QVariant::fromValue(limits));
    dispatchEvent(event);
}

void BetBar::onTongJi(const TongJiData& result)
{
    Logger::debug(QStringLiteral("统计信息 ") + numberText(result.winScore));
    for (Area area : BetBarState::winningAreas(result.winner))
        timer->addTxt(totalText(area));
    rt::setTimeout(kRestoreTotalsMs, this, [this] {
        for (Area area : BetBarState::kArtOrder)
            totalText(area)->setVisible(true);
    });
}

void BetBar::onBeginOpenPai()
{
    setBetAble(false);
}

void BetBar::onNewRound()
{
    reset();
    setBetAble(true);
}

void BetBar::onStakeReturn(const QVariant& stakes)
{
    QList<Stake> list;
    for (const QVariant& v : stakes.toList())
        list << v.value<Stake>();
    m_state.setStakes(list);
}

void BetBar::onClearAllBetResult(const ClearBetResultData& result)
{
    if (!result.accepted())
        return;
    if (m_state.betAble()) {
        reset();
        return;
    }
    // A late answer after betting closed: the server has emptied the areas, but
    // betting stays closed and no "please bet" or tab change is announced.
    m_state.reset();
    for (Area area : BetBarState::kArtOrder)
        showTotal(area);
}

void BetBar::onBetResult(const BetResultData& result)
{
    const BetBarState::ResultEffect effect = m_state.onBetResult(result);
    if (effect.accepted) {
        if (const std::optional<Area> area = BetBarState::areaOfWireCode(result.id))
            showTotal(*area);
        Logger::debug(QStringLiteral(" 玩家金额 :") + numberText(result.balance));
    } else {
        AddBetFailEvent fail(effect.failID);
        dispatchEvent(fail);
    }
    if (effect.reopen)
        setBetAble(true);
}

void BetBar::setBetAble(bool on)
{
    m_state.setBetAble(on);
    if (on) {
        setGraphicsEffect(nullptr);
        setEnabled(true);
        dispatchEvent(START_BET);
        return;
    }
    ColorMatrix contrast;
    contrast.adjustContrast(kDisabledContrast);
    setGraphicsEffect(new rt::ColorMatrixFilter(contrast.toFilter()));
    // A disabled bar and everything on it take no taps.
    setEnabled(false);
    dispatchEvent(STOP_BET);
}

void BetBar::reset()
{
    m_state.reset();
    dispatchEvent(NEW_BET);
    for (Area area : BetBarState::kArtOrder) {
        showTotal(area);
        totalText(area)->setVisible(true);
    }
    setBetAble(true);
}

void BetBar::onBetStop()
{
    setBetAble(false);
}

void BetBar::showTotal(Area area)
{
    totalText(area)->setText(QString::number(m_state.total(area)));
}

void BetBar::onClick(Area area)
{
    SoundFactory::playSound(QStringLiteral("button"));
    const BetBarState::Tap tap = m_state.tap(area, _icons->betNum(), Param::balance);
    switch (tap.outcome) {
    case BetBarState::TapOutcome::Send: {
        BetData bet;
        bet.stake = *m_state.stake(area);
        bet.bet = double(tap.amount);
        GameEvent event(BET, QVariant::fromValue(bet));
        dispatchEvent(event);
        return;
    }
    case BetBarState::TapOutcome::NotEnough:
        Logger::debug(QStringLiteral("余额不足--! 余额为: ") + numberText(Param::balance) +
                      QStringLiteral(" 最少压分为: ") + numberText(m_state.limits()->minStake));
        dispatchEvent(BET_NOT_ENOUGH);
        return;
    case BetBarState::TapOutcome::Full:
    case BetBarState::TapOutcome::AtMaximum:
        Logger::debug(QStringLiteral("本门押注已超限--! 余额为: ") + numberText(Param::balance) +
                      QStringLiteral(" 已压分为: ") + totalText(area)->text());
        return;
    case BetBarState::TapOutcome::NoStake:
        Logger::debug(QStringLiteral("尚未收到押注区资料,不能下注"));
        return;
    case BetBarState::TapOutcome::NoChip:
        Logger::debug(QStringLiteral("筹码无效,不能下注:") + numberText(_icons->betNum()));
        return;
    case BetBarState::TapOutcome::Invalid:
        Logger::debug(QStringLiteral("下注金额无效,不能下注"));
        return;
    case BetBarState::TapOutcome::Closed:
        return;
    }
}

void BetBar::onClearBet()
{
    if (m_state.takeClear(rt::getTimer()))
        dispatchEvent(CLEAR_ALL_BET);
}

void BetBar::paintFrame(QPainter* painter, int)
{
    PanelPlate::paint(painter, QRectF(0, 0, WIDTH, HEIGHT), kCutCorner,
                      {QColor(0x0e, 0x20, 0x38, 225), QColor(0x0a, 0x16, 0x26, 240),
                       QColor(kGold.red(), kGold.green(), kGold.blue(), 200)});
}
