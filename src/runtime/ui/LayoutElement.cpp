/*
 * Tells components from other items by a cast at each call, so layouts can pass in whatever a
 * group holds without checking its kind first.
 */
#include "LayoutElement.h"

#include "UIComponent.h"

#include "runtime/display/Sprite.h"

namespace rt {

QSizeF LayoutElement::preferredSize(const QGraphicsItem* item)
{
    if (auto* c = qgraphicsitem_cast<const UIComponent*>(item))
        return {c->preferredWidth(), c->preferredHeight()};
    // The children are joined in because an item that only holds others may have an empty
    // rectangle of its own. Mapping to the parent brings in the item's own scale and rotation.
    return item->mapRectToParent(item->boundingRect() | item->childrenBoundingRect()).size();
}

qreal LayoutElement::heightForWidth(const QGraphicsItem* item, qreal w)
{
    if (auto* c = qgraphicsitem_cast<const UIComponent*>(item))
        return c->preferredHeightForWidth(w);
    return preferredSize(item).height();
}

bool LayoutElement::inLayout(const QGraphicsItem* item)
{
    auto* c = qgraphicsitem_cast<const UIComponent*>(item);
    return !c || c->includeInLayout();
}

void LayoutElement::setGeometry(QGraphicsItem* item, qreal x, qreal y, qreal w, qreal h)
{
    if (auto* c = qgraphicsitem_cast<UIComponent*>(item))
        c->setActualSize(w, h);
    item->setPos(x, y);
}

void LayoutElement::setSize(QGraphicsItem* item, qreal w, qreal h)
{
    if (auto* c = qgraphicsitem_cast<UIComponent*>(item)) {
        c->setActualSize(w, h);
    } else if (auto* s = qobject_cast<Sprite*>(item->toGraphicsObject())) {
        s->setWidth(w);
        s->setHeight(h);
    }
}

} // namespace rt
