#pragma once
// The big road board: a 9 x 6 grid of 24-pixel cells with the cell layer `mcs`
// that scrolls left as old columns are dropped. The layout is BigRoadModel's;
// the board shows one DaluNum per visible cell. Each rebuild (init) ends with
// "complete", after which `dalu` holds the rebuilt column model. Leading ties
// can run below row 5; the grid clips them.

#include "BigRoadModel.h"
#include "DaluNum.h"
#include "ScrollingRoad.h"

#include <vector>

class DaluMC : public ScrollingRoad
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
    // The cells shown, in the order they were placed.
    std::vector<DaluNum*> cells() const { return cellsOf<DaluNum>(mcs()); }

protected:
    BaseNum* makeCell(const Record& record) override;

private:
    BigRoadModel m_model;
};
