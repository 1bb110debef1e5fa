#pragma once
// A display item that shows the frames of a NetStream, scaled to its width and
// height. It asks the stream for frames at the size it covers on the device, so
// a frame is shown as it comes, without scaling it again for every paint. It
// keeps the latest frame only; attaching another stream (or null) replaces the
// source, clear() blanks it. Main thread only.

#include <QGraphicsObject>
#include <QImage>
#include <QPointer>

namespace rt {

class NetStream;

class Video : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultWidthPx = 320;
    static constexpr int kDefaultHeightPx = 240;

    explicit Video(int width = kDefaultWidthPx, int height = kDefaultHeightPx,
                   QGraphicsItem* parent = nullptr);
    ~Video() override;

    void attachNetStream(NetStream* stream);
    void clear();

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    void setSize(qreal width, qreal height);
    // The picture's own size, of the frame shown (0 before the first frame).
    int videoWidth() const { return m_source.width(); }
    int videoHeight() const { return m_source.height(); }
    const QImage& frame() const { return m_frame; }
    quint64 framesShown() const { return m_framesShown; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void onFrame(const QImage& frame);

    qreal m_width;
    qreal m_height;
    QImage m_frame;
    QSize m_source;
    QSize m_shown; // the device size last painted at
    quint64 m_framesShown = 0;
    QPointer<NetStream> m_stream;
    QMetaObject::Connection m_connection;
};

} // namespace rt
