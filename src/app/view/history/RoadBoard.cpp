/*
 * Paints the grid and manages the cell layers above it. Subclasses create layers with addLayer,
 * position cells with place and empty a layer with clearLayer before refilling it.
 */
#include "RoadBoard.h"

#include "BaseNum.h"
#include "RoadCell.h"

#include <QPainter>

namespace {
const QColor kLineColour(0xcc, 0xcc, 0xcc);
const QColor kBoardColour(0xff, 0xff, 0xff);
} // namespace

RoadBoard::RoadBoard(int columns, int rows, int step, QGraphicsItem* parent)
    : rt::Sprite(parent), m_columns(columns), m_rows(rows), m_step(step)
{
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

rt::Sprite* RoadBoard::addLayer(const QPointF& pos)
{
    auto* layer = new rt::Sprite(this);
    // The layer only groups cells, so Qt can skip painting it.
    layer->setFlag(QGraphicsItem::ItemHasNoContents);
    layer->setPos(pos);
    return layer;
}

void RoadBoard::place(BaseNum* cell, const RoadCell& at)
{
    cell->setXx(at.column);
    cell->setYy(at.row);
}

void RoadBoard::clearLayer(rt::Sprite* layer)
{
    // childItems() returns a copy, so the list stays intact while each deleted cell detaches
    // itself from the layer. Cell pointers taken earlier are invalid afterwards.
    qDeleteAll(layer->childItems());
}

QRectF RoadBoard::ownBounds() const
{
    // The lines at the far edges are drawn too: one pixel more than the cells.
    return QRectF(0, 0, m_columns * m_step + 1, m_rows * m_step + 1);
}

void RoadBoard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const int w = m_columns * m_step;
    const int h = m_rows * m_step;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(QRect(0, 0, w + 1, h + 1), kBoardColour);
    painter->setPen(QPen(kLineColour, 0));
    // The bound is inclusive: 3 columns of 12 give lines at 0, 12, 24 and 36.
    for (int x = 0; x <= w; x += m_step)
        painter->drawLine(x, 0, x, h);
    for (int y = 0; y <= h; y += m_step)
        painter->drawLine(0, y, w, y);
    painter->restore();
}
