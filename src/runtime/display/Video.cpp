/*
 * Draws the newest picture of a stream into the item's box. A new frame replaces the kept image
 * and asks for a repaint; painting works out how many device pixels the box covers and tells the
 * stream, so that later frames arrive at that size.
 */
#include "Video.h"

#include "runtime/net/NetStream.h"

#include <QPainter>

#include <cmath>

namespace rt {

Video::Video(int width, int height, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_width(width), m_height(height)
{}

Video::~Video() = default;

void Video::attachNetStream(NetStream* stream)
{
    QObject::disconnect(m_connection);
    m_stream = stream;
    // A stream attached later starts at the size already shown.
    if (stream && m_shown.isValid())
        stream->setFrameSize(m_shown);
    if (stream)
        m_connection = QObject::connect(stream, &NetStream::frameReady, this, &Video::onFrame);
}

void Video::clear()
{
    m_frame = QImage();
    m_source = QSize();
    update();
}

void Video::setSize(qreal width, qreal height)
{
    // The scene must hear of the change while boundingRect still gives the old box, or its index
    // and the area to repaint go stale.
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
    const QRectF box = boundingRect();
    const QTransform& t = painter->worldTransform();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QRectF device = t.mapRect(box);
    // A 320 x 240 box under a view scale of 1.5 and a pixel ratio of 2 gives 960 x 720.
    const QSize shown(int(std::lround(device.width() * dpr)), int(std::lround(device.height() * dpr)));
    // The next frames come at this size (not for a turned picture: its box is not its size).
    if (!t.isRotating() && !shown.isEmpty()) {
        m_shown = shown;
        if (m_stream && shown != m_stream->frameSize())
            m_stream->setFrameSize(shown);
    }
    if (m_frame.size() != shown)
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(box, m_frame);
}

void Video::onFrame(const QImage& frame)
{
    // Implicitly shared: no pixel copy.
    m_frame = frame;
    // The frame may come scaled for display, so the stream's own picture size is preferred when
    // valid.
    m_source = m_stream && m_stream->sourceSize().isValid() ? m_stream->sourceSize() : frame.size();
    ++m_framesShown;
    update();
}

} // namespace rt
