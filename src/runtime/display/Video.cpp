#include "Video.h"

#include "runtime/net/NetStream.h"

#include <QPainter>

namespace rt {

Video::Video(int width, int height, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_width(width), m_height(height)
{}

Video::~Video() = default;

void Video::attachNetStream(NetStream* stream)
{
    QObject::disconnect(m_connection);
    m_stream = stream;
    if (stream)
        m_connection = QObject::connect(stream, &NetStream::frameReady, this, &Video::onFrame);
}

void Video::clear()
{
    m_frame = QImage();
    update();
}

void Video::setSize(qreal width, qreal height)
{
    prepareGeometryChange();
    m_width = width;
    m_height = height;
}

QRectF Video::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void Video::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_frame.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(boundingRect(), m_frame);
}

void Video::onFrame(const QImage& frame)
{
    // Implicitly shared: no pixel copy.
    m_frame = frame;
    ++m_framesShown;
    update();
}

} // namespace rt
