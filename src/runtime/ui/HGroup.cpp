/*
 * Passes measuring, height for a width and arranging on to LineLayout, with the same false flag
 * each time so that the three agree.
 */
#include "HGroup.h"

#include "LineLayout.h"

namespace rt {

HGroup::HGroup(QGraphicsItem* parent) : Group(parent) {}

HGroup::~HGroup() = default;

void HGroup::measure()
{
    const QSizeF s = LineLayout::measure(*this, false);
    setMeasuredSize(s.width(), s.height());
}

qreal HGroup::measureHeightForWidth(qreal w) const
{
    return LineLayout::heightForWidth(*this, false, w);
}

void HGroup::updateDisplayList(qreal w, qreal h)
{
    LineLayout::arrange(*this, false, w, h);
}

} // namespace rt
