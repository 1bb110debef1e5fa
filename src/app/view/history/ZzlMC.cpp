#include "ZzlMC.h"

#include "RoadGrid.h"

ZzlMC::ZzlMC(QGraphicsItem* parent) : rt::Sprite(parent), _mcs(new rt::Sprite(this))
{
    _mcs->setFlag(QGraphicsItem::ItemHasNoContents);
    _mcs->setPos(BeadPlateModel::LAYER_X, BeadPlateModel::LAYER_Y);
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

ZzlMC::~ZzlMC() = default;

void ZzlMC::init(const QList<Record>& records)
{
    reset();
    m_model.init(records);
    for (const RoadCell& cell : m_model.cells())
        addCell(cell, m_model.arr()[cell.hand]);
    _mcs->setX(m_model.layerX());
}

void ZzlMC::reset()
{
    m_model.reset();
    while (!m_cells.empty())
        m_cells.pop_back();
    _mcs->setX(m_model.layerX());
}

ZhuzaiNum* ZzlMC::addRoad(const Record& record)
{
    const BeadPlateModel::Placement placed = m_model.addRoad(record);
    ZhuzaiNum* cell = addCell(placed.cell, record);
    if (placed.droppedColumn >= 0)
        dropBefore(m_model.index());
    _mcs->setX(m_model.layerX());
    cell->alert();
    return cell;
}

std::vector<ZhuzaiNum*> ZzlMC::cells() const
{
    std::vector<ZhuzaiNum*> out;
    out.reserve(m_cells.size());
    for (const auto& c : m_cells)
        out.push_back(c.get());
    return out;
}

ZhuzaiNum* ZzlMC::addCell(const RoadCell& cell, const Record& record)
{
    auto item = std::make_unique<ZhuzaiNum>(_mcs);
    item->setHeight(BEAD_SHOWN);
    item->setWidth(BEAD_SHOWN);
    item->setData(record);
    item->setXx(cell.column);
    item->setYy(cell.row);
    m_cells.push_back(std::move(item));
    return m_cells.back().get();
}

void ZzlMC::dropBefore(int firstColumn)
{
    std::erase_if(m_cells,
                  [firstColumn](const std::unique_ptr<ZhuzaiNum>& c) { return c->xx() < firstColumn; });
}

QRectF ZzlMC::ownBounds() const
{
    return RoadGrid::bounds(COLUMNS, ROWS, BeadPlateModel::CELL_STEP);
}

void ZzlMC::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    RoadGrid::paint(painter, COLUMNS, ROWS, BeadPlateModel::CELL_STEP);
}
