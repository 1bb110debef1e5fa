#pragma once
// The bead plate board: a Sprite that draws a 9 x 6 grid of 24-pixel cells and
// holds the cell layer `mcs` (a Sprite) that scrolls left as old columns are
// dropped. The layout is BeadPlateModel's; the board keeps one ZhuzaiNum per
// visible cell, shown 23 pixels across.

#include "BeadPlateModel.h"
#include "ZhuzaiNum.h"

#include "runtime/display/Sprite.h"

#include <memory>
#include <vector>

class ZzlMC : public rt::Sprite
{
    Q_OBJECT
public:
    static constexpr int COLUMNS = 9;
    static constexpr int ROWS = 6;
    static constexpr qreal BEAD_SHOWN = 23;

    explicit ZzlMC(QGraphicsItem* parent = nullptr);
    ~ZzlMC() override;

    void init(const QList<Record>& records);
    void reset();
    // Adds one hand to what is shown and makes its cell blink.
    ZhuzaiNum* addRoad(const Record& record);

    const BeadPlateModel& model() const { return m_model; }
    rt::Sprite* mcs() const { return _mcs; }
    std::vector<ZhuzaiNum*> cells() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF ownBounds() const override;

private:
    ZhuzaiNum* addCell(const RoadCell& cell, const Record& record);
    void dropBefore(int firstColumn);

    BeadPlateModel m_model;
    rt::Sprite* _mcs;
    std::vector<std::unique_ptr<ZhuzaiNum>> m_cells;
};
