#include "Button.h"

#include "ButtonSkin.h"
#include "Theme.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace rt {

Button::Button(QGraphicsItem* parent) : UIComponent(parent) {}

Button::Button(const QString& label, QGraphicsItem* parent) : UIComponent(parent), m_label(label) {}

Button::~Button()
{
    // The icon is a child of the skin; take it back before the item tree goes.
    if (m_icon)
        m_icon->setParentItem(nullptr);
}

QStringList Button::typeChain() const
{
    return QStringList{QStringLiteral("Button")} + UIComponent::typeChain();
}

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
    if (m_icon && m_icon->scene())
        m_icon->scene()->removeItem(m_icon.get());
    if (m_icon)
        m_icon->setParentItem(nullptr);
    m_icon.reset(icon);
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
        if (m_icon)
            m_icon->setParentItem(nullptr);
        m_skin->deleteLater();
        m_skin->setParentItem(nullptr);
        if (m_skin->scene())
            m_skin->scene()->removeItem(m_skin);
        m_skin = nullptr;
    }
    Stage* s = stage();
    Theme::SkinFactory factory = s ? s->theme().skin(typeChain(), styleName(), s->dpiClass()) : nullptr;
    UIComponent* made = factory ? factory() : nullptr;
    m_skin = qobject_cast<ButtonSkin*>(made);
    if (!m_skin) {
        if (made)
            made->deleteLater();
        m_skin = new ButtonSkin;
    }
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

void Button::measure()
{
    if (m_skin)
        setMeasuredSize(m_skin->preferredWidth(), m_skin->preferredHeight());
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
    return UIComponent::itemChange(change, value);
}

void Button::enabledChanged()
{
    m_down = false;
    updateSkinState();
}

void Button::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_down = true;
    updateSkinState();
    event->accept();
}

void Button::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const bool inside = rect().contains(event->pos());
    if (inside != m_down) {
        m_down = inside;
        updateSkinState();
    }
}

void Button::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool wasDown = m_down;
    m_down = false;
    updateSkinState();
    if (wasDown && rect().contains(event->pos())) {
        QPointer<Button> self(this);
        buttonReleased();
        if (self)
            Sprite::dispatchClick(this);
    }
}

} // namespace rt
