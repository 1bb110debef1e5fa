/*
 * Keeps the badge as a cached picture and the number in a child clip above it. Each countdown
 * value is checked first: a good one picks the child's frame, shows the badge and may start a
 * sound, while a bad one is logged and hides the whole clip, number included.
 */
#include "CountDownMC.h"

#include "CountDownDigits.h"

#include "sound/SoundFactory.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"

#include <QPainter>

#include <cmath>

namespace {
const QColor kBadge(0x0a1626);
const QColor kRing(0xd8b45a);
const QColor kInnerRing(0xe9c96b);
} // namespace

CountDownMC::CountDownMC(QGraphicsItem* parent) : rt::MovieClip(parent)
{
    setObjectName(QStringLiteral("timer_mc"));
    setNaturalSize(QSizeF(CountDownDigits::kSizePx, CountDownDigits::kSizePx));
    setMouseEnabled(false);
    // The badge sits on the video: kept as a picture, not drawn again for every frame under it.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    _mc = new CountDownDigits(this);
    _mc->gotoAndStop(1);
}

CountDownMC::~CountDownMC() = default;

void CountDownMC::onCountDown(double n)
{
    // Negated so that NaN, which fails every comparison, is turned away too. What passes is whole
    // and in range, so the int cast below is exact: 12 passes; 12.5, -1 and 1000 do not.
    if (!(n >= 0 && n <= kMaxShown && n == std::floor(n))) {
        Logger::error(QStringLiteral("超出范围:") + numberText(n), CLASS_NAME);
        setVisible(false);
        return;
    }
    _mc->gotoAndStop(int(n) + 1);
    setVisible(true);
    if (n < kTickBelow)
        SoundFactory::playSound(QStringLiteral("dindin"));
    // Starting a sound stops the other: at 0 this replaces the tick.
    if (n == 0)
        SoundFactory::playSound(QStringLiteral("yf_over"));
}

void CountDownMC::paintFrame(QPainter* painter, int)
{
    const qreal size = CountDownDigits::kSizePx;
    const QPointF centre(size / 2, size / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(kRing, 3));
    painter->setBrush(kBadge);
    // The radius is 28, and half of the 3 px pen brings the ring's edge to 29.5, just inside the
    // 60 px square.
    painter->drawEllipse(centre, size / 2 - 2, size / 2 - 2);
    QColor inner = kInnerRing;
    inner.setAlphaF(0.45f);
    painter->setPen(QPen(inner, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, size / 2 - 6, size / 2 - 6);
    painter->restore();
}
