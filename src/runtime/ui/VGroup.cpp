/*
 * Hands measuring, height for width and arranging to LineLayout with the same vertical flag, so
 * the sizes reported and the final placement share one axis.
 */
#include "VGroup.h"

#include "LineLayout.h"

namespace rt {

VGroup::VGroup(QGraphicsItem* parent) : Group(parent) {}

VGroup::~VGroup() = default;

void VGroup::measure()
{
    const QSizeF s = LineLayout::measure(*this, true);
    setMeasuredSize(s.width(), s.height());
}

qreal VGroup::measureHeightForWidth(qreal w) const
{
    return LineLayout::heightForWidth(*this, true, w);
}

void VGroup::updateDisplayList(qreal w, qreal h)
{
    LineLayout::arrange(*this, true, w, h);
}

} // namespace rt
