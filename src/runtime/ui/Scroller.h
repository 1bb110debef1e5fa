#pragma once
// Shows a part of a larger component (the viewport), clipped to its own box,
// and scrolls it when the user drags. A press starts nothing by itself: a tap
// still reaches the control under it; once the touch moves farther than the
// "dragThreshold" style (px, per DPI class) the scroller takes it over: the
// control is ungrabbed (a button shows "up" again) and gets no click. While
// the whole viewport shows, there is nothing to drag and the control keeps
// the touch.

#include "UIComponent.h"

#include <QPointer>

namespace rt {

class Scroller : public UIComponent
{
    Q_OBJECT
public:
    explicit Scroller(QGraphicsItem* parent = nullptr);
    ~Scroller() override;

    // Takes the viewport as a child (and owner); a previous viewport is destroyed.
    void setViewport(UIComponent* viewport);
    UIComponent* viewport() const { return m_viewport; }

    qreal verticalScrollPosition() const { return m_scroll.y(); }
    qreal horizontalScrollPosition() const { return m_scroll.x(); }
    void setVerticalScrollPosition(qreal y);
    void setHorizontalScrollPosition(qreal x);
    qreal maxVerticalScrollPosition() const;
    qreal maxHorizontalScrollPosition() const;
    // The viewport does not show whole.
    bool canScroll() const;

protected:
    void measure() override;
    // As tall as the viewport's content at that width (a scroller inside a dialog grows to it).
    qreal measureHeightForWidth(qreal w) const override;
    void updateDisplayList(qreal w, qreal h) override;
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void applyScroll();
    void dragTo(QPointF scenePos);

    QPointer<UIComponent> m_viewport;
    QPointF m_scroll;
    QPointF m_pressScene;
    QPointF m_pressScroll;
    bool m_tracking = false;
    bool m_dragging = false;
};

} // namespace rt
