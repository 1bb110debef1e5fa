#include "LineLayout.h"

#include "Group.h"

#include <cmath>

namespace rt {

namespace {
// Main axis / cross axis accessors so one routine serves both directions.
qreal mainOf(const QSizeF& s, bool v)
{
    return v ? s.height() : s.width();
}
qreal crossOf(const QSizeF& s, bool v)
{
    return v ? s.width() : s.height();
}
} // namespace

QSizeF LineLayout::measure(const Group& group, bool vertical)
{
    qreal main = 0, cross = 0;
    int n = 0;
    for (QGraphicsItem* item : group.elements()) {
        if (!Group::elementInLayout(item))
            continue;
        const QSizeF s = Group::elementPreferredSize(item);
        main += mainOf(s, vertical);
        cross = std::max(cross, crossOf(s, vertical));
        ++n;
    }
    if (n > 1)
        main += group.gap() * (n - 1);
    const qreal padW = group.paddingLeft() + group.paddingRight();
    const qreal padH = group.paddingTop() + group.paddingBottom();
    return vertical ? QSizeF(cross + padW, main + padH) : QSizeF(main + padW, cross + padH);
}

void LineLayout::arrange(Group& group, bool vertical, qreal w, qreal h)
{
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : group.elements())
        if (Group::elementInLayout(item))
            items << item;
    const qreal innerMain = vertical ? h - group.paddingTop() - group.paddingBottom()
                                     : w - group.paddingLeft() - group.paddingRight();
    const qreal innerCross = vertical ? w - group.paddingLeft() - group.paddingRight()
                                      : h - group.paddingTop() - group.paddingBottom();

    // Fixed sizes first; percent sizes share what is left.
    std::vector<qreal> mainSize(items.size()), crossSize(items.size());
    qreal fixed = group.gap() * std::max<qsizetype>(0, items.size() - 1);
    qreal percentTotal = 0;
    for (int i = 0; i < items.size(); ++i) {
        auto* c = dynamic_cast<UIComponent*>(items[i]);
        const QSizeF pref = Group::elementPreferredSize(items[i]);
        const qreal pMain = c ? (vertical ? c->percentHeight() : c->percentWidth()) : UIComponent::NaN;
        if (std::isnan(pMain)) {
            mainSize[i] = mainOf(pref, vertical);
            fixed += mainSize[i];
        } else {
            percentTotal += pMain;
            mainSize[i] = -pMain; // resolved below
        }
        const qreal pCross = c ? (vertical ? c->percentWidth() : c->percentHeight()) : UIComponent::NaN;
        qreal cross = crossOf(pref, vertical);
        if (c && !std::isnan(pCross))
            cross = innerCross * pCross / 100;
        else if (c && (vertical ? group.horizontalAlign() == Group::HAlign::Justify
                                : group.verticalAlign() == Group::VAlign::Justify))
            cross = innerCross;
        if (c)
            cross = vertical ? c->boundWidth(cross) : c->boundHeight(cross);
        crossSize[i] = cross;
    }
    const qreal free = std::max<qreal>(0, innerMain - fixed);
    const qreal scale = percentTotal > 100 ? 100 / percentTotal : 1;
    qreal used = fixed;
    for (int i = 0; i < items.size(); ++i)
        if (mainSize[i] < 0) {
            auto* c = dynamic_cast<UIComponent*>(items[i]);
            qreal m = free * (-mainSize[i]) * scale / 100;
            m = vertical ? c->boundHeight(m) : c->boundWidth(m);
            mainSize[i] = m;
            used += m;
        }

    // Main-axis alignment of the whole line.
    qreal pos = vertical ? group.paddingTop() : group.paddingLeft();
    const qreal slack = innerMain - used;
    if (vertical) {
        if (group.verticalAlign() == Group::VAlign::Middle)
            pos += slack / 2;
        else if (group.verticalAlign() == Group::VAlign::Bottom)
            pos += slack;
    } else {
        if (group.horizontalAlign() == Group::HAlign::Center)
            pos += slack / 2;
        else if (group.horizontalAlign() == Group::HAlign::Right)
            pos += slack;
    }
    for (int i = 0; i < items.size(); ++i) {
        const qreal crossStart = vertical ? group.paddingLeft() : group.paddingTop();
        qreal crossPos = crossStart;
        const qreal crossSlack = innerCross - crossSize[i];
        if (vertical) {
            if (group.horizontalAlign() == Group::HAlign::Center)
                crossPos += crossSlack / 2;
            else if (group.horizontalAlign() == Group::HAlign::Right)
                crossPos += crossSlack;
        } else {
            if (group.verticalAlign() == Group::VAlign::Middle)
                crossPos += crossSlack / 2;
            else if (group.verticalAlign() == Group::VAlign::Bottom)
                crossPos += crossSlack;
        }
        if (vertical)
            Group::setElementGeometry(items[i], std::round(crossPos), std::round(pos), crossSize[i],
                                      mainSize[i]);
        else
            Group::setElementGeometry(items[i], std::round(pos), std::round(crossPos), mainSize[i],
                                      crossSize[i]);
        pos += mainSize[i] + group.gap();
    }
}

} // namespace rt
