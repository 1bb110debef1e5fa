/*
 * Makes a clip from a factory, measures it once at its natural size, and on each layout pass
 * places it with a transform worked out from that stored size and the box. Because the stored size
 * is never overwritten by a scaled one, repeated layouts do not add up.
 */
#include "MCLoader.h"

#include "runtime/display/Sprite.h"

#include <QGraphicsScene>

#include <cmath>
#include <limits>

MCLoader::MCLoader(QGraphicsItem* parent)
    : rt::UIComponent(parent), unscale_w(std::numeric_limits<double>::quiet_NaN()),
      unscale_h(std::numeric_limits<double>::quiet_NaN())
{
    setAcceptedMouseButtons(Qt::NoButton);
}

MCLoader::~MCLoader() = default;

void MCLoader::setSource(SymbolClass source)
{
    if (_source || !source)
        return;
    // Remembered even if the factory then makes nothing, so a later source is still refused until
    // dispose.
    _source = source;
    mc = source();
    if (!mc)
        return;
    mc->setParentItem(this); // the loader owns the hosted clip
    QRectF bounds;
    if (auto* sprite = dynamic_cast<rt::Sprite*>(mc))
        bounds = sprite->unscaledBounds();
    else
        bounds = mc->boundingRect() | mc->childrenBoundingRect();
    unscale_w = bounds.width();
    unscale_h = bounds.height();
}

void MCLoader::dispose()
{
    if (mc) {
        // Taken out of the parent and the scene first, so the clip disappears at once although
        // deleteLater frees it later.
        mc->setParentItem(nullptr);
        if (mc->scene())
            mc->scene()->removeItem(mc);
        mc->deleteLater();
        mc = nullptr;
    }
    _source = nullptr;
}

void MCLoader::updateDisplayList(qreal uw, qreal uh)
{
    if (!mc || scaleMode == QLatin1String("none"))
        return;
    double w = unscale_w;
    double h = unscale_h;
    if (!(w > 0) || !(h > 0))
        return; // no natural size: every factor would be infinite
    double sx = 1, sy = 1;
    if (scaleMode == QLatin1String("zoom")) {
        sx = sy = std::max(uw / w, uh / h);
    } else if (scaleMode == QLatin1String("letterbox")) {
        sx = sy = std::min(uw / w, uh / h);
    } else if (scaleMode == QLatin1String("stretch")) {
        sx = uw / w;
        sy = uh / h;
    }
    if (sx != 1 || sy != 1) {
        w *= sx;
        h *= sy;
    }
    mc->setPos(0, 0);
    // A 100 x 50 clip in a 200 x 200 box: "zoom" scales by 4 to 400 x 200 and shifts x by -100;
    // "letterbox" scales by 2 to 200 x 100 and shifts y by 50.
    mc->setTransform(QTransform(sx, 0, 0, sy, (uw - w) / 2, (uh - h) / 2));
}
