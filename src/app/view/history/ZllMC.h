#pragma once
// The derived roads board: a Sprite that draws an 18 x 12 grid of 12-pixel
// cells holding the big eye road (top left), the small road (bottom left) and
// the cockroach road (top right), each in its own cell layer (a Sprite). The
// layout is DerivedRoadsModel's.

#include "DerivedRoadsModel.h"

#include "runtime/display/Sprite.h"

#include <array>
#include <memory>
#include <vector>

class BaseNum;

class ZllMC : public rt::Sprite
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

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF ownBounds() const override;

private:
    void draw(int type);

    DerivedRoadsModel m_model;
    std::array<rt::Sprite*, 3> _container;
    std::array<std::vector<std::unique_ptr<BaseNum>>, 3> m_cells;
};
