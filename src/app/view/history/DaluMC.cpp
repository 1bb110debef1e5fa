#include "DaluMC.h"

#include "runtime/core/Event.h"

// The layer stays at x 0 until the first rebuild or reset puts it at the model's x.
DaluMC::DaluMC(QGraphicsItem* parent)
    : ScrollingRoad(COLUMNS, ROWS, BigRoadModel::CELL_STEP, QPointF(0, BigRoadModel::LAYER_Y), parent)
{}

DaluMC::~DaluMC() = default;

void DaluMC::init(const QList<Record>& records)
{
    m_model.init(records);
    showCells(m_model.cells(), m_model.arr(), m_model.layerX());
    rt::Event done(COMPLETE);
    dispatchEvent(done);
}

void DaluMC::reset()
{
    m_model.reset();
    showCells({}, {}, m_model.layerX());
}

DaluNum* DaluMC::addRoad(const Record& record)
{
    const BigRoadModel::Placement placed = m_model.addRoad(record);
    return static_cast<DaluNum*>(showAdded(placed.cell, record, m_model.index(), m_model.layerX()));
}

BaseNum* DaluMC::makeCell(const Record& record)
{
    auto* cell = new DaluNum(mcs());
    cell->setData(record);
    return cell;
}
