#include "PaiMC.h"

#include "net/VrellCommandSet.h"
#include "vos/PaiValue.h"

#include "runtime/display/MovieClip.h"

#include <cmath>

namespace {
// Layout of the card's parts in its own units.
constexpr QPointF kNum1Pos{3, 3};
constexpr QPointF kSuitPos{15, 28};
constexpr qreal kSuitScale = 0.75;  // 30 px: clear of both digits
constexpr QPointF kNum2Pos{57, 81}; // turned over around its own origin
// Multipliers 1 and a red offset of 255: black digits become pure red.
constexpr rt::MovieClip::ColorMatrix20 kRedDigits = {1, 0, 0, 0, 255, 0, 1, 0, 0, 0,
                                                     0, 0, 1, 0, 0,   0, 0, 0, 1, 0};
} // namespace

PaiMC::PaiMC(double id, QGraphicsItem* parent) : rt::Sprite(parent)
{
    auto* face = new rt::MovieClip(ART, QStringLiteral("paibg"), this);
    face->setObjectName(QStringLiteral("face"));
    huase_mc = new rt::MovieClip(ART, QStringLiteral("huase"), this);
    num1_mc = new rt::MovieClip(ART, QStringLiteral("num"), this);
    num2_mc = new rt::MovieClip(ART, QStringLiteral("num"), this);
    huase_mc->setObjectName(QStringLiteral("huase_mc"));
    num1_mc->setObjectName(QStringLiteral("num1_mc"));
    num2_mc->setObjectName(QStringLiteral("num2_mc"));
    huase_mc->setPos(kSuitPos);
    huase_mc->setScale(kSuitScale);
    num1_mc->setPos(kNum1Pos);
    num2_mc->setPos(kNum2Pos);
    num2_mc->setRotation(180);
    setMouseChildren(false);

    _id = id;
    _pname = VrellCommandSet::getPai(id);
    _num = std::isfinite(id) ? std::fmod(id, 13.0) : 0;
    const int asInt = std::isfinite(id) && std::abs(id) < 2147483647.0 ? int(id) : -1;
    _huase = findPokerColor(asInt);
    num1_mc->gotoAndStop(int(_num) + 1);
    num2_mc->gotoAndStop(int(_num) + 1);
    huase_mc->gotoAndStop(int(_huase));
    if ((-1 < id && id < 13) || (25 < id && id < 39)) {
        m_red = true;
        num1_mc->setColorMatrix(kRedDigits);
        num2_mc->setColorMatrix(kRedDigits);
    }
}

PaiMC::~PaiMC() = default;

int PaiMC::findPokerColor(int n)
{
    return PaiValue::findPokerColor(n);
}
