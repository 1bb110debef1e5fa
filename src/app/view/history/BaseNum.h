#pragma once
// The base of every road cell: a code-drawn clip whose frame encodes what it
// shows, the hand it stands for, its grid column and row (setting them moves the
// cell by its class's step), and a blink that marks a freshly added hand.
//
// Frames are numbered from 1; gotoAndStop wraps numbers outside 1..totalFrames.

#include "Record.h"

#include <QGraphicsObject>
#include <QSizeF>

namespace rt {
class Timer;
}

class BaseNum : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qint64 BLINK_INTERVAL_MS = 500;
    static constexpr int BLINK_TICKS = 20;

    BaseNum(int totalFrames, const QSizeF& naturalSize, QGraphicsItem* parent = nullptr);
    ~BaseNum() override;

    int currentFrame() const { return m_frame; }
    int totalFrames() const { return m_totalFrames; }
    void gotoAndStop(int frame);

    const Record& data() const { return _data; }
    virtual void setData(const Record& record);
    double xx() const { return _xx; }
    virtual void setXx(double column);
    double yy() const { return _yy; }
    virtual void setYy(double row);

    // Shown size: scales the art from its natural size.
    void setWidth(qreal width);
    void setHeight(qreal height);

    // Restarts the blink.
    void alert();
    rt::Timer* timer() const { return m_timer; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    virtual void onTimer();
    virtual void onComplete();
    // The art of one frame, in (0, 0, naturalSize).
    virtual void paintFrame(QPainter* painter, int frame) = 0;

private:
    void applyScale();

    Record _data;
    double _xx;
    double _yy;
    rt::Timer* m_timer;
    int m_frame = 1;
    int m_totalFrames;
    QSizeF m_naturalSize;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
};
