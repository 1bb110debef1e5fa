#pragma once
// The dark layer under a modal pop-up: covers the whole stage and swallows
// every touch from the moment it is added. Its fade is a Tween on the darkness
// it paints (`fadeLevel`), not on the item's opacity: the scene skips fully
// transparent items when it looks for what a touch hit, so a fade from opacity 0
// would let the first touch through to the screen. Internal to PopUpManager.

#include "runtime/display/Sprite.h"

#include <memory>

namespace rt {

class Tween;

class ModalOverlay : public Sprite
{
    Q_OBJECT
    Q_PROPERTY(qreal fadeLevel READ fadeLevel WRITE setFadeLevel)
public:
    ModalOverlay(const QSizeF& size, const QColor& color, qreal alpha, qint64 fadeMs, QGraphicsItem* parent);
    ~ModalOverlay() override;

    // Fades out, then destroys itself.
    void fadeOutAndDelete();
    // How far the fade has come: 0 paints nothing, 1 the full darkness.
    qreal fadeLevel() const { return m_fadeLevel; }
    void setFadeLevel(qreal level);
    // The stage's new size.
    void setSize(const QSizeF& size);

protected:
    QRectF ownBounds() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QSizeF m_size;
    QColor m_color;
    qreal m_alpha;
    qint64 m_fadeMs;
    qreal m_fadeLevel = 0;
    std::unique_ptr<Tween> m_fade;
};

} // namespace rt
