/*
 * Uses its child items as the element list and sizes and places the components among them.
 * contentSize works out the room needed, for measure without a width and for measureHeightForWidth
 * with one; updateDisplayList then fits the components into the box given. Both resolve edges,
 * percents and centring through constrain, so the width a height was measured for follows the same
 * rules as the width laid out. Plain items count towards the room needed but are not moved or
 * resized here.
 */
#include "Group.h"

#include "LayoutElement.h"
#include "StyleKeys.h"

#include <QGraphicsScene>
#include <QPainter>

namespace rt {

Group::Group(QGraphicsItem* parent) : UIComponent(parent)
{
    // A group is hit only where it draws a background; otherwise touches reach what lies beneath.
    setAcceptedMouseButtons(Qt::NoButton);
}

Group::~Group() = default;

void Group::addElement(QGraphicsItem* item)
{
    addElementAt(item, numElements());
}

// The index counts the elements without item itself. With A, B, C, adding D at 1 gives A, D, B, C,
// and moving C to 0 gives C, A, B. An index out of range is clamped.
void Group::addElementAt(QGraphicsItem* item, int index)
{
    if (!item || item == this)
        return;
    QList<QGraphicsItem*> others = elements();
    others.removeOne(item);
    item->setParentItem(this); // a new child goes last among its siblings
    index = std::clamp(index, 0, int(others.size()));
    if (index < others.size()) {
        // Stacking among siblings goes by z value first, so the item takes its neighbour's z
        // before stackBefore can order the two. Both must already share the parent, hence
        // setParentItem above.
        item->setZValue(others[index]->zValue());
        item->stackBefore(others[index]);
        invalidateSize();
        invalidateDisplayList();
    }
}

void Group::removeElement(QGraphicsItem* item)
{
    // An item with another parent is left alone, so nothing is pulled out of a different
    // container.
    if (!item || item->parentItem() != this)
        return;
    if (item->scene())
        item->scene()->removeItem(item);
    // Needed for a group that is on no scene, where the step above does not run.
    item->setParentItem(nullptr);
}

void Group::removeAllElements()
{
    // elements() returns a copy of the child list, so detaching items does not disturb the loop.
    for (QGraphicsItem* item : elements()) {
        item->setParentItem(nullptr);
        if (item->scene())
            item->scene()->removeItem(item);
        // Later for objects: the call may come from one of the elements' own handlers.
        if (QGraphicsObject* obj = item->toGraphicsObject())
            obj->deleteLater();
        else
            delete item;
    }
}

// Counts in stacking order; an index out of range, negative ones included, gives null.
QGraphicsItem* Group::getElementAt(int index) const
{
    const QList<QGraphicsItem*> items = elements();
    return index >= 0 && index < items.size() ? items[index] : nullptr;
}

void Group::setGap(qreal px)
{
    setStyle(style::gap, px);
}

void Group::setPadding(qreal left, qreal top, qreal right, qreal bottom)
{
    setStyle(style::paddingLeft, left);
    setStyle(style::paddingTop, top);
    setStyle(style::paddingRight, right);
    setStyle(style::paddingBottom, bottom);
}

void Group::setHorizontalAlign(HAlign a)
{
    m_hAlign = a;
    invalidateSize();
    invalidateDisplayList();
}

void Group::setVerticalAlign(VAlign a)
{
    m_vAlign = a;
    invalidateSize();
    invalidateDisplayList();
}

void Group::setClipAndEnableScrolling(bool on)
{
    setFlag(ItemClipsChildrenToShape, on);
}

// Elements that are out of the layout take no room and are not placed, but they still count in
// numElements and getElementAt.
QList<QGraphicsItem*> Group::layoutElements() const
{
    QList<QGraphicsItem*> out = elements();
    out.removeIf([](const QGraphicsItem* item) { return !LayoutElement::inLayout(item); });
    return out;
}

namespace {

// Size and position of a component along one axis of a plain Group's inner box (pos NaN: keeps its own).
struct Span
{
    qreal size;
    qreal pos;
};

// For the size, two set edges win over a percent, and a percent over the preferred size. For the
// position, the leading edge wins over the trailing one, then the centre offset. NaN means not
// set. Example: inner 200, lead 20, trail 30 gives size 150 at 20; if bound cuts the size to 100,
// it still starts at 20.
template <class Bound>
Span constrain(qreal inner, qreal pref, qreal percent, qreal lead, qreal trail, qreal center, Bound bound)
{
    qreal size = pref;
    if (!std::isnan(lead) && !std::isnan(trail))
        size = inner - lead - trail;
    else if (!std::isnan(percent))
        size = inner * percent / 100;
    // Bounded before the position is worked out, because a trailing edge or a centre needs the
    // final size: inner 200, trail 10 and size 50 give position 140.
    size = bound(size);
    qreal pos = NAN;
    if (!std::isnan(lead))
        pos = lead;
    else if (!std::isnan(trail))
        pos = inner - trail - size;
    else if (!std::isnan(center))
        pos = (inner - size) / 2 + center;
    return {size, pos};
}

// The room an element needs along one axis: its size plus whatever constraints hold it from the edges.
qreal need(qreal size, qreal pos, bool percent, qreal lead, qreal trail, qreal center)
{
    // An edge that is not set adds nothing: lead 10, size 50 and trail 5 need 65.
    if (!std::isnan(lead) || !std::isnan(trail))
        return (std::isnan(lead) ? 0 : lead) + size + (std::isnan(trail) ? 0 : trail);
    // The box grows on both sides of the centre, so the offset counts twice. Size 50 with an
    // offset of 15 needs 80, where the element runs from 30 to 80.
    if (!std::isnan(center))
        return size + 2 * std::abs(center);
    return (percent ? 0 : pos) + size;
}

} // namespace

QSizeF Group::contentSize(qreal w) const
{
    const QMarginsF pad = computedStyle().padding;
    const qreal innerW = w - pad.left() - pad.right();
    qreal needW = 0, needH = 0;
    for (QGraphicsItem* item : layoutElements()) {
        auto* c = qgraphicsitem_cast<UIComponent*>(item);
        if (!c) {
            const QSizeF s = LayoutElement::preferredSize(item);
            needW = std::max(needW, item->x() + s.width());
            needH = std::max(needH, item->y() + s.height());
            continue;
        }
        qreal cw = c->preferredWidth();
        qreal ch = c->preferredHeight();
        // Without a width, innerW is NaN and must not be used; each component then counts at its
        // preferred size.
        if (!std::isnan(w)) {
            cw = constrain(innerW, cw, c->percentWidth(), c->left(), c->right(), c->horizontalCenter(),
                           [c](qreal v) { return c->boundWidth(v); })
                     .size;
            // The height follows the width only where nothing else fixes it; a percent height or
            // top and bottom together decide it in the layout.
            if (std::isnan(c->percentHeight()) && (std::isnan(c->top()) || std::isnan(c->bottom())))
                ch = c->preferredHeightForWidth(cw);
        }
        needW = std::max(needW, need(cw, c->x(), !std::isnan(c->percentWidth()), c->left(), c->right(),
                                     c->horizontalCenter()));
        needH = std::max(needH, need(ch, c->y(), !std::isnan(c->percentHeight()), c->top(), c->bottom(),
                                     c->verticalCenter()));
    }
    return {needW + pad.left() + pad.right(), needH + pad.top() + pad.bottom()};
}

void Group::measure()
{
    const QSizeF s = contentSize(NaN);
    setMeasuredSize(s.width(), s.height());
}

qreal Group::measureHeightForWidth(qreal w) const
{
    return contentSize(w).height();
}

void Group::updateDisplayList(qreal w, qreal h)
{
    const QMarginsF pad = computedStyle().padding;
    const qreal innerW = w - pad.left() - pad.right();
    const qreal innerH = h - pad.top() - pad.bottom();
    for (QGraphicsItem* item : layoutElements()) {
        auto* c = qgraphicsitem_cast<UIComponent*>(item);
        if (!c)
            continue;
        // The width is resolved first because the preferred height depends on it, as with wrapped
        // text.
        const Span x = constrain(innerW, c->preferredWidth(), c->percentWidth(), c->left(), c->right(),
                                 c->horizontalCenter(), [c](qreal v) { return c->boundWidth(v); });
        const Span y =
            constrain(innerH, c->preferredHeightForWidth(x.size), c->percentHeight(), c->top(), c->bottom(),
                      c->verticalCenter(), [c](qreal v) { return c->boundHeight(v); });
        c->setActualSize(x.size, y.size);
        // A NaN position leaves the coordinate as it was set. Resolved positions are relative to
        // the inner box, so the padding is added before rounding.
        c->setPos(std::isnan(x.pos) ? c->x() : std::round(pad.left() + x.pos),
                  std::isnan(y.pos) ? c->y() : std::round(pad.top() + y.pos));
    }
}

void Group::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const ComputedStyle& s = computedStyle();
    if (!s.backgroundColor.isValid() && s.borderWeight <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill = s.backgroundColor.isValid() ? s.backgroundColor : QColor(Qt::transparent);
    // Only a valid background gets the alpha; with just a border the fill stays transparent.
    if (s.backgroundColor.isValid())
        fill.setAlphaF(std::clamp<qreal>(s.backgroundAlpha, 0, 1));
    painter->setBrush(fill);
    if (s.borderWeight > 0)
        painter->setPen(QPen(s.borderColor, s.borderWeight));
    else
        painter->setPen(Qt::NoPen);
    // The stroke is centred on the path, so a border of 4 is inset by 2 and covers 0 to 4 inside
    // the box.
    const qreal inset = s.borderWeight / 2;
    painter->drawRoundedRect(rect().adjusted(inset, inset, -inset, -inset), s.cornerRadius, s.cornerRadius);
    painter->restore();
}

} // namespace rt
