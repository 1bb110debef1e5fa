#include "Group.h"

#include "runtime/display/Sprite.h"

#include <QGraphicsScene>
#include <QPainter>

namespace rt {

Group::Group(QGraphicsItem* parent) : UIComponent(parent)
{
    // A group is hit only where it draws a background; otherwise touches reach what lies beneath.
    setAcceptedMouseButtons(Qt::NoButton);
}

Group::~Group() = default;

QStringList Group::typeChain() const
{
    return QStringList{QStringLiteral("Group")} + UIComponent::typeChain();
}

void Group::addElement(QGraphicsItem* item)
{
    addElementAt(item, int(m_elements.size()));
}

void Group::addElementAt(QGraphicsItem* item, int index)
{
    if (!item || m_elements.contains(item))
        return;
    if (auto* g = dynamic_cast<Group*>(item->parentItem()))
        g->removeElement(item);
    index = std::clamp(index, 0, int(m_elements.size()));
    m_elements.insert(index, item);
    item->setParentItem(this);
    // Deleted off stage, a child leaves its parent without telling it; its QObject still does.
    if (QGraphicsObject* obj = item->toGraphicsObject())
        connect(obj, &QObject::destroyed, m_elementWatch.get(), [this, item] { forgetElement(item); });
    for (int i = 0; i < m_elements.size(); ++i)
        m_elements[i]->setZValue(i);
    invalidateSize();
    invalidateDisplayList();
}

void Group::removeElement(QGraphicsItem* item)
{
    if (!m_elements.removeOne(item))
        return;
    if (QGraphicsObject* obj = item->toGraphicsObject())
        disconnect(obj, &QObject::destroyed, m_elementWatch.get(), nullptr);
    if (item->scene())
        item->scene()->removeItem(item);
    item->setParentItem(nullptr);
    invalidateSize();
    invalidateDisplayList();
}

void Group::removeAllElements()
{
    while (!m_elements.isEmpty()) {
        QGraphicsItem* item = m_elements.takeLast();
        // Items removed all at once are dropped: the group was their owner.
        if (QGraphicsObject* obj = item->toGraphicsObject()) {
            obj->setParentItem(nullptr);
            if (obj->scene())
                obj->scene()->removeItem(obj);
            obj->deleteLater();
        } else {
            std::unique_ptr<QGraphicsItem> owned(item);
            if (item->scene())
                item->scene()->removeItem(item);
        }
    }
    invalidateSize();
    invalidateDisplayList();
}

void Group::forgetElement(const QGraphicsItem* item)
{
    // Compared by address only: the item may be half destroyed.
    if (!m_elements.removeOne(item))
        return;
    invalidateSize();
    invalidateDisplayList();
}

QVariant Group::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemChildRemovedChange)
        forgetElement(value.value<QGraphicsItem*>());
    return UIComponent::itemChange(change, value);
}

QGraphicsItem* Group::getElementAt(int index) const
{
    return index >= 0 && index < m_elements.size() ? m_elements[index] : nullptr;
}

void Group::setGap(qreal px)
{
    m_gap = px;
    invalidateSize();
    invalidateDisplayList();
}

void Group::setPadding(qreal left, qreal top, qreal right, qreal bottom)
{
    m_padL = left;
    m_padT = top;
    m_padR = right;
    m_padB = bottom;
    invalidateSize();
    invalidateDisplayList();
}

void Group::setHorizontalAlign(HAlign a)
{
    m_hAlign = a;
    invalidateDisplayList();
}

void Group::setVerticalAlign(VAlign a)
{
    m_vAlign = a;
    invalidateDisplayList();
}

void Group::setClipAndEnableScrolling(bool on)
{
    setFlag(ItemClipsChildrenToShape, on);
}

QSizeF Group::elementPreferredSize(const QGraphicsItem* item)
{
    if (auto* c = dynamic_cast<const UIComponent*>(item))
        return {c->preferredWidth(), c->preferredHeight()};
    if (auto* s = dynamic_cast<const Sprite*>(item))
        return {s->width(), s->height()};
    return item->mapRectToParent(item->boundingRect() | item->childrenBoundingRect()).size();
}

bool Group::elementInLayout(const QGraphicsItem* item)
{
    auto* c = dynamic_cast<const UIComponent*>(item);
    return !c || c->includeInLayout();
}

void Group::setElementGeometry(QGraphicsItem* item, qreal x, qreal y, qreal w, qreal h)
{
    if (auto* c = dynamic_cast<UIComponent*>(item))
        c->setActualSize(w, h);
    item->setPos(x, y);
}

QList<QGraphicsItem*> Group::layoutElements() const
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* item : m_elements)
        if (elementInLayout(item))
            out << item;
    return out;
}

void Group::measure()
{
    qreal w = 0, h = 0;
    for (QGraphicsItem* item : layoutElements()) {
        const QSizeF s = elementPreferredSize(item);
        auto* c = dynamic_cast<UIComponent*>(item);
        if (!c) {
            w = std::max(w, item->x() + s.width());
            h = std::max(h, item->y() + s.height());
            continue;
        }
        // The room an element needs: its size plus whatever constraints hold it from the edges.
        auto need = [](qreal size, qreal pos, bool percent, qreal lead, qreal trail, qreal center) {
            const qreal a = std::isnan(lead) ? 0 : lead;
            const qreal b = std::isnan(trail) ? 0 : trail;
            if (!std::isnan(lead) || !std::isnan(trail))
                return a + size + b;
            if (!std::isnan(center))
                return size + 2 * std::abs(center);
            return (percent ? 0 : pos) + size;
        };
        w = std::max(w, need(s.width(), item->x(), !std::isnan(c->percentWidth()), c->left(), c->right(),
                             c->horizontalCenter()));
        h = std::max(h, need(s.height(), item->y(), !std::isnan(c->percentHeight()), c->top(), c->bottom(),
                             c->verticalCenter()));
    }
    setMeasuredSize(w + m_padL + m_padR, h + m_padT + m_padB);
}

void Group::updateDisplayList(qreal w, qreal h)
{
    const qreal innerW = w - m_padL - m_padR;
    const qreal innerH = h - m_padT - m_padB;
    for (QGraphicsItem* item : layoutElements()) {
        auto* c = dynamic_cast<UIComponent*>(item);
        if (!c)
            continue;
        auto axis = [](qreal inner, qreal pref, qreal percent, qreal lead, qreal trail, qreal center,
                       qreal pos, auto bound) {
            qreal size = pref;
            if (!std::isnan(lead) && !std::isnan(trail))
                size = inner - lead - trail;
            else if (!std::isnan(percent))
                size = inner * percent / 100;
            size = bound(size);
            if (!std::isnan(lead))
                pos = lead;
            else if (!std::isnan(trail))
                pos = inner - trail - size;
            else if (!std::isnan(center))
                pos = (inner - size) / 2 + center;
            else
                return std::pair{size, qreal(NAN)}; // keeps its own position
            return std::pair{size, pos};
        };
        const auto [cw, x] = axis(innerW, c->preferredWidth(), c->percentWidth(), c->left(), c->right(),
                                  c->horizontalCenter(), 0, [c](qreal v) { return c->boundWidth(v); });
        const auto [ch, y] = axis(innerH, c->preferredHeight(), c->percentHeight(), c->top(), c->bottom(),
                                  c->verticalCenter(), 0, [c](qreal v) { return c->boundHeight(v); });
        c->setActualSize(cw, ch);
        c->setPos(std::isnan(x) ? c->x() : std::round(m_padL + x),
                  std::isnan(y) ? c->y() : std::round(m_padT + y));
    }
}

void Group::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QVariant bg = getStyle(QStringLiteral("backgroundColor"));
    const qreal border = getStyle(QStringLiteral("borderWeight")).toReal();
    if (!bg.isValid() && border <= 0)
        return;
    const qreal radius = getStyle(QStringLiteral("cornerRadius")).toReal();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = bg.isValid() ? QColor::fromRgb(QRgb(bg.toUInt())) : QColor(Qt::transparent);
    const QVariant alpha = getStyle(QStringLiteral("backgroundAlpha"));
    if (bg.isValid())
        fill.setAlphaF(alpha.isValid() ? alpha.toReal() : 1.0);
    painter->setBrush(fill);
    if (border > 0)
        painter->setPen(
            QPen(QColor::fromRgb(QRgb(getStyle(QStringLiteral("borderColor")).toUInt())), border));
    else
        painter->setPen(Qt::NoPen);
    const qreal inset = border / 2;
    painter->drawRoundedRect(rect().adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

} // namespace rt
