#include "PaisMC.h"

#include "PaiContainer.h"
#include "PaiMC.h"

#include "Param.h"
#include "Tavrino2Lib_fla/deskLabels_83.h"
#include "sound/SoundFactory.h"
#include "utils/Logger.h"
#include "view/gamestage/PaiFactory.h"
#include "vos/FaPaiData.h"
#include "vos/GameInfoData.h"
#include "vos/PaiValue.h"
#include "vos/TongJiData.h"

#include "runtime/display/TextField.h"

namespace {
constexpr QPointF kBadgePos(128.95, 5);
constexpr qreal kBadgeScale = 0.409;
constexpr QPointF kPlayerRowPos(11.95, 35);
constexpr QPointF kBankerRowPos(211.95, 35);
constexpr QPointF kInfoPos(8, 47.85);
constexpr QSizeF kInfoBox(302.95, 30.4);
constexpr qreal kInfoFontPx = 20;
constexpr qreal kInfoPaddingPx = 2;
// A notice too long for the line ("New game starts, please bet") is drawn smaller, never cut.
constexpr qreal kInfoMinFontPx = 12;
constexpr QPointF kLabelPos(130, 3);
constexpr qreal kLabelScale = 0.424;
constexpr qreal kLabelAlpha = 187.0 / 256.0;
constexpr QPointF kPlayerPointsPos(47.45, 14);
constexpr QPointF kBankerPointsPos(252.95, 14);
constexpr qreal kPointsScale = 0.958;
constexpr int kTableLetters = 10;

constexpr int kWinnerPlayer = 1;
constexpr int kWinnerBanker = 2;
} // namespace

PaisMC::PaisMC(QGraphicsItem* parent)
    : ZoomMC(parent), _badge(new rt::MovieClip(ART, QStringLiteral("paisbadge"), this)),
      _p_pais(new PaiContainer(this)), _b_pais(new PaiContainer(this)), _info_txt(new rt::TextField(this)),
      _label_mc(new deskLabels_83(this)),
      _ppoint_mc(new rt::MovieClip(ART, QStringLiteral("ppointMC"), this)),
      _bpoint_mc(new rt::MovieClip(ART, QStringLiteral("bpointMC"), this))
{
    // The backing: an invisible 320 x 200 that fixes the panel's size.
    setTotalFrames(1);
    setNaturalSize(QSizeF(WIDTH, HEIGHT));
    gotoAndStop(1);

    _badge->setPos(kBadgePos);
    _badge->setScale(kBadgeScale);
    _p_pais->setObjectName(QStringLiteral("p_pais"));
    _p_pais->setPos(kPlayerRowPos);
    _b_pais->setObjectName(QStringLiteral("b_pais"));
    _b_pais->setPos(kBankerRowPos);

    _info_txt->setObjectName(QStringLiteral("info_txt"));
    _info_txt->setPos(kInfoPos);
    _info_txt->setBox(kInfoBox);
    _info_txt->setWordWrap(true);
    _info_txt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    _info_txt->setFontSize(kInfoFontPx);
    _info_txt->setBold(true);
    _info_txt->setColor(Qt::white);
    _info_txt->setPadding(kInfoPaddingPx);
    _info_txt->setMinFontSize(kInfoMinFontPx);
    _info_txt->setMouseEnabled(false);

    _label_mc->setObjectName(QStringLiteral("label_mc"));
    _label_mc->setPos(kLabelPos);
    _label_mc->setScale(kLabelScale);
    _label_mc->setOpacity(kLabelAlpha);

    for (rt::MovieClip* points : {_ppoint_mc, _bpoint_mc}) {
        points->setScale(kPointsScale);
        points->gotoAndStop(1);
        points->setVisible(false);
    }
    _ppoint_mc->setObjectName(QStringLiteral("ppoint_mc"));
    _ppoint_mc->setPos(kPlayerPointsPos);
    _bpoint_mc->setObjectName(QStringLiteral("bpoint_mc"));
    _bpoint_mc->setPos(kBankerPointsPos);
}

PaisMC::~PaisMC() = default;

std::optional<int> PaisMC::deskLetterFrame(const QString& deskName)
{
    const QString name = deskName.toUpper();
    if (name.size() != 1)
        return std::nullopt;
    const int frame = name[0].unicode() - u'A' + 1;
    if (frame < 1 || frame > kTableLetters)
        return std::nullopt;
    return frame;
}

void PaisMC::showPoints(rt::MovieClip* clip, int points)
{
    clip->setVisible(isPoints(points));
    if (isPoints(points))
        clip->gotoAndStop(points + 1);
}

void PaisMC::onFapai(const FaPaiData& data)
{
    Logger::debug(QStringLiteral("发牌:") + Logger::toStr(QVariant::fromValue(data)));
    if (!PaiContainer::isDealPosition(data.pai.position)) {
        Logger::warn(QStringLiteral("发牌位置无效:") + QString::number(data.pai.position));
        return;
    }
    showPoints(_ppoint_mc, data.pp);
    showPoints(_bpoint_mc, data.bp);
    _info_txt->setText(QString());
    const bool banker = data.pai.isBanker;
    (banker ? _b_pais : _p_pais)->addPai(PaiFactory::getPai(data.pai));
    const int points = banker ? data.bp : data.pp;
    if (isPoints(points))
        SoundFactory::playSound((banker ? QStringLiteral("b_") : QStringLiteral("p_")) +
                                QString::number(points));
}

void PaisMC::onTongJi(const TongJiData& data)
{
    const double winner = data.winner.winner();
    if (winner == kWinnerPlayer) {
        Logger::debug(QStringLiteral("闲家赢"));
        SoundFactory::playSound(QStringLiteral("w1"));
        _b_pais->setFade();
    } else if (winner == kWinnerBanker) {
        Logger::debug(QStringLiteral("庄家赢"));
        SoundFactory::playSound(QStringLiteral("w2"));
        _p_pais->setFade();
    } else {
        Logger::debug(QStringLiteral("平"));
        SoundFactory::playSound(QStringLiteral("w3"));
        _p_pais->setFade();
        _b_pais->setFade();
    }
}

void PaisMC::onNewRun()
{
    reset();
    SoundFactory::playSound(QStringLiteral("can_yf"));
}

void PaisMC::reset()
{
    _ppoint_mc->setVisible(false);
    _bpoint_mc->setVisible(false);
    _p_pais->reset();
    _b_pais->reset();
    _info_txt->setText(QString());
}

void PaisMC::onReFapai()
{
    reset();
}

void PaisMC::onGameInfoReturn(const GameInfoData& data)
{
    reset();
    for (const QVariant& v : data.pais) {
        const PaiValue card = v.value<PaiValue>();
        if (!PaiContainer::isDealPosition(card.position)) {
            Logger::warn(QStringLiteral("发牌位置无效:") + QString::number(card.position));
            continue;
        }
        (card.isBanker ? _b_pais : _p_pais)->addPai(PaiFactory::getPai(card));
    }
    if (!data.pais.isEmpty()) {
        showPoints(_ppoint_mc, data.playerPoint);
        showPoints(_bpoint_mc, data.bankerPoint);
    }
    const std::optional<int> letter = deskLetterFrame(Param::DESK_NAME);
    _label_mc->setVisible(letter.has_value());
    if (letter)
        _label_mc->gotoAndStop(*letter);
}

void PaisMC::onGameInfoReturn(const QVariant& data)
{
    if (data.canConvert<GameInfoData>())
        onGameInfoReturn(data.value<GameInfoData>());
}

void PaisMC::onTongJi(const QVariant& data)
{
    if (data.canConvert<TongJiData>())
        onTongJi(data.value<TongJiData>());
}

void PaisMC::onFapai(const QVariant& data)
{
    if (data.canConvert<FaPaiData>())
        onFapai(data.value<FaPaiData>());
}
