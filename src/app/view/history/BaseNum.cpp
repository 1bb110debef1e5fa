/*
 * Holds a road cell's hand and grid place and runs its blink. The setters turn a column or row
 * into pixels with the step fixed at construction, and alert starts a timer whose ticks switch
 * visibility until its completion leaves the cell shown.
 */
#include "BaseNum.h"

#include "runtime/core/Event.h"
#include "runtime/core/Timer.h"

#include <QPainter>

#include <limits>

BaseNum::BaseNum(int totalFrames, const QSizeF& naturalSize, int cellStep, QGraphicsItem* parent)
    : rt::MovieClip(parent), _xx(std::numeric_limits<double>::quiet_NaN()),
      _yy(std::numeric_limits<double>::quiet_NaN()), m_cellStep(cellStep),
      m_timer(new rt::Timer(BLINK_INTERVAL_MS, BLINK_TICKS, this))
{
    setTotalFrames(totalFrames);
    setNaturalSize(naturalSize);
    gotoAndStop(1);
    m_timer->addEventListener(rt::Timer::TIMER, this, [this](rt::Event&) { onTimer(); });
    m_timer->addEventListener(rt::Timer::TIMER_COMPLETE, this, [this](rt::Event&) { onComplete(); });
}

BaseNum::~BaseNum() = default;

void BaseNum::setData(const Record& record)
{
    _data = record;
}

// Keeps the column as given and derives the position from it: column 3 with a step of 24 puts the
// cell at x 72.
void BaseNum::setXx(double column)
{
    _xx = column;
    setX(column * m_cellStep);
}

void BaseNum::setYy(double row)
{
    _yy = row;
    setY(row * m_cellStep);
}

void BaseNum::alert()
{
    m_timer->reset();
    m_timer->start();
}

void BaseNum::onTimer()
{
    // Odd counts show and even ones hide, so tick 20 ends hidden and onComplete must show the cell
    // again.
    setVisible(m_timer->currentCount() % 2 == 1);
}

void BaseNum::onComplete()
{
    setVisible(true);
}

void BaseNum::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Discs, beads and rings are small: without smoothing they read as polygons.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    rt::MovieClip::paint(painter, option, widget);
    painter->restore();
}
