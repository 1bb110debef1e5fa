#pragma once
// The bead plate board: a 9 x 6 grid of 24-pixel cells with the cell layer
// `mcs` that scrolls left as old columns are dropped. The layout is
// BeadPlateModel's; the board shows one ZhuzaiNum per visible cell, shown 23
// pixels across.

#include "BeadPlateModel.h"
#include "ScrollingRoad.h"
#include "ZhuzaiNum.h"

#include <vector>

class ZzlMC : public ScrollingRoad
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
    std::vector<ZhuzaiNum*> cells() const { return cellsOf<ZhuzaiNum>(mcs()); }

protected:
    BaseNum* makeCell(const Record& record) override;

private:
    BeadPlateModel m_model;
};
