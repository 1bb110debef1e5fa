#pragma once
// A tab of the history board: two frames, 1 normal (light green face) and 2
// selected (light blue face). A click (press and release on the tab) emits clicked.

#include <QGraphicsObject>

class HistoryTabButton : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 73;
    static constexpr qreal HEIGHT = 39;

    explicit HistoryTabButton(QGraphicsItem* parent = nullptr);

    int currentFrame() const { return m_frame; }
    // Frames outside 1..2 wrap.
    void gotoAndStop(int frame);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_frame = 1;
};
