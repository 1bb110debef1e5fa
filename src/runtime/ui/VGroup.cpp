#include "VGroup.h"

#include "LineLayout.h"

namespace rt {

VGroup::VGroup(QGraphicsItem* parent) : Group(parent) {}

VGroup::~VGroup() = default;

QStringList VGroup::typeChain() const
{
    return QStringList{QStringLiteral("VGroup")} + Group::typeChain();
}

void VGroup::measure()
{
    const QSizeF s = LineLayout::measure(*this, true);
    setMeasuredSize(s.width(), s.height());
}

void VGroup::updateDisplayList(qreal w, qreal h)
{
    LineLayout::arrange(*this, true, w, h);
}

} // namespace rt
