#include "Button.h"

#include "ButtonSkin.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace rt {

namespace {
// The icon lies above the skin's face, which is drawn by the skin item itself.
constexpr qreal kIconZ = 1;
} // namespace

Button::Button(QGraphicsItem* parent) : UIComponent(parent) {}

Button::Button(const QString& label, QGraphicsItem* parent) : UIComponent(parent), m_label(label) {}

Button::~Button() = default;

void Button::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    if (m_skin)
        m_skin->hostContentChanged();
    invalidateSize();
}

void Button::setIcon(QGraphicsItem* icon)
{
    if (icon == m_icon)
        return;
    QGraphicsItem* old = m_icon;
    m_icon = icon;
    delete old; // a child of ours
    if (m_icon) {
        m_icon->setParentItem(this);
        m_icon->setZValue(kIconZ);
        m_icon->setAcceptedMouseButtons(Qt::NoButton); // the button takes the touches
    }
    if (m_skin)
        m_skin->hostContentChanged();
    invalidateSize();
}

void Button::createChildren()
{
    makeSkin();
}

void Button::makeSkin()
{
    if (m_skin) {
        ButtonSkin* old = std::exchange(m_skin, nullptr);
        old->setParentItem(nullptr);
        if (old->scene())
            old->scene()->removeItem(old);
        old->deleteLater(); // the style change may come from inside the old skin's handlers
    }
    m_skin = createSkin<ButtonSkin>();
    m_skin->setObjectName(QStringLiteral("skin"));
    m_skin->setParentItem(this);
    m_skin->setHostComponent(this);
    updateSkinState();
    invalidateSize();
    invalidateDisplayList();
}

QString Button::currentSkinState() const
{
    if (!isEnabled())
        return QStringLiteral("disabled");
    return m_down ? QStringLiteral("down") : QStringLiteral("up");
}

void Button::updateSkinState()
{
    if (m_skin)
        m_skin->setCurrentState(currentSkinState());
}

void Button::setDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    updateSkinState();
}

void Button::measure()
{
    if (!m_skin)
        return;
    setMeasuredSize(m_skin->preferredWidth(), m_skin->preferredHeight());
    setMeasuredMinSize(m_skin->measuredMinWidth(), m_skin->measuredMinHeight());
}

qreal Button::measureHeightForWidth(qreal w) const
{
    return m_skin ? m_skin->preferredHeightForWidth(w) : measuredHeight();
}

void Button::updateDisplayList(qreal w, qreal h)
{
    if (m_skin)
        m_skin->setActualSize(w, h);
}

void Button::styleChanged(const QString& name)
{
    UIComponent::styleChanged(name);
    if (name == QLatin1String("styleName") && initialized())
        makeSkin();
}

QVariant Button::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A skin chosen off stage may not be the theme's; choose again on arrival.
    if (change == ItemSceneHasChanged && value.value<QGraphicsScene*>() && initialized())
        makeSkin();
    if (change == ItemChildRemovedChange && value.value<QGraphicsItem*>() == m_icon)
        m_icon = nullptr; // deleted by its owner's code, or given another parent
    return UIComponent::itemChange(change, value);
}

void Button::enabledChanged()
{
    m_down = false;
    updateSkinState();
}

void Button::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    setDown(true);
    event->accept();
}

void Button::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    setDown(rect().contains(event->pos()));
}

void Button::ungrabMouseEvent(QEvent* event)
{
    // Released, or taken over by a Scroller: either way the press is over.
    setDown(false);
    UIComponent::ungrabMouseEvent(event);
}

void Button::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool wasDown = m_down;
    setDown(false);
    if (wasDown && rect().contains(event->pos())) {
        QPointer<Button> self(this);
        buttonReleased();
        if (self)
            Sprite::dispatchClick(this);
    }
}

} // namespace rt
