/*
 * Builds the dealer symbol from a painted backdrop and named child clips, and keeps the backdrop
 * as a pixmap. The constructor lays out six card places first and then the hands and the head, so
 * that both come above the cards. Painting reuses m_scene as long as its size on the device is
 * unchanged.
 */
#include "DealerMC.h"

#include "DealerArt.h"
#include "DealerFace.h"
#include "DealerHands.h"

#include <QPainter>

#include <cmath>

DealerMC::DealerMC(QGraphicsItem* parent) : rt::MovieClip(parent)
{
    setObjectName(QStringLiteral("DealerMC"));
    setNaturalSize(DealerArt::kSize);
    setMouseEnabled(false);
    // Children stack in the order they are created, so this is also the drawing order: a third
    // card lies above the first two of both sides.
    const std::pair<bool, int> order[] = {{false, 1}, {false, 2}, {true, 1},
                                          {true, 2},  {false, 3}, {true, 3}};
    for (const auto& [banker, n] : order) {
        auto* place = new rt::MovieClip(this);
        place->setObjectName(slotName(banker, n));
        const QRectF r = DealerArt::slotRect(banker, n);
        place->setScale(DealerArt::kCardScale);
        if (n < 3) {
            place->setPos(r.topLeft());
        } else if (!banker) {
            // Turned a quarter clockwise: the card's top-left corner comes to the right.
            place->setRotation(90);
            place->setPos(r.topRight());
        } else {
            // A quarter counter-clockwise brings the card's top-left corner to the bottom left.
            place->setRotation(-90);
            place->setPos(r.bottomLeft());
        }
    }
    hand_mc = new DealerHands(this);
    face_mc = new DealerFace(this);
}

DealerMC::~DealerMC() = default;

QString DealerMC::slotName(bool banker, int n)
{
    return (banker ? QStringLiteral("z") : QStringLiteral("x")) + QString::number(n);
}

rt::MovieClip* DealerMC::slot(bool banker, int n) const
{
    if (n < 1 || n > 3)
        return nullptr;
    return qobject_cast<rt::MovieClip*>(getChildByName(slotName(banker, n)));
}

void DealerMC::setVisible(bool visible)
{
    if (visible) {
        face_mc->gotoAndPlay(1);
        hand_mc->gotoAndStop(1);
    } else {
        face_mc->gotoAndStop(1);
        hand_mc->gotoAndStop(1);
    }
    rt::MovieClip::setVisible(visible);
}

void DealerMC::paintFrame(QPainter* painter, int)
{
    const QRectF box(QPointF(0, 0), DealerArt::kSize);
    const QTransform& t = painter->worldTransform();
    // The bounding rectangle of a turned box has other proportions than the box, which would give
    // the pixmap the wrong size, so the scene is painted directly.
    if (t.isRotating()) {
        DealerArt::paintScene(*painter);
        return;
    }
    // The still part is drawn once at the size it covers on the device.
    const QRectF dev = t.mapRect(box);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize px(std::max(1, int(std::lround(dev.width() * dpr))),
                   std::max(1, int(std::lround(dev.height() * dpr))));
    // Size is the only key: a width of 200 on the device at a pixel ratio of 2 needs 400 pixels,
    // and another size replaces the picture.
    if (m_scene.size() != px) {
        QPixmap pm(px);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.scale(px.width() / box.width(), px.height() / box.height());
        DealerArt::paintScene(p);
        p.end();
        m_scene = pm;
    }
    painter->drawPixmap(box, m_scene, QRectF(m_scene.rect()));
}
