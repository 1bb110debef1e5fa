#pragma once
// Lays its elements out in one vertical line: gap between them, paddings around,
// cross-axis alignment (Justify stretches components), and percent sizes along
// the line share the space the fixed-size elements leave. No component is laid
// out wider than the column (unless its minimum width asks for more).

#include "Group.h"

namespace rt {

class VGroup : public Group
{
    Q_OBJECT
public:
    explicit VGroup(QGraphicsItem* parent = nullptr);
    ~VGroup() override;

protected:
    void measure() override;
    qreal measureHeightForWidth(qreal w) const override;
    void updateDisplayList(qreal w, qreal h) override;
};

} // namespace rt
