/*
 * Shows three roads from one model, each road in a layer created once in the constructor. init()
 * empties the layers, lets the model lay out the big road's columns and then draws each type, with
 * the cell class chosen by type.
 */
#include "ZllMC.h"

#include "DylNum.h"
#include "XlNum.h"
#include "ZlNum.h"

#include <algorithm>

namespace {
// Turns a road type into an array index. Types outside the range fall to the nearest road: 0 gives
// slot 0 and 5 gives slot 2.
int slotOf(int type)
{
    return std::clamp(type, DerivedRoadsModel::BIG_EYE, DerivedRoadsModel::COCKROACH) - 1;
}

DerivedRoadNum* makeCell(int type, QGraphicsItem* layer)
{
    if (type == DerivedRoadsModel::BIG_EYE)
        return new DylNum(layer);
    if (type == DerivedRoadsModel::SMALL)
        return new XlNum(layer);
    return new ZlNum(layer);
}
} // namespace

ZllMC::ZllMC(QGraphicsItem* parent) : RoadBoard(COLUMNS, ROWS, DerivedRoadsModel::CELL_STEP, parent)
{
    for (int type = DerivedRoadsModel::BIG_EYE; type <= DerivedRoadsModel::COCKROACH; ++type)
        _container[slotOf(type)] =
            addLayer(QPointF(DerivedRoadsModel::layerX(type), DerivedRoadsModel::layerY(type)));
}

ZllMC::~ZllMC() = default;

void ZllMC::init(const DerivedRoadsModel::Columns& dalu)
{
    // draw() only adds cells, so the old ones must go first or the roads would pile up.
    reset();
    m_model.init(dalu);
    for (int type = DerivedRoadsModel::BIG_EYE; type <= DerivedRoadsModel::COCKROACH; ++type)
        draw(type);
}

void ZllMC::reset()
{
    m_model.reset();
    for (rt::Sprite* layer : _container)
        clearLayer(layer);
}

rt::Sprite* ZllMC::container(int type) const
{
    return _container[slotOf(type)];
}

std::vector<BaseNum*> ZllMC::cells(int type) const
{
    return cellsOf<BaseNum>(container(type));
}

void ZllMC::draw(int type)
{
    for (const RoadCell& c : m_model.cells(type)) {
        DerivedRoadNum* cell = makeCell(type, container(type));
        cell->SetData(c.frame);
        place(cell, c);
    }
}
