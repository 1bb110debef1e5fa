#pragma once
// The base of every road cell: a code-drawn clip whose frame encodes what it
// shows, the hand it stands for, its grid column and row (setting them moves the
// cell by its road's cell step), and a blink that marks a freshly added hand.
//
// Frames are numbered from 1; gotoAndStop wraps numbers outside 1..totalFrames.
// The shown size (width, height) scales the art from its natural size.

#include "Record.h"

#include "runtime/display/MovieClip.h"

namespace rt {
class Timer;
}

class BaseNum : public rt::MovieClip
{
    Q_OBJECT
public:
    static constexpr qint64 BLINK_INTERVAL_MS = 500;
    static constexpr int BLINK_TICKS = 20;

    BaseNum(int totalFrames, const QSizeF& naturalSize, int cellStep, QGraphicsItem* parent = nullptr);
    ~BaseNum() override;

    const Record& data() const { return _data; }
    virtual void setData(const Record& record);
    double xx() const { return _xx; }
    virtual void setXx(double column);
    double yy() const { return _yy; }
    virtual void setYy(double row);

    // Restarts the blink.
    void alert();
    rt::Timer* timer() const { return m_timer; }

protected:
    virtual void onTimer();
    virtual void onComplete();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The art of one frame, in (0, 0, naturalSize).
    void paintFrame(QPainter* painter, int frame) override = 0;

private:
    Record _data;
    double _xx;
    double _yy;
    int m_cellStep;
    rt::Timer* m_timer;
};
