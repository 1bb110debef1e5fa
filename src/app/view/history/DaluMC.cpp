#include "DaluMC.h"

#include "RoadGrid.h"

#include "runtime/core/Event.h"

DaluMC::DaluMC(QGraphicsItem* parent) : rt::Sprite(parent), _mcs(new rt::Sprite(this))
{
    _mcs->setFlag(QGraphicsItem::ItemHasNoContents);
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

DaluMC::~DaluMC() = default;

void DaluMC::init(const QList<Record>& records)
{
    reset();
    m_model.init(records);
    for (const RoadCell& cell : m_model.cells())
        addCell(cell, m_model.arr()[cell.hand]);
    _mcs->setX(m_model.layerX());
    rt::Event done(COMPLETE);
    dispatchEvent(done);
}

void DaluMC::reset()
{
    m_model.reset();
    while (!m_cells.empty())
        m_cells.pop_back();
    _mcs->setPos(m_model.layerX(), BigRoadModel::LAYER_Y);
}

DaluNum* DaluMC::addRoad(const Record& record)
{
    const BigRoadModel::Placement placed = m_model.addRoad(record);
    DaluNum* cell = addCell(placed.cell, record);
    if (placed.droppedColumn >= 0)
        dropColumn(placed.droppedColumn);
    _mcs->setX(m_model.layerX());
    cell->alert();
    return cell;
}

std::vector<DaluNum*> DaluMC::cells() const
{
    std::vector<DaluNum*> out;
    out.reserve(m_cells.size());
    for (const auto& c : m_cells)
        out.push_back(c.get());
    return out;
}

DaluNum* DaluMC::addCell(const RoadCell& cell, const Record& record)
{
    auto item = std::make_unique<DaluNum>(_mcs);
    item->setData(record);
    item->setXx(cell.column);
    item->setYy(cell.row);
    m_cells.push_back(std::move(item));
    return m_cells.back().get();
}

void DaluMC::dropColumn(int column)
{
    std::erase_if(m_cells, [column](const std::unique_ptr<DaluNum>& c) { return c->xx() == column; });
}

QRectF DaluMC::ownBounds() const
{
    return RoadGrid::bounds(COLUMNS, ROWS, BigRoadModel::CELL_STEP);
}

void DaluMC::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    RoadGrid::paint(painter, COLUMNS, ROWS, BigRoadModel::CELL_STEP);
}
