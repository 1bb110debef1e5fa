#pragma once
// Lays its elements out in a grid of equal cells, row by row: the cell is the
// largest element's preferred size; the column count is requestedColumnCount
// when set, else as many as fit the width. horizontalGap/verticalGap between
// cells; elements are aligned in their cell by the group's alignment.

#include "Group.h"

namespace rt {

class TileGroup : public Group
{
    Q_OBJECT
public:
    explicit TileGroup(QGraphicsItem* parent = nullptr);
    ~TileGroup() override;
    QStringList typeChain() const override;

    void setRequestedColumnCount(int n);
    int requestedColumnCount() const { return m_columns; }
    void setHorizontalGap(qreal px);
    void setVerticalGap(qreal px);
    // The column count of the last layout.
    int columnCount() const { return m_actualColumns; }

protected:
    void measure() override;
    void updateDisplayList(qreal w, qreal h) override;

private:
    QSizeF cellSize() const;
    int m_columns = 0;
    int m_actualColumns = 1;
    qreal m_hGap = 6;
    qreal m_vGap = 6;
};

} // namespace rt
