#include "ZllMC.h"

#include "DylNum.h"
#include "RoadGrid.h"
#include "XlNum.h"
#include "ZlNum.h"

#include <algorithm>

namespace {
int slotOf(int type)
{
    return std::clamp(type, DerivedRoadsModel::BIG_EYE, DerivedRoadsModel::COCKROACH) - 1;
}

template <class Cell> std::unique_ptr<BaseNum> makeCell(QGraphicsItem* layer, const RoadCell& c)
{
    auto cell = std::make_unique<Cell>(layer);
    cell->SetData(c.frame);
    cell->setXx(c.column);
    cell->setYy(c.row);
    return cell;
}
} // namespace

ZllMC::ZllMC(QGraphicsItem* parent) : rt::Sprite(parent)
{
    for (int type = DerivedRoadsModel::BIG_EYE; type <= DerivedRoadsModel::COCKROACH; ++type) {
        auto* layer = new rt::Sprite(this);
        layer->setFlag(QGraphicsItem::ItemHasNoContents);
        layer->setPos(DerivedRoadsModel::layerX(type), DerivedRoadsModel::layerY(type));
        _container[slotOf(type)] = layer;
    }
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

ZllMC::~ZllMC() = default;

void ZllMC::init(const DerivedRoadsModel::Columns& dalu)
{
    reset();
    m_model.init(dalu);
    for (int type = DerivedRoadsModel::BIG_EYE; type <= DerivedRoadsModel::COCKROACH; ++type)
        draw(type);
}

void ZllMC::reset()
{
    m_model.reset();
    for (auto& road : m_cells) {
        while (!road.empty())
            road.pop_back();
    }
}

rt::Sprite* ZllMC::container(int type) const
{
    return _container[slotOf(type)];
}

std::vector<BaseNum*> ZllMC::cells(int type) const
{
    std::vector<BaseNum*> out;
    for (const auto& c : m_cells[slotOf(type)])
        out.push_back(c.get());
    return out;
}

void ZllMC::draw(int type)
{
    rt::Sprite* layer = container(type);
    auto& road = m_cells[slotOf(type)];
    for (const RoadCell& c : m_model.cells(type)) {
        if (type == DerivedRoadsModel::BIG_EYE)
            road.push_back(makeCell<DylNum>(layer, c));
        else if (type == DerivedRoadsModel::SMALL)
            road.push_back(makeCell<XlNum>(layer, c));
        else
            road.push_back(makeCell<ZlNum>(layer, c));
    }
}

QRectF ZllMC::ownBounds() const
{
    return RoadGrid::bounds(COLUMNS, ROWS, DerivedRoadsModel::CELL_STEP);
}

void ZllMC::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    RoadGrid::paint(painter, COLUMNS, ROWS, DerivedRoadsModel::CELL_STEP);
}
