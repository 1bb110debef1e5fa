#include "HGroup.h"

#include "LineLayout.h"

namespace rt {

HGroup::HGroup(QGraphicsItem* parent) : Group(parent) {}

HGroup::~HGroup() = default;

QStringList HGroup::typeChain() const
{
    return QStringList{QStringLiteral("HGroup")} + Group::typeChain();
}

void HGroup::measure()
{
    const QSizeF s = LineLayout::measure(*this, false);
    setMeasuredSize(s.width(), s.height());
}

void HGroup::updateDisplayList(qreal w, qreal h)
{
    LineLayout::arrange(*this, false, w, h);
}

} // namespace rt
