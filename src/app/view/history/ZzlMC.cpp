/*
 * Feeds hands to the bead plate model and mirrors its result on the board. The model is updated
 * first each time, because the cells, first column and layer position passed on are read from it.
 */
#include "ZzlMC.h"

ZzlMC::ZzlMC(QGraphicsItem* parent)
    : ScrollingRoad(COLUMNS, ROWS, BeadPlateModel::CELL_STEP,
                    QPointF(BeadPlateModel::LAYER_X, BeadPlateModel::LAYER_Y), parent)
{}

ZzlMC::~ZzlMC() = default;

void ZzlMC::init(const QList<Record>& records)
{
    m_model.init(records);
    showCells(m_model.cells(), m_model.arr(), m_model.layerX());
}

void ZzlMC::reset()
{
    m_model.reset();
    showCells({}, {}, m_model.layerX());
}

ZhuzaiNum* ZzlMC::addRoad(const Record& record)
{
    const BeadPlateModel::Placement placed = m_model.addRoad(record);
    // The cast holds because makeCell() below creates nothing but ZhuzaiNum.
    return static_cast<ZhuzaiNum*>(showAdded(placed.cell, record, m_model.index(), m_model.layerX()));
}

BaseNum* ZzlMC::makeCell(const Record& record)
{
    auto* cell = new ZhuzaiNum(mcs());
    cell->setHeight(BEAD_SHOWN);
    cell->setWidth(BEAD_SHOWN);
    cell->setData(record);
    return cell;
}
