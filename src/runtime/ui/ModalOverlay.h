#pragma once
// The dark layer under a modal pop-up: covers the whole stage and swallows
// every touch. Its fade is a Tween on its opacity. Internal to PopUpManager.

#include "runtime/display/Sprite.h"

#include <memory>

namespace rt {

class Tween;

class ModalOverlay : public Sprite
{
    Q_OBJECT
public:
    ModalOverlay(const QSizeF& size, const QColor& color, qreal alpha, qint64 fadeMs, QGraphicsItem* parent);
    ~ModalOverlay() override;

    // Fades out, then destroys itself.
    void fadeOutAndDelete();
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
    std::unique_ptr<Tween> m_fade;
};

} // namespace rt
