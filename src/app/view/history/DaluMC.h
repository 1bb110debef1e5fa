#pragma once
// The big road board: a Sprite that draws a 9 x 6 grid of 24-pixel cells and
// holds the cell layer `mcs` (a Sprite) that scrolls left as old columns are
// dropped. The layout is BigRoadModel's; the board keeps one DaluNum per
// visible cell. Each rebuild (init) ends with "complete", after which `dalu`
// holds the rebuilt column model.
//
// Cells are clipped to the grid: leading ties can run below row 5 and must not
// paint over whatever lies under the board.

#include "BigRoadModel.h"
#include "DaluNum.h"

#include "runtime/display/Sprite.h"

#include <memory>
#include <vector>

class DaluMC : public rt::Sprite
{
    Q_OBJECT
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static constexpr int COLUMNS = 9;
    static constexpr int ROWS = 6;

    explicit DaluMC(QGraphicsItem* parent = nullptr);
    ~DaluMC() override;

    void init(const QList<Record>& records);
    void reset();
    // Adds one hand to what is shown and makes its cell blink; no "complete".
    DaluNum* addRoad(const Record& record);

    const BigRoadModel::Columns& dalu() const { return m_model.dalu(); }
    const BigRoadModel& model() const { return m_model; }
    rt::Sprite* mcs() const { return _mcs; }
    // The cells shown, in the order they were placed.
    std::vector<DaluNum*> cells() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF ownBounds() const override;

private:
    DaluNum* addCell(const RoadCell& cell, const Record& record);
    void dropColumn(int column);

    BigRoadModel m_model;
    rt::Sprite* _mcs;
    std::vector<std::unique_ptr<DaluNum>> m_cells;
};
