/*
 * Shows a pixmap at the item's origin and renders item trees into new pixmaps. For a snapshot, the
 * item's bounds give the pixmap size and a transform from item units to pixels; paintTree then
 * walks down the children, combining each one's transform with its parent's.
 */
#include "Bitmap.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace rt {

Bitmap::Bitmap(const QPixmap& pixmap, QGraphicsItem* parent) : Sprite(parent), m_pixmap(pixmap) {}

Bitmap::~Bitmap() = default;

void Bitmap::setPixmap(const QPixmap& pixmap)
{
    // Must come before the pixmap changes, because ownBounds follows the pixmap and the scene has
    // to be told while the old rectangle still holds.
    prepareGeometryChange();
    m_pixmap = pixmap;
    update();
}

QRectF Bitmap::ownBounds() const
{
    return QRectF(QPointF(0, 0), m_pixmap.deviceIndependentSize());
}

void Bitmap::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_pixmap.isNull())
        painter->drawPixmap(QPointF(0, 0), m_pixmap);
}

namespace {
void paintTree(QPainter& p, const QGraphicsItem& item, const QTransform& toRoot)
{
    if (!item.isVisible() && item.parentItem())
        return;
    QList<QGraphicsItem*> children = item.childItems();
    // The sort is stable, so siblings with equal z values keep the order childItems() gave them.
    std::stable_sort(children.begin(), children.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->zValue() < b->zValue();
    });
    auto paintChildren = [&](bool behind) {
        for (const QGraphicsItem* child : children) {
            if (bool(child->flags() & QGraphicsItem::ItemStacksBehindParent) != behind || !child->isVisible())
                continue;
            // Maps child to parent first, then parent to pixmap; QTransform products apply from
            // left to right.
            paintTree(p, *child, child->itemTransform(&item) * toRoot);
        }
    };
    paintChildren(true);
    p.save();
    p.setTransform(toRoot, false);
    p.setOpacity(p.opacity() * item.opacity());
    QStyleOptionGraphicsItem option;
    option.exposedRect = item.boundingRect();
    const_cast<QGraphicsItem&>(item).paint(&p, &option, nullptr);
    p.restore();
    paintChildren(false);
}
} // namespace

QPixmap Bitmap::snapshot(const QGraphicsItem& item, qreal scale)
{
    const QRectF bounds = item.boundingRect() | item.childrenBoundingRect();
    // At least one pixel each way, so empty bounds still give a pixmap that can be painted on. A
    // width of 10.2 at scale 2 becomes 21 pixels.
    const QSize size(std::max(1, int(std::ceil(bounds.width() * scale))),
                     std::max(1, int(std::ceil(bounds.height() * scale))));
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QTransform base = QTransform::fromScale(scale, scale);
    // Points are shifted first and scaled second: with a left edge of -5 and scale 2, x = -5 lands
    // on 0 and x = 0 on 10.
    base.translate(-bounds.left(), -bounds.top());
    paintTree(p, item, base);
    return pm;
}

} // namespace rt
