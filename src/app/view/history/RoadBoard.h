#pragma once
// A road board: the grid art (a light board with light grey lines 1 pixel
// wide) of columns x rows cells of step pixels, and cell layers over it. A
// layer is an empty Sprite that owns its cells; its cells are its children, in
// the order they were placed. Cells outside the grid are clipped, so a long run
// of leading ties cannot paint over whatever lies under the board.

#include "runtime/display/Sprite.h"

#include <vector>

class BaseNum;
struct RoadCell;

class RoadBoard : public rt::Sprite
{
    Q_OBJECT
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    RoadBoard(int columns, int rows, int step, QGraphicsItem* parent);
    QRectF ownBounds() const override;

    // A new layer over the grid and over the layers made before it.
    rt::Sprite* addLayer(const QPointF& pos);
    // The cells of a layer, in the order they were placed; a layer holds nothing but Cells.
    template <class Cell> static std::vector<Cell*> cellsOf(const rt::Sprite* layer)
    {
        std::vector<Cell*> out;
        for (QGraphicsItem* item : layer->childItems())
            out.push_back(static_cast<Cell*>(item));
        return out;
    }
    // Moves a cell to its grid column and row.
    static void place(BaseNum* cell, const RoadCell& at);
    static void clearLayer(rt::Sprite* layer);

private:
    int m_columns;
    int m_rows;
    int m_step;
};
