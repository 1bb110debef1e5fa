/*
 * Feeds history snapshots to three boards and shows one of them at a time. A snapshot that m_state
 * accepts goes through setData to the big road and the bead plate, and the big road's COMPLETE
 * event passes its columns on to the derived roads. Hidden boards are rebuilt too, so a tab click
 * only has to switch visibility. Game events reach m_state, which decides whether the next
 * snapshot is drawn.
 */
#include "HistoryBar.h"

#include "DaluMC.h"
#include "HistoryTabButton.h"
#include "ZllMC.h"
#include "ZzlMC.h"

#include "view/LabelMC.h"
#include "view/PanelPlate.h"

#include "runtime/core/Event.h"

namespace {
constexpr qreal kCutCorner = 10;
constexpr QPointF kDaluPos(90, 8);
constexpr QPointF kZzlPos(90, 8);
constexpr QPointF kZllPos(91, 8);
constexpr QPointF kDaluBtnPos(10.4, 13.75);
constexpr QPointF kZzlBtnPos(10, 60.95);
constexpr QPointF kZllBtnPos(10, 108.9);
constexpr QPointF kLabelPos(22.6, 27.1);
} // namespace

// The parts are child items stacked in order of creation when their z values are equal, so
// _label_mc, made last, lies above the tabs.
HistoryBar::HistoryBar(QGraphicsItem* parent)
    : ZoomMC(parent), _zll_mc(new ZllMC(this)), _zzl_mc(new ZzlMC(this)), _dalu_mc(new DaluMC(this)),
      _dalu_btn(new HistoryTabButton(this)), _zzl_btn(new HistoryTabButton(this)),
      _zll_btn(new HistoryTabButton(this)), _label_mc(new LabelMC(this))
{
    setTotalFrames(1);
    setNaturalSize(QSizeF(WIDTH, HEIGHT));
    gotoAndStop(1);
    _zll_mc->setObjectName(QStringLiteral("zll_mc"));
    _zzl_mc->setObjectName(QStringLiteral("zzl_mc"));
    _dalu_mc->setObjectName(QStringLiteral("dalu_mc"));
    _dalu_btn->setObjectName(QStringLiteral("dalu_btn"));
    _zzl_btn->setObjectName(QStringLiteral("zzl_btn"));
    _zll_btn->setObjectName(QStringLiteral("zll_btn"));
    _label_mc->setObjectName(QStringLiteral("label_mc"));
    _zll_mc->setPos(kZllPos);
    _zzl_mc->setPos(kZzlPos);
    _dalu_mc->setPos(kDaluPos);
    _dalu_btn->setPos(kDaluBtnPos);
    _zzl_btn->setPos(kZzlBtnPos);
    _zll_btn->setPos(kZllBtnPos);
    _label_mc->setPos(kLabelPos);

    _dalu_btn->gotoAndStop(2);
    _zzl_btn->gotoAndStop(1);
    _zll_btn->gotoAndStop(1);
    // The language clip takes no touches itself, so a touch on a caption reaches the tab below.
    for (HistoryTabButton* tab : {_dalu_btn, _zzl_btn, _zll_btn})
        tab->addEventListener(CLICK, this, [this](rt::Event& e) { onClick(e); });
    showBoard(HistoryBarState::Board::BigRoad);
    // Must be connected before the first setData, or the derived roads would miss that rebuild.
    _dalu_mc->addEventListener(DaluMC::COMPLETE, this, [this](rt::Event& e) { onZllDataReady(e); });
}

// The parts are deleted by QGraphicsItem as children; the raw pointers do not own them.
HistoryBar::~HistoryBar() = default;

void HistoryBar::onGetData(const QList<Record>& records)
{
    if (!m_state.accepts(records))
        return;
    setData(records);
}

void HistoryBar::onGetData(const QVariant& records)
{
    if (records.canConvert<QList<Record>>() && records.typeId() != QMetaType::QVariantList) {
        onGetData(records.value<QList<Record>>());
        return;
    }
    // A generic list is unpacked entry by entry, and entries that do not convert to Record are
    // skipped. If none remains, the empty list is turned down by accepts() and the boards keep
    // what they show.
    QList<Record> list;
    for (const QVariant& v : records.toList()) {
        if (v.canConvert<Record>())
            list.append(v.value<Record>());
    }
    onGetData(list);
}

// Ends the intermission but redraws nothing; the boards change with the next accepted snapshot.
void HistoryBar::onNew(const QVariant& round)
{
    m_state.onNew(round);
}

// Empties the boards but leaves _data, so data() still returns the last records drawn.
void HistoryBar::onTimeOut()
{
    m_state.onTimeOut();
    _dalu_mc->reset();
    _zzl_mc->reset();
    _zll_mc->reset();
}

void HistoryBar::onGameInfo(const QVariant& status)
{
    m_state.onGameInfo(status);
}

// Does not ask m_state: the check is made in onGetData, so a direct call draws even during an
// intermission.
void HistoryBar::setData(const QList<Record>& records)
{
    _data = records;
    _dalu_mc->init(records); // its "complete" rebuilds the derived roads
    _zzl_mc->init(records);
}

void HistoryBar::onZllDataReady(rt::Event& event)
{
    if (auto* board = dynamic_cast<DaluMC*>(event.target()))
        _zll_mc->init(board->dalu());
}

void HistoryBar::onClick(rt::Event& event)
{
    const rt::EventDispatcher* tab = event.target();
    _dalu_btn->gotoAndStop(1);
    _zzl_btn->gotoAndStop(1);
    _zll_btn->gotoAndStop(1);
    if (tab == _dalu_btn)
        showBoard(HistoryBarState::Board::BigRoad);
    else if (tab == _zzl_btn)
        showBoard(HistoryBarState::Board::BeadPlate);
    else if (tab == _zll_btn)
        showBoard(HistoryBarState::Board::DerivedRoads);
}

// Keeps the recorded board, the visible board and the selected tab in step; switching boards by
// other means would let them drift apart.
void HistoryBar::showBoard(HistoryBarState::Board board)
{
    m_state.show(board);
    _dalu_mc->setVisible(board == HistoryBarState::Board::BigRoad);
    _zzl_mc->setVisible(board == HistoryBarState::Board::BeadPlate);
    _zll_mc->setVisible(board == HistoryBarState::Board::DerivedRoads);
    _dalu_btn->gotoAndStop(board == HistoryBarState::Board::BigRoad ? 2 : 1);
    _zzl_btn->gotoAndStop(board == HistoryBarState::Board::BeadPlate ? 2 : 1);
    _zll_btn->gotoAndStop(board == HistoryBarState::Board::DerivedRoads ? 2 : 1);
}

void HistoryBar::paintFrame(QPainter* painter, int)
{
    PanelPlate::paint(
        painter, QRectF(0, 0, WIDTH, HEIGHT), kCutCorner,
        {QColor(0x1c, 0x24, 0x2c, 215), QColor(0x08, 0x0c, 0x10, 230), QColor(0xc9, 0xa2, 0x4d, 200)});
}
