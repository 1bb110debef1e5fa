#pragma once
// The derived roads board: an 18 x 12 grid of 12-pixel cells holding the big
// eye road (top left), the small road (bottom left) and the cockroach road (top
// right), each in its own cell layer. The layout is DerivedRoadsModel's.

#include "DerivedRoadsModel.h"
#include "RoadBoard.h"

#include <array>
#include <vector>

class ZllMC : public RoadBoard
{
    Q_OBJECT
public:
    static constexpr int COLUMNS = 18;
    static constexpr int ROWS = 12;

    explicit ZllMC(QGraphicsItem* parent = nullptr);
    ~ZllMC() override;

    // Rebuilds the three roads from the big road's columns.
    void init(const DerivedRoadsModel::Columns& dalu);
    void reset();

    const DerivedRoadsModel& model() const { return m_model; }
    // The layer of road type 1..3.
    rt::Sprite* container(int type) const;
    // The cells of road type 1..3, in drawing order.
    std::vector<BaseNum*> cells(int type) const;

private:
    void draw(int type);

    DerivedRoadsModel m_model;
    std::array<rt::Sprite*, 3> _container;
};
