#pragma once
// The history board of the game table: one panel with three tabs on its left
// that show the big road, the bead plate or the derived roads. Every accepted
// snapshot rebuilds all boards from the whole history (big road, then the
// derived roads from the big road's columns, then the bead plate); an
// intermission empties them. Which snapshots are drawn is HistoryBarState's rule.
//
// The panel is a one-frame clip of 315 x 160 in its own pixels; its owner fits
// it to its box with scale(w, h) (ZoomMC: full width, bottom aligned).

#include "HistoryBarState.h"
#include "Record.h"

#include "view/ZoomMC.h"

namespace rt {
class Event;
}
class DaluMC;
class LabelMC;
class HistoryTabButton;
class ZllMC;
class ZzlMC;

class HistoryBar : public ZoomMC
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 315;
    static constexpr qreal HEIGHT = 160;

    explicit HistoryBar(QGraphicsItem* parent = nullptr);
    ~HistoryBar() override;

    // Offers a history snapshot, oldest hand first; drawn only when the state allows.
    void onGetData(const QList<Record>& records);
    // The same for an event payload: a list of Record.
    void onGetData(const QVariant& records);
    // A new hand or shoe begins; round is the event's data, whose noRound is the hand number.
    void onNew(const QVariant& round = {});
    // The intermission begins: nothing is drawn until the next new hand.
    void onTimeOut();
    // A game status: its noRound is the hand number.
    void onGameInfo(const QVariant& status);

    const QList<Record>& data() const { return _data; }
    // Stores the records and rebuilds every board.
    void setData(const QList<Record>& records);

    const HistoryBarState& state() const { return m_state; }
    DaluMC* dalu_mc() const { return _dalu_mc; }
    ZzlMC* zzl_mc() const { return _zzl_mc; }
    ZllMC* zll_mc() const { return _zll_mc; }
    HistoryTabButton* dalu_btn() const { return _dalu_btn; }
    HistoryTabButton* zzl_btn() const { return _zzl_btn; }
    HistoryTabButton* zll_btn() const { return _zll_btn; }
    LabelMC* label_mc() const { return _label_mc; }

protected:
    // The panel background: a translucent dark panel with cut corners.
    void paintFrame(QPainter* painter, int frame) override;

private:
    void onClick(rt::Event& event);
    void onZllDataReady(rt::Event& event);
    void showBoard(HistoryBarState::Board board);

    HistoryBarState m_state;
    QList<Record> _data;
    ZllMC* _zll_mc;
    ZzlMC* _zzl_mc;
    DaluMC* _dalu_mc;
    HistoryTabButton* _dalu_btn;
    HistoryTabButton* _zzl_btn;
    HistoryTabButton* _zll_btn;
    LabelMC* _label_mc;
};
