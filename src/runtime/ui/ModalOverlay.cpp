/*
 * Paints a coloured layer whose strength is driven by a tween on fadeLevel, from 0 to 1 on
 * creation and back to 0 when it is dismissed, after which it deletes itself.
 */
#include "ModalOverlay.h"

#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace rt {

ModalOverlay::ModalOverlay(const QSizeF& size, const QColor& color, qreal alpha, qint64 fadeMs,
                           QGraphicsItem* parent)
    : Sprite(parent), m_size(size), m_color(color), m_alpha(alpha), m_fadeMs(fadeMs)
{
    setObjectName(QStringLiteral("modalOverlay"));
    setAcceptedMouseButtons(Qt::AllButtons);
    if (Stage::of(this) && m_fadeMs > 0)
        m_fade = std::make_unique<Tween>(this, "fadeLevel", 0.0, 1.0, m_fadeMs);
    else
        m_fadeLevel = 1;
}

ModalOverlay::~ModalOverlay() = default;

void ModalOverlay::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QColor c = m_color;
    c.setAlphaF(m_alpha * m_fadeLevel);
    painter->fillRect(ownBounds(), c);
}

void ModalOverlay::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept(); // a touch on the overlay goes nowhere
}

void ModalOverlay::setFadeLevel(qreal level)
{
    m_fadeLevel = level;
    update();
}

void ModalOverlay::setSize(const QSizeF& size)
{
    // The scene must learn of the change while ownBounds still gives the old size, or its index
    // goes stale.
    prepareGeometryChange();
    m_size = size;
}

void ModalOverlay::fadeOutAndDelete()
{
    // Touches are no longer taken from here on, though the fade still runs.
    setAcceptedMouseButtons(Qt::NoButton);
    if (!Stage::of(this) || m_fadeMs <= 0) {
        deleteLater();
        return;
    }
    // Starts from the current level, so a fade-in cut short does not jump; the earlier tween is
    // destroyed as this one takes its place.
    m_fade = std::make_unique<Tween>(this, "fadeLevel", m_fadeLevel, 0.0, m_fadeMs);
    m_fade->addEventListener(Tween::MOTION_FINISH, this, [this](Event&) { deleteLater(); });
}

} // namespace rt
