/*
 * Lays out a group's elements in one row or column, with a flag choosing which axis is the main
 * one. Measuring adds up preferred sizes, while height-for-width and arranging both go through
 * sizeLine, so the height a group reports and the sizes it later hands out follow the same rules.
 * sizeLine gives fixed elements their room first and divides the rest among those with a percent
 * size; arrange then turns sizes into positions. Nothing is kept between calls.
 */
#include "LineLayout.h"

#include "Group.h"
#include "LayoutElement.h"

#include <cmath>
#include <vector>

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

struct Cell
{
    QGraphicsItem* item;
    UIComponent* component; // null for a plain item
    qreal main = 0;
    qreal cross = 0;
};

struct Line
{
    std::vector<Cell> cells;
    qreal used = 0; // main-axis room taken, gaps included
};

// Sizes every element for a group of width w and height h. A NaN h (height unknown, as when
// asked for the height at a width) gives percent heights their preferred height instead.
Line sizeLine(const Group& group, bool vertical, qreal w, qreal h)
{
    Line line;
    for (QGraphicsItem* item : group.elements())
        if (LayoutElement::inLayout(item))
            line.cells.push_back({item, qgraphicsitem_cast<UIComponent*>(item)});
    // With h NaN innerH is NaN as well, and the isnan tests on the inner sizes below rely on that
    // to tell an unknown height from one of 0.
    const qreal innerW = w - group.paddingLeft() - group.paddingRight();
    const qreal innerH = h - group.paddingTop() - group.paddingBottom();
    const qreal innerMain = vertical ? innerH : innerW;
    const qreal innerCross = vertical ? innerW : innerH;
    const bool justify = vertical ? group.horizontalAlign() == Group::HAlign::Justify
                                  : group.verticalAlign() == Group::VAlign::Justify;
    auto boundMain = [vertical](UIComponent* c, qreal v) {
        return vertical ? c->boundHeight(v) : c->boundWidth(v);
    };
    auto boundCross = [vertical](UIComponent* c, qreal v) {
        return vertical ? c->boundWidth(v) : c->boundHeight(v);
    };
    auto percentMain = [vertical](UIComponent* c) {
        return vertical ? c->percentHeight() : c->percentWidth();
    };
    auto percentCross = [vertical](UIComponent* c) {
        return vertical ? c->percentWidth() : c->percentHeight();
    };

    // The width of an element in a vertical line comes first: its height may follow from it.
    auto crossSize = [&](const Cell& s) {
        const QSizeF pref = LayoutElement::preferredSize(s.item);
        if (!s.component)
            return crossOf(pref, vertical);
        // A percent size wins over justify, and justify over the preferred size; the result still
        // passes through the component's bounds. In a column 200 wide inside its padding, 50
        // percent gives 100, justify 200, and a preferred 260 is cut to 200.
        qreal cross = crossOf(pref, vertical);
        if (!std::isnan(innerCross) && !std::isnan(percentCross(s.component)))
            cross = innerCross * percentCross(s.component) / 100;
        else if (!std::isnan(innerCross) && justify)
            cross = innerCross;
        else if (!std::isnan(innerCross) && vertical)
            // No wider than the column: a text too long for it wraps or shrinks inside it rather
            // than run past both of its edges.
            cross = std::min(cross, std::max<qreal>(0, innerCross));
        return boundCross(s.component, cross);
    };

    // Fixed sizes first; percent sizes share what is left.
    qreal fixed = group.gap() * std::max<qsizetype>(0, qsizetype(line.cells.size()) - 1);
    qreal percentTotal = 0;
    for (Cell& s : line.cells) {
        // A column needs the width now, as heightForWidth below takes it; a row gets its cross
        // size in the second loop, once the widths are final.
        if (vertical)
            s.cross = crossSize(s);
        // A percent of an unknown main size has no meaning, so with innerMain NaN the element is
        // sized like a fixed one.
        const bool percent = s.component && !std::isnan(percentMain(s.component)) && !std::isnan(innerMain);
        if (percent) {
            percentTotal += percentMain(s.component);
            continue;
        }
        s.main = vertical ? LayoutElement::heightForWidth(s.item, s.cross)
                          : mainOf(LayoutElement::preferredSize(s.item), vertical);
        fixed += s.main;
    }
    // In a row 280 wide inside its padding, with gaps of 10, one element of 80 and two asking for
    // 50 and 100 percent, fixed is 100 and free 180. The percents total 150, so scale is 2/3 and
    // the shares are 60 and 120, which fill the row. Percents that total less than 100 are not
    // scaled up and leave room over.
    const qreal free = std::max<qreal>(0, innerMain - fixed);
    const qreal scale = percentTotal > 100 ? 100 / percentTotal : 1;
    line.used = fixed;
    for (Cell& s : line.cells) {
        if (s.component && !std::isnan(percentMain(s.component)) && !std::isnan(innerMain)) {
            // What a component's bounds take from or add to its share is not spread over the
            // others; arrange sees it as slack.
            s.main = boundMain(s.component, free * percentMain(s.component) * scale / 100);
            line.used += s.main;
        }
        if (!vertical) {
            // The height of an element in a horizontal line follows from its width unless set.
            const bool sized =
                s.component && !std::isnan(innerCross) && (justify || !std::isnan(percentCross(s.component)));
            // Without a set height the final width decides it, so a text in a narrow share gets
            // its wrapped height.
            s.cross = sized ? crossSize(s) : LayoutElement::heightForWidth(s.item, s.main);
        }
    }
    return line;
}

} // namespace

QSizeF LineLayout::measure(const Group& group, bool vertical)
{
    qreal main = 0, cross = 0;
    int n = 0;
    for (QGraphicsItem* item : group.elements()) {
        if (!LayoutElement::inLayout(item))
            continue;
        const QSizeF s = LayoutElement::preferredSize(item);
        main += mainOf(s, vertical);
        cross = std::max(cross, crossOf(s, vertical));
        ++n;
    }
    // With no elements, n - 1 would be -1 and take a gap off the padding.
    if (n > 1)
        main += group.gap() * (n - 1);
    const qreal padW = group.paddingLeft() + group.paddingRight();
    const qreal padH = group.paddingTop() + group.paddingBottom();
    return vertical ? QSizeF(cross + padW, main + padH) : QSizeF(main + padW, cross + padH);
}

qreal LineLayout::heightForWidth(const Group& group, bool vertical, qreal w)
{
    const Line line = sizeLine(group, vertical, w, UIComponent::NaN);
    qreal h = 0;
    for (const Cell& s : line.cells)
        h = vertical ? h : std::max(h, s.cross);
    if (vertical)
        h = line.used;
    return h + group.paddingTop() + group.paddingBottom();
}

void LineLayout::arrange(Group& group, bool vertical, qreal w, qreal h)
{
    const Line line = sizeLine(group, vertical, w, h);
    const qreal innerMain = vertical ? h - group.paddingTop() - group.paddingBottom()
                                     : w - group.paddingLeft() - group.paddingRight();
    const qreal innerCross = vertical ? w - group.paddingLeft() - group.paddingRight()
                                      : h - group.paddingTop() - group.paddingBottom();

    // Main-axis alignment of the whole line.
    qreal pos = vertical ? group.paddingTop() : group.paddingLeft();
    // A line longer than its room has negative slack: with 140 in a room of 100, centring starts
    // 20 before the padding edge, so both ends overhang alike.
    const qreal slack = innerMain - line.used;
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
    const qreal crossStart = vertical ? group.paddingLeft() : group.paddingTop();
    for (const Cell& s : line.cells) {
        qreal crossPos = crossStart;
        const qreal crossSlack = innerCross - s.cross;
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
        // Only the position handed out is rounded, while pos keeps its fraction, so rounding
        // errors do not add up along the line. Three elements 33.4 long without gaps land on 0, 33
        // and 67.
        if (vertical)
            LayoutElement::setGeometry(s.item, std::round(crossPos), std::round(pos), s.cross, s.main);
        else
            LayoutElement::setGeometry(s.item, std::round(pos), std::round(crossPos), s.main, s.cross);
        pos += s.main + group.gap();
    }
}

} // namespace rt
