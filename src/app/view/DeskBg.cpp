/*
 * Lays out the table background in one pass in the constructor. The stage width picks a picture,
 * which is widened if needed and set on the bottom edge. The marking comes last because its place
 * is computed from the picture's final position and height.
 */
#include "DeskBg.h"

#include "Param.h"
#include "bankplaymark.h"

#include "runtime/display/MovieClip.h"

#include <cmath>

namespace {
constexpr DeskBg::Picture kSmall{"BMDClass320", 320, 300};
constexpr DeskBg::Picture kMedium{"BMDClass480", 480, 450};
constexpr DeskBg::Picture kLarge{"BMDClass640", 640, 600};
} // namespace

DeskBg::Picture DeskBg::pictureFor(qreal stageWidth)
{
    if (stageWidth <= kSmall.width)
        return kSmall;
    if (stageWidth <= kMedium.width)
        return kMedium;
    return kLarge;
}

DeskBg::DeskBg(QGraphicsItem* parent) : rt::Sprite(parent)
{
    const qreal w = Param::stageWidth;
    const qreal h = Param::stageHeight;
    const Picture picture = pictureFor(w);
    ratio = picture.width / picture.height;

    zx_mc = new bankplaymark(this);
    zx_mc->setObjectName(QStringLiteral("zx_mc"));

    bm = new rt::MovieClip(ART, QString::fromLatin1(picture.symbol), this);
    bm->setObjectName(QStringLiteral("bm"));
    bm->setMouseEnabled(false);
    // A 1000 wide stage turns the 640 x 600 picture into 1000 x 938 (937.5 rounded up).
    if (bm->width() < w) {
        bm->setWidth(w);
        bm->setHeight(std::ceil(bm->width() / ratio));
    }
    // Rounds x to the nearest whole pixel. On a 300 wide stage the 320 wide picture starts at -10
    // and overhangs both sides equally.
    bm->setPos(std::floor((w - bm->width()) / 2 + 0.5), h - bm->height());
    // Beneath the marking.
    bm->stackBefore(zx_mc);

    zx_mc->setWidth(w * kMarkWidthRatio);
    zx_mc->setScaleY(zx_mc->scaleX());
    zx_mc->setPos(std::ceil((w - zx_mc->width()) / 2),
                  bm->y() + std::ceil((bm->height() - zx_mc->height()) / 2));
}

DeskBg::~DeskBg() = default;
