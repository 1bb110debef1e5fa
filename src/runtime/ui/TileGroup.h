#pragma once
// Lays its elements out in a grid of equal cells, row by row: the cell is the
// largest element's preferred size; the column count is requestedColumnCount
// when set, else as many as fit the width. The styles "horizontalGap" and
// "verticalGap" lie between cells (setHorizontalGap/setVerticalGap set them as
// own values); elements are aligned in their cell by the group's alignment.

#include "Group.h"

namespace rt {

class TileGroup : public Group
{
    Q_OBJECT
public:
    explicit TileGroup(QGraphicsItem* parent = nullptr);
    ~TileGroup() override;

    void setRequestedColumnCount(int n);
    // The column count asked for; 0 for as many as fit.
    virtual int requestedColumnCount() const { return m_columns; }
    qreal horizontalGap() const { return computedStyle().horizontalGap; }
    qreal verticalGap() const { return computedStyle().verticalGap; }
    void setHorizontalGap(qreal px);
    void setVerticalGap(qreal px);
    // The column count of the last layout.
    int columnCount() const { return m_actualColumns; }

protected:
    void measure() override;
    qreal measureHeightForWidth(qreal w) const override;
    void updateDisplayList(qreal w, qreal h) override;

private:
    QSizeF cellSize() const;
    int columnsAt(qreal w) const;
    int m_columns = 0;
    int m_actualColumns = 1;
};

} // namespace rt
