/*
 * Gives graphics items a size that follows their content, simple mouse switches and click events
 * that bubble. A left press is accepted so that the release comes back to the same item, and a
 * release inside the bounds starts dispatchClick, which walks up the parents. The scale factors
 * are kept here and written to the item's transform, so size setters and scale setters share one
 * state.
 */
#include "Sprite.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/core/Event.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace rt {

Sprite::Sprite(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

Sprite::~Sprite() = default;

QRectF Sprite::boundingRect() const
{
    return ownBounds();
}

void Sprite::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

QRectF Sprite::unscaledBounds() const
{
    // childrenBoundingRect() is in this item's own coordinates, so m_scaleX and m_scaleY are not
    // in it and width() can multiply by them once.
    return ownBounds() | childrenBoundingRect();
}

qreal Sprite::width() const
{
    return unscaledBounds().width() * m_scaleX;
}

qreal Sprite::height() const
{
    return unscaledBounds().height() * m_scaleY;
}

// Works from the unscaled width, so repeated calls do not compound: content 200 wide set to 50
// gets scale 0.25, then set to 100 gets 0.5. Empty bounds are skipped to avoid dividing by zero.
void Sprite::setWidth(qreal w)
{
    const qreal u = unscaledBounds().width();
    if (u > 0)
        setScaleX(w / u);
}

void Sprite::setHeight(qreal h)
{
    const qreal u = unscaledBounds().height();
    if (u > 0)
        setScaleY(h / u);
}

void Sprite::setScaleX(qreal sx)
{
    m_scaleX = sx;
    applyScale();
}

void Sprite::setScaleY(qreal sy)
{
    m_scaleY = sy;
    applyScale();
}

// Replaces the item's whole transform, so anything else put there with setTransform() is lost on
// the next scale change.
void Sprite::applyScale()
{
    setTransform(QTransform::fromScale(m_scaleX, m_scaleY));
}

void Sprite::setMouseEnabled(bool on)
{
    m_mouseEnabled = on;
    applyMouseFlags();
}

void Sprite::setMouseChildren(bool on)
{
    m_mouseChildren = on;
    applyMouseFlags();
}

void Sprite::applyMouseFlags()
{
    setAcceptedMouseButtons(m_mouseEnabled ? Qt::LeftButton : Qt::NoButton);
    // Qt has no "ignore everything inside": children that are added later are
    // handled in itemChange.
    for (QGraphicsItem* child : childItems())
        if (!m_mouseChildren)
            child->setAcceptedMouseButtons(Qt::NoButton);
}

QVariant Sprite::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemChildAddedChange && !m_mouseChildren) {
        if (auto* child = value.value<QGraphicsItem*>())
            child->setAcceptedMouseButtons(Qt::NoButton);
    }
    // The value is the new scene, or null when the item has left one, which decides between the
    // two events.
    if (change == ItemSceneHasChanged) {
        const QString type = value.value<QGraphicsScene*>() ? ADDED_TO_STAGE : REMOVED_FROM_STAGE;
        guardCall("Sprite stage change", [&] { dispatchEvent(type); });
    }
    return QGraphicsObject::itemChange(change, value);
}

void Sprite::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Accepting makes this item the mouse grabber; an ignored press would go to the item beneath
    // and no release would arrive here.
    event->accept();
}

void Sprite::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // A plain Sprite has an empty box of its own, so the second test lets a release over its
    // children count. Dragging off before releasing gives no click.
    if (contains(event->pos()) || unscaledBounds().contains(event->pos()))
        dispatchClick(this);
}

QGraphicsObject* Sprite::getChildByName(const QString& name) const
{
    for (QGraphicsItem* child : childItems())
        if (QGraphicsObject* obj = child->toGraphicsObject(); obj && obj->objectName() == name)
            return obj;
    return nullptr;
}

void Sprite::dispatchClick(QGraphicsItem* item)
{
    // Collect first: a listener may delete items on the way.
    std::vector<QPointer<QGraphicsObject>> chain;
    // Parents that are not QGraphicsObjects are left out, since QPointer can only track QObjects.
    // A null item leaves the chain empty and nothing is sent.
    for (QGraphicsItem* it = item; it; it = it->parentItem())
        if (QGraphicsObject* obj = it->toGraphicsObject())
            chain.emplace_back(obj);
    // One event all the way up: each container sees the tapped item as its target.
    Event e(CLICK, {}, true);
    bool first = true;
    for (auto& obj : chain) {
        // Gone, or the tapped item itself is gone (its listeners' target would dangle).
        if (!obj || !chain.front())
            return;
        if (auto* d = dynamic_cast<EventDispatcher*>(obj.data())) {
            // Stays false if the call does not get as far as the assignment, and the click then
            // continues to the next ancestor.
            bool stopped = false;
            guardCall("click", [&] { stopped = !(first ? d->dispatchEvent(e) : d->dispatchBubbling(e)); });
            // Cleared only after a dispatcher was found, so when the tapped item dispatches no
            // events, its nearest dispatching ancestor gets the initial dispatchEvent.
            first = false;
            if (stopped)
                return;
        }
    }
}

} // namespace rt
