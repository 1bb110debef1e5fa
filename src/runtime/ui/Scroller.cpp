/*
 * Shows a viewport component through a clipped window and moves it by setting its position to the
 * negative of m_scroll. updateDisplayList sizes the viewport first, since the scroll limits are
 * its size minus the scroller's. A press on a child is watched through sceneEventFilter until it
 * has moved far enough to be a drag; then the scroller grabs the mouse and its own handlers carry
 * on. A press on the scroller itself drags at once.
 */
#include "Scroller.h"

#include "StyleKeys.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace rt {

Scroller::Scroller(QGraphicsItem* parent) : UIComponent(parent)
{
    setFlag(ItemClipsChildrenToShape);
    // Without this, sceneEventFilter would not be called for touches on the children.
    setFiltersChildEvents(true);
}

Scroller::~Scroller() = default;

void Scroller::setViewport(UIComponent* viewport)
{
    if (viewport == m_viewport)
        return;
    if (UIComponent* old = m_viewport) {
        old->setParentItem(nullptr);
        if (old->scene())
            old->scene()->removeItem(old);
        old->deleteLater();
    }
    m_viewport = viewport;
    if (m_viewport)
        m_viewport->setParentItem(this);
    m_scroll = {};
    invalidateSize();
    invalidateDisplayList();
}

qreal Scroller::maxVerticalScrollPosition() const
{
    // Content 500 high in a scroller of 200 can scroll to 300. Content that fits gives 0 rather
    // than a negative upper bound, which std::clamp does not allow.
    return m_viewport ? std::max<qreal>(0, m_viewport->height() - height()) : 0;
}

qreal Scroller::maxHorizontalScrollPosition() const
{
    return m_viewport ? std::max<qreal>(0, m_viewport->width() - width()) : 0;
}

bool Scroller::canScroll() const
{
    return maxVerticalScrollPosition() > 0 || maxHorizontalScrollPosition() > 0;
}

void Scroller::setVerticalScrollPosition(qreal y)
{
    m_scroll.setY(std::clamp<qreal>(y, 0, maxVerticalScrollPosition()));
    applyScroll();
}

void Scroller::setHorizontalScrollPosition(qreal x)
{
    m_scroll.setX(std::clamp<qreal>(x, 0, maxHorizontalScrollPosition()));
    applyScroll();
}

void Scroller::applyScroll()
{
    if (m_viewport)
        m_viewport->setPos(-m_scroll);
}

void Scroller::measure()
{
    if (m_viewport)
        setMeasuredSize(m_viewport->preferredWidth(), m_viewport->preferredHeight());
}

qreal Scroller::measureHeightForWidth(qreal w) const
{
    if (!m_viewport)
        return measuredHeight();
    // Uses the same width rule as updateDisplayList, so the height reported here matches the one
    // laid out later.
    const qreal vw = std::isnan(m_viewport->percentWidth()) ? m_viewport->preferredWidth() : w;
    return m_viewport->preferredHeightForWidth(vw);
}

void Scroller::updateDisplayList(qreal w, qreal h)
{
    if (!m_viewport)
        return;
    // The viewport keeps the size its content needs; a percent size makes it at least the scroller's.
    const qreal vw = std::isnan(m_viewport->percentWidth()) ? m_viewport->preferredWidth() : w;
    const qreal content = m_viewport->preferredHeightForWidth(vw);
    // With h 200 and a percent height, content 150 high gives 200 and content 500 high stays 500.
    const qreal vh = std::isnan(m_viewport->percentHeight()) ? content : std::max(h, content);
    m_viewport->setActualSize(vw, vh);
    // The new sizes may have lowered the limits, so the old position is set again to clamp it.
    setVerticalScrollPosition(m_scroll.y());
    setHorizontalScrollPosition(m_scroll.x());
}

void Scroller::dragTo(QPointF scenePos)
{
    // Reckoned from the press rather than the last move, so the content stays with the finger
    // after clamping at an edge. Pressed at y 300 with scroll 50, a finger at 260 gives 90.
    const QPointF d = scenePos - m_pressScene;
    setHorizontalScrollPosition(m_pressScroll.x() - d.x());
    setVerticalScrollPosition(m_pressScroll.y() - d.y());
}

bool Scroller::sceneEventFilter(QGraphicsItem*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::GraphicsSceneMousePress && type != QEvent::GraphicsSceneMouseMove &&
        type != QEvent::GraphicsSceneMouseRelease)
        return false;
    auto* me = static_cast<QGraphicsSceneMouseEvent*>(event);
    switch (type) {
    case QEvent::GraphicsSceneMousePress:
        m_tracking = true;
        m_dragging = false;
        m_pressScene = me->scenePos();
        m_pressScroll = m_scroll;
        return false; // the control under the touch gets the press
    case QEvent::GraphicsSceneMouseMove:
        // With nothing to scroll the touch stays the control's: a shaky tap still clicks.
        if (m_tracking && !m_dragging && canScroll() &&
            (me->scenePos() - m_pressScene).manhattanLength() >
                computedStyle().value(style::dragThreshold).toReal()) {
            m_dragging = true;
            // Take the touch over: the control sees no release and so no click.
            if (QGraphicsItem* grabber = scene() ? scene()->mouseGrabberItem() : nullptr)
                grabber->ungrabMouse();
            // From here moves and the release come to the scroller's own handlers.
            grabMouse();
        }
        if (m_dragging) {
            dragTo(me->scenePos());
            return true;
        }
        return false;
    case QEvent::GraphicsSceneMouseRelease:
        m_tracking = false;
        return false;
    default:
        return false;
    }
}

void Scroller::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_tracking = true;
    // No child is waiting for a click here, so the drag starts without the threshold.
    m_dragging = true;
    m_pressScene = event->scenePos();
    m_pressScroll = m_scroll;
    event->accept();
}

void Scroller::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_dragging)
        dragTo(event->scenePos());
}

void Scroller::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_dragging)
        dragTo(event->scenePos());
    m_tracking = false;
    m_dragging = false;
    // A grab taken with grabMouse does not end with the release by itself; kept, it would bring
    // later touches here too.
    if (scene() && scene()->mouseGrabberItem() == this)
        ungrabMouse();
}

} // namespace rt
