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
    // Each element at its preferred size.
    static QSizeF measure(const Group& group, bool vertical);
    // The group's height when it is w wide: wrapping children take their height for their width.
    static qreal heightForWidth(const Group& group, bool vertical, qreal w);
    static void arrange(Group& group, bool vertical, qreal w, qreal h);
};

} // namespace rt
