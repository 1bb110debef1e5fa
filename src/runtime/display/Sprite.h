#pragma once
// A display container: no drawing of its own, children give it its size. It
// dispatches "click" (a press and a release over it, so also a tap) and lets the
// click bubble to the Sprites and components above it; each of them sees the
// tapped item as the event's target and itself as its currentTarget.
// `mouseEnabled` false makes it ignore presses; `mouseChildren` false does the
// same for everything inside, so a touch passes through to what lies beneath.
//
// Size: width and height are the bounds times the scale, and setting them
// changes the scale (a symbol drawn at 100 px and set to 50 is drawn at half
// scale). A component's width (UIComponent) is different: a layout sets it and
// the component lays itself out at that size, unscaled.

#include "runtime/core/EventDispatcher.h"

#include <QGraphicsObject>

namespace rt {

class Sprite : public QGraphicsObject, public EventDispatcher
{
    Q_OBJECT
public:
    enum { Type = UserType + 1 };
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");

    explicit Sprite(QGraphicsItem* parent = nullptr);
    ~Sprite() override;
    int type() const override { return Type; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Size in the parent's units: the unscaled bounds times the scale.
    qreal width() const;
    qreal height() const;
    // Scales so that the width (height) becomes w (h); no-op while the bounds are empty.
    void setWidth(qreal w);
    void setHeight(qreal h);
    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    void setScaleX(qreal sx);
    void setScaleY(qreal sy);
    // Bounds of this item and its children, in its own units.
    QRectF unscaledBounds() const;

    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool on);
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool on);

    // The first direct child whose objectName is name, or null.
    QGraphicsObject* getChildByName(const QString& name) const;

    // Sends "click" to item and bubbles it up through every ancestor that dispatches events;
    // a listener that stops its propagation ends the bubbling.
    static void dispatchClick(QGraphicsItem* item);

protected:
    // Own drawing box, for subclasses that draw; a Sprite itself has none.
    virtual QRectF ownBounds() const { return {}; }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void applyScale();

private:
    void applyMouseFlags();
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    bool m_mouseEnabled = true;
    bool m_mouseChildren = true;
};

} // namespace rt
