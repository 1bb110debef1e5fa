#pragma once
// The one-line layout shared by VGroup and HGroup, written once for either axis.
// Internal to the ui folder.

#include <QList>
#include <QSizeF>

class QGraphicsItem;

namespace rt {

class Group;

class LineLayout
{
public:
    static QSizeF measure(const Group& group, bool vertical);
    static void arrange(Group& group, bool vertical, qreal w, qreal h);
};

} // namespace rt
