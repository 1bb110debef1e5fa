#include "BaseNum.h"

#include "runtime/core/Event.h"
#include "runtime/core/Timer.h"

#include <QPainter>
#include <QTransform>

#include <limits>

BaseNum::BaseNum(int totalFrames, const QSizeF& naturalSize, QGraphicsItem* parent)
    : QGraphicsObject(parent), _xx(std::numeric_limits<double>::quiet_NaN()),
      _yy(std::numeric_limits<double>::quiet_NaN()),
      m_timer(new rt::Timer(BLINK_INTERVAL_MS, BLINK_TICKS, this)), m_totalFrames(std::max(1, totalFrames)),
      m_naturalSize(naturalSize)
{
    m_timer->addEventListener(rt::Timer::TIMER, this, [this](rt::Event&) { onTimer(); });
    m_timer->addEventListener(rt::Timer::TIMER_COMPLETE, this, [this](rt::Event&) { onComplete(); });
}

BaseNum::~BaseNum() = default;

void BaseNum::gotoAndStop(int frame)
{
    const int wrapped = ((frame - 1) % m_totalFrames + m_totalFrames) % m_totalFrames + 1;
    if (wrapped != m_frame) {
        m_frame = wrapped;
        update();
    }
}

void BaseNum::setData(const Record& record)
{
    _data = record;
}

void BaseNum::setXx(double column)
{
    _xx = column;
}

void BaseNum::setYy(double row)
{
    _yy = row;
}

void BaseNum::setWidth(qreal width)
{
    if (m_naturalSize.width() > 0)
        m_scaleX = width / m_naturalSize.width();
    applyScale();
}

void BaseNum::setHeight(qreal height)
{
    if (m_naturalSize.height() > 0)
        m_scaleY = height / m_naturalSize.height();
    applyScale();
}

void BaseNum::applyScale()
{
    setTransform(QTransform::fromScale(m_scaleX, m_scaleY));
}

void BaseNum::alert()
{
    m_timer->reset();
    m_timer->start();
}

void BaseNum::onTimer()
{
    setVisible(m_timer->currentCount() % 2 == 1);
}

void BaseNum::onComplete()
{
    setVisible(true);
}

QRectF BaseNum::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_naturalSize);
}

void BaseNum::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    paintFrame(painter, m_frame);
    painter->restore();
}
